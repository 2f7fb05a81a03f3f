#include "platform/ui/Dialog.h"

#include "platform/os/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>

namespace platform {
namespace {

/// Qt adds its default suffix only to a name without any dot.
class FileChooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString typed = selectedFiles().value(0);
        const QString complete = withExtension(typed, defaultSuffix());
        if (acceptMode() == AcceptSave && complete != typed) {
            // The first drops a selection in the list, and leaves an edit with the focus alone.
            selectFile(complete);
            if (auto* edit = findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(complete);
        }
        QFileDialog::accept();
    }
};

bool ask(FileDialog& settings, QFileDialog::AcceptMode mode)
{
    FileChooser dialog(frontWindow(), settings.title, {}, settings.filter);
    // The desktop's own dialog would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmsOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(settings.defaultExtension);
    dialog.setViewMode(QFileDialog::List);
    dialog.selectFile(settings.fileName);
    if (runModal(dialog) != QDialog::Accepted)
        return false;
    settings.fileName = dialog.selectedFiles().value(0);
    return true;
}

} // namespace

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

int runModal(QDialog& dialog)
{
    // Forms disable themselves meanwhile, which takes the focus from their controls and would
    // disable a dialog that they own.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    emit application().modalBegan();
    dialog.setEnabled(true);
    const int result = dialog.exec();
    emit application().modalEnded();
    if (focused)
        focused->setFocus();
    return result;
}

Dialog::Dialog(QWidget* owner, const QString& name) : QDialog(owner)
{
    setObjectName(name);
    setFont(formFont());
}

Dialog::~Dialog()
{
    unbindControls(*this);
}

bool Dialog::showModal()
{
    if (onShow)
        application().guard(this, onShow);
    return runModal(*this) == Accepted;
}

QWidget* Dialog::createButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bindEvent(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    bindEvent(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    return buttons;
}

bool FileDialog::askToSave()
{
    return ask(*this, QFileDialog::AcceptSave);
}

bool FileDialog::askToOpen()
{
    return ask(*this, QFileDialog::AcceptOpen);
}

} // namespace platform
