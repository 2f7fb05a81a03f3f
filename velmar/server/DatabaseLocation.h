#pragma once

#include <QUrl>

namespace velmar {

/// Where a database is: the path of a SQLite file, or "postgresql://user@host:port/name".
class DatabaseLocation {
public:
    /// Throws when the text is neither, or holds a password: libpq has safer places for that.
    explicit DatabaseLocation(const QString& text);

    bool isPostgres() const { return !m_url.isLocalFile(); }
    const QUrl& url() const { return m_url; }
    /// The text that makes this location again, from any current folder.
    QString text() const;

    // As the login reply names them.
    QString engine() const { return isPostgres() ? "PG" : "SQLITE"; }
    QString name() const { return m_url.fileName(); }
    QString host() const { return m_url.host().isEmpty() ? "local" : m_url.host(); }

private:
    QUrl m_url;
};

} // namespace velmar
