#pragma once

#include "host/Module.h"
#include "tests/support/Testing.h"
#include "tools/clerk/ServerTap.h"
#include "velmar/server/Database.h"

namespace tests {

enum class Engine { SQLite, PostgreSQL };
void PrintTo(Engine engine, std::ostream* out);

inline constexpr auto credential = "clave-secreta";

/// A sandbox with the sample database, and a record of the requests that the server gets.
class Payroll : public Sandbox {
protected:
    explicit Payroll(Engine engine = Engine::SQLite);
    ~Payroll() override;

    /// Changes the database behind the server's back.
    void execute(const QString& sql, const platform::Value::Array& values = {});
    std::vector<platform::Value::Array> rows(const QString& sql);
    /// The one number that a query gives.
    int count(const QString& sql) { return rows(sql).at(0).at(0).toInt(); }

    /// Makes requests of this name fail, until it is called with another.
    void failRequests(const QString& name) { m_failing = name; }
    /// The names of the requests since the last call.
    QStringList takeRequests() { return std::exchange(m_requests, {}); }

    /// "start" or "stop".
    QString controlPostgres(const QString& command);

    host::Login login;
    clerk::ServerTap tap;

private:
    std::optional<QTemporaryDir> m_cluster;
    QStringList m_requests;
    QString m_failing;
};

/// A fixture whose tests run on both engines. Follow it with TEST_ON_BOTH_ENGINES.
template <class Fixture>
class OnBothEngines : public Fixture, public testing::WithParamInterface<Engine> {
protected:
    OnBothEngines() : Fixture(GetParam()) {}
};

#define TEST_ON_BOTH_ENGINES(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(Engine::SQLite, Engine::PostgreSQL))

} // namespace tests
