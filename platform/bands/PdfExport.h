#pragma once

#include "platform/bands/PreparedReport.h"

#include <functional>

namespace bands {

/// Writes prepared pages as a PDF with searchable text and embedded fonts. The file has no
/// bookmarks, no restrictions and no instructions for the viewer.
struct PdfExport {
    /// Told how many pages are written. Answering false cancels the export.
    using Progress = std::function<bool(int pagesDone)>;

    QString author{};
    QString subject{};
    /// Of the JPEG compression of pictures, from 0 to 100.
    int imageQuality = 95;
    bool confirmsOverwrite = false;

    /// Throws on a failure, and EAbort when cancelled; an earlier file then stays as it was.
    void write(const PreparedReport& report, const QString& path,
               const Progress& progress = {}) const;
};

} // namespace bands
