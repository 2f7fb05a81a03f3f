/*
 * Loads the regular and bold faces, measures characters and wraps text by those measures.
 * Typeface::of creates a face on its first use and keeps it for later calls. Advances are stored
 * relative to the type size, so one table serves all sizes; the first 256 characters are looked up
 * on loading, others when first met. The tables are filled without a lock, so calls belong on one
 * thread.
 */
#include "platform/bands/Typeface.h"

#include "platform/data/Exception.h"

#include <QCoreApplication>
#include <QFile>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bands {
namespace {

constexpr auto family = "Liberation Sans";

/// The file of exactly this font. A substitute would have other measures, so none is taken.
QString installedFile(bool bold)
{
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const QByteArray fullName = QByteArray(family) + (bold ? ":bold" : ":regular");
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(fullName.constData())),
                         FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    const auto property = [&](const char* name) {
        FcChar8* text = nullptr;
        if (found)
            FcPatternGetString(found.get(), name, 0, &text);
        return QFile::decodeName(reinterpret_cast<const char*>(text));
    };
    // Fontconfig answers with the nearest font when the wanted one is missing, so the family has
    // to be compared. Without any match the text stays null and the comparison fails too.
    if (property(FC_FAMILY) != family)
        throw platform::Exception("No está instalada la fuente Liberation Sans del reporte.");
    return property(FC_FILE);
}

/// How many characters of a paragraph go on its first line.
qsizetype firstLineLength(Font font, QStringView paragraph, double width)
{
    // Zero means that no blank to break at was found, and the word itself is cut. A blank never
    // causes a break, so blanks may hang over the edge. If "uno dos" has room for "uno d", the
    // result is 3. At least one character is taken, without which wrapText would not advance, and
    // a surrogate pair is not split.
    qsizetype lastBlank = 0;
    double used = 0;
    for (qsizetype at = 0; at < paragraph.size(); ++at) {
        used += Typeface::width(font, paragraph.sliced(at, 1));
        if (paragraph[at] == ' ')
            lastBlank = at;
        else if (used > width && at > 0 && !paragraph[at].isLowSurrogate())
            return lastBlank > 0 ? lastBlank : at;
    }
    return paragraph.size();
}

} // namespace

Typeface::Typeface(bool bold)
    : m_file(installedFile(bold)), m_font(m_file, rawFontSize, QFont::PreferNoHinting)
{
    if (!m_font.isValid())
        throw platform::Exception(QString("No se pudo leer la fuente %1.").arg(m_file));
    for (size_t code = 0; code < m_latin.size(); ++code)
        m_latin[code] = lookUp(QChar(char16_t(code)));
}

Typeface& Typeface::of(Font font)
{
    static std::array<std::unique_ptr<Typeface>, 2> faces;
    std::unique_ptr<Typeface>& face = faces[font.bold ? 1 : 0];
    if (!face) {
        // Plain new, as make_unique cannot reach the private constructor. If that throws, face
        // stays null and the next call tries again.
        face.reset(new Typeface(font.bold));
        // A QRawFont must not outlive Qt's font database.
        qAddPostRoutine([] { faces = {}; });
    }
    return *face;
}

double Typeface::width(Font font, QStringView text)
{
    return layOut(font, text, 0, [](quint32, double) {});
}

const Typeface::Glyph& Typeface::rareGlyph(QChar character)
{
    // One search both finds and inserts. References into an unordered_map survive later
    // insertions, so the result may be returned by reference.
    const auto [entry, isNew] = m_rare.try_emplace(character.unicode());
    if (isNew)
        entry->second = lookUp(character);
    return entry->second;
}

Typeface::Glyph Typeface::lookUp(QChar character) const
{
    // Glyph 0, the font's sign for a missing character, stands in when the list is empty.
    const quint32 index = m_font.glyphIndexesForString(character).value(0);
    const QPointF advance =
        m_font.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0);
    return {index, advance.x() / rawFontSize};
}

std::vector<QStringView> wrapText(Font font, QStringView text, double width)
{
    std::vector<QStringView> lines;
    for (QStringView paragraph : text.tokenize(u'\n')) {
        // The body runs at least once, so an empty paragraph still gives an empty line. The lines
        // are views into `text`, which must outlive them.
        do {
            lines.push_back(paragraph.first(firstLineLength(font, paragraph, width)));
            paragraph = paragraph.sliced(lines.back().size());
            while (paragraph.startsWith(' '))
                paragraph = paragraph.sliced(1);
        } while (!paragraph.isEmpty());
    }
    return lines;
}

} // namespace bands
