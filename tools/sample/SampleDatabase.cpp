/*
 * Builds the sample database: the payroll tables from a script in the resources, the server's
 * tables with three users, and then two companies with their catalogues and staff. createDatabase
 * refuses a database that has tables, and does the rest in one transaction, so a failure leaves it
 * empty and the command can be run again.
 */
#include "tools/sample/SampleDatabase.h"

#include "platform/data/Exception.h"
#include "platform/os/Files.h"
#include "tools/sample/Catalogues.h"
#include "tools/sample/Staff.h"

#include <QRegularExpression>

using namespace platform;
using namespace velmar;

namespace sample {
namespace {

constexpr int secondCompanyEmployees = 5;

void createPayrollTables(Database& database)
{
    QString script = readFile(":/sample/payroll-schema.sql");
    // Comments go first, since a semicolon in one would split a statement. The script must not
    // have "--" or a semicolon inside a quoted text, as neither step knows about quotes.
    script.remove(QRegularExpression("--[^\n]*"));
    for (const QString& statement : script.split(';')) {
        if (!statement.trimmed().isEmpty())
            database.execute(statement);
    }
}

void addUsers(Database& database, const Options& options)
{
    createServerTables(database);
    database.execute("INSERT INTO vm_setting VALUES ('date_format', 'dd/MM/yyyy')");
    // The accounts differ on purpose in what they list: ADMIN has both companies, PEDRO company 1
    // and one program, INVITADO company 1 and no program.
    for (const Account& account :
         {Account{"ADMIN", "A", {1, 2}}, Account{"PEDRO", "C", {1}, {"VNmRdepq"}},
          Account{"INVITADO", "C", {1}}})
        saveAccount(database, account, options.credential, options.credentialRounds);
}

} // namespace

void createDatabase(const DatabaseLocation& location, const Options& options)
{
    Database database(location, Database::Access::Create);
    if (!database.tables().isEmpty())
        throw Exception(QString("%1 has tables already; it is left as it is").arg(location.text()));

    database.transaction([&] {
        createPayrollTables(database);
        addUsers(database, options);
        for (const Company company : {Company{1, options.employees}, {2, secondCompanyEmployees}}) {
            addCatalogues(database, company);
            addStaff(database, company);
        }
    });
    // Without statistics PostgreSQL plans the selection as if the tables were empty.
    if (location.isPostgres())
        database.execute("ANALYZE");
}

} // namespace sample
