/*
 * Reruns a data set's query with conditions added to its text, taken from the query dialog or from
 * a ready string. Inicializar has to record the base text first. Each run starts from that base,
 * so new conditions replace the previous ones instead of piling up.
 */
#include "velmar/core/TVSDBQbe.h"

#include "platform/data/Exception.h"
#include "platform/data/Numbers.h"
#include "velmar/core/QueryDialog.h"

#include <QScopeGuard>

using namespace platform;

namespace velmar {

void TVSDBQbe::SetDataset(SClientDataSet* dataSet)
{
    m_dataSet = dataSet;
}

void TVSDBQbe::Inicializar(bool administrator)
{
    m_administrator = administrator;
    // A text that is still as the last run left it holds that run's conditions.
    if (dataSet().CommandText() != m_textOfLastRun) {
        m_baseText = dataSet().CommandText();
        m_textOfLastRun = m_baseText;
    }
}

void TVSDBQbe::Vquery(const QString& condition)
{
    // The condition is appended as it stands, so it must bring its own leading space and WHERE or
    // AND.
    run(condition, [] {});
}

void TVSDBQbe::performClick()
{
    // The button's own handler runs first and may still prepare the data set before its fields are
    // read.
    GlyphButton::performClick();
    QueryDialog dialog(offeredFields(), dateFormat);
    if (dialog.showModal())
        runConditions(dialog.conditions());
}

SClientDataSet& TVSDBQbe::dataSet() const
{
    if (!m_dataSet)
        throw EDatabaseError(objectName() + ": la selección no tiene consulta.");
    return *m_dataSet;
}

std::vector<Field> TVSDBQbe::offeredFields() const
{
    std::vector<Field> offered;
    for (const Field& field : dataSet().fields()) {
        if (!field.isCalculated && field.type != ValueType::Blob &&
            (m_administrator || !isAuditField(field.name)))
            offered.push_back(field);
    }
    return offered;
}

void TVSDBQbe::runConditions(const std::vector<QueryCondition>& conditions)
{
    const auto parameter = [](size_t index) { return QString("QBE_%1").arg(index + 1); };
    QString sql;
    for (size_t index = 0; index < conditions.size(); ++index) {
        const QString column = qualifiedColumn(m_baseText, conditions[index].field.name);
        // Two conditions give " WHERE x = :QBE_1 AND y = :QBE_2" when Tag is not 1.
        sql += conjunction(sql) +
               conditions[index].toSql(SQLUpperCase ? column.toUpper() : column, parameter(index));
    }
    // Binding is passed as a function because Params knows the QBE_ names only once run has set
    // the text.
    run(sql, [&] {
        for (size_t index = 0; index < conditions.size(); ++index) {
            // An Empty test names no parameter but still uses up its number: Equal, Empty, Equal
            // bind QBE_1 and QBE_3.
            if (conditions[index].test != QueryCondition::Test::Empty)
                dataSet().Params.bind(parameter(index), conditions[index].value);
        }
        if (OnSetupParametros)
            OnSetupParametros();
    });
}

void TVSDBQbe::run(const QString& condition, const std::function<void()>& bindParameters)
{
    SClientDataSet& rows = dataSet();
    rows.close();

    // The company comes last, so that the text from there on names no alias but A.
    QString sql = m_baseText + condition;
    if (!companyCode.isEmpty())
        sql +=
            conjunction(condition) + "A.COD_EMPR = " + QString::number(parseInteger(companyCode));

    // Runs even when binding or opening throws, so that Inicializar does not take the text with
    // conditions for a new base.
    const auto remember = qScopeGuard([&] { m_textOfLastRun = rows.CommandText(); });
    rows.setCommandText(sql);
    bindParameters();
    rows.open();
}

QString TVSDBQbe::conjunction(const QString& earlier) const
{
    // Tag 1 suits a base text that already has a WHERE, so even the first condition joins with
    // AND.
    return Tag == 1 || !earlier.trimmed().isEmpty() ? " AND " : " WHERE ";
}

} // namespace velmar
