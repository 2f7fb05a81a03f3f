#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/DataGrid.h"

namespace velmar {

/// The product's grid: two alternating row colours, and a colour for the focused cell.
class TVelmarDBgrid : public platform::DataGrid {
    Q_OBJECT

public:
    struct Colors {
        platform::Color rowA;
        platform::Color rowB;
        platform::Color focus;
    };

    TVelmarDBgrid(platform::DataSource* source, const Colors& colors);

    platform::Color ColorFilaA() const { return m_colors.rowA; }
    platform::Color ColorFilaB() const { return m_colors.rowB; }
    platform::Color ColorFoco() const { return m_colors.focus; }

    /// Kind 'A', 'B' or 'F' sets that row colour or the focus colour. Kind 'G' sets all three: to
    /// those the grid was made with, or with `disable` to the colours of a plain grid.
    void EstablecerColores(bool disable, char kind, const platform::Value& color);

private:
    void applyColors();

    const Colors m_defaults;
    Colors m_colors;
};

} // namespace velmar
