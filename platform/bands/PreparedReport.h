#pragma once

#include <QImage>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <vector>

// Everything in this namespace measures in millimetres, from the top left; only type is in points.
namespace bands {

inline constexpr double millimetresPerInch = 25.4;
inline constexpr double millimetresPerPoint = millimetresPerInch / 72;
/// The unit of band scripts and of the preview at 100 %: 96 to the inch.
inline constexpr double millimetresPerPixel = millimetresPerInch / 96;
/// The thickness of frames and lines.
inline constexpr double ruleWidth = 0.2;

struct Font {
    float points = 8;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

/// A rectangle. One without height is a horizontal line.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::optional<QRgb> fill{};
    bool framed = true;

    bool operator==(const Box&) const = default;
};

/// One line of text, which starts at x and stands on the baseline y.
struct TextLine {
    float x = 0;
    float y = 0;
    Font font;
    /// Its characters within the page's.
    int start = 0;
    int length = 0;

    bool operator==(const TextLine&) const = default;
};

struct Picture {
    QRectF area;
    /// Its place among the report's images.
    int image = 0;

    bool operator==(const Picture&) const = default;
};

/// What is on a page, drawn in this order: boxes, pictures, texts. Texts are in reading order.
struct Page {
    std::vector<Box> boxes;
    std::vector<Picture> pictures;
    std::vector<TextLine> texts;
    /// One buffer for all texts: a string for each would double the size of a large report.
    QString characters;

    QStringView textOf(const TextLine& line) const
    {
        return QStringView(characters).sliced(line.start, line.length);
    }
    void addText(double x, double y, Font font, QStringView text);
    /// Copies everything from another page, moved by an offset.
    void add(const Page& other, QPointF offset);
    /// Scales everything, type included, and puts the page's top left at `corner`.
    void shrink(double factor, QPointF corner);

    bool operator==(const Page&) const = default;
};

struct PageSetup {
    QSizeF paper;
    QMarginsF margins;

    QRectF printableArea() const { return QRectF({0, 0}, paper).marginsRemoved(margins); }
};

struct OutlineEntry {
    QString title;
    int page = 0;
    float y = 0;

    bool operator==(const OutlineEntry&) const = default;
};

/// A report that has been run. It is plain values: whoever draws it decides nothing about layout.
struct PreparedReport {
    QSizeF paper;
    std::vector<Page> pages;
    std::vector<QImage> images;
    std::vector<OutlineEntry> outline;

    int pageCount() const { return int(pages.size()); }
};

} // namespace bands
