#pragma once

#include "velmar/server/AppServer.h"
#include "velmar/server/DatabaseLocation.h"

#include <QDeadlineTimer>
#include <QSqlQuery>

#include <unordered_map>

class QSqlError;

namespace velmar {

/// A connection to SQLite or PostgreSQL. What differs between the two ends in this class.
///
/// Statements stay prepared. A failure throws EDatabaseError and drops the connection; the next
/// call connects again.
class Database {
public:
    enum class Access {
        Read,   ///< The database itself refuses writes.
        Write,  ///< The database must exist.
        Create, ///< A missing SQLite file is created.
    };

    static constexpr std::chrono::seconds usualPatience{30};

    /// `patience` is how long a statement waits for another program's lock.
    Database(DatabaseLocation location, Access access,
             std::chrono::milliseconds patience = usualPatience);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    const DatabaseLocation& location() const { return m_location; }
    QStringList tables();

    /// Runs a text with named parameters. "COLLATE BINARY" in it orders by character code on either
    /// engine. When this returns, the sink has had every row.
    void query(const QString& sql, const platform::Parameters& parameters, RowSink& sink);

    /// While on, calls of query() share a transaction: SQLite takes longer to lock and unlock its
    /// file than to look up a row. Writers get their turn between transactions, which are short as
    /// long as queries keep coming. Switch it off before any pause.
    void shareTransactions(bool on) noexcept;

    // These take a value for each "?" of the text.
    std::vector<platform::Value::Array> rows(const QString& sql,
                                             const platform::Value::Array& values = {});
    void execute(const QString& sql, const platform::Value::Array& values = {});

    /// Throws, naming what it found and what is due, unless comparing this column with a date gives
    /// the right answer in every row that meets the condition. All three are SQL, never input.
    void requireComparableDates(const QString& table, const QString& column,
                                const QString& condition);

    /// Keeps all that `work` writes, or nothing if it throws.
    void transaction(const std::function<void()>& work);

private:
    struct Statement {
        QSqlQuery query;
        std::vector<platform::Field> columns{};
        /// Those of the type CHAR(n), which PostgreSQL fills up with blanks.
        std::vector<int> paddedColumns{};
    };

    /// What has been worked out about a text with named parameters.
    struct NamedText {
        std::vector<platform::Placeholder> placeholders;
        /// The text for the driver, made for integer values at these placeholders.
        QString positional;
        std::vector<bool> integers;
    };

    void connect();
    void disconnect();
    void beginTransaction();
    void renewSharedTransaction();
    void endSharedTransaction();
    Statement& prepared(const QString& sql);
    Statement& run(const QString& sql, const platform::Value::Array& values);
    void fetch(Statement& statement, RowSink& sink);
    void describe(Statement& statement);
    QString declaredType(const QString& table, const QString& column);
    [[noreturn]] void fail(const QSqlError& error,
                           const char* complaint = "Falló una consulta a la base de datos %1.");

    DatabaseLocation m_location;
    Access m_access;
    std::chrono::milliseconds m_patience;
    QSqlDatabase m_connection;
    std::unordered_map<QString, Statement> m_statements;
    std::unordered_map<QString, NamedText> m_namedTexts;
    bool m_sharesTransactions = false;
    /// When the shared transaction must end; nothing while none is open.
    std::optional<QDeadlineTimer> m_sharedUntil;
};

} // namespace velmar
