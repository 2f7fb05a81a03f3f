/*
 * Builds small payrolls by hand and compares what PrepararDatos makes of them: one master row per
 * contract, its detail lines, their labels and the totals. The tests write rows to the database,
 * start the module, select, prepare, and then read the data sets CdsNmPreno and CdsDetaPreno. Some
 * skip selection and ask BuscarNombreConce directly, which needs only a started module. Rows must
 * be stored before the step that reads them.
 */
#include "tests/report/Report.h"

using namespace platform;

namespace tests {
namespace {

class Preparation : public Report {
protected:
    Preparation() { clearPayroll(); }

    // The requests made by starting and selecting are thrown away, so that a later takeRequests()
    // gives those of PrepararDatos alone.
    void prepare()
    {
        startAndSelect();
        takeRequests();
        data().PrepararDatos();
    }

    // The account always belongs to employee 1, contract "a". The growing number keeps the rows
    // distinct and in order of entry, on which "the first of a type" depends.
    void affiliate(const QString& type, int entity, const Value& from, const Value& earlier = {})
    {
        execute("INSERT INTO nm_cuent VALUES (1, ?, 1, 'a', ?, ?, 'N-1', 'AHORROS', ?, ?)",
                {++m_accounts, type, entity, from, earlier});
    }

private:
    int m_accounts = 0;
};

TEST_F(Preparation, AContractGetsOneMasterRowWithExactlyItsOwnLines)
{
    // Sorted by name, all three contracts tie, so that their lines come mixed.
    for (const char* contract : {"a", "A", "' or"})
        addContract(1, contract, QString("reg_sala = '%1'").arg(*contract == 'A' ? 'A' : 'a'));
    affiliate("BAN", 1, {});
    addLine(1, "a", 500, 5);
    addLine(1, "A", 1, 20);
    addLine(1, "a", 1, 10);
    addLine(1, "' or", 1, 30);
    start();
    set("EdtCodCont", "1");
    set("ChcFNive", "0");
    select();
    ASSERT_THAT(textsOf(data().QryNmPreno, {"nro_cont"}), ElementsAre("a", "A", "a", "' or"));

    // The second run must give the same rows again, not add to those of the first.
    for (int run = 0; run < 2; ++run) {
        data().PrepararDatos();
        EXPECT_THAT(textsOf(data().CdsNmPreno,
                            {"NRO_CONT", "NOM_EMPL", "NRO_CUEN", "REG_SALA", "NOM_CARG"}),
                    ElementsAre("a|Peña Ana|N-1|No Acogido|AUXILIAR DE SERVICIOS",
                                "A|Peña Ana||Acogido|AUXILIAR DE SERVICIOS",
                                "' or|Peña Ana||No Acogido|AUXILIAR DE SERVICIOS"));
        QStringList lines;
        // Each pass appends exactly one string, even for a master without details, so the count of
        // strings is also the next master position and the loop ends after three.
        for (DataSet& master = data().CdsNmPreno; lines.size() < 3;) {
            master.moveTo(int(lines.size()));
            lines += textsOf(data().CdsDetaPreno, {"VAL_ACUD", "VAL_ACUC", "CSC_ITEM"}).join(' ');
            EXPECT_EQ(data().gDoRegXDesp, 4);
        }
        EXPECT_THAT(lines, ElementsAre("10|0|4 0|5|4", "20|0|4", "30|0|4"));
    }
}

TEST_F(Preparation, AsksForAccountAndPositionOnceABlockAndForTheUnitOnceALine)
{
    addContract(1, "1");
    for (int line = 0; line < 5; ++line)
        addLine(1, "1", 1, 10);
    prepare();
    const QStringList requests = takeRequests();
    EXPECT_EQ(requests.count("DtsPtemporal"), 5);
    // Five lines of one contract cost eight requests: one DtsPtemporal for each line and three
    // others for the whole block.
    EXPECT_EQ(requests.size(), 5 + 3);
}

TEST_F(Preparation, LabelAndColumnFollowTheConceptOrItsHomologue)
{
    execute(
        "INSERT INTO nm_conce VALUES (1, 801, ' Propio ', 'I', 802), (1, 802, 'Otro', 'D', NULL),"
        " (1, 803, 'Huérfano', 'I', 999), (1, 805, NULL, 'i', NULL)");
    // The entity is that of the line's own concept, whichever is printed.
    execute("UPDATE nm_parco SET cod_salu = 801, cod_pens = 802");
    affiliate("EPS", 1, {});
    affiliate("AFP", 1, {});
    addContract(1, "a", "cod_esca = 'SIND'");
    addContract(2, "1", "cod_esca = NULL");
    for (const int code : {801, 803, 804, 805})
        addLine(1, "a", code, -7);
    addLine(2, "1", 801, 7);
    prepare();
    data().CdsDetaPreno.showAll();
    // Employee 1 has cod_esca 'SIND', so 801 prints as its homologue 802, whose 'D' puts -7 in the
    // second column, yet with the EPS of 801. Employee 2 keeps 801. The homologue 999 does not
    // exist, so 803 stays itself. 804 has no concept row and 805 no name: both show the bare code,
    // and the small 'i' of 805 does not count as 'I'.
    EXPECT_THAT(textsOf(data().CdsDetaPreno, {"COD_CONC", "NOM_CONC", "VAL_ACUD", "VAL_ACUC"}),
                ElementsAre("801|802  Otro - EPS GUAYACÁN|0|-7", "801|801  Propio|7|0",
                            "803|803  Huérfano|-7|0", "804|804|0|-7", "805|805|0|-7"));
}

TEST_F(Preparation, TheSuffixNamesTheEntityAtThePeriodsEnd)
{
    const DateTime end = at(2024, 3, 31);
    // A start on the last day still counts as current and gives entity 1; one day later the
    // earlier entity applies, if there is one. 65538 is 65536 + 2 and must not be cut down to
    // entity 2.
    const struct {
        Value from;
        Value earlier;
        const char* suffix;
    } cases[] = {
        {{}, "2", " - EPS GUAYACÁN"},
        {end, "2", " - EPS GUAYACÁN"},
        {end + 1, "2", " - EPS ALTIPLANO"},
        {end + 1, {}, ""},
        {end + 1, "65538", ""},
        {end + 1, "dos",
         "QryNmCuent2: no se puede leer la columna ant_enti. 'dos' no es un número entero válido."},
    };
    start();
    data().gDtFecHast = end;
    for (const auto& [from, earlier, suffix] : cases) {
        execute("DELETE FROM nm_cuent");
        affiliate("EPS", 1, from, earlier);
        affiliate("EPS", 3, {}); // Only the first of a type counts.
        set("cmbEmpresa", "0");
        QString answer;
        const QString failure = failureOf([&] { answer = data().BuscarNombreConce(1, "a", 500); });
        // Either the answer or the failure is empty, so their sum can be compared with one
        // expected text.
        EXPECT_EQ(answer + failure, suffix);
        EXPECT_EQ(data().BuscarNombreConce(1, "A", 500), "");
    }
}

TEST_F(Preparation, AConceptInSeveralRolesNamesEachEntityInOrder)
{
    execute("UPDATE nm_parco SET cod_pens = 9, cod_salu = 9, cod_cesa = 9");
    execute(
        "UPDATE nm_eparc SET cod_capv = 9, cod_cpv1 = 9, cod_ccfo = 9, cod_ccf1 = 9, cod_ccf2 = 9");
    // The accounts are entered in the reverse of the expected order, which shows that the roles
    // set the order and not the rows. Each name ends in a blank that must be trimmed. The health
    // role also has concept 9, but without an EPS account it adds nothing.
    for (const char* type : {"FC2", "FC1", "FCO", "PV1", "APV", "AFC", "AFP"}) {
        affiliate(type, 7, {});
        execute("INSERT INTO nm_entid VALUES (1, ?, 7, 0, ?)", {type, QString(type) + ' '});
    }
    start();
    EXPECT_EQ(data().BuscarNombreConce(1, "a", 9), " - AFP - AFC - APV - PV1 - FCO - FC1 - FC2");
    EXPECT_EQ(data().BuscarNombreConce(1, "a", 1), "");
}

TEST_F(Preparation, TotalsAreOfOneUnitOrOfAllAndLeaveThePrintedLines)
{
    addContract(1, "1");
    addContract(2, "1", "cod_niv2 = 9");
    addLine(1, "1", 1, 100.255);
    addLine(1, "1", 500, 4);
    addLine(2, "1", 1, -30);
    prepare();
    data().CdsNmPreno.first();
    // Leaves the current detail on concept 500, so that the last total check can tell whether the
    // sums moved it.
    data().CdsDetaPreno.last();

    const QString unit = "010020300005";
    EXPECT_EQ(data().CalcularDevengo(unit, "D"), 100.255);
    // Only a capital "T" sums all units: 100.255 - 30. A small "t" gives the one unit, like "D".
    EXPECT_EQ(data().CalcularDevengo(unit, "T"), 100.255 - 30);
    EXPECT_EQ(data().CalcularDevengo(unit, "t"), 100.255);
    EXPECT_EQ(data().CalcularDescuento(unit, "D"), 4);
    EXPECT_EQ(data().CalcularDevengo("", "T"), 0);
    EXPECT_EQ(data().CdsDetaPreno.value("COD_CONC"), 500);

    // A name that a handler does not answer to, even by case alone, must leave the value as it
    // was.
    Value value = "untouched";
    data().frxRNmRdepnGetValue("RegXDesp", value);
    data().frxRNmRdeppGetValue("gobserva", value);
    EXPECT_EQ(value, "untouched");
    set("MemObserva", "\n uno\n\ndos \n");
    data().frxRNmRdeppGetValue("gObserva", value);
    EXPECT_EQ(value, "uno\n\ndos");
}

} // namespace
} // namespace tests
