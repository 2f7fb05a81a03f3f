#pragma once

#include "platform/bands/PreparedReport.h"

#include <QRawFont>

#include <array>
#include <unordered_map>

namespace bands {

/// Liberation Sans, regular or bold, which has the measures of Arial.
///
/// Layout, preview, printer and PDF all take their widths from here, unhinted and without
/// kerning, which is why they agree to the letter.
class Typeface {
public:
    struct Glyph {
        quint32 index = 0;
        /// As a part of the font's size.
        double advance = 0;
    };

    /// Throws when the font is not installed.
    static Typeface& of(Font font);

    /// The height of a line, and of its part above the baseline.
    static double lineHeight(Font font) { return 1.15 * font.points * millimetresPerPoint; }
    static double ascent(Font font) { return 0.92 * font.points * millimetresPerPoint; }
    static double width(Font font, QStringView text);

    /// Calls `place(glyph index, x)` for each glyph of a text that starts at x; returns its end.
    template <class Place>
    static double layOut(Font font, QStringView text, double x, Place&& place)
    {
        Typeface& face = of(font);
        const double size = font.points * millimetresPerPoint;
        for (const QChar character : text) {
            if (character.isLowSurrogate())
                continue; // The font has nothing beyond 16 bits: the pair is one empty box.
            const Glyph& glyph = face.glyph(character);
            place(glyph.index, x);
            x += glyph.advance * size;
        }
        return x;
    }

    const QString& file() const { return m_file; }
    /// The face for a QPainter, `rawFontSize` pixels high.
    const QRawFont& rawFont() const { return m_font; }
    static constexpr double rawFontSize = 64;

private:
    explicit Typeface(bool bold);

    const Glyph& glyph(QChar character)
    {
        return character.unicode() < m_latin.size() ? m_latin[character.unicode()]
                                                    : rareGlyph(character);
    }
    const Glyph& rareGlyph(QChar character);
    Glyph lookUp(QChar character) const;

    QString m_file;
    QRawFont m_font;
    std::array<Glyph, 256> m_latin;
    std::unordered_map<char16_t, Glyph> m_rare;
};

/// Breaks a text into lines no wider than `width`: at its own line breaks, between words, and
/// inside a word that is too long by itself.
std::vector<QStringView> wrapText(Font font, QStringView text, double width);

} // namespace bands
