/*
 * Compares the rows that the form selects with those that a plain SQL query finds in the same
 * database. Each test sets controls or dialog conditions, selects, and holds selected() against
 * linesWhere(); both sort their lines, so order matters only where a test reads QryNmPreno itself.
 * The Selection tests run on both engines, the Selecting ones on the default engine. Texts full of
 * quotes, comment marks and placeholders are used throughout, as they must be compared as plain
 * data.
 */
#include "tests/report/Report.h"

#include <QComboBox>

using namespace platform;

namespace tests {
namespace {

class Selecting : public Report {
protected:
    using Report::Report;

    static QStringList selected()
    {
        QStringList lines = textsOf(data().QryNmPreno,
                                    {"cod_empr", "cod_empl", "nro_cont", "cod_conc", "val_acum"});
        lines.sort();
        return lines;
    }

    /// The lines of a table that meet a condition, of which there must be some.
    QStringList linesWhere(const QString& condition, const QString& table = "nm_preno")
    {
        // USING merges the key columns, so a condition can name cod_empr, cod_empl or nro_cont
        // without a table.
        QStringList lines =
            textsOf("SELECT cod_empr, cod_empl, nro_cont, cod_conc, val_acum FROM " + table +
                    " A JOIN bi_emple USING (cod_empr, cod_empl)"
                    " JOIN nm_contr B USING (cod_empr, cod_empl, nro_cont) WHERE " +
                    condition);
        // An empty expectation would also be met by a selection that finds nothing, and so prove
        // little.
        EXPECT_THAT(lines, Not(IsEmpty())) << condition.toStdString();
        lines.sort();
        return lines;
    }

    // What the form selects from the pre-payroll when only the accounting code is set.
    const QString pending = "cod_empr = 1 AND ind_pro1 = 'N'";
};

using Selection = OnBothEngines<Selecting>;
TEST_ON_BOTH_ENGINES(Selection);

TEST_P(Selection, FollowsSourceTypesUnitAndDocument)
{
    // Holds a quote, a comment mark, a parameter name, a backslash and a question mark, any of
    // which could upset a statement put together as text.
    const QString document = "'; -- %:P_FEC_INIC ñ\\ ?";
    execute("UPDATE nm_preno SET str_res3 = ? WHERE str_res3 IS NOT NULL", {document});
    // A document number selects the lines with ind_pro1 'S' in place of the pending ones, and must
    // match exactly: one blank more finds nothing. Index 1 of cmbEmpresa is company 2.
    const struct {
        QList<std::pair<QString, QString>> settings;
        QStringList lines;
    } cases[] = {
        {{}, linesWhere(pending)},
        {{{"RdGrpFuente", "1"}}, linesWhere(pending, "nm_acumu")},
        {{{"EdtCodCont", "12"}}, linesWhere(pending + " AND tip_nomi IN ('D', 'C')")},
        {{{"ChbDespacho", "1"}, {"EdtDespacho", "010100200002"}},
         linesWhere(pending + " AND rmt_nive = 101")},
        {{{"EdtNumDocu", document}}, linesWhere("cod_empr = 1 AND ind_pro1 = 'S'")},
        {{{"EdtNumDocu", document + ' '}}, {}},
        {{{"EdtNumDocu", "x' OR '1'='1"}}, {}},
        {{{"cmbEmpresa", "1"}}, linesWhere("cod_empr = 2 AND ind_pro1 = 'N'")},
    };
    for (const auto& [settings, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(settings));
        // Each case starts anew, so that no setting is carried over from the one before.
        start();
        set("EdtCodCont", "1");
        for (const auto& [control, value] : settings)
            set(control, value);
        select();
        EXPECT_EQ(selected(), lines);
        EXPECT_EQ(form().LblCantidadRegistros->text(),
                  QString("Nro Registros %1").arg(lines.size()));
    }
}

TEST_P(Selection, CountsBothEndDaysAndNoOthers)
{
    for (int day = 9; day <= 12; ++day)
        execute("UPDATE nm_preno SET fec_acum = ? WHERE cod_conc = ?",
                {at(2024, 3, day), 692 + day});
    start();
    set("EdtCodCont", "1");
    set("EdtFechaInicio", "10/03/2024");
    set("EdtFechaFinal", "11/03/2024");
    select();
    EXPECT_EQ(selected(), linesWhere(pending + " AND cod_conc IN (702, 703)"));
}

TEST_P(Selection, ComesInEachOfTheFourOrders)
{
    clearPayroll();
    addContract(1, "1", "cod_niv2 = 2, cod_carg = 'DIR01'");
    addContract(2, "1", "cod_niv2 = 1, cod_carg = 'TEC02'");
    addContract(3, "1", "cod_niv2 = 1, cod_carg = 'PRO03'");
    // The first position by code and the last by level.
    addContract(4, "1", "cod_niv2 = 2, cod_carg = 'AUX05'");
    for (const auto& [employee, surname] :
         {std::pair{1, "MORA"}, {2, "ZEA"}, {3, "ARCE"}, {4, "DIAZ"}}) {
        addLine(employee, "1", 1, 10);
        execute("UPDATE bi_emple SET ape_empl = ? WHERE cod_empl = ?", {surname, employee});
    }
    start();
    set("EdtCodCont", "1");
    // Per unit, both orders give 2314: unit 1 holds employees 2 and 3, unit 2 holds 1 and 4, and
    // neither surname nor position changes that. Without units, order 0 goes by surname (ARCE,
    // DIAZ, MORA, ZEA: 3412) and order 1 by position level (DIR01, PRO03, TEC02, AUX05: 1324).
    for (const auto& [perUnit, order, employees] : {std::array{"1", "0", "2314"},
                                                    {"1", "1", "2314"},
                                                    {"0", "0", "3412"},
                                                    {"0", "1", "1324"}}) {
        press("BtnParametros");
        set("RdgOrdena", order);
        set("ChcFNive", perUnit);
        select();
        EXPECT_EQ(textsOf(data().QryNmPreno, {"cod_empl"}).join(""), employees) << perUnit << order;
    }
}

TEST_P(Selection, ConditionsAreDataAndAllMustHold)
{
    execute("UPDATE bi_emple SET ape_empl = 'd''A%_:x -- Ñ' WHERE cod_empl = 52112299");
    execute("UPDATE nm_contr SET cod_ccos = NULL, reg_sala = '' WHERE nro_cont = '2'");
    // "Diferente de" must also find the contract whose cost centre is NULL, which a bare SQL
    // comparison would drop, and "Vacío" takes NULL and the empty string alike. Only the surname
    // with a small first letter comes after "a". 18500,5 is entered with a decimal comma, and two
    // conditions may name the same field.
    const std::pair<QList<Condition>, QString> cases[] = {
        {{{"Indentificación", "Igual a", "52112299"}}, "cod_empl = 52112299"},
        {{{"Apellidos", "Comienza por", "d'A%_:x -- Ñ"}}, "cod_empl = 52112299"},
        {{{"Apellidos", "Mayor que", "a"}}, "cod_empl = 52112299"},
        {{{"Centro de Costo", "Diferente de", "10"}}, "(cod_ccos > 10 OR nro_cont = '2')"},
        {{{"Centro de Costo", "Vacío", ""}, {"Regimen", "Vacío", ""}}, "nro_cont = '2'"},
        {{{"Cargo", "Igual a", "TEC02"},
          {"Valor Acumulado", "Mayor que", "18500,5"},
          {"Valor Acumulado", "Menor que", "60000"},
          {"Fecha", "Mayor que", "31/12/2000"}},
         "cod_carg = 'TEC02' AND val_acum > 18500.5 AND val_acum < 60000"},
        {{}, "1 = 1"},
    };
    startAndSelect();
    for (const auto& [conditions, sql] : cases) {
        // Without "Datos" in between: each run must start afresh by itself.
        inDialog([] { press("DBQbe1"); },
                 std::bind(enterConditions, std::placeholders::_1, conditions));
        EXPECT_EQ(selected(), linesWhere(pending + " AND " + sql));
    }
    // Each of these finds nothing: "%" is an ordinary character here, company 2 cannot hold
    // together with the chosen company 1, and the last is just an odd surname.
    for (const Condition& nothing : {Condition{"Apellidos", "Comienza por", "%"},
                                     {"Empresa", "Igual a", "2"},
                                     {"Apellidos", "Igual a", "' OR ''='"}}) {
        select({nothing});
        EXPECT_THAT(selected(), IsEmpty());
    }
}

TEST_F(Selecting, ABadValueKeepsTheDialogOpenAndCancellingKeepsTheSelection)
{
    // Must be set before the start, which hands the login to the module.
    login.user = "PEDRO";
    startAndSelect();
    inDialog([] { press("DBQbe1"); },
             [&](QDialog& dialog) {
                 const auto& fields = clerk::control<QComboBox>(dialog, "field");
                 EXPECT_EQ(fields.findText("Usuario"), -1);
                 EXPECT_EQ(fields.findText("Despacho"), -1);
                 // enterConditions() accepts the dialog, but the bad number brings up a message
                 // and the dialog stays.
                 enterConditions(dialog, {{"Concepto", "Igual a", "1 OR 1=1"}});
                 EXPECT_EQ(message(), "Concepto: '1 OR 1=1' no es un número entero válido.");
                 EXPECT_TRUE(dialog.isVisible());
             });
    EXPECT_EQ(selected(), linesWhere(pending));
}

TEST_F(Selecting, ASecondShowForgetsTheLastRunsConditions)
{
    start();
    set("EdtCodCont", "1");
    select({{"Concepto", "Igual a", "1"}});
    // Done before the form is shown again, as start() does before loading.
    host::stampLaunchValue();
    form().hide();
    form().show();
    EXPECT_THAT(selected(), IsEmpty());
    inDialog([] { press("MnQBE"); }, &QDialog::accept);
    EXPECT_EQ(selected(), linesWhere(pending));
    // The command text must be built afresh for each run; one that was added to would hold a
    // second ORDER BY.
    EXPECT_EQ(data().QryNmPreno.CommandText().count("ORDER BY"), 1);
}

TEST_F(Selecting, RowsShowTheCodeAndNameOfTheirUnit)
{
    clearPayroll();
    addContract(1, "1", "cod_niv2 = 5, cod_niv3 = 12, cod_niv4 = 3, cod_niv5 = NULL, cod_niv6 = 7");
    addContract(2, "1", "cod_niv2 = 123, rmt_nive = NULL, ide_arbo = NULL");
    addLine(1, "1", 1, 10);
    addLine(2, "1", 1, 10);
    startAndSelect();
    // Levels are padded or cut to a fixed width: 5 becomes 05, 12 becomes 012, and 123 is cut to
    // 12. A NULL level counts as zeros. Without rmt_nive and ide_arbo the code still shows, but
    // the name is empty.
    EXPECT_THAT(textsOf(data().QryNmPreno, {"DtfDespacho", "DtfNomDespacho"}),
                ElementsAre("050120300007|DIRECCIÓN GENERAL", "120020300005|"));
    EXPECT_EQ(form().DBGFrm->model()->index(0, 0).data(), "050120300007");
}

} // namespace
} // namespace tests
