/*
 * The menu program: reads the login from the command line and the environment, starts the report
 * module, and shows its form in the host's window until the application ends. A cancelled prompt
 * or a refused user gives status 1, while thrown failures are left to CommandLine::run.
 */
#include "host/CommandLine.h"
#include "host/MenuWindow.h"
#include "host/Module.h"
#include "platform/data/Exception.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QInputDialog>
#include <QScreen>

using namespace host;
using platform::application;

namespace {

constexpr auto help = R"(Usage: velmar-menu --db DB [--user CODE] [--company N] [--protocol NAME]

Opens the report "Reporte Nomina por Dependencia PLM".

  --db DB          a SQLite file, or postgresql://user@host:port/name
  --user CODE      the product user (default ADMIN)
  --company N      the company to start in (default 1)
  --protocol NAME  DCOM (the default), or any other name for the local server object

The user's credential comes from VELMAR_CLAVE; without that the program asks for it.
)";

void requireDisplay()
{
    // One variable that is not empty is enough.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    throw platform::Exception("there is no display to open a window on");
}

/// False when the user cancels.
bool askCredential(Login& login)
{
    bool accepted = false;
    login.credential =
        QInputDialog::getText(nullptr, application().title, "Clave de " + login.user + ":",
                              QLineEdit::Password, {}, &accepted);
    // An empty text that the user confirms is accepted; only cancelling gives false.
    return accepted;
}

int runMenu(const CommandLine& arguments, char* programName)
{
    Login login = loginFrom(arguments);
    login.credential = takeCredential();

    // Qt aborts the process when it cannot reach a display, and that cannot be caught, so this
    // check comes before QApplication is made.
    requireDisplay();
    // Qt is shown the program name alone and so does not interpret the other arguments. It keeps a
    // reference to the count, which must therefore outlive it.
    int argumentCount = 1;
    const QApplication qt(argumentCount, &programName);
    MenuWindow window;
    if (login.credential.isEmpty() && !askCredential(login))
        return 1;

    // Declared after the window so that it is destroyed first: the module closes its form while
    // the window and the application still exist.
    Module module;
    QWidget& form = module.start(login);
    // A blocked user does not make start throw; FormCreate asks the application to terminate
    // instead.
    if (application().isTerminating())
        return 1;

    // The virtual size spans all screens of the desktop, so the form may grow beyond a single one.
    const QSize room = window.screen()->virtualSize();
    module.limitSize(room.height(), room.width());
    window.embed(form);
    application().run();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return CommandLine::run(argc, argv, {help, {"db", "user", "company", "protocol"}},
                            [&](const CommandLine& line) { return runMenu(line, argv[0]); });
}
