/*
 * Fits values to a field's type and width, and builds field definitions for each supported type.
 */
#include "platform/data/Field.h"

namespace platform {

Value Field::fitted(const Value& value) const
{
    if (type != ValueType::Text || width == 0 || value.isNull())
        return value.convertedTo(type);

    QString text = value.toText();
    // The size counts UTF-16 units, never fewer than the characters, so a text that passes here
    // needs no conversion.
    if (text.size() <= width)
        return text;
    // Databases count characters, so the two halves of a surrogate pair are one.
    const std::u32string characters = text.toStdU32String();
    // At width 2, a letter, an emoji and a letter are four units but three characters; the letter
    // and the whole emoji remain.
    return QString::fromStdU32String(characters.substr(0, width));
}

Field textField(const Name& name, int width)
{
    return {name, ValueType::Text, width};
}

Field smallIntField(const Name& name)
{
    return {name, ValueType::SmallInt};
}

Field integerField(const Name& name)
{
    return {name, ValueType::Integer};
}

Field floatField(const Name& name)
{
    return {name, ValueType::Float};
}

Field dateTimeField(const Name& name)
{
    return {name, ValueType::DateTime};
}

Field blobField(const Name& name)
{
    return {name, ValueType::Blob};
}

} // namespace platform
