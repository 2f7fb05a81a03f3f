#pragma once

#include "platform/bands/PreparedReport.h"

#include <optional>

namespace bands {

/// Lets the user change paper, orientation and margins. Nothing when the user cancels.
std::optional<PageSetup> askPageSetup(const PageSetup& current);

} // namespace bands
