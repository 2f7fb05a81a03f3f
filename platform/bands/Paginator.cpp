#include "platform/bands/Paginator.h"

#include "platform/bands/Typeface.h"
#include "platform/data/Exception.h"

namespace bands {
namespace {

/// Heights are sums of fractions; what misses by less than this fits.
constexpr double tolerance = 0.001;
/// A page must have this much room below its header, or the report would never end.
constexpr double smallestBody = 20;

double topOf(const TextLine& line)
{
    return line.y - Typeface::ascent(line.font);
}

double bottomOf(const TextLine& line)
{
    return topOf(line) + Typeface::lineHeight(line.font);
}

/// The least of a strip that must go on the page where it begins.
double unbrokenHeight(const Strip& strip)
{
    return strip.splits && !strip.content.texts.empty() ? bottomOf(strip.content.texts.front())
                                                        : strip.height;
}

} // namespace

Paginator::Paginator(const PageSetup& setup, PageHeader header)
    : m_area(setup.printableArea()), m_header(std::move(header))
{
    m_report.paper = setup.paper;
}

void Paginator::add(Strip strip)
{
    const bool waits = m_keeping || strip.keepsWithNext;
    m_held.push_back(std::move(strip));
    if (!waits)
        placeHeld();
}

void Paginator::breakPage()
{
    placeHeld();
    closePage();
}

void Paginator::endKeeping()
{
    m_keeping = false;
    placeHeld();
}

PreparedReport Paginator::finish()
{
    placeHeld();
    if (!m_pageOpen && m_report.pages.empty())
        beginPage();
    closePage();
    return std::move(m_report);
}

void Paginator::placeHeld()
{
    if (m_held.empty())
        return;
    makeRoomFor(m_held.begin(), m_held.end());
    // Where the whole is too tall for any page, each chain of keepsWithNext still holds.
    for (auto first = m_held.begin(); first != m_held.end();) {
        auto last = first + 1;
        while (last != m_held.end() && (last - 1)->keepsWithNext)
            ++last;
        makeRoomFor(first, last);
        for (; first != last; ++first)
            place(*first);
    }
    m_held.clear();
}

void Paginator::makeRoomFor(Strips first, Strips last)
{
    if (!m_pageOpen)
        beginPage();
    double needed = unbrokenHeight(*(last - 1)) - tolerance;
    for (; first != last - 1; ++first)
        needed += first->height;
    if (needed > room() && needed <= m_area.bottom() - m_bodyTop)
        beginPage();
}

void Paginator::place(Strip& strip)
{
    if (unbrokenHeight(strip) - tolerance > room() && m_y > m_bodyTop)
        beginPage();
    if (!strip.outlineTitle.isEmpty() && !m_outlined.contains(strip.outlineTitle)) {
        m_outlined += strip.outlineTitle;
        m_report.outline.push_back({strip.outlineTitle, m_report.pageCount(), float(m_y)});
    }

    if (strip.height - tolerance <= room())
        put(strip);
    else if (strip.splits)
        placeLines(strip);
    else
        throw platform::Exception("Una banda del reporte no cabe en la página.");
}

void Paginator::placeLines(Strip& strip)
{
    const std::vector<TextLine> lines = std::exchange(strip.content.texts, {});
    m_page.add(strip.content, {m_area.left(), m_y});

    double origin = m_y; // Where the strip's top would be on this page.
    for (const TextLine& line : lines) {
        if (origin + bottomOf(line) - tolerance > m_area.bottom()) {
            beginPage();
            origin = m_y - topOf(line);
        }
        m_page.addText(m_area.left() + line.x, origin + line.y, line.font,
                       strip.content.textOf(line));
    }
    m_y = std::min(origin + strip.height, m_area.bottom());
}

void Paginator::put(const Strip& strip)
{
    m_page.add(strip.content, {m_area.left(), m_y});
    m_y += strip.height;
}

void Paginator::beginPage()
{
    closePage();
    m_pageOpen = true;
    m_y = m_area.top();
    put(m_header(m_report.pageCount() + 1));
    m_bodyTop = m_y;
    if (room() < smallestBody)
        throw platform::Exception("El encabezado del reporte no deja espacio en la página.");
}

void Paginator::closePage()
{
    if (!std::exchange(m_pageOpen, false))
        return;
    // The copy is no larger than its content, and m_page keeps its buffers for the next page.
    m_report.pages.push_back(m_page);
    m_report.pages.back().characters.squeeze();
    m_page.boxes.clear();
    m_page.pictures.clear();
    m_page.texts.clear();
    m_page.characters.resize(0);
}

} // namespace bands
