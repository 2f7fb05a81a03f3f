/*
 * Shows messages and questions through one helper, which trims the text, places the box over the
 * front window and runs it modally. Closing a question in any way other than Yes counts as no.
 */
#include "platform/ui/Messages.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <QMessageBox>

namespace platform {
namespace {

int runBox(QMessageBox::Icon icon, const QString& caption, QString text,
           QMessageBox::StandardButtons buttons)
{
    // A message may quote input of any length, and its button must stay on the screen.
    constexpr int longestText = 1000;
    // Of 3000 characters the first 500 and the last 500 remain, so both the start and the end can
    // be read.
    if (text.size() > longestText)
        text = text.left(longestText / 2) + " … " + text.right(longestText / 2);

    QMessageBox box(icon, caption.isEmpty() ? application().title : caption, {}, buttons,
                    frontWindow());
    // Set before the text, so that Qt never guesses its format.
    box.setTextFormat(Qt::PlainText);
    // The pair goes first; otherwise it would turn into two line breaks.
    box.setText(text.replace("\r\n", "\n").replace('\r', '\n'));
    return runModal(box);
}

} // namespace

void showMessage(const QString& text, MessageKind kind, const QString& caption)
{
    const QMessageBox::Icon icon = kind == MessageKind::Error         ? QMessageBox::Critical
                                   : kind == MessageKind::Information ? QMessageBox::Information
                                                                      : QMessageBox::NoIcon;
    runBox(icon, caption, text, QMessageBox::Ok);
}

bool confirm(const QString& question)
{
    return runBox(QMessageBox::Question, {}, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString failureText(const std::exception* failure)
{
    return failure ? failure->what() : "Se produjo un error desconocido.";
}

} // namespace platform
