/*
 * Keeps the grid's three colours as data and rebuilds the palette from them after each change, so
 * that the colour getters report what the grid was told to paint.
 */
#include "velmar/core/TVelmarDBgrid.h"

using namespace platform;

namespace velmar {

TVelmarDBgrid::TVelmarDBgrid(DataSource* source, const Colors& colors)
    : DataGrid(source), m_defaults(colors), m_colors(colors)
{
    setAlternatingRowColors(true);
    applyColors();
}

// A kind other than these four changes nothing, and `color` is not read for 'G'.
void TVelmarDBgrid::EstablecerColores(bool disable, char kind, const Value& color)
{
    if (kind == 'A')
        m_colors.rowA = Color(color.toInt());
    else if (kind == 'B')
        m_colors.rowB = Color(color.toInt());
    else if (kind == 'F')
        m_colors.focus = Color(color.toInt());
    else if (kind == 'G')
        m_colors = disable ? Colors{clWhite, clWhite, clHighlight} : m_defaults;
    applyColors();
}

void TVelmarDBgrid::applyColors()
{
    const QColor focus = toQColor(m_colors.focus);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, toQColor(m_colors.rowA));
    colors.setColor(QPalette::AlternateBase, toQColor(m_colors.rowB));
    colors.setColor(QPalette::Text, Qt::black);
    colors.setColor(QPalette::Highlight, focus);
    // Yellow (255, 255, 0) has a grey of 215 and gets black text, blue (0, 0, 255) has 39 and gets
    // white.
    colors.setColor(QPalette::HighlightedText, qGray(focus.rgb()) > 150 ? Qt::black : Qt::white);
    setPalette(colors);
}

} // namespace velmar
