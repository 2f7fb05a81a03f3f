/*
 * Presents a data set to Qt's views, with the columns and the row count fixed at each reload and
 * the cells read live. Since the data set can change between two reloads, field and cellText check
 * their indexes against it again before they read. A cell that fails is left empty and reported
 * later.
 */
#include "platform/ui/DataSetModel.h"

#include "platform/ui/Application.h"

#include <QTimer>

#include <numeric>

namespace platform {

DataSetModel::DataSetModel(QObject* owner, DataSource* source)
    : QAbstractTableModel(owner), m_source(source)
{
}

void DataSetModel::reload(const std::vector<Name>& columns)
{
    beginResetModel();
    const DataSet* rows = m_source->dataSet();
    m_fields.clear();
    // An unknown name keeps its place as -1, so column numbers still match the caller's list.
    for (const Name& name : columns)
        m_fields.push_back(rows && rows->hasField(name) ? rows->fieldIndex(name) : -1);
    // Three fields give the indexes 0, 1 and 2. Without a data set there are no columns.
    if (columns.empty() && rows) {
        m_fields.resize(rows->fields().size());
        std::iota(m_fields.begin(), m_fields.end(), 0);
    }
    // A closed data set can still supply columns and titles, but no rows.
    m_rows = rows && rows->isOpen() ? rows->recordCount() : 0;
    m_calculationFailed = false;
    endResetModel();
}

const Field* DataSetModel::field(int column) const
{
    const DataSet* rows = m_source ? m_source->dataSet() : nullptr;
    const int index = column < columnCount() ? m_fields[column] : -1;
    return rows && index >= 0 && index < std::ssize(rows->fields()) ? &rows->fields()[index]
                                                                    : nullptr;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const Field* shown = index.isValid() ? field(index.column()) : nullptr;
    if (shown && role == Qt::DisplayRole)
        return cellText(index);
    if (shown && role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (isNumber(shown->type) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !field(section))
        return {};
    return field(section)->label;
}

// Relies on data() having found a field for this column, since the result of field() is
// dereferenced unchecked.
QString DataSetModel::cellText(const QModelIndex& index) const
{
    DataSet* rows = m_source->openDataSet();
    const Field& shown = *field(index.column());
    if (!rows || index.row() >= rows->recordCount() || shown.type == ValueType::Blob ||
        (shown.isCalculated && m_calculationFailed))
        return {};
    try {
        return rows->valueAt(index.row(), m_fields[index.column()]).toText();
    } catch (...) {
        // Set at once, so that the other calculated cells of the same painting return early
        // instead of queueing a report each.
        m_calculationFailed = true;
        // No box can be shown in the middle of painting.
        QTimer::singleShot(0, this, [this, failure = std::current_exception()] {
            // The exception pointer keeps the failure alive after the catch block, and the timer
            // drops the call if the model is destroyed first. The parent is the owner given to the
            // constructor.
            application().report(parent(), failure);
        });
        return {};
    }
}

} // namespace platform
