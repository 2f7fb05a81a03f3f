/*
 * Runs SQL on SQLite or PostgreSQL through Qt and evens out their differences. A text with named
 * placeholders enters through query, which makes it positional; rows and execute take positional
 * text. From there run binds the values to a cached prepared statement and executes it, and fetch
 * converts the answer row by row for a sink. A database error ends in fail, which closes the
 * connection, and with it the cached statements and any open transaction, before it throws; the
 * next call connects again. While sharing is on, successive queries use common short transactions.
 */
#include "velmar/server/Database.h"

#include "platform/data/Exception.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUuid>

using namespace platform;

namespace velmar {
namespace {

// A cache that reaches this size is emptied whole, which needs no record of what was used last.
constexpr size_t mostStatementsKept = 100;
constexpr std::chrono::milliseconds longestSharedTransaction(20);

// The engines' own codes.
constexpr int sqliteBusy = 5;
constexpr auto postgresLockNotAvailable = "55P03";
constexpr int postgresPaddedText = 1042;

QVariant toDriver(const Value& value)
{
    switch (value.type()) {
    case ValueType::Null:
        return {};
    case ValueType::Float:
        return value.toFloat();
    case ValueType::DateTime:
        // Qt would write a QDateTime with a "T" for SQLite, which sorts after every stored moment
        // of that day, and in UTC for PostgreSQL.
        return toIsoText(value.toDateTime());
    case ValueType::Text:
        // Qt would bind a null QString as NULL.
        return value.toText().isNull() ? QString("") : value.toText();
    case ValueType::Blob:
        return value.toBlob();
    default:
        return value.toInt();
    }
}

/// Never throws: what is not of its column's type stays as it is stored, since it may not be
/// wanted.
Value fromDriver(const QVariant& value, ValueType columnType)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        if (columnType == ValueType::DateTime) {
            if (const auto date = tryParseIsoText(value.toString()))
                return *date;
        }
        return value.toString();
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // Qt hands over PostgreSQL's "infinity" as a date that is not valid.
        return value.toDate().isValid() ? Value(DateTime(value.toDate(), value.toTime()))
                                        : Value("infinity");
    case QMetaType::QByteArray:
        return Value(value.toByteArray());
    default:
        // Integers come this way too and become doubles, which are exact up to 2^53.
        return value.toDouble();
    }
}

// PostgreSQL fills a CHAR(5) up to its width, so "AB" arrives as "AB" and three spaces. NULL stays
// NULL instead of becoming an empty text.
Value withoutPadding(const Value& padded)
{
    if (padded.isNull())
        return {};
    QString text = padded.toText();
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

ValueType typeOf(QMetaType driverType)
{
    switch (driverType.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
        return ValueType::Integer;
    case QMetaType::LongLong:
    case QMetaType::Double:
        return ValueType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ValueType::DateTime;
    case QMetaType::QByteArray:
        return ValueType::Blob;
    default:
        return ValueType::Text;
    }
}

/// The field for a SQLite column of a declared type. Qt takes most such types for text.
Field declaredField(const QString& name, const QString& type)
{
    // Expects the type in capitals, as declaredType gives it, and the first test that fits wins:
    // BIGINT becomes a float, INTEGER an integer. What fits none becomes a text as wide as the
    // number in its brackets, so VARCHAR(30) gives 30 and TEXT gives 0.
    static const QRegularExpression number("REAL|FLOA|DOUB|NUM|DEC");
    if (type.contains("INT"))
        return type.startsWith("BIG") ? floatField(name) : integerField(name);
    if (type.contains(number))
        return floatField(name);
    if (type.startsWith("TIMESTAMP") || type.startsWith("DATE"))
        return dateTimeField(name);
    if (type == "BYTEA" || type == "BLOB")
        return blobField(name);
    // Any word can be a type, and a text holds a number where a number would not hold a text.
    return textField(name, type.section('(', 1).section(')', 0, 0).toInt());
}

/// The text with a "?" for each placeholder. Integers are cast, because PostgreSQL would give the
/// parameter its column's type and fail on a number too large for that, where SQLite finds no row.
QString positionalText(QString sql, const std::vector<Placeholder>& placeholders,
                       const std::vector<bool>& integers)
{
    // Works from the last placeholder to the first, because a replacement shifts all that follows
    // it. Replacing 5 characters at position 10 by "?" would move a placeholder from 30 to 26, and
    // its known start would be wrong.
    for (size_t index = placeholders.size(); index-- > 0;) {
        sql.replace(placeholders[index].start, placeholders[index].length,
                    integers[index] ? "CAST(? AS INTEGER)" : "?");
    }
    return sql;
}

// Gathers a whole answer for Database::rows. Each row is copied, because fetch reuses one array
// for all of them.
class Collector : public RowSink {
public:
    void begin(const std::vector<Field>&) override {}
    void addRow(std::span<const Value> row) override { rows.emplace_back(row.begin(), row.end()); }

    std::vector<Value::Array> rows;
};

} // namespace

// Connects at once, so a missing or damaged database already fails here. `patience` is how long
// either engine waits for a lock.
Database::Database(DatabaseLocation location, Access access, std::chrono::milliseconds patience)
    : m_location(std::move(location)), m_access(access), m_patience(patience)
{
    connect();
}

Database::~Database()
{
    disconnect();
}

void Database::connect()
{
    // Lets each entry point call this first: it costs nothing while connected, and reconnects
    // after fail has closed the connection.
    if (m_connection.isValid())
        return;
    const bool postgres = m_location.isPostgres();
    const QUrl& url = m_location.url();
    // SQLite would create an empty database for a wrong path, so only Access::Create may name a
    // file that does not exist.
    if (!postgres && m_access != Access::Create && !QFileInfo(url.toLocalFile()).isFile())
        throw EDatabaseError(QString("No existe la base de datos %1.").arg(m_location.text()));

    // Qt keeps connections by name for the whole process, and a second one with the same name
    // would replace the first. Hence a new name each time.
    m_connection =
        QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", QUuid::createUuid().toString());
    QString firstStatement;
    if (postgres) {
        m_connection.setHostName(url.host());
        m_connection.setPort(url.port());
        m_connection.setUserName(url.userName());
        m_connection.setDatabaseName(m_location.name());
        m_connection.setConnectOptions("connect_timeout=10");
        // These settings last as long as the session, so each new connection needs them again.
        // With Access::Read the server itself refuses to write; otherwise notices are silenced,
        // such as the one for a table that CREATE TABLE IF NOT EXISTS finds in place.
        firstStatement = QString("SET lock_timeout = %1; ").arg(m_patience.count()) +
                         (m_access == Access::Read ? "SET default_transaction_read_only = on"
                                                   : "SET client_min_messages = warning");
    } else {
        m_connection.setDatabaseName(url.toLocalFile());
        m_connection.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(m_patience.count()) +
                                       (m_access == Access::Read ? ";QSQLITE_OPEN_READONLY" : ""));
        // SQLite opens anything, and notices a damaged file only when it first reads.
        firstStatement = "SELECT count(*) FROM sqlite_master";
    }

    // A QSqlQuery made with a text executes it at once, so this both opens the connection and
    // tries it out.
    const QSqlError error = m_connection.open()
                                ? QSqlQuery(firstStatement, m_connection).lastError()
                                : m_connection.lastError();
    if (error.isValid()) {
        fail(error, postgres ? "No hay conexión con la base de datos %1."
                             : "La base de datos %1 está dañada o no se puede abrir.");
    }
}

void Database::disconnect()
{
    // The order matters: Qt wants no query and no copy of the connection left when its name is
    // removed. So the statements go first, and m_connection is emptied before removeDatabase. A
    // second call finds no name and does nothing.
    m_sharedUntil.reset();
    m_statements.clear();
    m_connection.close();
    if (const QString name = std::exchange(m_connection, {}).connectionName(); !name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

void Database::fail(const QSqlError& error, const char* complaint)
{
    // SQLite's 517, for example, is 2 * 256 + 5 and so counts as busy.
    const QString code = error.nativeErrorCode();
    // SQLite's extended codes have the plain one in their lowest byte.
    if (m_location.isPostgres() ? code == postgresLockNotAvailable
                                : (code.toInt() & 0xff) == sqliteBusy)
        complaint =
            "La base de datos %1 está en uso por otro programa. Intente de nuevo más tarde.";
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // Every reference to a cached statement is dead after this, which is why the code and the
    // detail are taken before it.
    disconnect();
    throw EDatabaseError(QString(complaint).arg(m_location.text()) +
                         "\n\nDetalle: " + detail.section('\n', 0, 0));
}

QStringList Database::tables()
{
    connect();
    return m_connection.tables();
}

void Database::beginTransaction()
{
    connect();
    if (!m_connection.transaction())
        fail(m_connection.lastError());
}

void Database::shareTransactions(bool on) noexcept
{
    m_sharesTransactions = on;
    endSharedTransaction();
}

void Database::renewSharedTransaction()
{
    // Tested only when a query arrives: with one begun at 0 ms, a query at 15 ms joins it, and one
    // at 25 ms commits it and begins another. The last one therefore stays open until
    // shareTransactions ends it.
    if (m_sharedUntil && !m_sharedUntil->hasExpired())
        return;
    endSharedTransaction();
    beginTransaction();
    m_sharedUntil.emplace(longestSharedTransaction);
}

void Database::endSharedTransaction()
{
    // Must not throw, since shareTransactions is noexcept; a failed commit closes the connection
    // instead. The deadline is cleared before the commit, so no transaction is ended twice.
    if (std::exchange(m_sharedUntil, {}) && !m_connection.commit())
        disconnect();
}

void Database::query(const QString& sql, const Parameters& parameters, RowSink& sink)
{
    if (m_sharesTransactions)
        renewSharedTransaction();
    if (m_namedTexts.size() >= mostStatementsKept)
        m_namedTexts.clear();
    // Placeholders are looked for only the first time that a text is seen.
    const auto [entry, isNew] = m_namedTexts.try_emplace(sql);
    NamedText& known = entry->second;
    if (isNew)
        known.placeholders = findPlaceholders(sql);

    Value::Array values;
    std::vector<bool> integers;
    values.reserve(known.placeholders.size());
    for (const Placeholder& placeholder : known.placeholders) {
        // A name that occurs twice has its value listed twice, once for each "?".
        values.push_back(parameters.byName(placeholder.name).value);
        integers.push_back(values.back().type() == ValueType::Integer);
    }
    // The casts depend on the values' types, so the positional text does too. If a parameter is an
    // integer in one run and NULL in the next, the text is rebuilt, and each form has its own
    // prepared statement.
    if (known.positional.isEmpty() || integers != known.integers) {
        known.positional = positionalText(sql, known.placeholders, integers);
        known.integers = integers;
    }
    fetch(run(known.positional, values), sink);
}

std::vector<Value::Array> Database::rows(const QString& sql, const Value::Array& values)
{
    Collector collector;
    fetch(run(sql, values), collector);
    return std::move(collector.rows);
}

void Database::execute(const QString& sql, const Value::Array& values)
{
    // Only a statement with values is prepared and cached. finish releases what it holds while it
    // stays in the cache.
    if (!values.empty()) {
        run(sql, values).query.finish();
        return;
    }
    // PostgreSQL cannot prepare CREATE and the like.
    connect();
    if (const QSqlError error = QSqlQuery(sql, m_connection).lastError(); error.isValid())
        fail(error);
}

// Throws unless the column can be compared with dates reliably. In SQLite a text with only a day
// is refused, because datetime adds 00:00:00 and the result then differs from what is stored.
void Database::requireComparableDates(const QString& table, const QString& column,
                                      const QString& condition)
{
    // Gives the first value of the answer, or nothing if there is no row. The three names go into
    // the SQL as they stand, so each must be valid there; one arg call fills them all, so a "%1"
    // inside the condition is left alone.
    const auto ask = [&](const QString& sql) -> std::optional<QString> {
        const auto answer = rows(sql.arg(column, table, condition));
        return answer.empty() ? std::nullopt : std::optional(answer.front().front().toText());
    };
    const auto refuse = [&](const QString& found, const char* due) {
        throw EDatabaseError(
            QString("No se puede seleccionar por fechas: la columna %1.%2 %3, y debe %4.")
                .arg(table, column, found, due));
    };

    if (m_location.isPostgres()) {
        // A moment with a zone falls on a day that depends on the server's own zone.
        const QString type = ask("SELECT CAST(pg_typeof(coalesce((SELECT %1 FROM %2 WHERE %3 LIMIT "
                                 "0), NULL)) AS text)")
                                 .value();
        // LIMIT 0 finds the type without reading the table, and the outer SELECT still gives one
        // row, so value() does not fail even for an empty table.
        if (type != "timestamp without time zone" && type != "date")
            refuse("es de tipo " + type, "ser de tipo timestamp without time zone");
        // A comparison with NULL is never true, so such a row would silently drop out of a
        // selection by dates.
        if (ask("SELECT 1 FROM %2 WHERE %3 AND %1 IS NULL LIMIT 1"))
            refuse("contiene NULL", "contener una fecha en cada línea");
        return;
    }

    // SQLite compares the stored texts, which is right only for those that it would write itself.
    // The modifier makes it notice a 30 February; LIMIT -1 makes it test each distinct value once.
    if (const auto odd = ask("SELECT quote(%1) FROM (SELECT DISTINCT %1 FROM %2 WHERE %3 LIMIT -1)"
                             " WHERE %1 IS NULL OR %1 IS NOT datetime(%1, '+0 days') LIMIT 1"))
        refuse("contiene " + *odd,
               "contener en cada línea un texto de la forma 'AAAA-MM-DD HH:MM:SS'");
}

// Transactions do not nest, so none may be open when this is called, a shared one included. If
// `work` failed through fail, the connection is already closed and the second disconnect changes
// nothing.
void Database::transaction(const std::function<void()>& work)
{
    beginTransaction();
    try {
        work();
    } catch (...) {
        disconnect(); // Both engines roll back what a closed connection left open.
        throw;
    }
    if (!m_connection.commit())
        fail(m_connection.lastError());
}

// The reference lasts until the cache is emptied, either by a new text that finds it full or by a
// failure.
Database::Statement& Database::prepared(const QString& sql)
{
    if (const auto kept = m_statements.find(sql); kept != m_statements.end())
        return kept->second;

    connect();
    // Emptied before the new statement goes in, not after, or that one would be lost as well.
    if (m_statements.size() >= mostStatementsKept)
        m_statements.clear();
    QSqlQuery& query =
        m_statements.emplace(sql, Statement{QSqlQuery(m_connection)}).first->second.query;
    // Has to precede prepare. It keeps Qt from storing the rows already read, so a large answer is
    // not held in memory.
    query.setForwardOnly(true);
    // BINARY is SQLite's name for the order by bytes, which PostgreSQL calls "C". The cache's key
    // remains the text as it was passed.
    if (!query.prepare(m_location.isPostgres()
                           ? QString(sql).replace(" COLLATE BINARY", " COLLATE \"C\"")
                           : sql))
        fail(query.lastError());
    return m_statements.at(sql);
}

Database::Statement& Database::run(const QString& sql, const Value::Array& values)
{
    Statement& statement = prepared(sql);
    // The query is reused and keeps the values of its last run, so `values` needs one for each
    // "?".
    for (size_t position = 0; position < values.size(); ++position)
        statement.query.bindValue(int(position), toDriver(values[position]));
    if (!statement.query.exec())
        fail(statement.query.lastError());
    return statement;
}

// The sink must not use this Database meanwhile: another query could empty the cache or restart
// this very statement. If the sink throws, the query is still finished and the connection stays
// open.
void Database::fetch(Statement& statement, RowSink& sink)
{
    QSqlQuery& query = statement.query;
    QSqlError error;
    {
        // An unfinished query would keep SQLite's file locked.
        const auto finish = qScopeGuard([&] { query.finish(); });
        // Done once for each prepared statement; later runs reuse the columns. The sink gets them
        // even when no row follows.
        if (statement.columns.empty())
            describe(statement);
        sink.begin(statement.columns);

        Value::Array row(statement.columns.size());
        while (query.next()) {
            for (size_t column = 0; column < row.size(); ++column)
                row[column] = fromDriver(query.value(int(column)), statement.columns[column].type);
            for (const int column : statement.paddedColumns)
                row[column] = withoutPadding(row[column]);
            sink.addRow(row);
        }
        // next() is false at the end and on a failure alike, and half an answer is no answer.
        error = query.lastError();
    }
    // Comes after the block on purpose: fail destroys the statement, and `finish` must have run on
    // it before that.
    if (error.isValid())
        fail(error);
}

void Database::describe(Statement& statement)
{
    const QSqlRecord record = statement.query.record();
    for (int index = 0; index < record.count(); ++index) {
        const QSqlField column = record.field(index);
        const QString declared =
            m_location.isPostgres() ? QString() : declaredType(column.tableName(), column.name());
        const ValueType type = typeOf(column.metaType());
        // Qt gives a length of -1 where it knows none, which becomes a width of 0.
        const int width = type == ValueType::Text ? std::max(column.length(), 0) : 0;
        // A computed column such as count(*) has no declared type, so the driver's own type is
        // used for it.
        statement.columns.push_back(declared.isEmpty() ? Field{column.name(), type, width}
                                                       : declaredField(column.name(), declared));
        if (m_location.isPostgres() && column.typeID() == postgresPaddedText)
            statement.paddedColumns.push_back(index);
    }
}

QString Database::declaredType(const QString& table, const QString& column)
{
    QSqlQuery query(m_connection);
    query.prepare("SELECT upper(type) FROM pragma_table_info(?) WHERE lower(name) = lower(?)");
    query.addBindValue(table);
    query.addBindValue(column);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

} // namespace velmar
