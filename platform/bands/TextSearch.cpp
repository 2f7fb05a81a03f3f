/*
 * Finds the next occurrence of a text, going round the report once, and turns a match into a
 * rectangle for display. Lines are searched one at a time, so a text that is wrapped over two
 * lines is not found.
 */
#include "platform/bands/TextSearch.h"

#include "platform/bands/Typeface.h"

namespace bands {

std::optional<TextMatch> findText(const PreparedReport& report, const QString& wanted,
                                  const TextMatch& after)
{
    if (wanted.isEmpty())
        return std::nullopt;

    // The starting page comes twice: first its rest, and last all of it.
    for (int step = 0; step <= report.pageCount(); ++step) {
        // With 3 pages and a start on page 2, the order is 2, 0, 1, 2. The report needs at least
        // one page for the modulo.
        const int number = (after.page + step) % report.pageCount();
        const Page& page = report.pages[number];
        for (int line = step == 0 ? after.line : 0; line < std::ssize(page.texts); ++line) {
            // Goes on behind the previous match; a default TextMatch starts at the very beginning.
            const int from = step == 0 && line == after.line ? after.start + after.length : 0;
            const qsizetype start =
                page.textOf(page.texts[line]).indexOf(wanted, from, Qt::CaseInsensitive);
            if (start >= 0)
                return TextMatch{number, line, int(start), int(wanted.size())};
        }
    }
    return std::nullopt;
}

QRectF areaOf(const PreparedReport& report, const TextMatch& match)
{
    const Page& page = report.pages.at(match.page);
    const TextLine& line = page.texts.at(match.line);
    const QStringView text = page.textOf(line);
    return {line.x + Typeface::width(line.font, text.left(match.start)),
            line.y - Typeface::ascent(line.font),
            Typeface::width(line.font, text.mid(match.start, match.length)),
            Typeface::lineHeight(line.font)};
}

} // namespace bands
