#pragma once

#include "platform/bands/Strip.h"

#include <QSet>

namespace bands {

/// Puts strips one below the other on pages, and decides where the pages break.
///
/// Strips that belong together are held back until the last of them has come. A page is begun only
/// for something to put on it, so breaks never leave a blank page.
class Paginator {
public:
    /// Gives the strip at the top of a page. Pages count from 1.
    using PageHeader = std::function<Strip(int pageNumber)>;

    Paginator(const PageSetup& setup, PageHeader header);

    void add(Strip strip);
    /// What is added next begins a page.
    void breakPage();

    /// What is added between these two goes on one page, if any page can hold it.
    void beginKeeping() { m_keeping = true; }
    void endKeeping();

    /// The pages and the outline. There is always at least one page.
    PreparedReport finish();

private:
    using Strips = std::vector<Strip>::iterator;

    void placeHeld();
    void makeRoomFor(Strips first, Strips last);
    void place(Strip& strip);
    void placeLines(Strip& strip);
    void put(const Strip& strip);
    void beginPage();
    void closePage();
    double room() const { return m_area.bottom() - m_y; }

    QRectF m_area;
    PageHeader m_header;
    PreparedReport m_report;
    QSet<QString> m_outlined;

    std::vector<Strip> m_held;
    bool m_keeping = false;

    Page m_page;
    bool m_pageOpen = false;
    /// Below the page header, and below what has been placed.
    double m_bodyTop = 0;
    double m_y = 0;
};

} // namespace bands
