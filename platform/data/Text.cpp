/*
 * Trims texts, splits and joins comma texts, and converts between QString and Windows-1252 bytes.
 * Splitting works on a view that takeEntry and skipBlanks shorten from the front until nothing is
 * left. Joining quotes by the same endsEntry test that ends an unquoted entry when splitting, so
 * the two must change together.
 */
#include "platform/data/Text.h"

#include <algorithm>

namespace platform {
namespace {

bool isBlank(QChar character)
{
    return character.unicode() <= ' ';
}

bool endsEntry(QChar character)
{
    return isBlank(character) || character == ',';
}

/// Takes the entry at the front of `rest` off it.
QString takeEntry(QStringView& rest)
{
    QString entry;
    qsizetype at = 0;
    if (rest.startsWith('"')) {
        for (at = 1; at < rest.size(); ++at) {
            // A quote moves on to the next character: if that is a quote too, it is added as one,
            // otherwise the entry ends behind the closing quote. The text "a""b",c gives a"b and
            // leaves ,c behind. Without a closing quote the entry takes all the rest.
            if (rest[at] == '"' && !rest.mid(++at).startsWith('"'))
                break;
            entry += rest[at];
        }
    } else {
        for (; at < rest.size() && !endsEntry(rest[at]); ++at)
            entry += rest[at];
    }
    rest = rest.mid(at);
    return entry;
}

void skipBlanks(QStringView& rest)
{
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
}

/// Windows-1252 is Latin-1 but for these characters, which take the codes from 0x80 on.
constexpr QStringView windowsExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
constexpr char32_t firstExtra = 0x80;

bool isExtraCode(char32_t code)
{
    return code >= firstExtra && code < firstExtra + windowsExtras.size();
}

} // namespace

QString trim(const QString& text)
{
    QStringView rest(text);
    skipBlanks(rest);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    return rest.size() == text.size() ? text : rest.toString();
}

QStringList splitCommaText(const QString& text)
{
    QStringList entries;
    QStringView rest(text);
    skipBlanks(rest);
    while (!rest.isEmpty()) {
        entries += takeEntry(rest);
        skipBlanks(rest);
        if (rest.startsWith(',')) {
            rest = rest.mid(1);
            skipBlanks(rest);
            // A comma at the very end still announces an entry: "a," gives "a" and an empty one.
            if (rest.isEmpty())
                entries += QString();
        }
    }
    return entries;
}

QString joinCommaText(const QStringList& entries)
{
    QStringList written;
    for (QString entry : entries) {
        // An empty entry needs its quotes, or a list holding just one would read back as no
        // entries.
        const bool quoted = entry.isEmpty() || entry.contains('"') ||
                            std::any_of(entry.cbegin(), entry.cend(), endsEntry);
        written += quoted ? '"' + entry.replace('"', "\"\"") + '"' : entry;
    }
    return written.join(',');
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    // Composing first lets an "e" with a separate accent fit into one byte. Going by whole code
    // points turns a character beyond 0xffff into one question mark instead of two.
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (code <= 0xff && !isExtraCode(code)) {
            bytes += char(code);
        } else {
            // The place in the list gives the byte: "€" stands at 0 and becomes 0x80, "Ÿ" at 31
            // and becomes 0x9f.
            const qsizetype extra = code <= 0xffff ? windowsExtras.indexOf(QChar(code)) : -1;
            bytes += extra < 0 ? '?' : char(firstExtra + extra);
        }
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isExtraCode(character.unicode()))
            character = windowsExtras[character.unicode() - firstExtra];
    }
    return text;
}

} // namespace platform
