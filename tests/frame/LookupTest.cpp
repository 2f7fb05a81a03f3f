/*
 * Drives the lookup dialog and checks what comes back in the button's values and in a target data
 * set. The fixture starts a form, creates the dialog Captura and describes a two-column query on
 * the form's lookup button. Tests may alter that description before look() opens the dialog and
 * works it. Captura outlives each opening, so its query can still be examined after it has closed.
 */
#include "tests/frame/Frame.h"

#include "frame/DLLUFORM.h"

#include <QTest>

using namespace platform;
using namespace frame;
using namespace clerk;

namespace tests {
namespace {

class Lookup : public Frame {
protected:
    explicit Lookup(Engine engine = Engine::SQLite) : Frame(engine)
    {
        // The button belongs to the form, so the form has to exist before the description below is
        // set.
        start();
        application().createForm(Captura);
        button = form->lookup;
        button->queryLines = {"select cod_cont, nom_cont from nm_nccon", "where cod_empr = 1"};
        // Neither the capitals nor the trailing blank keep the second name from matching the
        // column nom_cont.
        button->Variables = {"cod_cont", "NOM_CONT "};
        button->Titulos = {"Código", "Nombre"};
        button->values = {"earlier"};
        gStAutoInsertar.clear();
        gStAutoEditar.clear();
        target.defineFields({smallIntField("code"), textField("name", 6)});
        target.open();
    }
    ~Lookup() override { delete Captura; }

    // CapturarCampo returns only after the dialog has closed, so its answer is carried out of the
    // lambda. The operation gets no dialog because the callers reach it through Captura.
    bool look(const std::function<void()>& operate)
    {
        bool accepted = false;
        inDialog([&] { accepted = CapturarCampo(*button); }, [&](QDialog&) { operate(); });
        return accepted;
    }

    bool acceptFirstRow()
    {
        return look([] { press(*Captura, "BitBtnAceptar"); });
    }

    velmar::TVPField* button;
    DataSet target{nullptr, "target"};
};

using LookupSearch = OnBothEngines<Lookup>;
TEST_ON_BOTH_ENGINES(LookupSearch);

TEST_P(LookupSearch, FindsRowsAsTheUserTypesAndReturnsTheChosenOne)
{
    takeRequests();
    EXPECT_TRUE(look([] {
        EXPECT_EQ(Captura->DBGrid1->model()->headerData(1, Qt::Horizontal), "Nombre");
        // Filled first to show that typing in the other search box clears this one.
        Captura->edtValor->setText("3");
        QTest::keyClicks(Captura->edtBusqueda, "1x2");
        EXPECT_EQ(Captura->edtBusqueda->text(), "12");
        EXPECT_EQ(Captura->edtValor->text(), "");
        EXPECT_EQ(Captura->CdsTmp->value(0), 12);

        press(*Captura, "first");
        EXPECT_EQ(Captura->CdsTmp->value(0), 1);
        set(*Captura, "CmbCampos", "1");
        set(*Captura, "edtValor", "pri");
        press(*Captura, "SpeedButton1");
        press(*Captura, "BitBtnAceptar");
    }));
    EXPECT_THAT(button->values, ElementsAre("3", "PRIMAS Y VACACIONES"));
    // Two requests for the whole visit, fewer than its steps, so part of the searching and moving
    // works on rows already fetched.
    EXPECT_THAT(takeRequests(), ElementsAre("DtsPTemporal", "DtsPTemporal"));
    EXPECT_FALSE(Captura->CdsTmp->isOpen());
}

TEST_F(Lookup, CancellingKeepsTheValuesAndADoubleClickAccepts)
{
    EXPECT_FALSE(look([] { press(*Captura, "BitBtn2"); }));
    EXPECT_THAT(button->values, ElementsAre("earlier"));

    EXPECT_TRUE(look([] {
        QWidget* cells = Captura->DBGrid1->viewport();
        // Height 25 falls on the row of code 2, which the double click then accepts.
        QTest::mouseClick(cells, Qt::LeftButton, {}, {10, 25});
        QTest::mouseDClick(cells, Qt::LeftButton, {}, {10, 25});
    }));
    EXPECT_THAT(button->values, ElementsAre("2", "NÓMINA ORDINARIA"));
}

TEST_F(Lookup, ATagAsksForConditionsFirstAlsoOnAQueryWithoutWhere)
{
    button->Tag = 1;
    button->queryLines.removeLast();
    inDialog([&] { CapturarCampo(*button); },
             [&](QDialog& conditions) {
                 set(conditions, "field", "1");
                 set(conditions, "value", "99");
                 conditions.accept();
                 // accept() only marks the conditions as done. The lookup opens after this handler
                 // returns, so the expectation is still in time.
                 pilot.expect([](QDialog&) {
                     EXPECT_THAT(Captura->CdsTmp->CommandText(), Has(" WHERE COD_CONT = :"));
                     EXPECT_FALSE(Captura->BitBtnAceptar->isEnabled());
                 });
             });
}

TEST_F(Lookup, WritesIntoATargetOnlyWhenThatMayBeChanged)
{
    button->targetDataSet = &target;
    button->targetFields = {"code", " name"};
    button->LookUpField = "nom_cont";
    acceptFirstRow();
    EXPECT_FALSE(target.isChanging());

    gStAutoInsertar = "S";
    acceptFirstRow();
    EXPECT_EQ(target.value("code"), 1);
    // The field holds 6 characters, so "NÓMINA COMPLETA" is cut to fit, while lookupValue keeps
    // the whole text.
    EXPECT_EQ(target.value("name"), "NÓMINA");
    EXPECT_EQ(target.field("name").tag, 0);
    EXPECT_EQ(button->lookupValue, "NÓMINA COMPLETA");

    // The dialog outlives the button that last used it.
    delete button;
    QStringList values;
    inDialog(
        [&] {
            CapturarDatos(form->DCOMCnction, &target, {"select 7 as n"}, {"n"}, {"code"}, values,
                          {}, "");
        },
        [](QDialog& dialog) { press(dialog, "BitBtnAceptar"); });
    EXPECT_EQ(target.value("code"), 7);
}

TEST_F(Lookup, AFaultyDescriptionGetsItsMessageAndStillCountsAsAccepted)
{
    const struct {
        QStringList variables;
        QStringList targets;
        const char* complaint;
    } cases[] = {
        {{"cod_cont", " "}, {"code"}, "[Error en VARIABLES][Linea (2) vacia ]"},
        {{"cod_cont", "nada"},
         {"code"},
         "[Error en VARIABLES][no existe variable <NADA> en Query ]"},
        {{"cod_cont"}, {""}, "[Error en DESTINO][Linea (1) vacia ]"},
        {{"cod_cont", "nada"}, {}, "CdsTmp: no se encontró el campo 'NADA'."},
    };
    for (const auto& [variables, targets, complaint] : cases) {
        button->Variables = variables;
        button->targetFields = targets;
        // Without a target the unknown NADA is not reported under VARIABLES but as a failure to
        // find the field in CdsTmp.
        button->targetDataSet = targets.isEmpty() ? nullptr : &target;
        button->values.clear();
        EXPECT_TRUE(acceptFirstRow());
        EXPECT_EQ(message(), complaint);
        EXPECT_THAT(button->values, ElementsAre("1"));
    }

    button->Titulos = {"Solo uno"};
    // One title for two columns is too few, and the second column falls back to its field name.
    look([] { EXPECT_EQ(Captura->CmbCampos->itemText(1), "nom_cont"); });
    EXPECT_EQ(pilot.takeMessages(),
              QStringList(2, "[Error en TITULOS][Falta definicion de titulos]"));
}

} // namespace
} // namespace tests
