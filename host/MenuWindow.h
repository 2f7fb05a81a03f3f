#pragma once

#include <QWidget>

namespace host {

/// The host's window, filled by a module's. Release the module before this is destroyed, so that
/// its form is closed and not just freed.
class MenuWindow : public QWidget {
public:
    MenuWindow();

    /// Takes the form in and shows the window.
    void embed(QWidget& form);
};

} // namespace host
