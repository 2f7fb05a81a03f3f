/*
 * Builds the logo label from an SVG resource, centred and at most 165 by 48 pixels.
 */
#include "velmar/core/Brand.h"

#include "platform/ui/Controls.h"

namespace velmar {

QLabel* createLogo()
{
    auto* logo = platform::named<QLabel>("ImgVelmar");
    logo->setPixmap(QIcon(":/velmar/logo.svg").pixmap(165, 48));
    logo->setAlignment(Qt::AlignCenter);
    logo->setToolTip("Acerca de Velmar");
    return logo;
}

} // namespace velmar
