#pragma once

#include "platform/bands/CellText.h"
#include "platform/bands/PreparedReport.h"

#include <QMap>

#include <functional>

namespace bands {

class Engine;

enum class Align { Left, Centre, Right };

/// What a cell does with a text that is too wide. Nothing is ever cut.
enum class Overflow {
    Shrink, ///< Sets it smaller, on one line.
    Grow,   ///< Wraps it, and grows downward with its band.
};

/// A place for text. Written as `Cell{0, 100, 4, 5, bold8, "Total"}.alignedRight()`.
struct Cell {
    double left;
    double right;
    double top;
    double height;
    Font font;
    CellText text;

    QString name{};
    Align align = Align::Left;
    Overflow overflow = Overflow::Shrink;
    /// Numbers get thousands separators and this many decimals; otherwise they are plain digits.
    std::optional<int> decimals{};
    /// Gives way when a cell above it, and before it in the band, grows over it.
    bool movesDown = false;
    /// The text stands at the top of the cell, not in its middle.
    bool hangs = false;

    Cell named(const QString& cellName) const { return with(&Cell::name, cellName); }
    Cell centred() const { return with(&Cell::align, Align::Centre); }
    Cell alignedRight() const { return with(&Cell::align, Align::Right); }
    Cell growing() const { return with(&Cell::overflow, Overflow::Grow); }
    Cell number(int places) const { return with(&Cell::decimals, places); }
    Cell moving() const { return with(&Cell::movesDown, true); }
    Cell hanging() const { return with(&Cell::hangs, true); }

private:
    template <class Member, class Setting>
    Cell with(Member Cell::*member, const Setting& setting) const
    {
        Cell changed = *this;
        changed.*member = setting;
        return changed;
    }
};

/// A picture from a field, as large as fits the area and in its middle. A value that is no picture
/// leaves the area empty.
struct PictureFrame {
    QRectF area;
    CellText source;
};

/// A strip across the page.
struct Band {
    using Handler = std::function<void(Engine&)>;

    QString name;
    double height = 0;
    /// In reading order.
    std::vector<Cell> cells{};
    std::vector<Box> boxes{};
    std::vector<PictureFrame> pictures{};

    /// A hidden band prints nothing, runs no handler and hides its child.
    bool visible = true;
    /// Printed after this band and its afterPrint handler.
    Band* child = nullptr;
    /// Never ends a page: it goes where the next band that has any height goes.
    bool keepsWithNext = false;
    /// May break between two lines of text where the page ends.
    bool splits = false;
    bool startsNewPage = false;
    /// The outline leads to the first band that prints with each title.
    CellText outlineTitle{};

    Handler beforePrint{};
    Handler afterPrint{};

    /// Throws when the band has no cell of that name.
    Cell& cell(const QString& cellName);
};

/// Bands round each run of detail rows on which a condition has one value.
struct Group {
    CellText condition;
    Band* header;
    Band* footer;
};

/// Which bands a report prints, and over which data. It points at bands that its maker owns; those
/// that are null are left out.
struct Layout {
    PageSetup page;
    double bandWidth = 0;
    /// The names that may be asked of the report's value event, by group.
    QMap<QString, QStringList> variables;

    /// Runs once, before anything is printed.
    Band::Handler onStart;
    Band* pageHeader = nullptr;

    /// The master band prints once for each row of this data set, and the detail after it.
    QString masterData;
    Band* master = nullptr;
    /// If set, master rows with one value in this field print together, values and rows in the
    /// order in which they first appear.
    std::optional<platform::Name> gatherMasterBy;

    QString detailData;
    /// Outermost first. All of them open and close at least once for each master row with details.
    std::vector<Group> groups;
    Band* detailHeader = nullptr;
    Band* detail = nullptr;
    Band* detailFooter = nullptr;
    /// The detail rows of a master row stay on one page with their header and footer, if any page
    /// can hold them.
    bool keepsDetailTogether = false;

    Band* summary = nullptr;
};

} // namespace bands
