#pragma once

#include <QString>

namespace platform {

/// A path inside the folder that holds what Windows would keep for the user: VELMAR_HOME, or
/// "velmar" in the user's data folder. Nothing is created.
QString homePath(const QString& relativePath);

/// Where a Windows path lies here: "c:\Velmar\Version\x.ini" is "c/Velmar/Version/x.ini" in the
/// home folder. A path without a drive letter only has its backslashes turned.
QString localPath(const QString& windowsPath);

} // namespace platform
