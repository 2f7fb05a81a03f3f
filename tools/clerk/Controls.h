#pragma once

#include "platform/data/Exception.h"

#include <QDialog>

// Operating a window's controls by their names, as a user would. A control that is missing or
// disabled is an error.

namespace clerk {

template <class Control = QWidget>
Control& control(const QObject& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        throw platform::Exception(QString("the window has no such control: '%1'").arg(name));
    return *found;
}

/// Text for an edit or memo, 0 or 1 for a check box, an index for a radio group or a list.
void set(const QWidget& window, const QString& name, const QString& value);

/// Presses a button or a command of a menu or tool bar, and lets the window repaint.
void press(const QWidget& window, const QString& name);

/// Types a name into a file dialog and confirms it.
void chooseFile(QDialog& dialog, const QString& path);

} // namespace clerk
