#pragma once

#include "platform/data/Field.h"

#include <array>

namespace velmar {

/// One condition of a query by example.
struct QueryCondition {
    enum class Test { Equal, Different, Less, Greater, BeginsWith, Empty };

    platform::Field field;
    Test test;
    /// Of the field's type.
    platform::Value value{};

    /// The SQL that tests `column` against `:parameter`. The value never stands in it.
    QString toSql(const QString& column, const QString& parameter) const;
};

/// The fields that record who changed a row, when and how.
inline constexpr std::array auditFields{"act_usua", "act_hora", "act_esta"};
bool isAuditField(const platform::Name& name);

/// A column as the query's select list has it, with its table's alias. One that the list does not
/// spell out, as under "*", keeps its bare name.
QString qualifiedColumn(const QString& sql, const platform::Name& field);

} // namespace velmar
