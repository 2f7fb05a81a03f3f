#pragma once

#include "platform/bands/PreparedReport.h"

#include <cairo.h>

#include <memory>
#include <span>

namespace bands {

using CairoSurface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// Draws the pages of one report on a Cairo surface that measures in points, in as few bytes of PDF
/// as it can.
class CairoCanvas {
public:
    /// The report must outlive the surface. Pictures are compressed with this JPEG quality.
    CairoCanvas(cairo_surface_t* surface, const PreparedReport& report, int imageQuality);

    /// Draws a page of the report and ends it.
    cairo_status_t showPage(const Page& page);

private:
    using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;
    using FontFace = std::unique_ptr<cairo_font_face_t, void (*)(cairo_font_face_t*)>;

    static Context contextInMillimetres(cairo_surface_t* surface);
    static FontFace loadFace(Font font);
    void recordLetterhead(const PreparedReport& report);
    void drawPictures(cairo_t* cairo, const Page& page) const;
    void drawTexts(cairo_t* cairo, const Page& page, std::span<const TextLine> lines);

    FontFace m_regular = loadFace({.bold = false});
    FontFace m_bold = loadFace({.bold = true});
    std::vector<CairoSurface> m_images;
    /// The texts with which every page begins, stored once for all pages.
    CairoSurface m_letterhead{nullptr, cairo_surface_destroy};
    size_t m_letterheadLines = 0;
    Context m_context;
    std::vector<cairo_glyph_t> m_glyphs;
};

} // namespace bands
