#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>

namespace clerk {

/// Answers the modal windows of this process while it lives, since the code that opens one does not
/// return until it is closed.
class DialogPilot : public QObject {
public:
    /// Operates a dialog. What it leaves open is cancelled, and what it throws is recorded.
    using Visit = std::function<void(QDialog&)>;

    DialogPilot();

    /// The text of every message box so far, and a line for each dialog that nobody expected.
    QStringList messages;
    QString lastCaption;
    /// The button pressed in a box that has it; in any other, OK.
    QMessageBox::StandardButton answer = QMessageBox::No;
    /// Runs when a progress window appears, which is otherwise left alone.
    Visit onProgress;

    /// Runs `visit` on the next dialog that opens, message boxes apart.
    void expect(Visit visit) { m_expected = std::move(visit); }
    /// Runs `action`, and `visit` on the first dialog that it opens, message boxes apart. False
    /// when it opened none.
    bool during(const std::function<void()>& action, Visit visit);
    QStringList takeMessages() { return std::exchange(messages, {}); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void attend(QDialog& dialog);

    Visit m_expected;
};

} // namespace clerk
