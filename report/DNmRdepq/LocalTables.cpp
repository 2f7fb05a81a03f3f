/*
 * Offers a second way to the payroll lines, by way of a local table, and a search for a usable
 * file name. GenerarDatosReporte reruns the line query under the selection's conditions,
 * CrearTablaTemporal makes an empty table for a user, and PrepararSQLTotales has the server add up
 * an employee's lines. The first needs CambiarSql to have built the line query; the last needs the
 * period, gTablaUsada and a current row in QryTblLocal. describeLocalTables prepares the data sets
 * and is run by the constructor.
 */
#include "report/DNmRdepq.h"

#include "platform/data/Exception.h"
#include "platform/os/Files.h"
#include "platform/ui/Application.h"

#include <QRandomGenerator>

#include <numeric>

using namespace platform;

namespace report {
namespace {

std::vector<Field> localLineFields()
{
    // TblLocal and QryTblLocal both take their columns from here, which keeps them alike. COD_NIV2
    // to COD_NIV6 must be among them, because ConcatenaNivel builds the unit code from these five.
    return {floatField("COD_EMPL").required(),    textField("NRO_CONT", 12).required(),
            smallIntField("COD_CONC").required(), floatField("CAN_ACUM"),
            floatField("VAL_ACUM").required(),    smallIntField("COD_NIV2").required(),
            smallIntField("COD_NIV3").required(), smallIntField("COD_NIV4").required(),
            smallIntField("COD_NIV5").required(), smallIntField("COD_NIV6").required(),
            smallIntField("NUM_CONS").required()};
}

QStringList totalsQuery(const QString& table)
{
    // The table name is joined into the text because SQL accepts no parameter in that place, so it
    // must come from the program itself, as gTablaUsada does. IND_PRO1 needs its own null test: a
    // comparison with null is never true, and the line would drop out of the sum.
    return {"select  sum(A.val_acum) val_acum ",
            "from " + table + " A, nm_conce B",
            "where (A.IND_PRO1 = 'N' OR A.IND_PRO1 IS NULL )",
            "and     A.COD_EMPR  = :PCODEMPR ",
            "and     A.COD_EMPR  = B.COD_EMPR ",
            "and     A.COD_CONC  = B.COD_CONC ",
            "and     A.FEC_ACUM >= :PFECINIC ",
            "and     A.FEC_ACUM <= :PFECHAST ",
            "and     A.COD_EMPL  = :PCODEMPL ",
            "and     B.TIP_CONC  = :PTIPCONC ",
            "and ((A.TIP_NOMI = :P_TIP_NORM)",
            " or  (A.TIP_NOMI = :P_TIP_EXTR)",
            " or  (A.TIP_NOMI = :P_TIP_ADIC)",
            " or  (A.TIP_NOMI = :P_TIP_DEFI)",
            " or  (A.TIP_NOMI = :P_TIP_CESA)",
            " or  (A.TIP_NOMI = :P_TIP_PEXT)",
            " or  (A.TIP_NOMI = :P_TIP_PRIM)",
            " or  (A.TIP_NOMI = :P_TIP_VACA))",
            "and A.COD_NIV2 = :P_COD_NIV2",
            "and A.COD_NIV3 = :P_COD_NIV3",
            "and A.COD_NIV4 = :P_COD_NIV4",
            "and A.COD_NIV5 = :P_COD_NIV5",
            "and A.COD_NIV6 = :P_COD_NIV6"};
}

} // namespace

void TDtmNmRdepq::describeLocalTables()
{
    QrydetPreno.defineFields({
        floatField("cod_empl"),
        textField("nro_cont", 12),
        smallIntField("cod_conc"),
        floatField("can_acum"),
        floatField("val_acum"),
        textField("DtfNomEmpl", 35).calculated().labelled("Nombres"),
        textField("DtfApeEmpl", 35).calculated().labelled("Apellidos"),
        textField("DtfDespacho", 20).calculated().labelled("Despacho"),
        textField("DtfNomDespacho", 150).calculated(),
        textField("DtfNomConc", 150).calculated(),
        textField("DtfTipConc", 1).calculated(),
    });
    QrydetPreno.Filter = "cod_empl > 0";
    QrydetPreno.onCalcFields = std::bind_front(&TDtmNmRdepq::QrydetPrenoCalcFields, this);

    QryTblLocal.defineFields(localLineFields());
    QryTblLocal.orderBy("COD_CONC");
    QryTblLocal.open();

    QryTotalNomi.setCommandText("select sum(val_acum) val_acum from nm_preno");
    QryTotalNomi.defineFields({floatField("val_acum")});
    QryTotalNomigen.setCommandText("SELECT sum(val_acum) FROM VNMRDEPQ");
    QryTotalNomigen.defineFields({floatField("VAL_ACUM")});
    QryTblLocal1.setCommandText("SELECT * FROM VNMRDEPQ");
    QryLNmContr.setCommandText("SELECT * FROM VNMCONTR");
    DtsLNmcontr.setDataSet(&QryLNmContr);
}

void TDtmNmRdepq::QrydetPrenoCalcFields(DataSet&)
{
    // Each calculated row costs a request to the server, for the employee's contract with IND_ACTI
    // 'A'. Qrytemporal is shared, so its text is set again every time.
    Qrytemporal.close();
    Qrytemporal.setCommandText(
        "SELECT COD_NIV1,COD_NIV2,COD_NIV3,COD_NIV4,COD_NIV5,COD_NIV6 FROM NM_CONTR"
        " WHERE COD_EMPR = :PCODEMPR AND COD_EMPL = :PCODEMPL AND IND_ACTI = 'A'");
    Qrytemporal.reopen(
        {{"PCODEMPR", application().tag}, {"PCODEMPL", QrydetPreno.value("cod_empl").toFloat()}});
    QrydetPreno.set("DtfDespacho", ConcatenaNivel(Qrytemporal));
}

void TDtmNmRdepq::CrearTablaTemporal()
{
    // Closed first, since the table is about to be deleted and defined anew. The user code in the
    // name keeps users apart: U01 gets VNMRDEPQU01.
    TblLocal.close();
    TblLocal.databaseName = "VelmarLocal";
    TblLocal.tableName = "VNMRDEPQ" + form().CodiUsua();
    try {
        TblLocal.deleteTable();
    } catch (const EDatabaseError&) {
        // Usually there is no such table. Any other cause comes up again in createTable.
    }
    TblLocal.format = LocalTable::Format::Paradox;
    TblLocal.defineFields(localLineFields());
    TblLocal.createTable();
}

void TDtmNmRdepq::GenerarDatosReporte()
{
    QrydetPreno.close();
    // Starting again from the text that CambiarSql built keeps a second call from piling its
    // conditions on those of the first.
    QrydetPreno.setCommandText(m_lineQuery);
    // gSqlWhere begins with a bare condition, hence the AND in front. It must be in the text
    // before its placeholders can be bound below.
    if (!gSqlWhere.isEmpty())
        QrydetPreno.SQL.add(" AND " + gSqlWhere);
    // Not the name of the selection's document parameter, which gSqlWhere may hold too.
    applyParameters(QrydetPreno, "P_DOC_LINEAS");
    QrydetPreno.Params.bind("P_COD_EMPR", application().tag);
    // These values are bound last, so a name that applyParameters has bound as well ends up with
    // the value the selection had when gSqlWhere was taken.
    for (const Placeholder& inTail : findPlaceholders(gSqlWhere))
        QrydetPreno.Params.bind(inTail.name, m_parametersOfSqlWhere.byName(inTail.name).value);
    QrydetPreno.open();
}

void TDtmNmRdepq::GenerarArchivo(const QString& pStFileName, const QString& pStFileExt,
                                 QString& pStArchivoError)
{
    // Each number is drawn at most once, so that the search ends.
    std::array<int, 100> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    std::shuffle(numbers.begin(), numbers.end(), *QRandomGenerator::global());
    // With base rep, extension txt and number 7 the name tried is rep007.txt; the format supplies
    // the point, so the extension comes without one. The name is only tested and no file is
    // created here. If no number will do, the caller's text stays unchanged.
    for (const int number : numbers) {
        const QString name = pStFileName + QString::asprintf("%03d.", number) + pStFileExt;
        if (!isWriteProtected(name)) {
            pStArchivoError = name;
            return;
        }
    }
    throw Exception(QString("Los cien archivos %1###.%2 están en uso; no queda un nombre libre.")
                        .arg(pStFileName, pStFileExt));
}

double TDtmNmRdepq::PrepararSQLTotales(double pdoCodempl, const QString& pstTipconc, const QString&)
{
    if (QryTblLocal.isEmpty())
        throw EDatabaseError("QryTblLocal: no hay un registro del cual tomar el despacho.");

    // Comes first because the period is cut to whole days below. An end at 17:45 becomes midnight
    // at the start of that day, and a line stored later that day would fail the test against
    // :PFECHAST.
    requireComparableDates();
    QryTotalNomi.close();
    // The text is written on every call because gTablaUsada can change in between. Binding has to
    // follow, as the parameters belong to the new text.
    QryTotalNomi.SQL.assign(totalsQuery(gTablaUsada));
    bindPayrollTypes(QryTotalNomi);
    bindUnitLevels(QryTotalNomi, splitUnitCode(ConcatenaNivel(QryTblLocal)));
    QryTotalNomi.reopen({{"PCODEMPR", application().tag},
                         {"PFECINIC", DateTime(gDtFecDesd.date())},
                         {"PFECHAST", DateTime(gDtFecHast.date())},
                         {"PCODEMPL", pdoCodempl},
                         {"PTIPCONC", pstTipconc}});
    return QryTotalNomi.value("val_acum").toFloat();
}

double TDtmNmRdepq::PrepararSQLTotalesGen(const QString&, const QString&)
{
    return 0;
}

} // namespace report
