/*
 * Checks what a started form offers besides its report: error boxes, hints, the about box, notes,
 * the exit notice, the task window and queries with parameters. The fixture starts the form as the
 * menu would before each test. Dialogs are worked through inDialog while the call that opened them
 * waits. Traffic with the server is judged by takeRequests, which also empties the record, so a
 * test can count from a chosen moment.
 */
#include "tests/frame/Frame.h"

#include "frame/Routines.h"
#include "velmar/core/Brand.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace platform;
using namespace frame;
using namespace clerk;

namespace tests {
namespace {

class Services : public Frame {
protected:
    Services() { start(); }
};

TEST_F(Services, FailuresReachTheErrorLibraryUnderTheirCategory)
{
    // Exception pointers let one table hold failures without a common base, even the plain number
    // 42.
    const struct {
        std::exception_ptr failure;
        const char* caption;
    } cases[] = {
        {std::make_exception_ptr(EOutOfResources("x")),
         "Recursos insuficientes - Reporte de prueba"},
        {std::make_exception_ptr(EDatabaseError("x")),
         "Error de base de datos - Reporte de prueba"},
        {std::make_exception_ptr(EConvertError("x")), "Error de conversión - Reporte de prueba"},
        {std::make_exception_ptr(std::runtime_error("x")), "Error - Reporte de prueba"},
        {std::make_exception_ptr(42), "Error - Reporte de prueba"},
        // Raised again, and shown by the default box.
        {std::make_exception_ptr(std::bad_alloc()), "Reporte de prueba"},
    };
    for (const auto& [failure, caption] : cases) {
        // Set anew for each case, to show that reporting a failure also removes the wait cursor.
        application().setCursor(ScreenCursor::Hourglass);
        application().report(nullptr, failure);
        EXPECT_EQ(pilot.takeMessages().size(), 1);
        EXPECT_EQ(pilot.lastCaption, caption);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Services, HintsShowInTheStatusBar)
{
    const auto send = [](QWidget* control, QEvent::Type type) {
        QHelpEvent event(type, {2, 2}, {});
        // Qt expects an enter event to be of its own class, so the help event cannot stand for it.
        if (type == QEvent::Enter) {
            QEnterEvent enter({}, {}, {});
            QCoreApplication::sendEvent(control, &enter);
        } else {
            QCoreApplication::sendEvent(control, &event);
        }
    };
    send(form->lookup, QEvent::Enter);
    // A control without a hint of its own brings up the maker's caption on entry.
    EXPECT_EQ(form->PnlHint->text(), velmar::makerCaption);
    send(form->NotasVelmar, QEvent::Enter);
    EXPECT_EQ(form->PnlHint->text(), "Notas Reporte de prueba");
    send(form->NotasVelmar, QEvent::Leave);
    EXPECT_EQ(form->PnlHint->text(), velmar::makerCaption);
    send(form->BitBtnImprimir, QEvent::ToolTip);
    EXPECT_EQ(form->PnlHint->text(), "Imprimir");
    send(form->EdtTitulo, QEvent::ToolTip);
    // A tooltip request on a control without a hint empties the panel instead of restoring the
    // maker's caption.
    EXPECT_EQ(form->PnlHint->text(), "");
}

TEST_F(Services, TheAboutBoxShowsTheVersionsAndDisablesTheFormMeanwhile)
{
    gStAcercaTexto = "7.1";
    // Gives the focus a known place, so that its return after the box closes can be checked.
    form->EdtTitulo->setFocus();
    inDialog([&] { QTest::mouseClick(form->ImgVelmar, Qt::LeftButton); },
             [&](QDialog& about) {
                 QStringList texts;
                 for (const QLabel* label : about.findChildren<QLabel*>())
                     texts += label->text();
                 EXPECT_THAT(texts.join('|'), Has("Programa:|VNmRdepq|Versión:|7.1"));
                 // The box is a child of the form, yet it stays usable while the form's controls
                 // are disabled.
                 EXPECT_TRUE(about.isEnabled());
                 EXPECT_FALSE(form->DBGFrm->isEnabled());
             });
    EXPECT_TRUE(form->DBGFrm->isEnabled());
    EXPECT_EQ(form->activeControl(), form->EdtTitulo);
    // The box is destroyed on closing, so repeated openings do not pile up in the form.
    EXPECT_EQ(form->findChild<QDialog*>(), nullptr);
}

TEST_F(Services, NotesAreKeptOnTheServerAndChangeTheButton)
{
    // Icons cannot be compared directly, so the button's picture is drawn to an image.
    const auto picture = [&] { return form->NotasVelmar->icon().pixmap(25).toImage(); };
    const QImage without = picture();
    inDialog([&] { press(*form, "NotasVelmar"); },
             [&](QDialog& notes) {
                 set(notes, "notesText", "Revisar 'Nariño'");
                 notes.accept();
             });
    EXPECT_NE(picture(), without);

    // A new form has to fetch the note from the server. The quotes in the text show that it is
    // stored and read back unchanged.
    start();
    inDialog([&] { press(*form, "NotasVelmar"); },
             [&](QDialog& notes) {
                 EXPECT_EQ(control<QPlainTextEdit>(notes, "notesText").toPlainText(),
                           "Revisar 'Nariño'");
             });
}

TEST_F(Services, ClosingSendsTheExitNoticeAndIgnoresItsFailure)
{
    form->close();
    EXPECT_EQ(
        count("SELECT count(*) FROM vm_exit WHERE user_code = 'ADMIN' AND program = 'VNmRdepq'"),
        1);

    start();
    failRequests("ActualizarSalidas");
    form->BitBtnCancelar->click();
    // The failing notice was really sent, and the form closed all the same.
    EXPECT_EQ(takeRequests().last(), "ActualizarSalidas");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Services, AltQRestoresTheTaskAdministratorIfThereIsOne)
{
    QWidget tasks;
    tasks.showMinimized();
    // No window handle is set yet, so the command does nothing.
    press(*form, "MnAdmonTareas");
    EXPECT_TRUE(tasks.isMinimized());
    gHAdmonTareas = WindowHandle(tasks.winId());
    press(*form, "MnAdmonTareas");
    EXPECT_FALSE(tasks.isMinimized());
    // The window ends with this test, and the global must not keep its handle for later ones.
    gHAdmonTareas = 0;
}

TEST_F(Services, AbrirConsultaAsksTheServerOnlyForOtherValues)
{
    velmar::SClientDataSet query(nullptr, "QryPrueba", "DtsPtemporal");
    query.RemoteServer = form->DCOMCnction;
    query.setCommandText("SELECT * FROM nm_preno WHERE cod_empr = :z AND nro_cont = :a");
    // The types are set by hand because values are converted to them before they are compared or
    // sent.
    query.Params.at(0).type = ValueType::SmallInt;
    query.Params.at(1).type = ValueType::Text;
    const auto requestsFor = [&](const Value::Array& values) {
        takeRequests();
        AbrirConsulta(query, values);
        return takeRequests().size();
    };

    EXPECT_EQ(failureOf([&] { requestsFor({1}); }),
              "No se ha asignado el parámetro 2 de la consulta QryPrueba");
    EXPECT_THROW(requestsFor({"x", 1}), EConvertError);
    // The text becomes a 16-bit number, and 65537 less 65536 leaves 1.
    EXPECT_EQ(requestsFor({"65537", 1}), 1);
    EXPECT_EQ(query.Params.at(0).value, 1);
    query.last();
    // After conversion 1.0 and "1" equal the values in use, so the server is not asked. The open
    // query only goes back from its last row to the first.
    EXPECT_EQ(requestsFor({1.0, "1"}), 0);
    EXPECT_EQ(query.position(), 0);
    EXPECT_EQ(requestsFor({2, "1"}), 1);
    EXPECT_EQ(requestsFor({{}, "1"}), 1);
    // Neither the null before this nor the empty list replaces company 2, yet both ask the server
    // again.
    EXPECT_EQ(requestsFor({}), 1);
    EXPECT_EQ(query.value("cod_empr"), 2);
}

} // namespace
} // namespace tests
