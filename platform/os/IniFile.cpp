/*
 * Keeps the file as raw byte lines and decodes a line only to look at it, so untouched lines are
 * written back as they were read. The constructor splits the file, and find() is the single search
 * behind both value() and setValue(). Changes stay in memory until save() joins the lines again.
 */
#include "platform/os/IniFile.h"

#include "platform/data/Text.h"
#include "platform/os/Files.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

namespace platform {
namespace {

// The choice of encoding is made line by line, so one file may mix both. The stateless decoder
// also reports a sequence cut off at the line's end as an error. A lone byte 0xE9, for instance,
// is no valid UTF-8 and is read as "é".
QString decoded(const QByteArray& line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line);
    return (utf8.hasError() ? fromWindows1252(line) : text).trimmed();
}

std::optional<QString> sectionOf(const QString& line)
{
    if (!line.startsWith('[') || !line.contains(']'))
        return std::nullopt;
    // In "[Main] ; note" the bracket closes at index 5, so 4 characters are taken from index 1,
    // which gives "Main".
    return line.mid(1, line.indexOf(']') - 1).trimmed();
}

std::optional<QString> keyOf(const QString& line)
{
    if (line.startsWith(';') || line.startsWith('#') || !line.contains('='))
        return std::nullopt;
    return line.section('=', 0, 0).trimmed();
}

bool sameName(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    QByteArray content = QFile::exists(m_path) ? readFile(m_path) : QByteArray();
    if (content.contains("\r\n"))
        m_lineEnd = "\r\n";
    QBuffer lines(&content);
    lines.open(QIODevice::ReadOnly);
    // readLine() keeps the line feed, which is why joining the lines without a separator restores
    // the file.
    while (!lines.atEnd())
        m_lines += lines.readLine();
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QByteArray& line : m_lines) {
        if (const auto name = sectionOf(decoded(line)))
            names += *name;
    }
    return names;
}

bool IniFile::hasSection(const QString& section) const
{
    return sections().contains(section, Qt::CaseInsensitive);
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const auto line = find(section, key).keyLine;
    // Only the first "=" separates, so "a=b=c" has the key "a" and the value "b=c".
    return line ? decoded(m_lines[*line]).section('=', 1).trimmed() : QString();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const Place place = find(section, key);
    if (place.keyLine) {
        // The whole line is replaced, so the key takes the caller's spelling and spaces around the
        // "=" are lost.
        m_lines[*place.keyLine] = (key + '=' + value).toUtf8() + m_lineEnd;
    } else if (place.lastLine) {
        insertLine(*place.lastLine + 1, key + '=' + value);
    } else {
        // The heading must go in first, because both lines are appended at whatever is then the
        // end.
        insertLine(m_lines.size(), '[' + section + ']');
        insertLine(m_lines.size(), key + '=' + value);
    }
}

void IniFile::save() const
{
    createFolderOf(m_path);
    replaceFile(m_path, m_lines.join());
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const
{
    Place place;
    bool inside = false;
    // The search stops at the first matching key. Without a match, lastLine tells where a new key
    // belongs: with "[A]", "x=1", an empty line and "[B]", looking for "y" in A yields 1, so
    // setValue() inserts at 2, before the empty line. A section that occurs twice is searched in
    // both places.
    for (qsizetype at = 0; at < m_lines.size() && !place.keyLine; ++at) {
        const QString line = decoded(m_lines[at]);
        if (const auto heading = sectionOf(line)) {
            inside = sameName(*heading, section);
            if (inside)
                place.lastLine = at;
        } else if (const auto name = keyOf(line); name && inside) {
            place.lastLine = at;
            if (sameName(*name, key))
                place.keyLine = at;
        }
    }
    return place;
}

void IniFile::insertLine(qsizetype at, const QString& text)
{
    // A last line without a line end would otherwise run together with the new one.
    if (at > 0 && !m_lines[at - 1].endsWith('\n'))
        m_lines[at - 1] += m_lineEnd;
    m_lines.insert(at, text.toUtf8() + m_lineEnd);
}

} // namespace platform
