/*
 * Shows a report as a column of pages that can be scrolled, dragged and zoomed, with one search
 * match marked. The scroll bars hold the position in pixels; pageSize, pitch and pageRect combine
 * it with the zoom, and painting and mouse handling both rely on them. Whatever changes the zoom,
 * the report or the view's size must call updateScrollBars. Only a pointer to the report is kept,
 * so it must be set before the view is used and stay alive meanwhile.
 */
#include "platform/bands/preview/PageView.h"

#include "platform/bands/PagePainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace bands {
namespace {

/// Pixels round and between the pages.
constexpr int gap = 12;

} // namespace

PageView::PageView()
{
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    // A bar that came and went would change the viewport's width, from which zoomToPageWidth
    // calculates.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTool(Tool::Hand);
}

void PageView::setReport(const PreparedReport* report)
{
    m_report = report;
    // The match points into the previous report.
    m_mark.reset();
    updateScrollBars();
    goToPage(0);
}

void PageView::setTool(Tool tool)
{
    m_tool = tool;
    viewport()->setCursor(tool == Tool::Hand ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void PageView::setZoom(double zoom)
{
    // Page and offset are read before m_zoom changes, as pageRect depends on it. The offset is how
    // many millimetres of the page are above the view; it is negative when the page starts lower,
    // and then counts as 0.
    const int page = m_currentPage;
    const double y = -pageRect(page).top() / pixelsPerMillimetre();
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    updateScrollBars();
    goToPage(page, std::max(y, 0.0));
}

void PageView::zoomToPageWidth()
{
    // Leaves a gap on both sides and one pixel for rounding: a viewport of 841 pixels and paper of
    // 216 mm give a zoom of about 1.
    setZoom((viewport()->width() - 2 * gap - 1) * millimetresPerPixel / m_report->paper.width());
}

void PageView::zoomToWholePage()
{
    // The size without regard to a horizontal bar that is needed only now, since a page that fits
    // needs none.
    const QSizeF room = maximumViewportSize().shrunkBy({gap, gap, gap + 1, gap + 1});
    setZoom(m_report->paper.scaled(room, Qt::KeepAspectRatio).width() * millimetresPerPixel /
            m_report->paper.width());
    goToPage(m_currentPage);
}

void PageView::goToPage(int page, double y)
{
    page = std::clamp(page, 0, m_report->pageCount() - 1);
    // At y = 0 the gap above the page stays in view; otherwise y counts from the paper's edge, so
    // the gap is added.
    const int below = y > 0 ? gap + qRound(y * pixelsPerMillimetre()) : 0;
    // Runs scrollContentsBy, which works out a page from the position, so m_currentPage has to be
    // set afterwards.
    verticalScrollBar()->setValue(page * pitch() + below);
    // The last pages may never reach the top of the view, and are current all the same.
    m_currentPage = page;
    viewport()->update();
    emit viewChanged();
}

void PageView::setMark(const std::optional<TextMatch>& match)
{
    m_mark = match;
    viewport()->update();
    if (!match)
        return;
    const QPointF middle = areaOf(*m_report, *match).center();
    horizontalScrollBar()->setValue(qRound(middle.x() * pixelsPerMillimetre()) -
                                    viewport()->width() / 2);
    // Puts the match a third of the way down the view. Near the top of a page the result is
    // negative, and goToPage shows the page from its start.
    goToPage(match->page, middle.y() - viewport()->height() / 3.0 / pixelsPerMillimetre());
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x84, 0x8a));
    // Begins with the page at the top edge and stops at the first one below the view, so the cost
    // does not grow with the report.
    for (int page = verticalScrollBar()->value() / pitch();
         page < m_report->pageCount() && pageRect(page).top() < viewport()->height(); ++page) {
        const QRect paper = pageRect(page);
        painter.fillRect(paper.translated(2, 2), QColor(0x50, 0x53, 0x58));
        painter.fillRect(paper, Qt::white);

        painter.save();
        painter.translate(paper.topLeft());
        // From here on the painter works in millimetres, as areaOf does.
        painter.scale(pixelsPerMillimetre(), pixelsPerMillimetre());
        paintPage(painter, *m_report, page);
        if (m_mark && m_mark->page == page) {
            // Multiplying turns white paper yellow and leaves black text black.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(areaOf(*m_report, *m_mark), Qt::yellow);
        }
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int dy)
{
    viewport()->update();
    if (dy == 0)
        return;
    const QScrollBar* bar = verticalScrollBar();
    // The current page is the one at the middle of the view, or half a page down if the view is
    // taller. With a pitch of 1000, a view of 600 and the bar at 800, the line is at 1100, on page
    // 1. At the lower end the last page counts instead, unless everything fits without scrolling.
    const int readingLine = bar->value() + std::min(viewport()->height(), pitch()) / 2;
    m_currentPage = bar->value() == bar->maximum() && bar->value() > 0 ? m_report->pageCount() - 1
                                                                       : readingLine / pitch();
    emit viewChanged();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home)
        goToPage(0);
    else if (event->key() == Qt::Key_End)
        goToPage(m_report->pageCount() - 1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    // One notch of an ordinary wheel, 120 units, changes the zoom by one zoomStep.
    if (event->modifiers() & Qt::ControlModifier)
        setZoom(m_zoom +
                zoomStep * event->angleDelta().y() / int(QWheelEvent::DefaultDeltasPerStep));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    m_dragPosition = event->pos();
    if (m_tool != Tool::Zoom)
        return;

    // The spot that was clicked stays under the mouse.
    const int page = (verticalScrollBar()->value() + event->pos().y()) / pitch();
    // In millimetres on the page, so it stays valid across the zoom. The drift is how far the same
    // spot has then moved from the mouse, and scrolling by it brings the spot back as far as the
    // bars allow.
    const QPointF spot = QPointF(event->pos() - pageRect(page).topLeft()) / pixelsPerMillimetre();
    setZoom(m_zoom + (event->button() == Qt::RightButton ? -zoomStep : zoomStep));
    const QPoint drift =
        pageRect(page).topLeft() + (spot * pixelsPerMillimetre()).toPoint() - event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tool != Tool::Hand || !(event->buttons() & Qt::LeftButton))
        return;
    // Measured from the last event, not from the press, so each event scrolls only by its own
    // distance. The bars move against the mouse, which makes the paper follow it.
    const QPoint moved = event->pos() - m_dragPosition;
    m_dragPosition = event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

QSize PageView::pageSize() const
{
    return (m_report->paper * pixelsPerMillimetre()).toSize();
}

int PageView::pitch() const
{
    return pageSize().height() + gap;
}

QRect PageView::pageRect(int page) const
{
    // Centres a page narrower than the view: 800 pixels in 1000 start at 100. A wider one starts
    // at the gap and is scrolled from there.
    const int left = std::max((viewport()->width() - pageSize().width()) / 2, gap);
    return {QPoint(left - horizontalScrollBar()->value(),
                   gap + page * pitch() - verticalScrollBar()->value()),
            pageSize()};
}

void PageView::updateScrollBars()
{
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setMaximum(std::max(pageSize().width() + 2 * gap - view.width(), 0));
    verticalScrollBar()->setPageStep(view.height());
    // Each pitch includes one gap, and one more closes the column: 3 pages of 1000 pixels in a
    // view of 600 give 3 * 1012 + 12 - 600 = 2448.
    verticalScrollBar()->setMaximum(
        std::max(m_report->pageCount() * pitch() + gap - view.height(), 0));
}

} // namespace bands
