#include "tools/clerk/DialogPilot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>

namespace clerk {

DialogPilot::DialogPilot()
{
    qApp->installEventFilter(this);
}

bool DialogPilot::during(const std::function<void()>& action, Visit visit)
{
    expect(std::move(visit));
    const auto forget = qScopeGuard([this] { m_expected = nullptr; });
    action();
    return !m_expected;
}

bool DialogPilot::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(receiver); dialog && dialog->isModal())
        QTimer::singleShot(0, dialog, [this, dialog] { attend(*dialog); });
    return false;
}

void DialogPilot::attend(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages += box->text();
        lastCaption = box->windowTitle();
        (box->button(answer) ? box->button(answer) : box->buttons().first())->click();
    } else if (qobject_cast<QProgressDialog*>(&dialog)) {
        if (onProgress)
            onProgress(dialog);
    } else if (const Visit visit = std::exchange(m_expected, {})) {
        try {
            visit(dialog);
        } catch (const std::exception& failure) {
            messages += failure.what();
        }
        if (dialog.isVisible())
            dialog.reject();
    } else {
        messages += "unexpected dialog: " + dialog.windowTitle();
        dialog.reject();
    }
}

} // namespace clerk
