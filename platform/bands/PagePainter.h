#pragma once

#include "platform/bands/PreparedReport.h"

class QPainter;
class QPrinter;

namespace bands {

/// Draws a page with a painter whose unit is the millimetre and whose origin is the paper's corner.
void paintPage(QPainter& painter, const PreparedReport& report, int page);

/// Gives the printer the report's paper, without margins of its own.
void setUpPrinter(QPrinter& printer, const PreparedReport& report);
/// Prints the pages, order and copies that the printer is set to. `currentPage` counts from 0.
/// Throws when printing fails.
void printPages(QPrinter& printer, const PreparedReport& report, int currentPage);

} // namespace bands
