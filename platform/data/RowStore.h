#pragma once

#include "platform/data/Value.h"

#include <QHash>
#include <QVarLengthArray>

#include <deque>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>

namespace platform {

/// The rows of a data set, built for millions of them.
///
/// A cell takes eight bytes: a number itself, or the place of a text in a pool that holds each
/// different text once. Equal values therefore have equal cells, and an index is a hash of cells.
/// An index is built when its columns are first searched and kept up from then on.
class RowStore {
public:
    using Row = quint32;

    struct Condition {
        int column;
        Value value;
    };
    /// Columns and the values they must equal. The empty key matches every row.
    using Key = QVarLengthArray<Condition, 4>;

    /// The rows that match one key. Counting them is free; they are sorted only when read.
    class Group {
    public:
        int size() const { return int(m_rows.size()); }

    private:
        friend RowStore;
        std::vector<Row> m_rows;
        size_t m_sorted = 0;
    };

    /// Removes every row and sets the columns. Ends the life of every Group.
    void reset(std::vector<ValueType> columns);
    /// Rows are read in ascending order of this column, and equal ones in the order they came.
    /// Set it before rows are read.
    void setOrder(int column) { m_orderColumn = column; }

    /// Each value must be null or of its column's type.
    Row append(std::span<const Value> values);
    /// Ends the life of every Group.
    void replace(Row row, std::span<const Value> values);
    Value value(Row row, int column) const;

    /// The group of a key, which also takes in the matching rows that are appended later.
    Group& group(const Key& key);
    /// The group's rows in reading order.
    const std::vector<Row>& rows(Group& group) const;
    /// The rows that match a key, in reading order.
    std::span<const Row> find(const Key& key);
    /// Where a row of the group stands in reading order.
    int positionOf(Row row, Group& group) const;
    bool matches(Row row, const Key& key) const;

private:
    using Cell = quint64;
    using Cells = QVarLengthArray<Cell, 4>;
    struct CellsHash {
        size_t operator()(const Cells& cells) const
        {
            return qHashRange(cells.begin(), cells.end());
        }
    };
    struct Index {
        QVarLengthArray<int, 4> columns;
        std::unordered_map<Cells, Group, CellsHash> groups;
    };

    Cell cell(Row row, int column) const { return m_cells[row * m_columns.size() + column]; }
    /// Nothing when no stored cell can equal the value.
    std::optional<Cell> existingCell(int column, const Value& value) const;
    Cell storedCell(int column, const Value& value);
    Index& indexFor(const Key& key);
    void addToIndex(Index& index, Row row) const;
    bool precedes(Row left, Row right) const;

    std::vector<ValueType> m_columns;
    std::deque<Cell> m_cells;
    Row m_rowCount = 0;
    std::vector<Value> m_pool;
    QHash<QString, Cell> m_textCells;
    std::list<Index> m_indexes;
    std::optional<int> m_orderColumn;
};

} // namespace platform
