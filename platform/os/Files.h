#pragma once

#include <QString>

#include <functional>

namespace platform {

/// The whole file. Throws when it cannot be read.
QByteArray readFile(const QString& path);
/// Reads no more of the file than it takes to tell. Throws when it cannot be read.
bool fileBeginsWith(const QString& path, const QByteArray& beginning);

/// Adds bytes to the file being written. Throws when it cannot.
using AppendBytes = std::function<void(QByteArrayView)>;

/// Writes a file completely or not at all: when `write` throws or the disk fails, an earlier file
/// of that name stays as it was and nothing else is left behind. Throws on any failure.
void replaceFile(const QString& path, const std::function<void(const AppendBytes&)>& write);
void replaceFile(const QString& path, const QByteArray& content);

/// The path with a dot and the extension added, unless it ends in them, is empty or names a folder.
QString withExtension(const QString& path, const QString& extension);

/// Creates the folder that is to hold this file, with the folders above it.
void createFolderOf(const QString& path);

/// Whether the file exists and cannot be opened for writing, for lack of permission or because
/// another process has locked it. The file is not changed.
bool isWriteProtected(const QString& path);

} // namespace platform
