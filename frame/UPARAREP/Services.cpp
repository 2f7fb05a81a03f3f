/*
 * Handles the events of the running report form: keys, hints, buttons, modal windows, closing and
 * failures. The hint handlers share one panel, PnlHint, which falls back to makerCaption when the
 * pointer leaves a control. Modal begin and end meet in enableForModal. A failure that reaches
 * AppException is classed by categoryOf and shown through a library that is loaded on first need
 * and kept in gHVmxError.
 */
#include "frame/UPARAREP.h"

#include "frame/Resources.h"
#include "frame/Session.h"
#include "platform/data/Exception.h"
#include "platform/os/WideText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "velmar/Libraries.h"
#include "velmar/core/Brand.h"
#include "velmar/proc/TFrmGnAcerc.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace platform;
using namespace velmar;

namespace frame {
namespace {

/// The letter under which the error library knows a failure. Throws one that it must not get.
const char16_t* categoryOf(const std::exception* failure)
{
    if (dynamic_cast<const EOutOfResources*>(failure))
        return u"R";
    // This leaves AppException while the arguments of the error window's function are being worked
    // out, so that function is not called for it.
    if (const auto* outOfMemory = dynamic_cast<const EOutOfMemory*>(failure))
        throw *outOfMemory;
    if (dynamic_cast<const EDatabaseError*>(failure))
        return u"D";
    if (dynamic_cast<const EConvertError*>(failure))
        return u"C";
    // A null failure passes through all the casts above and gives G; an exception of no listed
    // class gives X.
    return failure ? u"X" : u"G";
}

} // namespace

// Keyboard

void TfrmFormaReporte::FormKeyPress(QObject*, QChar& Key)
{
    // While a grid has the focus the tab stays in Key, untouched, for the grid.
    if (Key != '\t' || qobject_cast<DataGrid*>(activeControl()))
        return;
    focusNextControl(isShiftHeld() ? Direction::Backwards : Direction::Forwards);
    // Key is a reference, so the caller finds a null character in place of the tab that has
    // already moved the focus.
    Key = QChar();
}

// Hints

void TfrmFormaReporte::MostrarAyuda(QObject*)
{
    PnlHint->setText(application().hint());
}

void TfrmFormaReporte::ObjectMouseEnter(QObject* Sender)
{
    if (const auto* control = qobject_cast<QWidget*>(Sender))
        MostrarHintControl(*control);
}

void TfrmFormaReporte::ObjectMouseLeave(QObject*)
{
    RestaurarHint();
}

void TfrmFormaReporte::MostrarHintControl(const QWidget& control)
{
    // A control without a tool tip leaves the panel's text as it was.
    if (!control.toolTip().isEmpty())
        PnlHint->setText(control.toolTip());
}

void TfrmFormaReporte::RestaurarHint()
{
    PnlHint->setText(makerCaption);
}

// Menu items and buttons

void TfrmFormaReporte::ActivarQBE(QObject*)
{
    DBQbe1->performClick();
}

void TfrmFormaReporte::MostrarAdmonTareas(QObject*)
{
    if (gHAdmonTareas != 0)
        restoreAndFocus(gHAdmonTareas);
}

void TfrmFormaReporte::ImgVelmarClick(QObject*)
{
    // The window lives for one click: it is deleted, and the cursor reset, whether showModal
    // returns or throws.
    const auto cleanUp = qScopeGuard([] {
        delete FrmGnAcerc;
        application().setCursor(ScreenCursor::Default);
    });
    FrmGnAcerc = new TFrmGnAcerc(this);
    FrmGnAcerc->PGn_Acercade(NotasVelmar->TituloForma, gStCodProg, gStAcercaFecha, gStAcercaTexto,
                             gStSvrDate, gStSvrVersion);
    FrmGnAcerc->showModal();
}

void TfrmFormaReporte::NotasVelmarClick(QObject*)
{
    ActualizarGlifoNotas();
}

void TfrmFormaReporte::ActualizarGlifoNotas()
{
    // The picture follows whether notes exist at this moment, so this runs at start-up and again
    // after each click on the button.
    NotasVelmar->setGlyph(loadBitmap(NotasVelmar->ExistenNotas() ? "NOTASB" : "NOTAS"), 1);
}

// Modal windows. No count is kept: the end of any of them enables the form.

void TfrmFormaReporte::ApplicationEventsModalBegin(QObject*)
{
    enableForModal(false);
}

void TfrmFormaReporte::ApplicationEventsModalEnd(QObject*)
{
    enableForModal(true);
}

void TfrmFormaReporte::enableForModal(bool enabled)
{
    setEnabled(enabled);
    // Qt does not enable a child that was disabled by its own call when the parent is enabled, so
    // the grids have to be switched in both directions along with the form.
    for (DataGrid* grid : findChildren<DataGrid*>())
        grid->setEnabled(enabled);
    // A click handled here would start a second operation in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Closing

void TfrmFormaReporte::BitBtnCancelarClick(QObject*)
{
    close();
}

void TfrmFormaReporte::FormClose(QObject*)
{
    // This stands outside the try below: a failure to save the colours is passed on, and the
    // server is then not called.
    if (gBoColoresCambiados &&
        confirm("Desea Guardar La Nueva Configuración de Colores de La Grilla"))
        GuardarColoresGrilla();

    try {
        DCOMCnction->call("ActualizarSalidas", {gStCodProg});
    } catch (...) {
        // The user is leaving, and can do nothing about a server that has not heard of it.
    }
}

// Failures

void TfrmFormaReporte::AppException(QObject*, const std::exception* E)
{
    const auto cleanUp = qScopeGuard([] { application().setCursor(ScreenCursor::Default); });
    // An empty handle after a failed load means that the next failure tries to load again.
    if (!gHVmxError)
        gHVmxError = loadProductLibrary("VmxError.dll");
    if (!gHVmxError)
        throw Exception("No se ha sido posible cargar la librería de Errores: VmxError.dll.");

    // A library that loads but lacks this function is no error: the application's own display
    // takes over.
    if (auto* show = gHVmxError.function<decltype(PGnMostrarError)>("PGnMostrarError"))
        show(handle(), asWide(NotasVelmar->TituloForma), categoryOf(E), 0, E);
    else
        application().showException(E);
}

} // namespace frame
