/*
 * Builds the two SQL texts of the payroll report, binds their parameters and reacts to the
 * selection's dataset events. CambiarSql comes first, because it picks the source table and gives
 * both queries their text; applyParameters then extends and binds the query it is handed. When
 * QryNmPreno opens, the ordering is added and the row count shown, and its calculated fields get
 * the unit's code and name. gTablaUsada and the form's unit filter are shared by these steps, so a
 * change of either calls for CambiarSql again.
 */
#include "report/DNmRdepq.h"

#include "frame/Routines.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Application.h"

using namespace platform;

namespace report {
namespace {

// In both texts %1 is the source table.

constexpr auto lineQuery =
    " Select A.cod_empl,A.nro_cont,A.cod_conc,A.can_acum,A.val_acum,B.cod_niv2,B.cod_niv3,"
    "B.cod_niv4,B.cod_niv5,B.cod_niv6,1  from  "
    "%1"
    "A, nm_contr B "
    " where A.cod_empr =:P_COD_EMPR "
    " and A.fec_acum >= :P_FEC_INIC "
    " and A.fec_acum <= :P_FEC_HAST "
    " and A.cod_empr = B.cod_empr "
    " and A.cod_empl = B.cod_empl "
    " and A.nro_cont = B.nro_cont "
    " and ((A.tip_nomi = :P_TIP_NORM)"
    " or  (A.tip_nomi = :P_TIP_EXTR)"
    " or  (A.tip_nomi = :P_TIP_ADIC)"
    " or  (A.tip_nomi = :P_TIP_DEFI)"
    " or  (A.tip_nomi = :P_TIP_CESA)"
    " or  (A.tip_nomi = :P_TIP_PEXT)"
    " or  (A.tip_nomi = :P_TIP_PRIM)"
    " or  (A.tip_nomi = :P_TIP_VACA))";

// It names no company: the query-by-example button adds that to every run.
constexpr auto selectionQuery =
    " Select A.act_usua, A.act_hora, A.act_esta, A.cod_empr,A.cod_empl,c.nom_empl,c.ape_empl,"
    "A.nro_cont,A.cod_conc,A.can_acum,A.val_acum,B.cod_tnom,       B.cod_ccos,B.cod_cenp,"
    "B.cod_gpro,B.sue_basi,B.cod_carg,B.rmt_nive,B.cod_niv1,B.cod_niv2,B.cod_niv3,        "
    "B.cod_niv4,B.cod_niv5,B.cod_niv6,B.cod_niv7,B.cod_arbo,B.ide_arbo,B.reg_sala,B.cod_esca,"
    "A.ind_pr11   From  "
    "%1"
    " A,nm_contr B, bi_emple C, bi_cargo D                      "
    "Where  A.fec_acum  >= :P_FEC_INIC                 "
    "and    A.fec_acum  <= :P_FEC_HAST                 "
    "and    A.cod_empr = B.cod_empr                    "
    "and    A.cod_empl = B.cod_empl                    "
    "and    A.nro_cont = B.nro_cont                    "
    "and    B.cod_empr = C.cod_empr                    "
    "and    B.cod_empl = C.cod_empl                    "
    "and  B.cod_empr = D.cod_empr                      "
    "and  B.cod_carg = D.cod_carg                      "
    "and   ((A. tip_nomi      =  :P_TIP_NORM)          "
    "or      ( A.tip_nomi     =  :P_TIP_EXTR)          "
    "or      ( A.tip_nomi     =  :P_TIP_ADIC)          "
    "or      ( A.tip_nomi     =  :P_TIP_DEFI)          "
    "or      ( A.tip_nomi     =  :P_TIP_CESA)          "
    "or      ( A.tip_nomi     =  :P_TIP_PEXT)          "
    "or      ( A.tip_nomi     =  :P_TIP_PRIM)          "
    "or      ( A.tip_nomi     =  :P_TIP_VACA))         ";

// Goes behind the closing bracket of either text, hence the leading blank and "and". Its five
// parameters exist only when CambiarSql has appended it, and applyParameters binds them under the
// same filtersByUnit test.
constexpr auto unitCondition = " and B.cod_niv2 = :P_COD_NIV2 and B.cod_niv3 = :P_COD_NIV3"
                               " and B.cod_niv4 = :P_COD_NIV4 and B.cod_niv5 = :P_COD_NIV5"
                               " and B.cod_niv6 = :P_COD_NIV6";

// The four parameters pick the row in GN_ANIVE, and the join over six columns brings its NOM_NIVE
// from GN_NIVEL.
const QString unitNameQuery = " SELECT B.COD_NIVE,B.NOM_NIVE,A.NUM_NIVE "
                              "   FROM GN_ANIVE A, GN_NIVEL B "
                              "  WHERE A.COD_EMPR = B.COD_EMPR "
                              "    AND A.COD_ARBO = B.COD_ARBO "
                              "    AND A.IDE_ARBO = B.IDE_ARBO "
                              "    AND A.NUM_NIVE = B.NUM_NIVE "
                              "    AND A.COD_NIVE = B.COD_NIVE "
                              "    AND A.IDE_NIVE = B.IDE_NIVE "
                              "    AND A.COD_EMPR = :Pcodempr "
                              "    AND A.COD_ARBO = :Pcodarbo "
                              "    AND A.IDE_ARBO = :Pidearbo "
                              "    AND A.RMT_ANIV = :PrmtAniv ";

// In the order of PayrollTypeLetters, since bindPayrollTypes pairs the two by index.
constexpr std::array typeParameters{"P_TIP_NORM", "P_TIP_EXTR", "P_TIP_ADIC", "P_TIP_DEFI",
                                    "P_TIP_CESA", "P_TIP_PEXT", "P_TIP_PRIM", "P_TIP_VACA"};
// Index 0 is level 2, as in UnitLevels.
constexpr std::array levelParameters{"P_COD_NIV2", "P_COD_NIV3", "P_COD_NIV4", "P_COD_NIV5",
                                     "P_COD_NIV6"};
// Same order as unitLevelWidths: index 1, cod_niv3, takes 3 characters.
constexpr std::array levelFields{"cod_niv2", "cod_niv3", "cod_niv4", "cod_niv5", "cod_niv6"};

} // namespace

// Texts and parameters

void TDtmNmRdepq::CambiarSql(int pItemIndex)
{
    // The blank at the end of each name is needed: lineQuery goes on with "A," right after %1, so
    // "nm_acumu " gives "nm_acumu A, nm_contr B". An index other than 0 or 1 keeps the table used
    // before.
    if (pItemIndex == 0)
        gTablaUsada = "nm_preno ";
    else if (pItemIndex == 1)
        gTablaUsada = "nm_acumu ";
    const QString unit = form().filtersByUnit() ? unitCondition : "";

    m_lineQuery = QString(lineQuery).arg(gTablaUsada) + unit;
    // Each dataset is closed before its text changes, so that no rows of the former source or
    // filter stay open under the new text.
    QrydetPreno.close();
    QrydetPreno.setCommandText(m_lineQuery);
    QryNmPreno.close();
    QryNmPreno.setCommandText(QString(selectionQuery).arg(gTablaUsada) + unit);
}

// The caller chooses the name of the document parameter, which serves both as placeholder and as
// binding: "P_DOC" adds "A.STR_RES3 = :P_DOC". Each call appends one document condition to the
// query's text, so it expects a text fresh from CambiarSql.
void TDtmNmRdepq::applyParameters(SClientDataSet& query, const QString& documentParameter)
{
    requireComparableDates();
    if (const QString document = form().documentNumber(); document.isEmpty()) {
        // A comparison with NULL is not true in SQL, so lines without the mark need the second
        // test to be included.
        query.SQL.add(" AND (A.IND_PRO1 = 'N' OR A.IND_PRO1 IS NULL )");
    } else {
        query.SQL.add(" AND A.STR_RES3 = :" + documentParameter);
        query.Params.bind(documentParameter, document);
    }
    query.Params.bind("P_FEC_INIC", gDtFecDesd);
    query.Params.bind("P_FEC_HAST", gDtFecHast);
    bindPayrollTypes(query);
    if (form().filtersByUnit())
        bindUnitLevels(query, form().unitLevels());
}

// Runs on the connection of the selection. The name is trimmed because gTablaUsada carries a blank
// for the SQL text.
void TDtmNmRdepq::requireComparableDates() const
{
    QryNmPreno.connection().call("VerificarFechas", {gTablaUsada.trimmed()});
}

// All eight parameters are bound, also those of excluded types, whose letter is an empty text,
// because both queries name all eight.
void TDtmNmRdepq::bindPayrollTypes(SClientDataSet& query) const
{
    const PayrollTypeLetters letters = form().typeLetters();
    for (size_t type = 0; type < letters.size(); ++type)
        query.Params.bind(typeParameters[type], letters[type]);
}

// Levels are bound as numbers, so the leading zeros of a typed piece do not count: "007" is bound
// as 7.
void TDtmNmRdepq::bindUnitLevels(SClientDataSet& query, const UnitLevels& levels)
{
    for (size_t level = 0; level < levels.size(); ++level)
        query.Params.bind(levelParameters[level], parseInteger(levels[level]));
}

// The selection's events

void TDtmNmRdepq::QryNmPrenoBeforeOpen(DataSet&)
{
    // In capitals, so that the searches below work whatever the case of the text.
    const QString text = QryNmPreno.CommandText().toUpper();
    const qsizetype company = text.indexOf("A.COD_EMPR = 332");
    gSqlWhere = company < 0 ? QString() : text.sliced(company);
    m_parametersOfSqlWhere = QryNmPreno.Params;
    // An ORDER BY already in the text is kept, and no second one is added when the same text is
    // opened again.
    if (!text.contains("ORDER BY") && !form().ordering().isEmpty())
        QryNmPreno.SQL.add("ORDER BY " + form().ordering());
}

void TDtmNmRdepq::QryNmPrenoAfterOpen(DataSet&)
{
    form().showRowCount("Nro Registros " + QString::number(QryNmPreno.recordCount()));
}

void TDtmNmRdepq::QryNmPrenoAfterClose(DataSet&)
{
    form().showRowCount("Nro Registros (0)");
}

void TDtmNmRdepq::QryNmPrenoCalcFields(DataSet&)
{
    // A row without an employee gets neither field, which also spares it the query of NombreNivel.
    if (QryNmPreno.value("cod_empl").isNull())
        return;
    QryNmPreno.set("DtfDespacho", ConcatenaNivel(QryNmPreno));
    QryNmPreno.set("DtfNomDespacho", NombreNivel(QryNmPreno));
}

// The organisational unit

QString TDtmNmRdepq::ConcatenaNivel(DataSet& qrycodnivel)
{
    // Each level goes to AjustarTexto with its own width and '0' as a character argument. The
    // widths 2, 3, 2, 2 and 3 add up to the 12 characters that splitUnitCode cuts at the same
    // positions.
    QString code;
    for (size_t level = 0; level < levelFields.size(); ++level) {
        code += frame::AjustarTexto(unitLevelWidths[level],
                                    qrycodnivel.value(levelFields[level]).toText(), 'D', '0', 'D');
    }
    return code;
}

// Runs one query for each row calculated, on the shared Qrytemporal, which is therefore closed
// first. The company comes from the application's tag, the other three keys from the row itself.
QString TDtmNmRdepq::NombreNivel(DataSet& qrycodnivel)
{
    Qrytemporal.close();
    Qrytemporal.setCommandText(unitNameQuery);
    Qrytemporal.reopen({{"Pcodempr", application().tag},
                        {"Pcodarbo", qrycodnivel.value("COD_ARBO").toInt()},
                        {"Pidearbo", qrycodnivel.value("IDE_ARBO").toText()},
                        {"PrmtAniv", qrycodnivel.value("RMT_NIVE").toInt()}});
    return Qrytemporal.value("NOM_NIVE").toText();
}

} // namespace report
