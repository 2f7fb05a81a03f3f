#pragma once

#include "platform/data/Field.h"
#include "platform/data/RowStore.h"

#include <QObject>

#include <functional>

namespace platform {

/// What a data-aware control is told.
enum class DataChange {
    Rows,   ///< Opened, closed, or showing other rows.
    Cursor, ///< The current row moved.
};

/// A table in memory with typed fields and a current row.
///
/// By itself it keeps its rows while it is closed; a subclass can fetch them on every opening.
/// Misuse, such as moving in a closed data set or naming no field, throws EDatabaseError.
class DataSet : public QObject {
    Q_OBJECT

public:
    struct FieldValue {
        Name field;
        Value value;
    };
    /// Fields and the values they must equal; texts compare whole and with regard to case.
    using Key = std::initializer_list<FieldValue>;
    using Event = std::function<void(DataSet&)>;

    DataSet(QObject* owner, const QString& name);

    // A handler's failure passes to whoever caused the event.
    Event beforeOpen;
    Event afterOpen;
    Event afterClose;
    /// After every move, search hit and append, and after opening with rows.
    Event afterScroll;
    /// Sets the calculated fields of a row. It runs only when one of them is read.
    Event onCalcFields;

    /// Replaces the fields and removes every row.
    void defineFields(std::vector<Field> fields);
    const std::vector<Field>& fields() const { return m_fields; }
    bool hasField(const Name& name) const;
    int fieldIndex(const Name& name) const;
    Field& field(const Name& name) { return m_fields[fieldIndex(name)]; }
    void setLabel(int field, const QString& label) { m_fields.at(field).label = label; }
    /// Keeps the rows in ascending order of a field. Call it before rows are added.
    void orderBy(const Name& name);

    void open();
    void close();
    bool isOpen() const { return m_state != State::Closed; }
    bool isChanging() const { return m_state == State::Editing || m_state == State::Inserting; }

    /// The number of rows that the narrowing shows.
    int recordCount() const;
    bool isEmpty() const { return !isOpen() || recordCount() == 0; }
    /// True when there is no row, or after next() on the last one, which stays current.
    bool eof() const { return m_pastEnd || isEmpty(); }
    /// The place of the current row among those shown, from 0.
    int position();
    void moveTo(int position);
    void first() { moveTo(0); }
    void last() { moveTo(recordCount() - 1); }
    void prior() { moveTo(position() - 1); }
    void next();

    /// Moves to the first row shown that matches. Without one the current row stays.
    bool locate(Key key);
    /// Like locate, but a text matches the beginning of the field, whatever its case.
    bool locateBeginning(const Name& name, const Value& beginning);
    /// Shows only the matching rows, present and future, and stands on the first of them.
    void narrow(Key key);
    void showAll() { narrow({}); }

    /// A field of the current row; null when there is none.
    Value value(const Name& name) { return value(fieldIndex(name)); }
    Value value(int field);
    /// A field of any row shown. The current row stays and no scroll event fires.
    Value valueAt(int position, int field);

    void append();
    void edit();
    /// Sets a field of the row being changed, or a calculated field from onCalcFields.
    void set(const Name& name, const Value& value);
    /// Stores the row being changed. Moving does so too.
    void post();
    /// Appends a row with these values and posts it.
    void appendRow(std::initializer_list<FieldValue> values);
    /// Removes every row, also those that the narrowing hides.
    void clear();

signals:
    void changed(platform::DataChange change);

protected:
    /// Called while opening, after beforeOpen. When it throws the data set stays closed.
    virtual void fetchRows() {}
    /// Called after closing and after a failed fetchRows.
    virtual void releaseRows() {}
    /// Adds a row without events or checks: a value for each field, null for calculated ones.
    void loadRow(std::span<const Value> values) { m_store.append(values); }
    void removeRows();
    void requireClosed() const;

private:
    enum class State { Closed, Browsing, Editing, Inserting };
    using Row = RowStore::Row;

    void requireOpen() const;
    [[noreturn]] void fail(const QString& problem) const;
    RowStore::Key columnKey(Key key) const;
    RowStore::Group& shown() const;
    Row currentRow();
    Value read(Row row, int field);
    void calculate(Row row);
    void standOn(Row row);
    void standAt(int position);
    void finishChange();
    void scrolled();
    void fire(const Event& event);

    std::vector<Field> m_fields;
    State m_state = State::Closed;
    mutable RowStore m_store;
    RowStore::Key m_narrowing;
    mutable RowStore::Group* m_shown = nullptr;

    // The cursor is known by its row, by its position, or both. The missing one is worked out only
    // when needed, since that may mean sorting.
    std::optional<Row> m_row;
    std::optional<int> m_position = 0;
    bool m_pastEnd = false;

    std::vector<Value> m_changedValues;
    std::vector<Value> m_calculatedValues;
    std::optional<Row> m_calculatedRow;
    /// While onCalcFields runs, this row stands in for the current one.
    std::optional<Row> m_calculatingRow;
};

} // namespace platform
