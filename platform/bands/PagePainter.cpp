#include "platform/bands/PagePainter.h"

#include "platform/bands/Typeface.h"
#include "platform/data/Exception.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>

namespace bands {
namespace {

void paintBoxes(QPainter& painter, const Page& page)
{
    // On a screen a rule is thinner than a pixel, and is crisper without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, ruleWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (const Box& box : page.boxes) {
        if (box.fill)
            painter.fillRect(QRectF(box.x, box.y, box.width, box.height), QColor(*box.fill));
    }
    for (const Box& box : page.boxes) {
        if (box.framed && box.height > 0)
            painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
        else if (box.framed)
            painter.drawLine(QLineF(box.x, box.y, box.x + box.width, box.y));
    }
}

void paintText(QPainter& painter, const TextLine& line, QStringView text)
{
    const double scale = line.font.points * millimetresPerPoint / Typeface::rawFontSize;
    QList<QPointF> positions;
    Typeface::layOut(line.font, text, line.x,
                     [&](quint32, double x) { positions += QPointF(x, line.y) / scale; });
    const QRawFont& font = Typeface::of(line.font).painterFont();
    QList<quint32> glyphs = font.glyphIndexesForString(text.toString());
    glyphs.resize(positions.size());

    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const QTransform millimetres = painter.transform();
    painter.scale(scale, scale);
    painter.drawGlyphRun({}, run);
    painter.setTransform(millimetres);
}

} // namespace

void paintPage(QPainter& painter, const PreparedReport& report, int page)
{
    const Page& content = report.pages.at(page);
    painter.save();
    paintBoxes(painter, content);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const Picture& picture : content.pictures)
        painter.drawImage(picture.area, report.images.at(picture.image));
    for (const TextLine& line : content.texts)
        paintText(painter, line, content.textOf(line));
    painter.restore();
}

void setUpPrinter(QPrinter& printer, const PreparedReport& report)
{
    const bool landscape = report.paper.width() > report.paper.height();
    printer.setFullPage(true);
    printer.setPageSize(
        QPageSize(landscape ? report.paper.transposed() : report.paper, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage)
{
    std::vector<int> pages;
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < pageCount; ++page) {
            if (printer.printRange() == QPrinter::CurrentPage
                    ? page == currentPage
                    : printer.pageRanges().isEmpty() || printer.pageRanges().contains(page + 1))
                pages.push_back(page);
        }
    }
    if (pages.empty())
        throw platform::Exception("El reporte no tiene las páginas que se pidió imprimir.");
    if (!printer.collateCopies())
        std::sort(pages.begin(), pages.end());
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

void printPages(QPrinter& printer, const PreparedReport& report, const std::vector<int>& pages)
{
    QPainter painter;
    bool printing = painter.begin(&printer);
    if (printing) {
        painter.scale(printer.logicalDpiX() / millimetresPerInch,
                      printer.logicalDpiY() / millimetresPerInch);
    }
    for (size_t sheet = 0; printing && sheet < pages.size(); ++sheet) {
        printing = sheet == 0 || printer.newPage();
        paintPage(painter, report, pages[sheet]);
    }
    if (!printing || !painter.end() || printer.printerState() == QPrinter::Error)
        throw platform::Exception("No se pudo imprimir el reporte.");
}

} // namespace bands
