#pragma once

#include "platform/data/Name.h"
#include "platform/data/Value.h"

namespace platform {

struct Parameter {
    enum class Direction { Input, Output };

    Name name;
    ValueType type = ValueType::Null;
    Value value{};
    Direction direction = Direction::Input;

    /// Takes the value, and its type unless it is null.
    void assign(Value newValue);
};

/// The parameters of a query, in the order in which its text first names them.
class Parameters {
public:
    /// Holds exactly the parameters that `sql` names. Those held before keep type and value.
    void follow(const QString& sql);

    size_t size() const { return m_items.size(); }
    Parameter& at(size_t position);
    const Parameter* find(const Name& name) const;
    /// Throws EDatabaseError when the text names no such parameter.
    Parameter& byName(const Name& name);
    const Parameter& byName(const Name& name) const;
    void bind(const Name& name, Value value) { byName(name).assign(std::move(value)); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Parameter> m_items;
};

/// A colon and a name in a query text.
struct Placeholder {
    qsizetype start;
    qsizetype length;
    Name name;
};

/// Every placeholder of the text. Quoted texts, comments and "::" hold none.
std::vector<Placeholder> findPlaceholders(QStringView sql);
/// Whether the text goes on after a semicolon that stands outside quotes and comments.
bool hasSeveralStatements(QStringView sql);

} // namespace platform
