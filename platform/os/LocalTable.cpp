/*
 * Creates and deletes Paradox table files in the home folder. createTable() checks the state and
 * the names, has pxlib build the empty table in memory, and only then replaces the file. The
 * database and table names both pass isPlainName() before they become part of a path.
 */
#include "platform/os/LocalTable.h"

#include "platform/data/Exception.h"
#include "platform/data/Text.h"
#include "platform/os/Files.h"
#include "platform/os/Home.h"

#include <QFile>

extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <memory>

namespace platform {
namespace {

// Refusing a leading dot rules out "..", and refusing both slashes and the colon keeps a name to a
// single path component.
bool isPlainName(const QString& name)
{
    const auto isForbidden = [](QChar character) {
        return character.unicode() < ' ' || QStringView(u"/\\:").contains(character);
    };
    return !name.isEmpty() && !name.startsWith('.') &&
           std::none_of(name.begin(), name.end(), isForbidden);
}

// The name stays null here, and paradoxFields() fills it in. Text takes its length from the field,
// while the numeric types have fixed sizes.
pxfield_t paradoxType(const Field& field)
{
    switch (field.type) {
    case ValueType::SmallInt:
        return {nullptr, pxfShort, 2, 0};
    case ValueType::Integer:
        return {nullptr, pxfLong, 4, 0};
    case ValueType::Float:
        return {nullptr, pxfNumber, 8, 0};
    case ValueType::Text:
        return {nullptr, pxfAlpha, field.width, 0};
    default:
        throw EDatabaseError(
            QString("El campo '%1' no cabe en una tabla local.").arg(field.name.text()));
    }
}

/// The descriptions in memory from malloc, because the pxlib document frees them.
pxfield_t* paradoxFields(const std::vector<Field>& fields)
{
    // An unsupported type throws in this step, before there is any malloc memory that would be
    // left behind.
    std::vector<pxfield_t> types;
    std::transform(fields.begin(), fields.end(), std::back_inserter(types), paradoxType);

    auto* described = static_cast<pxfield_t*>(std::calloc(fields.size(), sizeof(pxfield_t)));
    Q_CHECK_PTR(described);
    for (size_t index = 0; index < fields.size(); ++index) {
        described[index] = types[index];
        // The name needs a copy of its own from malloc, since it is freed along with the
        // description.
        described[index].px_fname = strdup(toWindows1252(fields[index].name.text()));
    }
    return described;
}

/// The bytes of an empty table. pxlib overlooks some failed writes, so it writes to memory.
QByteArray emptyParadoxTable(const QString& name, const std::vector<Field>& fields)
{
    QByteArray bytes(64 * 1024, '\0');
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(fmemopen(bytes.data(), bytes.size(), "w+"),
                                                       fclose);
    // Declared after the stream, the document is destroyed first, while its stream is still open.
    const std::unique_ptr<pxdoc_t, void (*)(pxdoc_t*)> document(PX_new(), PX_delete);
    if (!stream || !document ||
        PX_create_fp(document.get(), paradoxFields(fields), int(fields.size()), stream.get(),
                     pxfFileTypNonIndexDB) < 0 ||
        PX_set_tablename(document.get(), toWindows1252(name).left(78)) < 0) {
        throw EDatabaseError(QString("No se pudo crear la tabla local %1.").arg(name));
    }
    // A table without rows is only its header, so the rest of the 64 KiB buffer is cut off. The
    // size is read before the document is closed.
    bytes.truncate(document->px_head->px_headersize);
    PX_close(document.get());
    // Output may still sit in the stream's own buffer, and without the flush it would be missing
    // from the returned bytes.
    fflush(stream.get());
    return bytes;
}

} // namespace

QString LocalTable::filePath() const
{
    if (!isPlainName(databaseName) || !isPlainName(tableName))
        throw EDatabaseError(QString("'%1' no es un nombre de tabla local válido.").arg(tableName));
    return homePath(databaseName + '/' + tableName + ".DB");
}

void LocalTable::createTable()
{
    requireClosed();
    if (format != Format::Paradox || fields().empty())
        throw EDatabaseError(QString("La tabla local %1 no está definida.").arg(tableName));

    // This stays outside the try block because filePath() already throws the right type.
    const QString path = filePath();
    try {
        createFolderOf(path);
        // The table is built before replaceFile() is entered, so a failure in pxlib leaves an
        // existing file as it was.
        replaceFile(path, emptyParadoxTable(tableName, fields()));
    } catch (const Exception& failure) {
        throw EDatabaseError(failure.what());
    }
}

void LocalTable::deleteTable()
{
    requireClosed();
    // Removing a file that does not exist fails too, so deleting a missing table throws.
    if (!QFile::remove(filePath()))
        throw EDatabaseError(QString("No se pudo borrar la tabla local %1.").arg(tableName));
}

} // namespace platform
