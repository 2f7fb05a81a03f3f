/*
 * Converts between stored colours, whose lowest byte is red, and QColor. The desktop's colours are
 * looked up in the current palette at each call, so the result follows the theme.
 */
#include "platform/ui/Color.h"

#include <QGuiApplication>
#include <QMap>
#include <QPalette>

namespace platform {

QColor toQColor(Color color)
{
    switch (color) {
    case clHighlight:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    case clInfoBk:
        return QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase);
    default:
        // The lowest byte comes first: 0x000080 gives red 128 with no green or blue, which is
        // maroon. The top byte is ignored.
        return {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
    }
}

Color toColor(const QColor& color)
{
    // Pure red (255, 0, 0) becomes 0x0000FF, which is clRed. The result is always a plain colour,
    // never one of the desktop's.
    return Color(color.blue() << 16 | color.green() << 8 | color.red());
}

QString colorToText(Color color)
{
    static const QMap<qint32, QString> names{
        {clBlack, "clBlack"},   {0x000080, "clMaroon"},       {clGreen, "clGreen"},
        {0x008080, "clOlive"},  {0x800000, "clNavy"},         {0x800080, "clPurple"},
        {0x808000, "clTeal"},   {0x808080, "clGray"},         {0xC0C0C0, "clSilver"},
        {clRed, "clRed"},       {0x00FF00, "clLime"},         {0x00FFFF, "clYellow"},
        {clBlue, "clBlue"},     {0xFF00FF, "clFuchsia"},      {0xFFFF00, "clAqua"},
        {clWhite, "clWhite"},   {clHighlight, "clHighlight"}, {clBtnFace, "clBtnFace"},
        {clInfoBk, "clInfoBk"},
    };
    // The unsigned cast keeps a minus sign out of the digits. An unnamed 0xABCDEF becomes
    // "$00ABCDEF".
    return names.value(color, QString("$%1").arg(quint32(color), 8, 16, QChar('0')).toUpper());
}

} // namespace platform
