#pragma once

#include "platform/data/Name.h"
#include "platform/data/Value.h"

namespace platform {

/// One column of a data set. Written as `textField("nom_empl", 25).labelled("Nombres")`.
struct Field {
    Name name;
    ValueType type;
    /// A longer text is cut to this many characters when it is stored; 0 sets no limit.
    int width = 0;
    QString label = name.text();
    bool isRequired = false;
    /// Not stored: the data set's onCalcFields handler supplies the value when it is read.
    bool isCalculated = false;
    /// Free for the data set's users.
    int tag = 0;

    Field labelled(const QString& text) &&
    {
        label = text;
        return std::move(*this);
    }

    Field required() &&
    {
        isRequired = true;
        return std::move(*this);
    }

    Field calculated() &&
    {
        isCalculated = true;
        return std::move(*this);
    }

    /// The value as this field holds it. Throws EConvertError when it is of no such type.
    Value fitted(const Value& value) const;
};

Field textField(const Name& name, int width);
Field smallIntField(const Name& name);
Field integerField(const Name& name);
Field floatField(const Name& name);
Field dateTimeField(const Name& name);
Field blobField(const Name& name);

} // namespace platform
