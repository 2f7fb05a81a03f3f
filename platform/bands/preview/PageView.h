#pragma once

#include "platform/bands/TextSearch.h"

#include <QAbstractScrollArea>

namespace bands {

/// The pages one below the other. Only those in view are drawn, so their number does not matter.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// What the mouse does: drag the pages, or zoom in (left button) and out (right button).
    enum class Tool { Hand, Zoom };

    PageView();

    /// The report must outlive the view, or the next call.
    void setReport(const PreparedReport* report);
    void setTool(Tool tool);

    /// 1 is the paper's own size, at 96 pixels to the inch.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn() { setZoom(m_zoom + zoomStep); }
    void zoomOut() { setZoom(m_zoom - zoomStep); }
    void zoomToPageWidth();
    void zoomToWholePage();

    /// From 0.
    int currentPage() const { return m_currentPage; }
    /// Scrolls this height of the page to the top of the view.
    void goToPage(int page, double y = 0);

    const std::optional<TextMatch>& mark() const { return m_mark; }
    /// Marks a text and brings it into view.
    void setMark(const std::optional<TextMatch>& match);

signals:
    /// The current page or the zoom has changed.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static constexpr double zoomStep = 0.25;

    double pixelsPerMillimetre() const { return m_zoom / millimetresPerPixel; }
    QSize pageSize() const;
    /// From the top of one page to the top of the next.
    int pitch() const;
    QRect pageRect(int page) const;
    void updateScrollBars();

    const PreparedReport* m_report = nullptr;
    double m_zoom = 1;
    Tool m_tool = Tool::Hand;
    int m_currentPage = 0;
    std::optional<TextMatch> m_mark;
    QPoint m_dragPosition;
};

} // namespace bands
