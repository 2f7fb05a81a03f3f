#include "velmar/core/QueryConditions.h"

#include <QRegularExpression>

using namespace platform;

namespace velmar {

QString QueryCondition::toSql(const QString& column, const QString& parameter) const
{
    const bool isText = field.type == ValueType::Text;
    const QString operand = ':' + parameter;
    // Each engine has its own idea of alphabetical order, and both must find the same rows.
    const QString ordered = isText ? operand + " COLLATE BINARY" : operand;
    switch (test) {
    case Test::Equal:
        return column + " = " + operand;
    case Test::Different:
        // To a clerk, no value is a different value.
        return QString("(%1 <> %2 OR %1 IS NULL)").arg(column, operand);
    case Test::Less:
        return column + " < " + ordered;
    case Test::Greater:
        return column + " > " + ordered;
    case Test::BeginsWith:
        // Not LIKE, which reads % and _ in the value and ignores case on one engine only.
        return QString("SUBSTR(%1, 1, LENGTH(%2)) = %2").arg(column, operand);
    case Test::Empty:
        break;
    }
    return QString(isText ? "(%1 IS NULL OR %1 = '')" : "%1 IS NULL").arg(column);
}

bool isAuditField(const Name& name)
{
    return std::find(auditFields.begin(), auditFields.end(), name) != auditFields.end();
}

QString qualifiedColumn(const QString& sql, const Name& field)
{
    using Pattern = QRegularExpression;
    static const Pattern selectList(R"(\bselect\s+(?:distinct\s+)?(.*?)\bfrom\b)",
                                    Pattern::CaseInsensitiveOption |
                                        Pattern::DotMatchesEverythingOption);
    // "B.cod_carg", or "B.cod_carg AS cargo".
    static const Pattern item(R"(\A\s*((?:\w+\.\s*)?(\w+))(?:\s+(?:as\s+)?(\w+))?\s*\z)",
                              Pattern::CaseInsensitiveOption);

    for (const QString& entry : selectList.match(sql).captured(1).split(',')) {
        const QRegularExpressionMatch match = item.match(entry);
        if (match.hasMatch() && field == match.captured(match.lastCapturedIndex()))
            return match.captured(1);
    }
    return field.text();
}

} // namespace velmar
