#pragma once

#include "tools/clerk/Walkthrough.h"

#include <QMap>

namespace bench {

/// Measured values by name. For all of them, less is better.
using Figures = QMap<QString, double>;

/// Walks through the module once: each step's seconds and their total, peak memory, requests,
/// pages, the PDF's size, the slowest page of the preview, and by how many cents the totals miss
/// SQL's. Call it in a fresh process, for the sake of the memory figure.
Figures measureWalk(clerk::Plan plan);

/// Walks through it again, and times the same queries and pages without our layers.
Figures measureFloors(clerk::Plan plan);

} // namespace bench
