/*
 * Checks the local Paradox table, the choice of a free file name and the queries that fetch the
 * printed lines. File cases work in the home folder or the sandbox's path and read the result
 * back; query cases run on both database engines. The data module keeps its state between calls,
 * so the steps inside a case build on one another.
 */
#include "tests/report/Report.h"

#include "frame/Session.h"
#include "platform/os/Files.h"
#include "platform/os/Home.h"

#include <QDir>

extern "C" {
#include <paradox.h>
}
#include <sys/file.h>

using namespace platform;

namespace tests {
namespace {

using LocalTable = Report;

TEST_F(LocalTable, IsAnEmptyParadoxFileWithItsElevenFields)
{
    start();
    const QString file = homePath("VelmarLocal/VNMRDEPQADMIN.DB");
    data().CrearTablaTemporal();
    // Leaves something that is no Paradox table under the name, which the next call must replace.
    // The first call covers a missing file.
    replaceFile(file, "an earlier table");
    data().CrearTablaTemporal();

    // The deleter frees the document even when an ASSERT leaves the function early.
    const std::unique_ptr<pxdoc_t, void (*)(pxdoc_t*)> table(PX_new(), PX_delete);
    ASSERT_EQ(PX_open_file(table.get(), qUtf8Printable(file)), 0);
    QStringList fields;
    for (int index = 0; index < PX_get_num_fields(table.get()); ++index) {
        const pxfield_t& field = *PX_get_field(table.get(), index);
        // Built anew for each field because the text type carries the field's length, as in A12. A
        // type outside the map gives an empty name and so fails the comparison.
        const QMap<int, QString> types{
            {pxfNumber, "N"}, {pxfShort, "S"}, {pxfAlpha, QString("A%1").arg(field.px_flen)}};
        fields += field.px_fname + (':' + types[field.px_ftype]);
    }
    EXPECT_EQ(fields.join(' '),
              "COD_EMPL:N NRO_CONT:A12 COD_CONC:S CAN_ACUM:N VAL_ACUM:N COD_NIV2:S "
              "COD_NIV3:S COD_NIV4:S COD_NIV5:S COD_NIV6:S NUM_CONS:S");
    EXPECT_EQ(PX_get_num_records(table.get()), 0);
    PX_close(table.get());
}

TEST_F(LocalTable, AUserCodeCannotLeadOutOfTheFolder)
{
    start();
    // The folder must exist for the path to resolve: with the first user code,
    // VelmarLocal/VNMRDEPQ/../../x.DB is x.DB in the home folder. Without it, opening the file
    // would fail anyway and prove nothing.
    QDir().mkpath(homePath("VelmarLocal/VNMRDEPQ"));
    replaceFile(homePath("x.DB"), "someone else's");
    for (const char* user : {"/../../x", "\\..\\..\\x"}) {
        frame::gStUsuario = user;
        EXPECT_THAT(failureOf([] { data().CrearTablaTemporal(); }),
                    Has("no es un nombre de tabla local válido"));
    }
    // The refusal has to come before anything is written.
    EXPECT_EQ(readFile(homePath("x.DB")), "someone else's");
}

TEST_F(LocalTable, GenerarArchivoFindsTheOneFreeNameAndFailsWithoutOne)
{
    // The array keeps the files open, and with them their locks, until a case closes one.
    std::array<QFile, 100> files;
    for (int number = 0; number < 100; ++number) {
        files[number].setFileName(path(QString::asprintf("errores%03d.txt", number)));
        replaceFile(files[number].fileName(), "kept");
        ASSERT_TRUE(files[number].open(QIODevice::ReadOnly));
        // A flock lock belongs to the open file, not to the process, so it also blocks a second
        // open from this same process.
        flock(files[number].handle(), LOCK_EX);
    }
    QString name;
    const auto generate = [&] {
        report::TDtmNmRdepq::GenerarArchivo(path("errores"), "txt", name);
    };
    EXPECT_THAT(failureOf(generate), Has("no queda un nombre libre"));

    // Closing drops the lock, which makes 042 the one name to be had.
    files[42].close();
    generate();
    EXPECT_EQ(name, path("errores042.txt"));
    // Finding the name must leave the file's content alone.
    EXPECT_EQ(readFile(name), "kept");
}

using LineQueries = OnBothEngines<Report>;
TEST_ON_BOTH_ENGINES(LineQueries);

TEST_P(LineQueries, EachCallStartsFromTheBuiltText)
{
    startAndSelect();
    form().EdtNumDocu->setText("RES-0457");
    data().GenerarDatosReporte();
    EXPECT_THAT(textsOf(data().QrydetPreno, {"cod_conc", "DtfDespacho"}),
                ElementsAre("35|010100100001"));

    // A condition left over from the previous call would still give one line instead of the full
    // selection.
    form().EdtNumDocu->clear();
    data().GenerarDatosReporte();
    EXPECT_EQ(data().QrydetPreno.recordCount(), data().QryNmPreno.recordCount());
}

TEST_P(LineQueries, Company332TakesTheSelectionsTailWithItsValues)
{
    // The queries join these tables by company, so their rows have to move together.
    for (const char* table : {"gn_empre", "nm_preno", "nm_contr", "bi_emple", "bi_cargo",
                              "nm_nccon", "vm_user_company"})
        execute(QString("UPDATE %1 SET cod_empr = 332 WHERE cod_empr = 1").arg(table));
    login.company = 332;
    start();
    set("EdtCodCont", "1");
    set("EdtNumDocu", "RES-0457");
    select({{"Apellidos", "Diferente de", "x"}});
    ASSERT_THAT(data().gSqlWhere, Has("A.COD_EMPR = 332\n AND A.STR_RES3 = :"));

    press("BtnDatos");
    data().GenerarDatosReporte();
    EXPECT_EQ(data().QrydetPreno.recordCount(), 1);
    // The field is changed after the selection, and the next call must already use the new value.
    form().EdtNumDocu->setText("otro");
    data().GenerarDatosReporte();
    EXPECT_EQ(data().QrydetPreno.recordCount(), 0);
}

TEST_P(LineQueries, TotalsSumAllContractsInTheUnitOfTheLocalRow)
{
    clearPayroll();
    for (const char* contract : {"1", "2"}) {
        addLine(7, contract, 1, 100.25);
        addLine(7, contract, 500, 4);
    }
    startAndSelect();
    // The unit comes from the current row of the local table, which is still empty.
    EXPECT_THROW(data().PrepararSQLTotales(7, "I", "1"), EDatabaseError);

    data().QryTblLocal.appendRow({{"COD_EMPL", 7},
                                  {"NRO_CONT", "1"},
                                  {"COD_CONC", 1},
                                  {"VAL_ACUM", 0},
                                  {"COD_NIV2", 1},
                                  {"COD_NIV3", 2},
                                  {"COD_NIV4", 3},
                                  {"COD_NIV5", 0},
                                  {"COD_NIV6", 5},
                                  {"NUM_CONS", 1}});
    // The row names contract 1, but both contracts count: 2 x 100.25 = 200.5, and 2 x 4 = 8 for
    // the deductions.
    EXPECT_EQ(data().PrepararSQLTotales(7, "I", "1"), 200.5);
    EXPECT_EQ(data().PrepararSQLTotales(7, "D", "1"), 8);
    data().QryTblLocal.edit();
    // No line belongs to this unit, and the sum of nothing is 0, not an error.
    data().QryTblLocal.set("COD_NIV6", 6);
    EXPECT_EQ(data().PrepararSQLTotales(7, "I", "1"), 0);
}

} // namespace
} // namespace tests
