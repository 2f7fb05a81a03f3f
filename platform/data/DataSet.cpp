/*
 * Keeps a cursor, a pending change and calculated values over the rows in m_store. Every move,
 * search, narrowing and append begins with finishChange, which demands an open data set and posts
 * a pending change. The cursor is then set by standAt or standOn, which also forget the calculated
 * values. Listeners hear of new rows or a moved cursor through the changed signal, while the event
 * handlers run through fire.
 */
#include "platform/data/DataSet.h"

#include "platform/data/Exception.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace platform {

DataSet::DataSet(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

// Fields

void DataSet::defineFields(std::vector<Field> fields)
{
    requireClosed();
    m_fields = std::move(fields);
    // The narrowing holds column indexes, which mean nothing once the fields are replaced.
    m_narrowing.clear();
    removeRows();
}

bool DataSet::hasField(const Name& name) const
{
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [&](const Field& field) { return field.name == name; });
}

int DataSet::fieldIndex(const Name& name) const
{
    for (size_t index = 0; index < m_fields.size(); ++index) {
        if (m_fields[index].name == name)
            return int(index);
    }
    // With no fields defined, a closed data set reports that it is closed, not that the field is
    // missing.
    if (m_fields.empty())
        requireOpen();
    fail(QString("no se encontró el campo '%1'.").arg(name.text()));
}

void DataSet::orderBy(const Name& name)
{
    m_store.setOrder(fieldIndex(name));
}

// Opening and closing

void DataSet::open()
{
    if (isOpen())
        return;
    fire(beforeOpen);
    try {
        fetchRows();
    } catch (...) {
        // The state is still Closed here, so after this release a later open() starts over.
        releaseRows();
        throw;
    }
    m_state = State::Browsing;
    standAt(0);
    emit changed(DataChange::Rows);
    fire(afterOpen);
    // The afterOpen handler may have closed or narrowed the data set, so emptiness is asked only
    // now.
    if (!isEmpty())
        fire(afterScroll);
}

void DataSet::close()
{
    if (!isOpen())
        return;
    // A pending change is dropped, not posted.
    m_state = State::Closed;
    releaseRows();
    emit changed(DataChange::Rows);
    fire(afterClose);
}

// Moving

int DataSet::recordCount() const
{
    requireOpen();
    return shown().size();
}

int DataSet::position()
{
    requireOpen();
    if (!m_position)
        m_position = m_store.positionOf(*m_row, shown());
    return *m_position;
}

void DataSet::moveTo(int position)
{
    finishChange();
    // The count is taken after the post above, which can change it. Of 3 rows, position 7 becomes
    // 2 and -1 becomes 0; with no rows the result is 0.
    standAt(std::clamp(position, 0, std::max(recordCount() - 1, 0)));
    scrolled();
}

void DataSet::next()
{
    finishChange();
    // On the last row only the flag changes, and no signal or event fires. Any later standAt
    // clears it.
    if (position() + 1 < recordCount())
        moveTo(position() + 1);
    else
        m_pastEnd = true;
}

bool DataSet::locate(Key key)
{
    finishChange();
    for (const Row row : m_store.find(columnKey(key))) {
        // A hit that the narrowing hides is passed over.
        if (m_store.matches(row, m_narrowing)) {
            standOn(row);
            scrolled();
            return true;
        }
    }
    return false;
}

bool DataSet::locateBeginning(const Name& name, const Value& beginning)
{
    const int index = fieldIndex(name);
    if (m_fields[index].type != ValueType::Text)
        return locate({{name, beginning}});

    finishChange();
    // Rows are tried in the order shown, by value alone, so the cursor moves only on a hit.
    for (int at = 0; at < recordCount(); ++at) {
        if (valueAt(at, index).toText().startsWith(beginning.toText(), Qt::CaseInsensitive)) {
            moveTo(at);
            return true;
        }
    }
    return false;
}

void DataSet::narrow(Key key)
{
    finishChange();
    m_narrowing = columnKey(key);
    // The cached group belongs to the old narrowing.
    m_shown = nullptr;
    standAt(0);
    emit changed(DataChange::Rows);
}

// Reading

Value DataSet::value(int field)
{
    // The order matters: inside onCalcFields the row being calculated wins, even during a change;
    // then come the pending values, then the stored ones.
    if (m_calculatingRow)
        return read(*m_calculatingRow, field);
    if (isChanging())
        return m_changedValues[field];
    return recordCount() == 0 ? Value() : read(currentRow(), field);
}

Value DataSet::valueAt(int position, int field)
{
    requireOpen();
    return read(m_store.rows(shown()).at(position), field);
}

Value DataSet::read(Row row, int field)
{
    if (!m_fields[field].isCalculated)
        return m_store.value(row, field);
    // Values are kept for one row at a time. While the handler runs no second calculation starts,
    // so a calculated field that it reads holds what it has set so far, or null.
    if (m_calculatedRow != row && !m_calculatingRow)
        calculate(row);
    return m_calculatedValues[field];
}

void DataSet::calculate(Row row)
{
    // The rollback ends the calculation even when the handler throws. The row counts as calculated
    // only after the handler succeeds, so a failure leads to a new attempt at the next read.
    const QScopedValueRollback calculating(m_calculatingRow, std::optional(row));
    m_calculatedRow.reset();
    m_calculatedValues.assign(m_fields.size(), Value());
    fire(onCalcFields);
    m_calculatedRow = row;
}

// Changing

void DataSet::append()
{
    finishChange();
    // The new row lives only in these values until post() stores it.
    m_changedValues.assign(m_fields.size(), Value());
    m_state = State::Inserting;
    fire(afterScroll);
}

void DataSet::edit()
{
    if (isChanging())
        return;
    if (recordCount() == 0)
        fail("no hay un registro para modificar.");
    // Changes go to a copy, so the stored row stays intact until post().
    m_changedValues.clear();
    for (size_t index = 0; index < m_fields.size(); ++index)
        m_changedValues.push_back(m_store.value(currentRow(), int(index)));
    m_state = State::Editing;
}

void DataSet::set(const Name& name, const Value& value)
{
    const int index = fieldIndex(name);
    const Field& target = m_fields[index];
    // A calculated field can be set only while onCalcFields runs, any other only during an edit or
    // append.
    if (target.isCalculated ? !m_calculatingRow : !isChanging())
        fail(QString("el campo '%1' no se puede modificar ahora.").arg(name.text()));
    (target.isCalculated ? m_calculatedValues : m_changedValues)[index] = target.fitted(value);
}

void DataSet::post()
{
    if (!isChanging())
        fail("no hay un registro en edición.");
    // A missing value throws before anything is stored, and the change stays pending so that it
    // can be completed.
    for (size_t index = 0; index < m_fields.size(); ++index) {
        if (m_fields[index].isRequired && m_changedValues[index].isNull())
            fail(QString("el campo '%1' debe tener un valor.").arg(m_fields[index].label));
    }

    Row row = 0;
    if (m_state == State::Inserting) {
        row = m_store.append(m_changedValues);
    } else {
        row = currentRow();
        m_store.replace(row, m_changedValues);
        // The new values can make the row enter or leave the narrowing, so the group is fetched
        // again.
        m_shown = nullptr;
    }
    m_state = State::Browsing;
    // The row stays current wherever the order puts it. If the narrowing is code 5 and the edit
    // made it 6, the row is now hidden and the cursor goes to the first one shown.
    if (m_store.matches(row, m_narrowing))
        standOn(row);
    else
        standAt(0);
    emit changed(DataChange::Rows);
}

void DataSet::appendRow(std::initializer_list<FieldValue> values)
{
    // Fields not given stay null, and post() refuses them if they are required.
    append();
    for (const FieldValue& given : values)
        set(given.field, given.value);
    post();
}

void DataSet::clear()
{
    requireOpen();
    // A pending change is dropped; the data set stays open.
    m_state = State::Browsing;
    removeRows();
    emit changed(DataChange::Rows);
}

void DataSet::removeRows()
{
    std::vector<ValueType> types;
    types.reserve(m_fields.size());
    // Calculated fields get a column too, so that field indexes and column indexes agree.
    for (const Field& each : m_fields)
        types.push_back(each.type);
    m_store.reset(std::move(types));
    m_shown = nullptr;
    standAt(0);
}

// Inner workings

void DataSet::requireOpen() const
{
    if (!isOpen())
        fail("no se puede realizar esta operación porque la consulta está cerrada.");
}

void DataSet::requireClosed() const
{
    if (isOpen())
        fail("no se puede realizar esta operación porque la consulta está abierta.");
}

void DataSet::fail(const QString& problem) const
{
    throw EDatabaseError(objectName() + ": " + problem);
}

RowStore::Key DataSet::columnKey(Key key) const
{
    RowStore::Key columns;
    for (const FieldValue& part : key)
        columns.append({fieldIndex(part.field), part.value});
    return columns;
}

RowStore::Group& DataSet::shown() const
{
    if (!m_shown)
        m_shown = &m_store.group(m_narrowing);
    return *m_shown;
}

DataSet::Row DataSet::currentRow()
{
    // At least one row must be shown, so callers check the count first.
    if (!m_row)
        m_row = m_store.rows(shown())[*m_position];
    return *m_row;
}

void DataSet::standOn(Row row)
{
    // This clears the end flag and the calculated row; the position is then left open until
    // position() needs it.
    standAt(0);
    m_position.reset();
    m_row = row;
}

void DataSet::standAt(int position)
{
    m_position = position;
    m_row.reset();
    m_pastEnd = false;
    m_calculatedRow.reset();
}

void DataSet::finishChange()
{
    requireOpen();
    // A failing post() throws from here, so the caller's move does not take place.
    if (isChanging())
        post();
}

void DataSet::scrolled()
{
    emit changed(DataChange::Cursor);
    fire(afterScroll);
}

void DataSet::fire(const Event& event)
{
    if (event)
        event(*this);
}

} // namespace platform
