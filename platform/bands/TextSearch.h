#pragma once

#include "platform/bands/PreparedReport.h"

namespace bands {

/// Some characters of one line of a page.
struct TextMatch {
    int page = 0;
    int line = 0;
    int start = 0;
    int length = 0;
};

/// The first occurrence of a text after the end of `after`, whatever its case. At the end of the
/// report the search goes on from its beginning.
std::optional<TextMatch> findText(const PreparedReport& report, const QString& wanted,
                                  const TextMatch& after);

/// Where a match is on its page.
QRectF areaOf(const PreparedReport& report, const TextMatch& match);

} // namespace bands
