/*
 * Translates between server names and databases through the sections of one INI file, adding a
 * section when a database has none yet.
 */
#include "velmar/server/ServerSettings.h"

#include "platform/data/Exception.h"
#include "platform/os/Files.h"
#include "platform/os/Home.h"
#include "platform/os/IniFile.h"

#include <QLockFile>

using namespace platform;

namespace velmar {
namespace {

QString settingsPath()
{
    return homePath("servers.ini");
}

} // namespace

ServerSettings ServerSettings::of(const QString& serverName)
{
    const IniFile file(settingsPath());
    const QString database = file.value(serverName, "database");
    if (database.isEmpty()) {
        throw Exception(QString("El servidor \"%1\" no está configurado en %2.")
                            .arg(serverName, settingsPath()));
    }
    return {DatabaseLocation(database), file.value(serverName, "launch_check").toLower() != "off"};
}

QString ServerSettings::nameFor(const DatabaseLocation& database)
{
    // Without the lock, two hosts starting at once could give one name to two databases.
    createFolderOf(settingsPath());
    QLockFile lock(settingsPath() + ".lock");
    if (!lock.tryLock(60'000))
        throw Exception(QString("No se pudo actualizar %1.").arg(settingsPath()));

    // Read only once the lock is held, so that a name just saved by another host is seen. The
    // match is by exact text: an entry with a relative path does not equal the absolute one from
    // text().
    IniFile file(settingsPath());
    for (const QString& name : file.sections()) {
        if (file.value(name, "database") == database.text())
            return name;
    }
    // Takes the lowest free number: with "servidor1" and "servidor3" in the file, the new name is
    // "servidor2".
    QString name;
    for (int number = 1; name.isEmpty() || file.hasSection(name); ++number)
        name = QString("servidor%1").arg(number);
    file.setValue(name, "database", database.text());
    file.save();
    return name;
}

} // namespace velmar
