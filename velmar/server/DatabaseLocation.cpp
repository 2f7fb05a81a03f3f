/*
 * Turns a text into a checked URL that stands for either a SQLite file or a PostgreSQL database,
 * and back into text.
 */
#include "velmar/server/DatabaseLocation.h"

#include "platform/data/Exception.h"

#include <QFileInfo>

namespace velmar {

DatabaseLocation::DatabaseLocation(const QString& text)
    : m_url(text.contains("://") ? QUrl(text, QUrl::StrictMode)
                                 : QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()))
{
    // The messages do not quote the text, for the password it may hold.
    if (!m_url.password().isEmpty() || m_url.hasQuery()) {
        throw platform::Exception("La dirección de la base de datos no admite contraseña ni "
                                  "opciones; use ~/.pgpass o las variables de PostgreSQL.");
    }
    if (!m_url.isValid() || name().isEmpty() || text.contains('\n') ||
        (isPostgres() && m_url.scheme() != "postgresql")) {
        throw platform::Exception("La base de datos debe ser un archivo de SQLite o "
                                  "postgresql://usuario@equipo:puerto/nombre.");
    }
}

QString DatabaseLocation::text() const
{
    return isPostgres() ? m_url.toString(QUrl::FullyEncoded) : m_url.toLocalFile();
}

} // namespace velmar
