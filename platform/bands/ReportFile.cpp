/*
 * Saves a prepared report to a file with a checksum and reads it back. The members functions serve
 * both directions: a Writer streams each value out, a Reader streams into it, and a vector goes as
 * a count followed by its items. Loading checks the signature, the checksum, the stream's status
 * and finally the report's indexes and sizes before it returns anything.
 */
#include "platform/bands/ReportFile.h"

#include "platform/data/Exception.h"
#include "platform/os/Files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <cmath>

// A file is the signature, the SHA-256 of the rest, and the report as a QDataStream.

namespace bands {
namespace {

const QByteArray signature = "Velmar prepared report 1\n";
constexpr qsizetype checksumSize = 32;

// Each type's members are listed once, for a Writer and a Reader alike.

void members(auto& file, Box& box)
{
    // The colour is streamed even when there is no fill, as 0, so the layout of a box does not
    // depend on the flag. A Reader overwrites both locals, which is why box.fill is set after the
    // call.
    bool filled = box.fill.has_value();
    QRgb color = box.fill.value_or(0);
    file(box.x, box.y, box.width, box.height, box.framed, filled, color);
    box.fill = filled ? std::optional(color) : std::nullopt;
}

void members(auto& file, TextLine& line)
{
    file(line.x, line.y, line.font.points, line.font.bold, line.start, line.length);
}

void members(auto& file, Picture& picture)
{
    file(picture.area, picture.image);
}

void members(auto& file, Page& page)
{
    file(page.boxes, page.pictures, page.texts, page.characters);
}

void members(auto& file, OutlineEntry& entry)
{
    file(entry.title, entry.page, entry.y);
}

void members(auto& file, QImage& image)
{
    file(image);
}

struct Writer {
    QDataStream& stream;

    void operator()(const auto&... values) { (write(values), ...); }
    void write(const auto& value) { stream << value; }

    template <class Item>
    void write(const std::vector<Item>& items)
    {
        stream << quint32(items.size());
        // A copy, because members takes a reference that it may change, and the report is const.
        for (Item item : items)
            members(*this, item);
    }
};

struct Reader {
    QDataStream& stream;

    void operator()(auto&... values) { (read(values), ...); }
    void read(auto& value) { stream >> value; }

    template <class Item>
    void read(std::vector<Item>& items)
    {
        quint32 count = 0;
        stream >> count;
        // Items are added one by one instead of by a resize to count. If the count is larger than
        // the data, reading past the end changes the status and the loop stops.
        for (; count > 0 && stream.status() == QDataStream::Ok; --count)
            members(*this, items.emplace_back());
    }
};

QByteArray checksumOf(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256);
}

/// Whether everything that the report points at exists, so that drawing it is safe.
bool isSound(const PreparedReport& report)
{
    // A NaN fails the first comparison, so it is refused like zero and negative lengths.
    const auto isSize = [](double length) { return length > 0 && length <= 2000; };
    const auto isSoundPage = [&](const Page& page) {
        const auto isSoundText = [&](const TextLine& line) {
            return line.start >= 0 && line.length >= 0 && isSize(line.font.points) &&
                   line.length <= page.characters.size() - line.start &&
                   std::isfinite(line.x + line.y);
        };
        const auto isSoundPicture = [&](const Picture& picture) {
            // A negative number becomes a huge size_t, so one comparison covers both ends of the
            // range.
            return size_t(picture.image) < report.images.size() &&
                   !report.images[picture.image].isNull();
        };
        return std::ranges::all_of(page.texts, isSoundText) &&
               std::ranges::all_of(page.pictures, isSoundPicture);
    };
    const auto isSoundEntry = [&](const OutlineEntry& entry) {
        return size_t(entry.page) < report.pages.size() && std::isfinite(entry.y);
    };
    return isSize(report.paper.width()) && isSize(report.paper.height()) && !report.pages.empty() &&
           std::ranges::all_of(report.pages, isSoundPage) &&
           std::ranges::all_of(report.outline, isSoundEntry);
}

} // namespace

void saveReport(const PreparedReport& report, const QString& path)
{
    // Built in memory first, because the checksum stands before the body in the file.
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    // Pins the encoding whatever Qt the program is built with; loadReport must set the same
    // version.
    stream.setVersion(QDataStream::Qt_6_0);
    Writer{stream}(report.paper, report.pages, report.images, report.outline);
    platform::replaceFile(path, [&](const platform::AppendBytes& append) {
        append(signature + checksumOf(body));
        append(body);
    });
}

PreparedReport loadReport(const QString& path)
{
    if (!platform::fileBeginsWith(path, signature))
        throw platform::Exception(QString("El archivo %1 no es un reporte preparado.").arg(path));
    QByteArray body = platform::readFile(path);
    const QByteArray checksum = body.mid(signature.size(), checksumSize);
    body.remove(0, signature.size() + checksumSize);

    PreparedReport report;
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_6_0);
    // With a wrong checksum nothing is parsed. The report then has no pages, isSound refuses it,
    // and the same exception covers both cases.
    if (checksum == checksumOf(body))
        Reader{stream}(report.paper, report.pages, report.images, report.outline);
    if (stream.status() != QDataStream::Ok || !isSound(report))
        throw platform::Exception(QString("El archivo %1 está dañado o incompleto.").arg(path));
    for (QImage& image : report.images)
        image.convertTo(QImage::Format_RGB32);
    return report;
}

} // namespace bands
