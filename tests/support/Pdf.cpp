#include "tests/support/Pdf.h"

#include "tests/support/Testing.h"

#include <QRegularExpression>

namespace tests {

QStringList pdfPages(const QString& pdf)
{
    const Finished poppler = runProgram("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(poppler.errors, "");
    return poppler.output.split('\f', Qt::SkipEmptyParts);
}

Ledger ledgerOf(const QString& pdf)
{
    const QString amount = R"( (-?\d{1,3}(?:\.\d{3})*,\d\d))";
    const QRegularExpression amounts(R"(^(\d+|Total por Empleado|Total por Despacho)\b.*?)" +
                                     amount.repeated(3) + '$');
    Ledger ledger;
    QString employee;
    for (const QString& line : pdfPages(pdf).join('\n').split('\n')) {
        if (line.startsWith("Cédula : "))
            employee = line.section(' ', -1).remove('.');
        const QRegularExpressionMatch match = amounts.match(line);
        if (!match.hasMatch())
            continue;

        QStringList entry{match.captured(1).section(' ', -1)};
        if (entry.front() != "Despacho")
            entry += employee;
        for (int column = 2; column <= 4; ++column)
            entry += QString::number(match.captured(column).remove('.').remove(',').toLongLong());
        ledger += entry.join(' ');
    }
    ledger.sort();
    return ledger;
}

QString ledgerQuery(const QString& table, const QString& condition, Totals totals)
{
    return QString(R"(
        WITH line AS (
            SELECT CAST(A.cod_empl AS BIGINT) AS employee, A.nro_cont AS contract, B.rmt_nive AS unit,
                CASE WHEN B.cod_esca = 'SIND' THEN coalesce(K.hom_sind, A.cod_conc)
                     ELSE A.cod_conc END AS code,
                CAST(round(A.can_acum * 100) AS BIGINT) AS quantity,
                CAST(round(A.val_acum * 100) AS BIGINT) AS cents,
                CASE WHEN K.tip_conc = 'I' THEN 1 ELSE 0 END AS earned
            FROM %1 A JOIN nm_contr B USING (cod_empr, cod_empl, nro_cont)
                LEFT JOIN nm_conce K ON K.cod_empr = A.cod_empr AND K.cod_conc = A.cod_conc
            WHERE %2)
        SELECT code || ' ' || employee || ' ' || quantity || ' ' || (cents * earned) || ' '
            || (cents * (1 - earned)) FROM line
        UNION ALL SELECT 'Empleado ' || employee || %3 FROM line GROUP BY employee, contract
        UNION ALL SELECT 'Despacho' || %3 FROM line %4)")
        .arg(table, condition,
             "' ' || sum(cents * earned) || ' ' || sum(cents * (1 - earned)) || ' '"
             " || sum(cents * (2 * earned - 1))",
             totals == Totals::PerUnit ? "GROUP BY unit" : "");
}

Ledger ledgerOf(const std::vector<platform::Value::Array>& rows)
{
    Ledger ledger;
    for (const auto& row : rows)
        ledger += row.at(0).toText();
    EXPECT_THAT(ledger, Not(IsEmpty()));
    ledger.sort();
    return ledger;
}

} // namespace tests
