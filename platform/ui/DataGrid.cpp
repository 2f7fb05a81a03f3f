/*
 * Keeps a table view and a data set on the same row, in both directions. A change in the source
 * reloads the model if the rows are new, and starts a timer whose shot moves the grid to the data
 * set's position. A move in the grid goes the other way, through currentChanged. Each reload
 * resets the model and with it the current cell, so a follow has to come after it. The wanted
 * columns and their widths stay in two parallel lists, from which the model is filled again.
 */
#include "platform/ui/DataGrid.h"

#include "platform/ui/Application.h"
#include "platform/ui/DataSetModel.h"

#include <QHeaderView>
#include <QPainter>

namespace platform {
namespace {

/// Column titles that use the whole width of their column.
class TitleBar : public QHeaderView {
public:
    TitleBar() : QHeaderView(Qt::Horizontal) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override
    {
        QHeaderView::initStyleOptionForIndex(option, section);
        // The base class paints the section from this option, so without its text it draws only
        // the background and paintSection can set the title itself.
        option->text.clear();
    }

    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, section);
        painter->restore();
        const QString title = model()->headerData(section, Qt::Horizontal).toString();
        // A title that is a little too wide is set tighter before any of it is left out.
        QFont tight = font();
        // In a section 60 pixels wide a title of 58 exceeds 56 and is tightened by half a pixel
        // per character. Ten characters save about 5 pixels, and the title then fits the full 60
        // without an ellipsis.
        if (fontMetrics().horizontalAdvance(title) > rect.width() - 4)
            tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
        painter->setFont(tight);
        painter->drawText(rect, Qt::AlignCenter,
                          QFontMetrics(tight).elidedText(title, Qt::ElideRight, rect.width()));
    }
};

/// The narrow column that points at the current row.
class Indicator : public QHeaderView {
public:
    Indicator() : QHeaderView(Qt::Vertical) {}

    // Only the width matters, as the table view decides the height of its vertical header.
    QSize sizeHint() const override { return {14, 0}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, section);
        painter->restore();
        // The table shares its selection model with its headers, so this is the grid's current
        // cell.
        if (section != currentIndex().row())
            return;
        const QPoint middle = rect.center();
        painter->setBrush(palette().windowText());
        // Around a middle of (6, 8) the corners are (4, 5), (7, 8) and (4, 11), an arrow that
        // points right.
        painter->drawPolygon(
            QPolygon({middle + QPoint(-2, -3), middle + QPoint(1, 0), middle + QPoint(-2, 3)}));
    }
};

} // namespace

DataGrid::DataGrid(DataSource* source) : m_source(source), m_model(new DataSetModel(this, source))
{
    setHorizontalHeader(new TitleBar);
    setVerticalHeader(new Indicator);
    setModel(m_model);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(18);
    verticalHeader()->setDefaultSectionSize(18);
    setCornerButtonEnabled(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);

    // The interval stays at its default of 0, so the shot comes once the event loop has dealt with
    // what is pending.
    m_follow.setSingleShot(true);
    bindEvent(&m_follow, &QTimer::timeout, this, [this] { followDataSet(); });
    connect(source, &DataSource::changed, this, [this](DataChange change) {
        if (change == DataChange::Rows)
            application().guard(this, [this] { showRows(); });
        if (!m_follow.isActive())
            m_follow.start();
    });
}

void DataGrid::addColumn(const Name& field, int width)
{
    // A repeated field keeps its first width. Both lists must grow together, because layOutColumns
    // finds a width by its column's number.
    if (std::find(m_columns.begin(), m_columns.end(), field) != m_columns.end())
        return;
    m_columns.push_back(field);
    m_widths.push_back(width);
    layOutColumns();
}

void DataGrid::layOutColumns()
{
    m_model->reload(m_columns);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // The list of widths is empty when the grid shows every field. A column whose field is
        // missing and that has no width of its own is left as it is.
        if (!m_widths.empty() && m_widths[column] > 0)
            setColumnWidth(column, m_widths[column]);
        else if (const Field* field = m_model->field(column))
            setColumnWidth(column, suitableWidth(*field));
    }
    m_follow.start();
}

// A full layout is needed when the grid shows every field, as the fields may be others now, or
// when the first column had no field to take a width from.
void DataGrid::showRows()
{
    // Widths that the user has dragged outlast a new selection with the same columns.
    if (m_columns.empty() || !m_model->field(0))
        layOutColumns();
    else
        m_model->reload(m_columns);
}

void DataGrid::followDataSet()
{
    DataSet* rows = m_source ? m_source->openDataSet() : nullptr;
    // After a reset the current column is -1, which becomes 0; otherwise the user's column is
    // kept.
    if (rows && !rows->isEmpty())
        setCurrentIndex(m_model->index(rows->position(), std::max(currentIndex().column(), 0)));
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    DataSet* rows = m_source ? m_source->openDataSet() : nullptr;
    // This comparison ends the circle: a change that followDataSet made already matches the
    // position, so the data set is not moved again.
    if (rows && current.isValid() && current.row() != rows->position())
        application().guard(this, [&] { rows->moveTo(current.row()); });
}

// With digits 6 pixels wide, a text field of width 10 gets 8 + 60 = 68 pixels, and one of width
// 200 is cut to 28 characters, 8 + 168 = 176. A wider label wins over either.
int DataGrid::suitableWidth(const Field& field) const
{
    constexpr int margins = 8;
    constexpr int longestText = 28;
    int characters = 5;
    if (field.type == ValueType::Text)
        characters = field.width > 0 ? std::min(field.width, longestText) : longestText;
    else if (field.type == ValueType::Float)
        characters = 12;
    else if (field.type == ValueType::DateTime)
        characters = 18;
    return margins + std::max(fontMetrics().horizontalAdvance(field.label),
                              fontMetrics().horizontalAdvance('0') * characters);
}

} // namespace platform
