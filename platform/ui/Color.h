#pragma once

#include <QColor>

namespace platform {

/// A colour as the product stores it: 0x00BBGGRR, or one of the desktop's colours.
enum Color : qint32 {
    clBlack = 0x000000,
    clRed = 0x0000FF,
    clGreen = 0x008000,
    clBlue = 0xFF0000,
    clWhite = 0xFFFFFF,
    clHighlight = qint32(0xFF00000D),
    clBtnFace = qint32(0xFF00000F),
    clInfoBk = qint32(0xFF000018),
};

QColor toQColor(Color color);
Color toColor(const QColor& color);
/// The colour's name if it has one, otherwise "$" and eight hexadecimal digits.
QString colorToText(Color color);

} // namespace platform
