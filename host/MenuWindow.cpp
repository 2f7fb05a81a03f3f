/*
 * Sets up the host's main window, no larger at first than the screen allows, and places a module's
 * form in it.
 */
#include "host/MenuWindow.h"

#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"

#include <QScreen>

using namespace platform;

namespace host {

MenuWindow::MenuWindow()
{
    fill(this, column({}));
    setMinimumSize(690, 450);
    resize(QSize(940, 640).boundedTo(screen()->availableSize()));
    application().mainForm = this;
}

void MenuWindow::embed(QWidget& form)
{
    // Moving the form to a new parent can lose its focus, so the focused widget is noted first and
    // restored after show().
    QWidget* const focused = form.focusWidget();
    setWindowTitle(form.windowTitle());
    layout()->addWidget(&form);
    show();
    if (focused)
        focused->setFocus();
}

} // namespace host
