#include "platform/os/Files.h"

#include "platform/data/Exception.h"

#include <QDir>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

[[noreturn]] void throwNotWritten(const QString& path, const QString& reason)
{
    throw Exception(QString("No se pudo escribir el archivo %1: %2").arg(path, reason));
}

QByteArray readWith(const QString& path, const std::function<QByteArray(QFile&)>& read)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? read(file) : QByteArray();
    if (file.error() != QFile::NoError)
        throw Exception(QString("No se pudo leer el archivo %1: %2").arg(path, file.errorString()));
    return content;
}

} // namespace

QByteArray readFile(const QString& path)
{
    return readWith(path, &QFile::readAll);
}

bool fileBeginsWith(const QString& path, const QByteArray& beginning)
{
    return readWith(path, [&](QFile& file) { return file.read(beginning.size()); }) == beginning;
}

void replaceFile(const QString& path, const std::function<void(const AppendBytes&)>& write)
{
    QSaveFile file(path);
    // A device or a pipe must not be renamed over.
    if (const QFileInfo earlier(path); earlier.exists() && !earlier.isFile())
        throw Exception(QString("No se pudo escribir %1: no es un archivo.").arg(path));
    if (!file.open(QIODevice::WriteOnly))
        throwNotWritten(path, file.errorString());
    // On a full disk QSaveFile would commit half a file: it takes a short write for a good one, and
    // overlooks a failure of its last flush.
    write([&](QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            const qint64 written = file.write(bytes.data(), bytes.size());
            if (written <= 0)
                throwNotWritten(path, file.errorString());
            bytes = bytes.sliced(written);
        }
    });
    if (!file.flush())
        throwNotWritten(path, file.errorString());
    // It overlooks a failed sync too, which is how a network share reports a full quota. EINVAL
    // only says that the file system has no such thing.
    if (fsync(file.handle()) != 0 && errno != EINVAL)
        throwNotWritten(path, qt_error_string(errno));
    if (!file.commit())
        throwNotWritten(path, file.errorString());
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](const AppendBytes& append) { append(content); });
}

QString withExtension(const QString& path, const QString& extension)
{
    const QString ending = '.' + extension;
    const bool complete = extension.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive);
    return complete || path.isEmpty() || QFileInfo(path).isDir() ? path : path + ending;
}

void createFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw Exception(QString("No se pudo crear la carpeta %1.").arg(folder));
}

bool isWriteProtected(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;

    // Linux has two kinds of lock that do not see each other.
    struct flock range = {};
    range.l_type = F_WRLCK;
    const bool rangeLocked =
        fcntl(file.handle(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    return rangeLocked || (flock(file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK);
}

} // namespace platform
