#include "tools/clerk/Controls.h"

#include "platform/ui/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPlainTextEdit>

using namespace platform;

namespace clerk {
namespace {

void requireEnabled(const QObject& target)
{
    if (!target.property("enabled").toBool())
        throw Exception(QString("the control '%1' is disabled").arg(target.objectName()));
}

int choice(const QWidget& target, const QString& value, qsizetype count)
{
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    if (!isNumber || index < 0 || index >= count)
        throw Exception(QString("'%1' takes 0 to %2").arg(target.objectName()).arg(count - 1));
    return index;
}

} // namespace

void set(const QWidget& window, const QString& name, const QString& value)
{
    QWidget& target = control(window, name);
    requireEnabled(target);
    if (auto* edit = qobject_cast<QLineEdit*>(&target)) {
        edit->setText(value);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&target)) {
        memo->setPlainText(value);
    } else if (auto* box = qobject_cast<QCheckBox*>(&target)) {
        box->setChecked(choice(target, value, 2) == 1);
    } else if (auto* group = qobject_cast<RadioGroup*>(&target)) {
        group->setItemIndex(choice(target, value, group->buttons().size()));
    } else if (auto* list = qobject_cast<QComboBox*>(&target)) {
        list->setCurrentIndex(choice(target, value, list->count()));
        emit list->activated(list->currentIndex());
    } else {
        throw Exception(QString("the control '%1' takes no value").arg(name));
    }
}

void press(const QWidget& window, const QString& name)
{
    auto& target = control<QObject>(window, name);
    requireEnabled(target);
    if (auto* action = qobject_cast<QAction*>(&target))
        action->trigger();
    else
        control<QAbstractButton>(window, name).click();
    QCoreApplication::processEvents();
}

void chooseFile(QDialog& dialog, const QString& path)
{
    control<QLineEdit>(dialog, "fileNameEdit").setText(QFileInfo(path).absoluteFilePath());
    dialog.accept();
    if (dialog.isVisible())
        throw Exception(QString("the file dialog does not take '%1'").arg(path));
}

} // namespace clerk
