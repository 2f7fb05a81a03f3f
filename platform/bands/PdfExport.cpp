/*
 * Draws the pages of a prepared report through a CairoCanvas and hands the PDF to replaceFile
 * piece by piece. Cairo calls collect, which only fills a string; after each page, store checks
 * the status, throws on a failure and passes the string on. Errors are thus thrown between Cairo's
 * calls.
 */
#include "platform/bands/PdfExport.h"

#include "platform/bands/CairoCanvas.h"
#include "platform/data/Exception.h"
#include "platform/os/Files.h"

#include <cairo-pdf.h>

#include <string>

using namespace platform;

namespace bands {
namespace {

/// Cairo's output waits in a string until the page is done, as no failure may be thrown through it.
cairo_status_t collect(void* pending, const unsigned char* bytes, unsigned length)
{
    static_cast<std::string*>(pending)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void PdfExport::write(const PreparedReport& report, const QString& path,
                      const Progress& progress) const
{
    replaceFile(path, [&](const AppendBytes& append) {
        // Declared before the surface so that it outlives it: destroying an unfinished surface, as
        // after a cancel, can still call collect.
        std::string pending;
        const auto store = [&](cairo_status_t status) {
            if (status != CAIRO_STATUS_SUCCESS) {
                throw Exception(QString("No se pudo crear el documento PDF: %1")
                                    .arg(cairo_status_to_string(status)));
            }
            append(pending);
            pending.clear();
        };

        // Cairo measures PDF surfaces in points: A4, 210 mm wide, becomes about 595.3.
        const QSizeF points = report.paper / millimetresPerPoint;
        const CairoSurface pdf(
            cairo_pdf_surface_create_for_stream(collect, &pending, points.width(), points.height()),
            cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_AUTHOR,
                                       qUtf8Printable(author));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_SUBJECT,
                                       qUtf8Printable(subject));

        CairoCanvas canvas(pdf.get(), report, imageQuality);
        int done = 0;
        for (const Page& page : report.pages) {
            store(canvas.showPage(page));
            if (progress && !progress(++done))
                throw EAbort();
        }
        // Finishing writes the end of the document, so one more store has to follow.
        cairo_surface_finish(pdf.get());
        store(cairo_surface_status(pdf.get()));
    });
}

} // namespace bands
