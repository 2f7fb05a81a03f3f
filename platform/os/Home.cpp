/*
 * Places relative paths under one home folder, taken from an environment variable or else from the
 * user's data location, and maps Windows paths with a drive into it.
 */
#include "platform/os/Home.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString homePath(const QString& relativePath)
{
    QString home = qEnvironmentVariable("VELMAR_HOME");
    if (home.isEmpty())
        home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmar";
    return QDir(home).absoluteFilePath(relativePath);
}

QString localPath(const QString& windowsPath)
{
    const QString path = QString(windowsPath).replace('\\', '/');
    // "C:\Data\a.txt" becomes "c/Data/a.txt" under the home folder; a path without a drive only
    // gets its slashes turned.
    return path.mid(1, 2) == ":/" ? homePath(path.front().toLower() + path.mid(2)) : path;
}

} // namespace platform
