/*
 * Shows a form's notes in a modal dialog and stores them on the application server. performClick
 * reads the current notes and gives them to the dialog together with a function that saves, which
 * the dialog calls on acceptance.
 */
#include "velmar/core/TVNotas.h"

#include "platform/data/Exception.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Layouts.h"

#include <QPlainTextEdit>

using namespace platform;

namespace velmar {
namespace {

class NotesDialog : public Dialog {
public:
    NotesDialog(const QString& notes, std::function<void(const QString&)> save)
        : Dialog(frontWindow(), "notes"), m_text(named<QPlainTextEdit>("notesText", notes)),
          m_save(std::move(save))
    {
        // Tab moves on to the buttons instead of entering a tab character.
        m_text->setTabChangesFocus(true);
        fill(this, column({m_text, createButtons()}), {10, 10, 10, 10});
        resize(480, 300);
    }

    /// When saving fails the dialog stays, and the text with it.
    void accept() override
    {
        m_save(m_text->toPlainText());
        Dialog::accept();
    }

private:
    QPlainTextEdit* m_text;
    std::function<void(const QString&)> m_save;
};

} // namespace

bool TVNotas::ExistenNotas() const
{
    // Notes made only of white space count as none.
    return !readNotes().trimmed().isEmpty();
}

void TVNotas::performClick()
{
    NotesDialog dialog(readNotes(), [this](const QString& notes) {
        connection().call("GuardarNotas", {formName, notes});
    });
    dialog.setWindowTitle(QString("Notas de %1 - %2").arg(user, TituloForma));
    dialog.showModal();
    // Comes last and whatever the dialog's outcome, so onClick also runs after a cancel and can
    // already ask ExistenNotas about the saved text.
    GlyphButton::performClick();
}

SDCOMConnection& TVNotas::connection() const
{
    if (!remoteServer())
        throw Exception("No hay una sesión iniciada.");
    return *remoteServer();
}

QString TVNotas::readNotes() const
{
    // The method leaves the notes in its second argument, which is sent empty; hence index 1 of
    // the returned array.
    return connection().call("LeerNotas", {formName, {}}).at(1).toText();
}

} // namespace velmar
