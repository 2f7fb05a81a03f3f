/*
 * Draws pages laid out in millimetres as Cairo calls that keep the output small: positions are
 * rounded to grids, pictures carry JPEG bytes, and the texts that open every page are recorded
 * once. The constructor prepares the pictures and, for several pages, that recording. showPage
 * then draws boxes, pictures, the recording and the remaining texts, in this order, so that text
 * lies on top. It must be given pages of the constructor's report, because it skips as many texts
 * as were recorded.
 */
#include "platform/bands/CairoCanvas.h"

#include "platform/bands/Typeface.h"

#include <QBuffer>
#include <QFile>

#include <cairo-ft.h>

#include <cmath>

namespace bands {
namespace {

// Much of a page's size is the decimals of its positions. On a grid of less than 0.1 mm they are
// short and repeat. Cairo writes the positions of texts as parts of the font's size.
constexpr double shapeGrid = millimetresPerPoint / 4;
// At 10 points the step is 0.2 points, so a position divided by the font's size is a multiple of
// 0.02.
constexpr double textGridPerEm = 0.02;

double snapped(double position, double grid)
{
    return std::round(position / grid) * grid;
}

QRectF snapped(const QRectF& area)
{
    // The edges are rounded, not the width and height, so two areas that share an edge still share
    // it afterwards. A very thin area can end up empty.
    return {QPointF(snapped(area.left(), shapeGrid), snapped(area.top(), shapeGrid)),
            QPointF(snapped(area.right(), shapeGrid), snapped(area.bottom(), shapeGrid))};
}

/// Cairo only reads the image's pixels, and stores a surface once however often it is drawn.
CairoSurface imageSurface(const QImage& image, int quality)
{
    // The surface borrows the pixels, so the image must stay alive and unchanged. RGB24 takes four
    // bytes a pixel, as QImage's Format_RGB32 does.
    CairoSurface surface(cairo_image_surface_create_for_data(
                             const_cast<uchar*>(image.constBits()), CAIRO_FORMAT_RGB24,
                             image.width(), image.height(), int(image.bytesPerLine())),
                         cairo_surface_destroy);

    auto jpeg = std::make_unique<QByteArray>();
    if (QBuffer buffer(jpeg.get()); image.isNull() || !image.save(&buffer, "JPEG", quality))
        return surface;
    const auto release = [](void* bytes) { delete static_cast<QByteArray*>(bytes); };
    // On success Cairo owns the bytes and frees them through `release`, so the unique_ptr must let
    // go. On failure it still owns them, and the surface works without the JPEG.
    if (cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_JPEG,
                                    reinterpret_cast<const uchar*>(jpeg->constData()), jpeg->size(),
                                    release, jpeg.get()) == CAIRO_STATUS_SUCCESS)
        std::ignore = jpeg.release();
    return surface;
}

void trace(cairo_t* cairo, const Box& box)
{
    const QRectF area = snapped(QRectF(box.x, box.y, box.width, box.height));
    if (box.height > 0) {
        cairo_rectangle(cairo, area.x(), area.y(), area.width(), area.height());
    } else {
        cairo_move_to(cairo, area.left(), area.y());
        cairo_line_to(cairo, area.right(), area.y());
    }
}

void drawBoxes(cairo_t* cairo, const Page& page)
{
    for (const Box& box : page.boxes) {
        if (!box.fill)
            continue;
        const QColor color(*box.fill);
        cairo_set_source_rgb(cairo, color.redF(), color.greenF(), color.blueF());
        trace(cairo, box);
        cairo_fill(cairo);
    }
    // Frames wait until all fills are done, or a neighbour's fill could cover them. This black
    // also colours the page's texts, since drawTexts sets no colour.
    cairo_set_source_rgb(cairo, 0, 0, 0);
    for (const Box& box : page.boxes) {
        if (!box.framed)
            continue;
        trace(cairo, box);
        cairo_stroke(cairo);
    }
}

/// How many texts at the beginning of a page are the same on every page.
size_t commonLines(const std::vector<Page>& pages)
{
    const Page& first = pages.front();
    // The count only shrinks from page to page: if the first page has 12 texts and the next two
    // share 5 and 7 with it, the result is 5. There must be at least one page.
    size_t common = first.texts.size();
    for (const Page& page : pages) {
        size_t same = 0;
        while (same < std::min(common, page.texts.size()) &&
               page.texts[same] == first.texts[same] &&
               page.textOf(page.texts[same]) == first.textOf(first.texts[same]))
            ++same;
        common = same;
    }
    return common;
}

} // namespace

CairoCanvas::CairoCanvas(cairo_surface_t* surface, const PreparedReport& report, int imageQuality)
    : m_context(contextInMillimetres(surface))
{
    for (const QImage& image : report.images)
        m_images.push_back(imageSurface(image, imageQuality));
    if (report.pageCount() > 1)
        recordLetterhead(report);
}

cairo_status_t CairoCanvas::showPage(const Page& page)
{
    cairo_t* cairo = m_context.get();
    drawBoxes(cairo, page);
    drawPictures(cairo, page);
    if (m_letterheadLines > 0) {
        cairo_save(cairo);
        // The recording is already in points. Under the millimetre scale it would be enlarged a
        // second time.
        cairo_identity_matrix(cairo);
        cairo_set_source_surface(cairo, m_letterhead.get(), 0, 0);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }
    drawTexts(cairo, page, std::span(page.texts).subspan(m_letterheadLines));
    cairo_show_page(cairo);
    // A Cairo context keeps its first error, so one check at the end covers the whole page.
    return cairo_status(cairo);
}

CairoCanvas::Context CairoCanvas::contextInMillimetres(cairo_surface_t* surface)
{
    Context context(cairo_create(surface), cairo_destroy);
    cairo_scale(context.get(), 1 / millimetresPerPoint, 1 / millimetresPerPoint);
    cairo_set_line_width(context.get(), ruleWidth);
    return context;
}

CairoCanvas::FontFace CairoCanvas::loadFace(Font font)
{
    const QByteArray file = QFile::encodeName(Typeface::of(font).file());
    // Glyph numbers mean something only within one font file, so the pattern names the very file
    // that Typeface gives instead of describing a font to search for.
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.constData(), FC_INDEX,
                                        FcTypeInteger, 0, nullptr);
    FontFace face(cairo_ft_font_face_create_for_pattern(pattern), cairo_font_face_destroy);
    FcPatternDestroy(pattern);
    return face;
}

void CairoCanvas::recordLetterhead(const PreparedReport& report)
{
    const QSizeF points = report.paper / millimetresPerPoint;
    // Rounded up so that the last fraction of a point is not cut off: 210 mm are 595.28 points and
    // become 596.
    const cairo_rectangle_t paper{0, 0, std::ceil(points.width()), std::ceil(points.height())};
    m_letterhead.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &paper));
    m_letterheadLines = commonLines(report.pages);

    const Page& first = report.pages.front();
    drawTexts(contextInMillimetres(m_letterhead.get()).get(), first,
              std::span(first.texts).first(m_letterheadLines));
}

void CairoCanvas::drawPictures(cairo_t* cairo, const Page& page) const
{
    for (const Picture& picture : page.pictures) {
        cairo_surface_t* image = m_images.at(picture.image).get();
        const QRectF area = snapped(picture.area);
        // Scaling by zero would put the context in an error state, and nothing after it would be
        // drawn.
        if (area.isEmpty())
            continue;
        cairo_save(cairo);
        cairo_translate(cairo, area.x(), area.y());
        cairo_scale(cairo, area.width() / cairo_image_surface_get_width(image),
                    area.height() / cairo_image_surface_get_height(image));
        cairo_set_source_surface(cairo, image, 0, 0);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }
}

/// Neighbouring texts of one font go to Cairo in one call, which nearly halves the time.
void CairoCanvas::drawTexts(cairo_t* cairo, const Page& page, std::span<const TextLine> lines)
{
    for (auto line = lines.begin(); line != lines.end();) {
        const Font font = line->font;
        const double size = font.points * millimetresPerPoint;
        m_glyphs.clear();
        for (; line != lines.end() && line->font == font; ++line) {
            const double y = snapped(line->y, size * textGridPerEm);
            // Only the start of the text is rounded. The glyphs keep their exact distances from
            // it, so the spacing within a word does not suffer.
            Typeface::layOut(font, page.textOf(*line), snapped(line->x, size * textGridPerEm),
                             [&](quint32 glyph, double x) {
                                 m_glyphs.push_back({glyph, x, y});
                             });
        }
        cairo_set_font_face(cairo, (font.bold ? m_bold : m_regular).get());
        cairo_set_font_size(cairo, size);
        cairo_show_glyphs(cairo, m_glyphs.data(), int(m_glyphs.size()));
    }
}

} // namespace bands
