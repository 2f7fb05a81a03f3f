#pragma once

#include <QString>

namespace report {

/// Reduces the host's filter text to its first token that begins with "AND", in any letter case.
/// Blanks separate tokens; one in double quotes keeps its blanks.
void DividirArgumentos(QString& Text);

} // namespace report
