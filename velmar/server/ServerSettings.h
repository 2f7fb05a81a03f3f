#pragma once

#include "velmar/server/DatabaseLocation.h"

namespace velmar {

/// One section of "servers.ini" in the home folder:
///
///     [name]
///     database=postgresql://nomina@db.example.org:5432/velmar
///     launch_check=off
struct ServerSettings {
    DatabaseLocation database;
    /// Whether a module must have been started from the menu. On unless the file says "off".
    bool launchCheck = true;

    /// Throws when the file has no server of that name.
    static ServerSettings of(const QString& serverName);
    /// The name of the server for a database. One is added to the file if it has none.
    static QString nameFor(const DatabaseLocation& database);
};

} // namespace velmar
