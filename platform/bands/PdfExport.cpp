#include "platform/bands/PdfExport.h"

#include "platform/bands/CairoCanvas.h"
#include "platform/data/Exception.h"
#include "platform/os/Files.h"

#include <QIODevice>

#include <cairo-pdf.h>

using namespace platform;

namespace bands {
namespace {

/// Cairo's output goes here. It comes a few bytes at a time, too little for a call of QIODevice.
class Output {
public:
    explicit Output(QIODevice& file) : m_file(file) {}

    static cairo_status_t take(void* self, const unsigned char* bytes, unsigned length)
    {
        auto& output = *static_cast<Output*>(self);
        output.m_pending.append(reinterpret_cast<const char*>(bytes), length);
        if (output.m_pending.size() > 64 * 1024)
            output.flush();
        return CAIRO_STATUS_SUCCESS;
    }

    void flush()
    {
        const auto size = qint64(m_pending.size());
        m_failed = m_failed || m_file.write(m_pending.data(), size) != size;
        m_pending.clear();
    }

    /// Throws if Cairo or the file has failed.
    void check(cairo_status_t status) const
    {
        if (m_failed || status != CAIRO_STATUS_SUCCESS) {
            throw Exception(
                QString("No se pudo escribir el documento PDF: %1")
                    .arg(m_failed ? m_file.errorString() : cairo_status_to_string(status)));
        }
    }

private:
    QIODevice& m_file;
    std::string m_pending;
    bool m_failed = false;
};

} // namespace

void PdfExport::write(const PreparedReport& report, const QString& path,
                      const Progress& progress) const
{
    replaceFile(path, [&](QIODevice& file) {
        Output output(file);
        const QSizeF points = report.paper / millimetresPerPoint;
        const CairoSurface pdf(cairo_pdf_surface_create_for_stream(Output::take, &output,
                                                                   points.width(), points.height()),
                               cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_AUTHOR,
                                       qUtf8Printable(author));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_SUBJECT,
                                       qUtf8Printable(subject));

        CairoCanvas canvas(pdf.get(), report, imageQuality);
        int done = 0;
        for (const Page& page : report.pages) {
            output.check(canvas.showPage(page));
            if (progress && !progress(++done))
                throw EAbort();
        }
        cairo_surface_finish(pdf.get());
        output.flush();
        output.check(cairo_surface_status(pdf.get()));
    });
}

} // namespace bands
