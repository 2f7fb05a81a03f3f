#pragma once

#include "platform/bands/PreparedReport.h"

namespace bands {

/// Throws on a failure; an earlier file of that name then stays as it was.
void saveReport(const PreparedReport& report, const QString& path);
/// Throws when the file is of another kind, cut short or damaged.
PreparedReport loadReport(const QString& path);

} // namespace bands
