#pragma once

#include "platform/bands/Band.h"

namespace bands {

/// A band with its values filled in, not yet on a page. It measures from its own top left corner.
struct Strip {
    double height = 0;
    Page content{};
    bool keepsWithNext = false;
    bool splits = false;
    QString outlineTitle{};
};

/// Sets the texts, one for each cell, into the band's cells: wraps or shrinks them, moves what must
/// give way and finds the band's height.
Strip typeset(const Band& band, const std::vector<QString>& texts);

} // namespace bands
