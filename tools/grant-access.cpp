/*
 * Saves one account with its companies and credential in the database that the command line names.
 * The options and the credential are read before the database is opened, so an exception from them
 * leaves it untouched. The tables and the account are then written in one transaction, and a user
 * who is still blocked gets a notice.
 */
#include "host/CommandLine.h"
#include "velmar/server/Accounts.h"

#include <QCoreApplication>

#include <cstdio>

using host::CommandLine;
using namespace velmar;

namespace {

constexpr auto help =
    R"(Usage: grant-access DB --user CODE --company N [--company N]... [--type LETTER]

Lets a user run the report on these companies, replacing the credential and rights that the user had
before. A blocked user stays blocked. The server's own tables (vm_*) are created if the database
lacks them; the payroll tables are not touched.

  DB             a SQLite file, or postgresql://user@host:port/name
  --type LETTER  C for a clerk (the default), D for every program, A for an administrator

The user's credential is taken from VELMAR_CLAVE.
)";

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Syntax syntax{help, {"user", "company", "type"}, "DB"};
    return CommandLine::run(argc, argv, syntax, [&](const CommandLine& line) {
        const QCoreApplication qt(argc, argv);
        // The value is dropped: this call is here to insist on the option, and the numbers are
        // read below.
        line.required("company");
        const Account account{.code = line.required("user"),
                              .type = line.value("type", "C"),
                              .companies = line.numbers("company"),
                              .programs = {"VNmRdepq"}};
        const QString credential = host::requireCredential();

        Database database(DatabaseLocation(line.operand()), Database::Access::Write);
        // The tables come first because the account is stored in them. If saving fails, the
        // transaction takes the new tables back too.
        database.transaction([&] {
            createServerTables(database);
            saveAccount(database, account, credential);
        });
        // Asked after the transaction, so it tells what is stored. The status is 0 even for a
        // blocked user, since the rights have been saved.
        if (isBlocked(database, account.code)) {
            std::printf("%s stays blocked, until vm_user.blocked is set to 0.\n",
                        qUtf8Printable(account.code));
        }
        return 0;
    });
}
