#pragma once

#include <QDialog>

#include <functional>

namespace platform {

/// The window over which a new modal window belongs; null when there is none.
QWidget* frontWindow();

/// Runs any Qt dialog modally, between the application object's modalBegan and modalEnded.
int runModal(QDialog& dialog);

/// A form that is shown modally.
class Dialog : public QDialog {
    Q_OBJECT

public:
    Dialog(QWidget* owner, const QString& name);
    ~Dialog() override;

    /// Runs each time before the window appears, which it does also when the handler fails.
    std::function<void()> onShow;

    /// True when the dialog was closed with OK.
    bool showModal();
    /// "Aceptar" and "Cancelar", which call accept() and reject(), for the caller to place.
    QWidget* createButtons();
};

/// Asks for the name of a file to write or to read.
struct FileDialog {
    QString title{};
    /// As in "Texto (*.txt)".
    QString filter{};
    /// Added to a name to save under that does not end in it, before any question about
    /// overwriting.
    QString defaultExtension{};
    bool confirmsOverwrite = true;
    /// The name proposed, and afterwards the one chosen.
    QString fileName{};

    // Both are false when the user cancels.
    bool askToSave();
    bool askToOpen();
};

} // namespace platform
