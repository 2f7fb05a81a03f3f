/*
 * Paints a prepared page with Qt from the same boxes, pictures and glyph layout that the Cairo
 * canvas uses, but without rounding positions. Boxes go first, then pictures, then texts, so that
 * text stays readable on top. The painter's state is restored at the end.
 */
#include "platform/bands/PagePainter.h"

#include "platform/bands/Typeface.h"

#include <QGlyphRun>
#include <QPainter>

namespace bands {
namespace {

void paintBoxes(QPainter& painter, const Page& page)
{
    // On a screen a rule is thinner than a pixel, and is crisper without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, ruleWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // All fills come before the first frame, so that none can cover a neighbour's frame.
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
    // The raw font has one fixed size, so the painter is scaled to reach the wanted one. Positions
    // are divided by the same factor to cancel that: at a scale of 0.01, 50 mm are passed as 5000.
    const double scale = line.font.points * millimetresPerPoint / Typeface::rawFontSize;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    Typeface::layOut(line.font, text, line.x, [&](quint32 glyph, double x) {
        glyphs += glyph;
        positions += QPointF(x, line.y) / scale;
    });

    QGlyphRun run;
    run.setRawFont(Typeface::of(line.font).rawFont());
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // Kept so that the next text starts from millimetres again and scales do not pile up.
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

} // namespace bands
