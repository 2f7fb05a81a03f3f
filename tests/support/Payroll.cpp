/*
 * Gives each test a sample payroll of its own, in an SQLite file or on a PostgreSQL server started
 * for it. The constructor creates the data and listens to the requests, execute() and rows() reach
 * the database beside the module, and the destructor stops the server.
 */
#include "tests/support/Payroll.h"

#include "tools/sample/SampleDatabase.h"

using namespace platform;
using namespace velmar;

namespace tests {

void PrintTo(Engine engine, std::ostream* out)
{
    *out << (engine == Engine::SQLite ? "SQLite" : "PostgreSQL");
}

Payroll::Payroll(Engine engine) : login{.database = path("nomina.db"), .credential = credential}
{
    if (engine == Engine::PostgreSQL) {
        // Must exist first, because controlPostgres() passes its path to the script.
        m_cluster.emplace();
        login.database = controlPostgres("start") + "/postgres";
    }
    sample::createDatabase(DatabaseLocation(login.database),
                           {.credential = credential, .employees = 8, .credentialRounds = 10});

    tap.onRequest = [this](const clerk::ServerTap::Request& request) {
        // Noted before the simulated failure, so a failing request is listed too.
        m_requests += request.name;
        if (request.name == m_failing)
            throw EDatabaseError("fallo simulado");
    };
}

Payroll::~Payroll()
{
    if (m_cluster)
        controlPostgres("stop");
}

void Payroll::execute(const QString& sql, const Value::Array& values)
{
    // Opened for this one call, apart from the connections of the module.
    Database(DatabaseLocation(login.database), Database::Access::Write).execute(sql, values);
}

std::vector<Value::Array> Payroll::rows(const QString& sql)
{
    return Database(DatabaseLocation(login.database), Database::Access::Read).rows(sql);
}

QString Payroll::controlPostgres(const QString& command)
{
    const Finished script = runProgram(THROWAWAY_POSTGRES, {command, m_cluster->path()});
    EXPECT_EQ(script.status, 0) << script.errors.toStdString();
    return script.output.trimmed();
}

} // namespace tests
