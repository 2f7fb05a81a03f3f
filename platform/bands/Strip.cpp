/*
 * Turns a band and its texts into a strip. Each text is cleaned, then shrunk to a single line or
 * wrapped, and its lines are added to the strip's page with their baselines. Cells are set in the
 * band's order: one that ends lower than drawn pushes down later cells that may move, start below
 * its top and share some of its width.
 */
#include "platform/bands/Strip.h"

#include "platform/bands/Typeface.h"

#include <algorithm>

namespace bands {
namespace {

/// Between a text and the left and right edge of its cell.
constexpr double padding = 2 * millimetresPerPixel;

/// The text with composed accents, without the invisible format characters that come with pasted
/// text, and with blanks for control characters but `kept`.
QString printable(const QString& text, QChar kept)
{
    constexpr char16_t softHyphen = 0xad;
    const auto isPlain = [](QChar character) {
        return (character >= ' ' && character <= '~') ||
               (character >= QChar::Nbsp && character <= u'ÿ' && character != softHyphen);
    };
    // The quick way out for characters that are composed already. A line break is not among them,
    // so texts of several lines take the long way.
    if (std::all_of(text.cbegin(), text.cend(), isPlain))
        return text;

    // In UTF-32 a format character beyond 16 bits is one code, not two surrogates. They go before
    // the normalization, since one between a letter and its accent would keep the two from
    // composing.
    std::u32string codes = text.toStdU32String();
    std::erase_if(codes,
                  [](char32_t code) { return QChar::category(code) == QChar::Other_Format; });
    QString visible = QString::fromStdU32String(codes).normalized(QString::NormalizationForm_C);
    // A pair of carriage return and line feed becomes one break first, or it would count as two.
    // When `kept` is a blank, breaks turn into blanks as well.
    for (QChar& character : visible.replace("\r\n", "\n")) {
        if (character == '\r' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = '\n';
        if (character.category() == QChar::Other_Control && character != kept)
            character = ' ';
    }
    return visible;
}

void addLine(Page& page, const Cell& cell, Font font, double baseline, QStringView line)
{
    if (line.isEmpty())
        return;
    double x = cell.left + padding;
    if (cell.align == Align::Right)
        x = cell.right - padding - Typeface::width(font, line);
    else if (cell.align == Align::Centre)
        x = (cell.left + cell.right - Typeface::width(font, line)) / 2;
    page.addText(x, baseline, font, line);
}

/// Sets one cell at `top` and returns the height it takes.
double setCell(Page& page, const Cell& cell, double top, const QString& value)
{
    const double room = cell.right - cell.left - 2 * padding;
    const double lineHeight = Typeface::lineHeight(cell.font);
    // Centres one line in the cell: 8 point type is about 3.25 mm high, which leaves a gap of 0.88
    // mm in a cell of 5 mm.
    const double gap = cell.hangs ? millimetresPerPixel : (cell.height - lineHeight) / 2;
    const double baseline = top + gap + Typeface::ascent(cell.font);

    if (cell.overflow == Overflow::Shrink) {
        const QString line = printable(value, ' ');
        Font font = cell.font;
        // Width grows in proportion to the type size, so one division is enough: 50 mm of text in
        // 40 mm of room goes from 8 to 6.4 points.
        if (const double width = Typeface::width(font, line); width > room)
            font.points *= float(room / width);
        addLine(page, cell, font, baseline, line);
        return cell.height;
    }

    const QString text = printable(value, '\n');
    double used = 0;
    for (const QStringView line : wrapText(cell.font, text, room)) {
        addLine(page, cell, cell.font, baseline + used, line);
        used += lineHeight;
    }
    // In a centred cell, one line gives back exactly cell.height, and each further line adds
    // lineHeight.
    return std::max(cell.height, used + 2 * gap);
}

} // namespace

Strip typeset(const Band& band, const std::vector<QString>& texts)
{
    Strip strip{.height = band.height, .keepsWithNext = band.keepsWithNext, .splits = band.splits};
    strip.content.boxes = band.boxes;
    strip.content.texts.reserve(band.cells.size());

    struct Displaced {
        const Cell* cell;
        double bottom;
    };
    std::vector<Displaced> displaced; // The cells that end lower than they were drawn.
    for (size_t index = 0; index < band.cells.size(); ++index) {
        const Cell& cell = band.cells[index];
        double top = cell.top;
        for (const auto& [above, bottom] : displaced) {
            if (cell.movesDown && above->top < cell.top && above->left < cell.right &&
                cell.left < above->right)
                top = std::max(top, bottom);
        }
        const double bottom = top + setCell(strip.content, cell, top, texts[index]);
        // The tolerance keeps rounding in setCell from passing for growth. A cell that was only
        // pushed down is listed too, so it pushes the cells below it in turn.
        if (bottom > cell.top + cell.height + 1e-6) {
            displaced.push_back({&cell, bottom});
            strip.height = std::max(strip.height, bottom);
        }
    }
    return strip;
}

} // namespace bands
