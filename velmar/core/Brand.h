#pragma once

#include <QString>

class QLabel;

namespace velmar {

inline constexpr auto makerCaption = "Miravel · Soluciones de gestión humana";

/// The product's logo as a control named `ImgVelmar`.
QLabel* createLogo();

} // namespace velmar
