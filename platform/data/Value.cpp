/*
 * Converts a value to the type asked for, or throws when it does not fit. Numbers, booleans and
 * dates pass through toFloat, and the narrower conversions check its result with wholeNumber;
 * texts are parsed. convertedTo picks the conversion by target type and adds its own rules for
 * null and empty texts. The type is the index of the variant's alternative, so ValueType and the
 * variant must list their types in the same order.
 */
#include "platform/data/Value.h"

#include "platform/data/Exception.h"
#include "platform/data/Numbers.h"

#include <limits>

namespace platform {
namespace {

[[noreturn]] void throwNotA(const char* kind)
{
    throw EConvertError(QString("El valor no se puede convertir en %1.").arg(kind));
}

template <class Integer>
Integer wholeNumber(double number)
{
    using Limits = std::numeric_limits<Integer>;
    // The check comes before the cast, which is undefined for numbers out of range. NaN fails it
    // as well, being unequal to itself. For qint16, 32767 passes, while 32768 and 2.5 throw.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        throw EConvertError(QString("'%1' no es un número entero entre %2 y %3.")
                                .arg(floatToText(number))
                                .arg(Limits::min())
                                .arg(Limits::max()));
    }
    return Integer(number);
}

} // namespace

bool Value::toBool() const
{
    return toFloat() != 0;
}

qint16 Value::toSmallInt() const
{
    return wholeNumber<qint16>(toInt());
}

int Value::toInt() const
{
    // A text must be written as an integer, whereas a float passes if its value is whole, as 2.0
    // does.
    return type() == ValueType::Text ? parseInteger(toText()) : wholeNumber<int>(toFloat());
}

double Value::toFloat() const
{
    switch (type()) {
    case ValueType::Null:
        return 0;
    case ValueType::Boolean:
        return std::get<bool>(m_data) ? 1 : 0;
    case ValueType::SmallInt:
        return std::get<qint16>(m_data);
    case ValueType::Integer:
        return std::get<int>(m_data);
    case ValueType::Float:
        return std::get<double>(m_data);
    case ValueType::DateTime:
        return std::get<DateTime>(m_data).days();
    case ValueType::Text:
        return parseFloat(std::get<QString>(m_data));
    default:
        throwNotA("un número");
    }
}

DateTime Value::toDateTime() const
{
    return type() == ValueType::Text ? parseDateTime(toText()) : DateTime(toFloat());
}

QString Value::toText() const
{
    switch (type()) {
    case ValueType::Null:
        return {};
    case ValueType::Boolean:
    case ValueType::SmallInt:
    case ValueType::Integer:
        // A boolean comes out as "1" or "0".
        return QString::number(int(toFloat()));
    case ValueType::Float:
        return floatToText(toFloat());
    case ValueType::DateTime:
        return dateTimeToText(std::get<DateTime>(m_data));
    case ValueType::Text:
        return std::get<QString>(m_data);
    default:
        throwNotA("un texto");
    }
}

QByteArray Value::toBlob() const
{
    // Other types give the UTF-8 bytes of their text, so null gives no bytes and an array throws
    // in toText.
    return type() == ValueType::Blob ? std::get<QByteArray>(m_data) : toText().toUtf8();
}

const Value::Array& Value::toArray() const
{
    if (type() != ValueType::Array)
        throwNotA("una lista");
    return std::get<Array>(m_data);
}

const Value& Value::at(size_t position) const
{
    // Positions count from zero. toArray throws first when the value is no array.
    if (position >= toArray().size())
        throw Exception(QString("La lista de valores no tiene la posición %1.").arg(position));
    return toArray()[position];
}

Value Value::convertedTo(ValueType target) const
{
    if (type() == target || isNull())
        return *this;
    // This must come before the switch, so that an empty text becomes null instead of reaching a
    // parser.
    if (type() == ValueType::Text && toText().isEmpty())
        return {};

    switch (target) {
    case ValueType::Boolean:
        return toBool();
    case ValueType::SmallInt:
        return toSmallInt();
    case ValueType::Integer:
        return toInt();
    case ValueType::Float:
        return toFloat();
    case ValueType::DateTime:
        return toDateTime();
    case ValueType::Text:
        return toText();
    case ValueType::Blob:
        return Value(toBlob());
    case ValueType::Array:
        return toArray();
    // Null names no type to convert to, so the value stays as it is.
    case ValueType::Null:
        break;
    }
    return *this;
}

bool Value::operator==(const Value& other) const
{
    // An integer 3 equals a float 3.0, but true does not equal 1, as isNumber leaves booleans out.
    // Two nulls are equal.
    if (isNumber(type()) && isNumber(other.type()))
        return toFloat() == other.toFloat();
    return m_data == other.m_data;
}

} // namespace platform
