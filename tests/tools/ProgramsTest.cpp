#include "tests/support/Payroll.h"
#include "tests/support/Pdf.h"

#include "platform/os/Files.h"

#include <QDirIterator>
#include <QProcess>

namespace tests {
namespace {

class Programs : public Payroll {
protected:
    explicit Programs(Engine engine = Engine::SQLite) : Payroll(engine)
    {
        qputenv("VELMAR_CLAVE", credential);
    }

    QStringList walkthrough(const QString& pdf, const QStringList& more) const
    {
        return QStringList{"--db", login.database, "--pdf", path(pdf), "--set", "EdtCodCont=1"} +
               more;
    }
};

using Walkthrough = OnBothEngines<Programs>;
TEST_ON_BOTH_ENGINES(Walkthrough);

TEST_P(Walkthrough, EightAtOnceEachPrintTheLinesAndTotalsThatSqlGives)
{
    std::array<QProcess, 8> walks;
    const auto bit = [](size_t walk, int place) { return int(walk >> place & 1); };
    for (size_t walk = 0; walk < walks.size(); ++walk) {
        walks[walk].start(besideTests("walkthrough"),
                          walkthrough(QString("%1.pdf").arg(walk),
                                      {"--company", QString::number(1 + bit(walk, 0)), "--set",
                                       QString("RdGrpFuente=%1").arg(bit(walk, 1)), "--set",
                                       QString("ChcFNive=%1").arg(bit(walk, 2))}));
    }
    for (size_t walk = 0; walk < walks.size(); ++walk) {
        walks[walk].waitForFinished(-1);
        ASSERT_EQ(walks[walk].readAllStandardError(), "");
        ASSERT_EQ(walks[walk].exitCode(), 0);

        const QString table = bit(walk, 1) ? "nm_acumu" : "nm_preno";
        const QString pending = QString("A.cod_empr = %1 AND ind_pro1 = 'N'").arg(1 + bit(walk, 0));
        EXPECT_THAT(QString(walks[walk].readAll()),
                    Has(QString("Nro Registros %1\n")
                            .arg(count("SELECT count(*) FROM " + table + " A WHERE " + pending))));
        EXPECT_EQ(ledgerOf(path(QString("%1.pdf").arg(walk))),
                  ledgerOf(rows(ledgerQuery(table, pending,
                                            bit(walk, 2) ? Totals::PerUnit : Totals::Overall))));
    }
    EXPECT_EQ(count("SELECT count(*) FROM vm_exit"), 8);
}

TEST_P(Walkthrough, GrantAccessOpensAPayrollThatHasNoServerTables)
{
    for (const char* table :
         {"user", "user_company", "user_program", "program", "setting", "note", "exit"})
        execute(QString("DROP TABLE vm_") + table);
    EXPECT_THAT(runProgram("sample-db", {login.database}).errors, Has("has tables already"));

    ASSERT_EQ(
        runProgram("grant-access", {login.database, "--user", "LUZ", "--company", "2"}).status, 0);
    ASSERT_EQ(runProgram("walkthrough", walkthrough("r.pdf", {"--user", "LUZ"})).status, 0);
    EXPECT_THAT(pdfPages(path("r.pdf")).value(0), Has("CAÑAVERAL"));
}

TEST_P(Walkthrough, GrantAccessRenewsTheCredentialAndKeepsABlock)
{
    execute("UPDATE vm_user SET blocked = 1, blocked_message = 'De viaje' WHERE code = 'PEDRO'");
    qputenv("VELMAR_CLAVE", "otra-clave");
    const auto grant = [&](const char* user) {
        return runProgram("grant-access", {login.database, "--user", user, "--company", "1"});
    };
    EXPECT_EQ(grant("INVITADO").output, "");
    const Finished blocked = grant("PEDRO");
    EXPECT_EQ(blocked.status, 0);
    EXPECT_THAT(blocked.output, Has("PEDRO stays blocked"));
    EXPECT_THAT(runProgram("walkthrough", walkthrough("r.pdf", {"--user", "PEDRO"})).errors,
                Has("De viaje"));
}

TEST_F(Programs, AMessageBoxEndsTheWalkthroughAndTheCredentialIsKeptNowhere)
{
    const Finished refused =
        runProgram("walkthrough", walkthrough("r.pdf", {"--user", "INVITADO"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, "El usuario No Tiene Permisos Para Acceder Al programa\n");
    EXPECT_FALSE(QFile::exists(path("r.pdf")));
    EXPECT_EQ(runProgram("walkthrough", walkthrough("missing/r.pdf", {})).status, 1);

    for (QDirIterator files(path(""), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_THAT(platform::readFile(files.next()), Not(Has(credential)));
}

TEST_F(Programs, AnswerHelpAndABadOptionWithOneLine)
{
    for (const QString program :
         {"velmar-menu", "sample-db", "grant-access", "walkthrough", "benchmark"}) {
        const Finished help = runProgram(program, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_THAT(help.output, Has("Usage: " + program));
        const Finished bad = runProgram(program, {"--clave=secreta"});
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.errors, program + ": unknown option '--clave'; try --help\n");
    }
    for (const QStringList& mistake : {QStringList{"--set", "Nada=1"},
                                       {"--set", "ChcFNive=2"},
                                       {"--company", "x"},
                                       {"--user"}}) {
        const Finished bad = runProgram("walkthrough", walkthrough("r.pdf", mistake));
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.errors.count('\n'), 1);
    }
}

} // namespace
} // namespace tests
