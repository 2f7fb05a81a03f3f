/*
 * Turns the command line and the credential from the environment into options, and has
 * sample::createDatabase build and fill the database.
 */
#include "host/CommandLine.h"
#include "tools/sample/SampleDatabase.h"

#include <QCoreApplication>

using host::CommandLine;

namespace {

constexpr auto help = R"(Usage: sample-db DB [--employees N]

Creates the tables and an invented payroll of the current month, in a database without tables.

  DB             a SQLite file, or postgresql://user@host:port/name
  --employees N  of company 1, with about ten lines each (default 24)

The users are ADMIN, PEDRO and INVITADO. Their credential is taken from VELMAR_CLAVE.
)";

} // namespace

int main(int argc, char** argv)
{
    return CommandLine::run(argc, argv, {help, {"employees"}, "DB"}, [&](const CommandLine& line) {
        const QCoreApplication qt(argc, argv);
        sample::Options options;
        // The preset 24 is passed as the fallback, so it stays when the option is left out. The
        // help text repeats that number and must change with it.
        options.employees = line.number("employees", options.employees);
        options.credential = host::requireCredential();
        sample::createDatabase(velmar::DatabaseLocation(line.operand()), options);
        return 0;
    });
}
