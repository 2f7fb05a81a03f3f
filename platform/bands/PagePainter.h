#pragma once

#include "platform/bands/PreparedReport.h"

class QPainter;

namespace bands {

/// Draws a page with a painter whose unit is the millimetre and whose origin is the paper's corner.
void paintPage(QPainter& painter, const PreparedReport& report, int page);

} // namespace bands
