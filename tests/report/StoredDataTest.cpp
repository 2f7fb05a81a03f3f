/*
 * Changes dates, column types and single values in the database, then runs the report from start
 * to preparation. printedLines() gives the sorted lines or nothing after a message, and refusal()
 * gives that message. Most tests first keep the lines of the unchanged payroll and expect the same
 * ones after a harmless change. Messages have to be taken between runs, because one that is left
 * over makes the next run give nothing.
 */
#include "tests/report/Report.h"

// Payrolls that are stored otherwise than the sample. Each gives the whole report or a refusal.

using namespace platform;
using testing::AllOf;

namespace tests {
namespace {

class StoredData : public Report {
protected:
    using Report::Report;

    /// Starts anew, selects from the pre-payroll (0) or the accumulated one, and gives the lines
    /// that would print. Nothing after a message.
    QStringList printedLines(int source = 0)
    {
        start();
        set("RdGrpFuente", QString::number(source));
        set("EdtCodCont", "1");
        select();
        if (pilot.messages.isEmpty())
            application().guard(nullptr, [] { data().PrepararDatos(); });
        // Looked at a second time, since the preparation may have brought up a message of its own.
        if (!pilot.messages.isEmpty())
            return {};
        data().CdsDetaPreno.showAll();
        QStringList lines =
            textsOf(data().CdsDetaPreno, {"COD_EMPL", "NOM_CONC", "VAL_ACUD", "VAL_ACUC"});
        lines.sort();
        return lines;
    }

    /// The message with which a source is refused. No line may be left to print.
    QString refusal(int source)
    {
        printedLines(source);
        // A refused source must leave the query closed, not open with part of the rows.
        EXPECT_FALSE(data().QryNmPreno.isOpen());
        return message();
    }

    // The index is the value of RdGrpFuente that selects the table.
    const QStringList sources{"nm_preno", "nm_acumu"};
};

class PostgresData : public StoredData {
protected:
    PostgresData() : StoredData(Engine::PostgreSQL) {}
};

TEST_F(StoredData, OneLineWhoseDateHasAnotherFormRefusesItsSourceInItsCompany)
{
    for (int source = 0; source < 2; ++source) {
        const QStringList whole = printedLines(source);
        const QStringList other = printedLines(1 - source);
        // The date goes into the statement as SQL text, not as a bound value, so that a case can
        // be a quoted text, a bare number or a function call. Just one row changes, the last of
        // the company.
        const auto storeDate = [&](int company, const char* date) {
            execute(QString("UPDATE %1 SET fec_acum = %2 WHERE rowid ="
                            " (SELECT max(rowid) FROM %1 WHERE cod_empr = ?)")
                        .arg(sources[source], date),
                    {company});
        };
        const auto inPeriod = "datetime('now', 'localtime', 'start of month')";
        // Stays in place for the whole round: a bad date in company 2 must not stop the report of
        // company 1.
        storeDate(2, "'ajena'");
        // 2024-02-30 has the right shape but is no day of the calendar, so checking the pattern
        // alone would let it through.
        for (const char* date :
             {"'2024-03-01'", "'2024-03-31T00:00:00'", "'2024-03-31 00:00:00.000'", "'31/03/2024'",
              "1711843200", "'2024-02-30 00:00:00'", "''"}) {
            storeDate(1, date);
            // The message quotes the value as it is stored: a text with its quotes, a number
            // without.
            EXPECT_THAT(refusal(source),
                        AllOf(Has(sources[source] + ".fec_acum"), Has(QString("contiene ") + date),
                              Has("AAAA-MM-DD HH:MM:SS")));
        }
        EXPECT_EQ(printedLines(1 - source), other);
        // A well-formed date within the period brings the line back. The date is not among the
        // compared fields, so the lines equal the first ones again.
        storeDate(1, inPeriod);
        EXPECT_EQ(printedLines(source), whole);
    }
}

TEST_F(PostgresData, ADateColumnOfAnotherTypeOrWithoutADateIsRefused)
{
    for (int source = 0; source < 2; ++source) {
        const QStringList whole = printedLines(source);
        const QString alter = "ALTER TABLE " + sources[source] + " ALTER fec_acum ";
        const QString column = sources[source] + ".fec_acum";
        for (const QString type : {"timestamp with time zone", "text"}) {
            execute(alter + "TYPE " + type);
            EXPECT_THAT(refusal(source), AllOf(Has(column), Has(type), Has("without time zone")));
        }
        // PostgreSQL does not turn text into a date by itself, hence the USING. A plain date
        // column is accepted, unlike the two types before.
        execute(alter + "TYPE date USING CAST(fec_acum AS date)");
        EXPECT_EQ(printedLines(source), whole);

        execute(alter + "DROP NOT NULL");
        execute("UPDATE " + sources[source] + " SET fec_acum = NULL WHERE cod_conc = 500");
        EXPECT_THAT(refusal(source), AllOf(Has(column), Has("NULL")));
    }
}

TEST_F(PostgresData, ThePaddingOfACharColumnIsNoPartOfItsValue)
{
    const QStringList whole = printedLines();
    // Makes sure that an entity found through the accounts is printed at all; otherwise a failed
    // match on nro_cont could go unnoticed.
    ASSERT_THAT(whole, testing::Contains(Has(" - EPS ALTIPLANO")));
    // The changes add up: at first one padded column meets two that are not, and in the end all
    // three are padded with blanks to 12 characters.
    for (const QString table : {"nm_cuent", "nm_preno", "nm_contr"}) {
        execute("ALTER TABLE " + table + " ALTER nro_cont TYPE char(12)");
        EXPECT_EQ(printedLines(), whole) << table.toStdString();
    }
}

TEST_F(StoredData, EmptyDatesAndColumnsThatAreNotUsedStopNothing)
{
    const QStringList whole = printedLines();
    // All changes are made before the single run. SQLite lets a column hold text that does not fit
    // its declared type, such as 'primero' in an INTEGER.
    for (const char* change : {
             "UPDATE nm_parco SET act_hora = ''",
             "UPDATE nm_cuent SET fec_inic = '' WHERE ant_enti IS NULL",
             "ALTER TABLE nm_conce ADD notas CLOB DEFAULT 'una nota'",
             "ALTER TABLE nm_conce ADD sello IMAGE DEFAULT x'00ff'",
             "ALTER TABLE nm_conce ADD orden INTEGER DEFAULT 'primero'",
             "ALTER TABLE gn_empre ADD creada DATETIME DEFAULT 'ayer'",
             "ALTER TABLE gn_nivel DROP nom_nive",
             "ALTER TABLE gn_nivel ADD nom_nive CLOB DEFAULT 'SEDE'",
         })
        execute(change);
    EXPECT_EQ(printedLines(), whole);
    EXPECT_EQ(message(), "");
}

TEST_F(StoredData, AValueThatDoesNotConvertIsReportedWithItsColumn)
{
    // 70000 is beyond any 16-bit integer, and SQLite reads 9e999 as infinity.
    const std::array<QString, 4> cases[] = {
        // Table, column, value, and what to put back.
        {"nm_cuent", "fec_inic", "'ayer'", "NULL"},
        {"nm_cuent", "fec_inic", "1711843200", "NULL"},
        {"nm_conce", "hom_sind", "'ninguno'", "NULL"},
        {"nm_contr", "cod_ccos", "70000", "1"},
        {"nm_preno", "val_acum", "'$ 1.000'", "1"},
        {"nm_preno", "val_acum", "9e999", "1"},
    };
    for (const auto& [table, column, bad, good] : cases) {
        const QString update = "UPDATE " + table + " SET " + column + " = ";
        execute(update + bad);
        printedLines();
        // Taking the messages also empties the list for the next case. value(0) gives an empty
        // text if there was none, so the check fails without a crash.
        EXPECT_THAT(pilot.takeMessages().value(0), Has(column)) << bad.toStdString();
        // Writes one value to every row and not what was there before, which is enough, as only
        // the messages are compared.
        execute(update + good);
    }
}

} // namespace
} // namespace tests
