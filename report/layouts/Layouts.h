#pragma once

#include "platform/bands/Band.h"

#include <memory>

namespace report {

/// frxRNmRdepp: totals, certification and observations after each unit, and a new page.
std::shared_ptr<bands::Layout> makePerUnitLayout();
/// frxRNmRdepn: one block of totals, certification and observations, on a last page of its own.
std::shared_ptr<bands::Layout> makeGrandTotalLayout();

} // namespace report
