#pragma once

#include "platform/data/DateTime.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace platform {

/// The type of a value, a field or a parameter. A parameter of type Null has no type yet.
enum class ValueType { Null, Boolean, SmallInt, Integer, Float, DateTime, Text, Blob, Array };

/// A value of any of the types above, as fields hold them and as they travel to the server.
///
/// The conversions are strict: what does not fit the type asked for throws EConvertError. Null
/// reads as false, zero or empty.
class Value {
public:
    using Array = std::vector<Value>;

    Value() = default;
    Value(bool value) : m_data(value) {}
    Value(qint16 value) : m_data(value) {}
    Value(int value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(DateTime value) : m_data(value) {}
    Value(QString value) : m_data(std::move(value)) {}
    Value(const char* value) : m_data(QString(value)) {}
    explicit Value(QByteArray value) : m_data(std::move(value)) {}
    Value(Array value) : m_data(std::move(value)) {}

    ValueType type() const { return ValueType(m_data.index()); }
    bool isNull() const { return type() == ValueType::Null; }

    bool toBool() const;
    qint16 toSmallInt() const;
    int toInt() const;
    double toFloat() const;
    DateTime toDateTime() const;
    QString toText() const;
    QByteArray toBlob() const;
    /// Throws unless the value is an array.
    const Array& toArray() const;
    /// Throws unless the value is an array that reaches this position.
    const Value& at(size_t position) const;

    /// Null stays null, and an empty text becomes null in any other type.
    Value convertedTo(ValueType target) const;

    /// Numbers compare by value whatever their types; all else must be of one type.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, qint16, int, double, DateTime, QString, QByteArray, Array>
        m_data;
};

inline bool isNumber(ValueType type)
{
    return type == ValueType::SmallInt || type == ValueType::Integer || type == ValueType::Float;
}

} // namespace platform
