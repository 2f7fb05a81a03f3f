#pragma once

#include "velmar/server/Accounts.h"
#include "velmar/server/ServerSettings.h"

namespace velmar {

/// The application server as one client sees it.
///
/// A session passes through three gates: a database, a good login, a company of the user's.
/// Providers serve only behind the last. Nothing that the client claims of itself opens one.
class Session : public AppServer {
public:
    /// Points the session at the database of a server name, and logs out.
    void attach(const QString& serverName);

    platform::Value invoke(const QString& method, platform::Value::Array& arguments) override;
    void query(const QString& provider, const QString& sql, const platform::Parameters& parameters,
               RowSink& sink) override;
    void expectBurst(bool expected) noexcept override;

private:
    using Arguments = platform::Value::Array;

    platform::Value setAppserver(Arguments& arguments);
    platform::Value programLogin(Arguments& arguments);
    platform::Value assignCompany(Arguments& arguments);
    platform::Value recordExit(Arguments& arguments);
    platform::Value findProgramPaths(Arguments& arguments);
    platform::Value checkLineDates(Arguments& arguments);
    platform::Value readNotes(Arguments& arguments);
    platform::Value saveNotes(Arguments& arguments);

    platform::Value loginReply(const Account& account, int company, const QString& program);
    void logOut();
    /// The first value that a query gives, or an empty text.
    QString firstText(const QString& sql, const Arguments& values);
    /// Writes through a connection of its own; the one that providers use cannot.
    void write(const QString& sql, const Arguments& values,
               std::chrono::milliseconds patience = Database::usualPatience);
    Database& database();
    /// Throws without a good login, and for a blocked user.
    const Account& user() const;
    /// Throws until the session is in a company.
    int company() const;

    std::optional<Database> m_database;
    bool m_launchCheck = true;
    std::optional<Account> m_user;
    std::optional<int> m_company;
};

} // namespace velmar
