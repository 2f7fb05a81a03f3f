/*
 * Keeps rows as one flat run of cells, row after row, and answers searches by column values
 * through hash indexes. Values go in through storedCell, which turns a number into its bits and a
 * text or blob into a place in the pool; value reverses this, guided by the column's type. append
 * enters the new row in the indexes built so far, whereas replace and reset drop them all. Sorting
 * waits until rows is called for a group.
 */
#include "platform/data/RowStore.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// The bits of negative zero, which no number is stored as: it is stored as zero.
constexpr quint64 nullCell = std::bit_cast<quint64>(-0.0);

bool isPooled(ValueType type)
{
    return type == ValueType::Text || type == ValueType::Blob;
}

} // namespace

void RowStore::reset(std::vector<ValueType> columns)
{
    m_columns = std::move(columns);
    m_cells.clear();
    m_rowCount = 0;
    m_pool.clear();
    m_textCells.clear();
    m_indexes.clear();
}

RowStore::Row RowStore::append(std::span<const Value> values)
{
    for (size_t column = 0; column < m_columns.size(); ++column)
        m_cells.push_back(storedCell(int(column), values[column]));
    // The cells must be in place by now, since addToIndex reads them back. The count grows last,
    // so the new row's number is the old count.
    for (Index& index : m_indexes)
        addToIndex(index, m_rowCount);
    return m_rowCount++;
}

void RowStore::replace(Row row, std::span<const Value> values)
{
    for (size_t column = 0; column < m_columns.size(); ++column)
        m_cells[row * m_columns.size() + column] = storedCell(int(column), values[column]);
    // The changed row may now belong to other groups, so the indexes go and later searches build
    // them anew.
    m_indexes.clear();
}

Value RowStore::value(Row row, int column) const
{
    const Cell stored = cell(row, column);
    if (stored == nullCell)
        return {};

    // In a text or blob column the bits are a place in the pool, and this number goes unused.
    const auto number = std::bit_cast<double>(stored);
    switch (m_columns[column]) {
    case ValueType::Boolean:
        return number != 0;
    case ValueType::SmallInt:
        return qint16(number);
    case ValueType::Integer:
        return int(number);
    case ValueType::Float:
        return number;
    case ValueType::DateTime:
        return DateTime(number);
    default:
        return m_pool[stored];
    }
}

RowStore::Group& RowStore::group(const Key& key)
{
    // storedCell also pools a text that no row holds yet, so that a row appended later with that
    // text gets the same cell and lands in this group.
    Cells cells;
    for (const Condition& condition : key)
        cells.append(storedCell(condition.column, condition.value));
    return indexFor(key).groups[cells];
}

const std::vector<RowStore::Row>& RowStore::rows(Group& group) const
{
    std::vector<Row>& list = group.m_rows;
    // Appended rows wait unsorted behind the first m_sorted ones. With 1000 sorted rows and 3 new
    // ones, just the 3 are sorted and then merged in. Without an order column the list already
    // ascends by row number, as rows enter it in that order.
    if (m_orderColumn && group.m_sorted < list.size()) {
        const auto order = [this](Row left, Row right) { return precedes(left, right); };
        const auto newcomers = list.begin() + std::ptrdiff_t(group.m_sorted);
        std::sort(newcomers, list.end(), order);
        std::inplace_merge(list.begin(), newcomers, list.end(), order);
        group.m_sorted = list.size();
    }
    return list;
}

// Unlike group, this adds nothing to the pool: a text that the pool lacks ends the search at once.
// The span looks into the group's own list, so it must not be kept past the next append, replace
// or reset.
std::span<const RowStore::Row> RowStore::find(const Key& key)
{
    Cells cells;
    for (const Condition& condition : key) {
        const std::optional<Cell> wanted = existingCell(condition.column, condition.value);
        if (!wanted)
            return {};
        cells.append(*wanted);
    }
    auto& groups = indexFor(key).groups;
    const auto found = groups.find(cells);
    if (found == groups.end())
        return {};
    return rows(found->second);
}

int RowStore::positionOf(Row row, Group& group) const
{
    const std::vector<Row>& list = rows(group);
    const auto order = [this](Row left, Row right) { return precedes(left, right); };
    // precedes settles ties by row number, so no two rows rank equal and the search lands on the
    // row itself.
    return int(std::lower_bound(list.begin(), list.end(), row, order) - list.begin());
}

bool RowStore::matches(Row row, const Key& key) const
{
    return std::all_of(key.begin(), key.end(), [&](const Condition& condition) {
        return existingCell(condition.column, condition.value) == cell(row, condition.column);
    });
}

std::optional<RowStore::Cell> RowStore::existingCell(int column, const Value& value) const
{
    if (value.isNull())
        return nullCell;
    if (!isPooled(m_columns[column])) {
        const double number = value.toFloat();
        // Zero of either sign becomes plain zero, since the bits of negative zero mean null. An
        // integer 3 and a float 3.0 get the same bits and so match.
        return std::bit_cast<Cell>(number == 0 ? 0.0 : number);
    }
    if (m_columns[column] == ValueType::Text) {
        if (const auto found = m_textCells.constFind(value.toText()); found != m_textCells.cend())
            return *found;
    }
    return std::nullopt;
}

RowStore::Cell RowStore::storedCell(int column, const Value& value)
{
    if (const std::optional<Cell> existing = existingCell(column, value))
        return *existing;

    // A blob that is not null is not looked up, so it takes a new place even when an equal one is
    // pooled.
    const Cell place = m_pool.size();
    m_pool.push_back(value.convertedTo(m_columns[column]));
    if (m_columns[column] == ValueType::Text)
        m_textCells.insert(value.toText(), place);
    return place;
}

RowStore::Index& RowStore::indexFor(const Key& key)
{
    QVarLengthArray<int, 4> columns;
    for (const Condition& condition : key)
        columns.append(condition.column);
    for (Index& index : m_indexes) {
        if (index.columns == columns)
            return index;
    }

    // The list and the hash map leave their elements where they are as they grow, so a Group
    // handed out earlier stays valid.
    Index& index = m_indexes.emplace_back();
    index.columns = columns;
    for (Row row = 0; row < m_rowCount; ++row)
        addToIndex(index, row);
    return index;
}

void RowStore::addToIndex(Index& index, Row row) const
{
    Cells cells;
    for (const int column : index.columns)
        cells.append(cell(row, column));
    index.groups[cells].m_rows.push_back(row);
}

bool RowStore::precedes(Row left, Row right) const
{
    if (!m_orderColumn || cell(left, *m_orderColumn) == cell(right, *m_orderColumn))
        return left < right;

    const Value first = value(left, *m_orderColumn);
    const Value second = value(right, *m_orderColumn);
    // Two nulls have equal cells and were settled above, so at most one is null here, and it comes
    // first. The values 5, null, 3, 3 in rows 0 to 3 are read in the row order 1, 2, 3, 0.
    if (first.isNull() || second.isNull())
        return first.isNull();
    return first.type() == ValueType::Text ? first.toText() < second.toText()
                                           : first.toFloat() < second.toFloat();
}

} // namespace platform
