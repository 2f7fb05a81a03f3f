#pragma once

#include "platform/bands/PreparedReport.h"

class QPainter;
class QPrinter;

namespace bands {

/// Draws a page with a painter whose unit is the millimetre and whose origin is the paper's corner.
void paintPage(QPainter& painter, const PreparedReport& report, int page);

/// Gives the printer the report's paper, without margins of its own.
void setUpPrinter(QPrinter& printer, const PreparedReport& report);
/// The pages, from 0, in the range, order and copies that the printer is set to. Throws when that
/// leaves none.
std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage);
/// Throws when printing fails.
void printPages(QPrinter& printer, const PreparedReport& report, const std::vector<int>& pages);

} // namespace bands
