#include "platform/os/Files.h"

#include "platform/data/Exception.h"

#include <QDir>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>

namespace platform {
namespace {

[[noreturn]] void throwNotWritten(const QFileDevice& file)
{
    throw Exception(
        QString("No se pudo escribir el archivo %1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Exception(QString("No se pudo leer el archivo %1: %2").arg(path, file.errorString()));
    return content;
}

void replaceFile(const QString& path, const std::function<void(const AppendBytes&)>& write)
{
    QSaveFile file(path);
    // A device or a pipe must not be renamed over.
    if (const QFileInfo earlier(path); earlier.exists() && !earlier.isFile())
        throw Exception(QString("No se pudo escribir %1: no es un archivo.").arg(path));
    if (!file.open(QIODevice::WriteOnly))
        throwNotWritten(file);
    // On a full disk QSaveFile would commit half a file: it takes a short write for a good one, and
    // overlooks a failure of its last flush.
    write([&](QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            const qint64 written = file.write(bytes.data(), bytes.size());
            if (written <= 0)
                throwNotWritten(file);
            bytes = bytes.sliced(written);
        }
    });
    if (!file.flush() || !file.commit())
        throwNotWritten(file);
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](const AppendBytes& append) { append(content); });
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
