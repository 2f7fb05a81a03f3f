/*
 * Works the parameter form through its controls, as a clerk would, and checks their state, the
 * messages and the values that reach the data module. The fixture opens the form ready for
 * editing; select() or BtnDatos runs the selection and locks the fields, and BtnParametros unlocks
 * them again. Because a field keeps its text between steps, the order of steps within a case
 * matters. The splitting of start arguments is tested without a form.
 */
#include "tests/report/Report.h"

#include "frame/DLLUFORM.h"
#include "platform/os/Files.h"
#include "report/StartArguments.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace platform;

namespace tests {
namespace {

TEST(StartArguments, TheFilterBecomesItsFirstAndToken)
{
    // The result is the first token that begins with "and" in upper or lower case, so Andes counts
    // too. Closed quotes hold a token together, and its outer blanks are dropped: the first row
    // keeps the whole condition, the second just its first word. An unclosed quote joins nothing.
    // In the last row the quoted token begins with x, so there is no match.
    const std::pair<QString, const char*> cases[] = {
        {R"(word " AND x = 1 " AND)", "AND x = 1"},
        {" and x = 1", "and"},
        {"x y", ""},
        {R"(x "Andes y)", "Andes"},
        {R"("" "x AND y")", ""},
    };
    // Copies the pair because the function overwrites its argument with the result.
    for (auto [text, token] : cases) {
        report::DividirArgumentos(text);
        EXPECT_EQ(text, token);
    }
}

class Parameters : public Report {
protected:
    Parameters() { start(); }

    static QString letters()
    {
        const auto each = form().typeLetters();
        return QStringList(each.begin(), each.end()).join("");
    }

    static QStringList enabledControls()
    {
        QStringList names;
        // This order is also the order of the names in the expected lists.
        for (const char* name :
             {"RdGrpFuente", "RdgOrdena", "EdtNumDocu", "EdtCodCont", "VPFContab", "ChbDespacho",
              "ChcFNive", "EdtDespacho", "GrBTipNom", "DBQbe1", "BitBtnPrelimin"}) {
            if (clerk::control(form(), name).isEnabled())
                names += name;
        }
        return names;
    }
};

TEST_F(Parameters, DatosAndParametrosSwitchBetweenTheTwoStates)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(form().EdtFechaInicio->text(), today.toString("01/MM/yyyy"));
    // The period offered is the current month, so in February 2024 it would end on 29/02/2024.
    EXPECT_EQ(form().EdtFechaFinal->text(),
              QString::number(today.daysInMonth()) + today.toString("/MM/yyyy"));
    const QStringList editable{"RdGrpFuente", "RdgOrdena",   "EdtNumDocu", "EdtCodCont",
                               "VPFContab",   "ChbDespacho", "ChcFNive"};
    EXPECT_EQ(enabledControls(), editable);

    set("EdtCodCont", "1");
    set("ChbDespacho", "1");
    set("EdtDespacho", "010100100001");
    select();
    EXPECT_THAT(enabledControls(), ElementsAre("DBQbe1", "BitBtnPrelimin"));

    press("BtnParametros");
    // The unit field and the type boxes are enabled as well now, because ChbDespacho is ticked and
    // a code is entered.
    EXPECT_EQ(enabledControls(), editable + QStringList({"EdtDespacho", "GrBTipNom"}));
    EXPECT_EQ(form().LblCantidadRegistros->text(), "Nro Registros (0)");
    set("ChbDespacho", "0");
    EXPECT_EQ(form().EdtDespacho->text(), "");
}

TEST_F(Parameters, ABadPeriodGetsItsMessageAndChangesNothing)
{
    // Both fields are checked for being empty before either format is, which is why x with no end
    // date complains about the end. A single blank counts as filled in. 29/02/2023 is not a date,
    // as 2023 is no leap year.
    const std::array<const char*, 3> cases[] = {
        {"", "", "No Existe Fecha Inicial del Periodo Para Reporte!!"},
        {"x", "", "No Existe Fecha Final del Periodo Para Reporte!!"},
        {" ", "x", "Formato de Fecha Inicial del Periodo Para Reporte No Es Valido!!"},
        {"01/02/2023", "29/02/2023",
         "Formato de Fecha Final del Periodo Para Reporte No Es Valido!!"},
        {"02/02/2023", "01/02/2023", "Fechas del Periodo Para Reporte No Son Consistentes!!"},
    };
    set("EdtCodCont", "1");
    select();
    // Taken from a valid selection. A refused period must leave both this date and the selected
    // rows as they were.
    const DateTime selectedFrom = data().gDtFecDesd;
    for (const auto& [from, to, complaint] : cases) {
        set("EdtFechaInicio", from);
        set("EdtFechaFinal", to);
        press("BtnDatos");
        EXPECT_EQ(message(), complaint);
        EXPECT_FALSE(data().QryNmPreno.isEmpty());
        EXPECT_EQ(data().gDtFecDesd, selectedFrom) << "the lines would print under another period";
    }
    set("EdtFechaFinal", "02/02/2023");
    // The start still holds 02/02/2023 from the last case, so this is a period of one day, which
    // is accepted.
    press("BtnDatos");
    EXPECT_EQ(data().gDtFecDesd, at(2023, 2, 2));
}

TEST_F(Parameters, DatesAreTypedWithDigitsAndSlashesOrPicked)
{
    form().EdtFechaInicio->clear();
    // Letters, dashes, blanks and dots are dropped while typing. The eleventh character, 5, does
    // go in, and the backspace removes it again.
    QTest::keyClicks(form().EdtFechaInicio, "1a-5/ 0.3/20245\b");
    EXPECT_EQ(form().EdtFechaInicio->text(), "15/03/2024");

    // Leaving the calendar without accepting keeps the typed date.
    inDialog([] { press("VsFchaInicio"); }, &QDialog::reject);
    EXPECT_EQ(form().EdtFechaInicio->text(), "15/03/2024");
    inDialog([] { press("VsFechaFinal"); },
             [](QDialog& dialog) {
                 dialog.findChild<QCalendarWidget*>()->setSelectedDate({2024, 4, 2});
                 dialog.accept();
             });
    EXPECT_EQ(form().EdtFechaFinal->text(), "02/04/2024");
}

TEST_F(Parameters, EachAccountingFlagSetsItsOwnLetter)
{
    const std::pair<const char*, const char*> flags[] = {
        {"norm", "N"}, {"extr", "E"}, {"adic", "A"}, {"defi", "D"},
        {"cesa", "C"}, {"prex", "X"}, {"prim", "P"}, {"vaca", "V"}};
    int code = 100;
    for (const auto& [column, letter] : flags) {
        execute(QString("INSERT INTO nm_nccon (cod_empr, cod_cont, nom_%1) VALUES (1, ?, 'S')")
                    .arg(column),
                {++code});
        set("EdtCodCont", QString::number(code));
        // Exactly one letter also means that the boxes of the previous code were unticked.
        EXPECT_EQ(letters(), letter);
    }
}

TEST_F(Parameters, ACodeWithoutARowOrWithAFailureLeavesNameAndBoxes)
{
    set("EdtCodCont", "3");
    set("EdtCodCont", "99999");
    set("EdtCodCont", "3x");
    EXPECT_EQ(message(), "'3x' no es un número entero válido.");
    failRequests("DtsPnmnccon");
    set("EdtCodCont", "1");
    EXPECT_EQ(message(), "fallo simulado");
    // Still the name belonging to code 3, after an unknown code, a malformed one and a failed
    // request.
    EXPECT_EQ(form().EdtNomCont->text(), "PRIMAS Y VACACIONES");
    EXPECT_EQ(letters(), "XPV");

    set("EdtCodCont", "");
    // An empty code, unlike a wrong one, does clear the name and the boxes.
    EXPECT_EQ(form().EdtNomCont->text() + letters(), "");
    EXPECT_FALSE(form().GrBTipNom->isEnabled());
}

TEST_F(Parameters, TheLookupListsTheCompanysCodesAndUndoesChangedBoxes)
{
    set("cmbEmpresa", "1");
    set("EdtCodCont", "2");
    set("Chcvaca", "1");
    // N comes from code 2, V from the box ticked by hand.
    EXPECT_EQ(letters(), "NV");
    inDialog([] { press("VPFContab"); },
             [](QDialog& lookup) {
                 EXPECT_THAT(textsOf(*frame::Captura->CdsTmp, {"COD_CONT"}), ElementsAre("1", "2"));
                 clerk::press(lookup, "last");
                 clerk::press(lookup, "BitBtnAceptar");
             });
    // The lookup returns code 2, which the field already held, yet the boxes are loaded again and
    // the manual V is gone.
    EXPECT_EQ(letters(), "N");

    start();
    EXPECT_EQ(letters(), "") << "a new form's boxes are unchecked";
}

TEST_F(Parameters, TheSelectionChecksCodeAndUnitAlsoThroughCtrlQ)
{
    const auto ctrlQ = [] { QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier); };
    set("ChbDespacho", "1");
    // The checks run in a fixed order: the code, then whether a unit is given, then its form.
    // 01010010000 has 11 characters, one fewer than the valid code below.
    ctrlQ();
    EXPECT_EQ(message(), "Debe digitar el Codigo de contabilización");
    set("EdtCodCont", "1");
    press("MnQBE");
    EXPECT_EQ(message(), "Debe digitar el Despacho para la Busqueda");
    set("EdtDespacho", "01010010000");
    press("MnQBE");
    EXPECT_EQ(message(), "Codigo Despacho no Valido ");

    set("EdtDespacho", "01x100100001");
    select();
    // Twelve characters pass the length check, and the failure comes when the second piece,
    // characters 3 to 5, is converted to a number.
    EXPECT_EQ(message(), "'x10' no es un número entero válido.");
    // Goes back to editing before the unit is corrected.
    press("BtnParametros");
    set("EdtDespacho", "010100100001");
    select();
    EXPECT_FALSE(data().QryNmPreno.isEmpty());
}

TEST_F(Parameters, TabWalksTheFormInReadingOrderAndStaysInTheGrid)
{
    // Presses Tab and names the control reached. Unnamed widgets and Qt's internal ones, whose
    // names begin with qt_, are reported under their parent's name.
    const auto tab = [](Qt::KeyboardModifier modifier = Qt::NoModifier) {
        QTest::keyClick(form().activeControl(), Qt::Key_Tab, modifier);
        const QWidget* control = form().activeControl();
        return control->objectName().isEmpty() || control->objectName().startsWith("qt_")
                   ? control->parent()->objectName()
                   : control->objectName();
    };
    form().cmbEmpresa->setFocus();
    QStringList stops;
    // Eighteen steps from cmbEmpresa reach the last stop. Shift+Tab from the start must then land
    // on that same stop, which closes the circle.
    for (int step = 0; step < 18; ++step)
        stops += tab();
    EXPECT_EQ(stops.join(' '), "NotasVelmar EdtTitulo PageControl1 EdtFechaInicio VsFchaInicio "
                               "EdtFechaFinal VsFechaFinal RdGrpFuente RdgOrdena EdtNumDocu "
                               "EdtCodCont VPFContab ChbDespacho ChcFNive BtnParametros BtnDatos "
                               "BitBtnImprimir DBGFrm");
    form().cmbEmpresa->setFocus();
    EXPECT_EQ(tab(Qt::ShiftModifier), "DBGFrm");

    set("EdtCodCont", "1");
    select();
    form().DBGFrm->setFocus();
    // With rows present, Tab moves to the next column instead of leaving the grid.
    EXPECT_EQ(tab(), "DBGFrm");
    EXPECT_EQ(form().DBGFrm->currentIndex().column(), 1);
}

TEST_F(Parameters, EverythingFitsTheSmallestWindow)
{
    // The height comes first here, while QSize below starts with the width.
    form().CambiarTamano(450, 690);
    QCoreApplication::processEvents();
    ASSERT_EQ(form().size(), QSize(688, 432));
    const auto& area = clerk::control<QScrollArea>(form(), "ScBFrm");
    // A maximum of 0 means there is nothing to scroll.
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
}

TEST_F(Parameters, TheLabelStartsTheServersProgramWithoutShellOrCredential)
{
    EXPECT_FALSE(form().Label4->font().underline());
    // A shell would split this name at the blanks and the semicolon and run touch.
    const QString program = path("a b; touch x");
    // Writes the number of arguments and the variable's value. Renaming the finished file keeps
    // the waiting loop from reading half of it.
    replaceFile(program,
                "#!/bin/sh\necho \"$#:$VELMAR_CLAVE\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    // The form is already open, so the row takes effect once a company is chosen again.
    execute("INSERT INTO vm_program VALUES ('VNmNccon', ?)", {program});
    set("cmbEmpresa", "0");
    EXPECT_TRUE(form().Label4->font().underline());

    // Set in this process, where a child would normally inherit it. The expected output has no
    // arguments and an empty value.
    qputenv("VELMAR_CLAVE", credential);
    QTest::mouseClick(form().Label4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + ".out"); }, 60'000));
    EXPECT_EQ(readFile(program + ".out"), "0:\n");
}

TEST_F(Parameters, ThePreviewRefusesUntilACompanyChangeHasRunToItsEnd)
{
    set("EdtCodCont", "1");
    // These are three of the requests made while the company changes, and a failure in one is
    // enough to block the preview.
    for (const char* request : {"AsignaEmpresa", "BuscarPathProgramaArreglo", "DtsPNmEparc"}) {
        set("cmbEmpresa", "0");
        failRequests(request);
        set("cmbEmpresa", "1");
        EXPECT_EQ(message(), "fallo simulado");
        failRequests({});
        // The selection works again by now, but that must not lift the refusal.
        select();
        press("BitBtnPrelimin");
        EXPECT_EQ(message(),
                  "Los datos de la empresa no se cargaron. Seleccione la empresa de nuevo.");
    }
    set("cmbEmpresa", "1");
    // Choosing the company again without a failure lifts it, and the preview opens.
    select();
    inDialog([] { press("BitBtnPrelimin"); }, &QDialog::reject);
}

} // namespace
} // namespace tests
