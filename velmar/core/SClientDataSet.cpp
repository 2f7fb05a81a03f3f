/*
 * Fills a data set from the application server whenever it opens. fetchRows sends the provider,
 * the query text and the parameters, and passes the data set itself as the sink for the answer.
 * There begin matches the answer's columns to the fields, and addRow then converts and loads each
 * row by that mapping. The text can change only while the data set is closed, and parameters are
 * bound after the text and before opening.
 */
#include "velmar/core/SClientDataSet.h"

#include "platform/data/Exception.h"

#include <cmath>

using namespace platform;

namespace velmar {

void SClientDataSet::Lines::add(const QString& line)
{
    const QString& text = m_query.CommandText();
    m_query.setCommandText(text.isEmpty() ? line : text + '\n' + line);
}

SClientDataSet::SClientDataSet(QObject* owner, const QString& name, QString provider)
    : DataSet(owner, name), ProviderName(std::move(provider))
{
}

void SClientDataSet::setCommandText(const QString& text)
{
    requireClosed();
    // The new text is stored in either case, but Params is touched only when it differs from the
    // old one.
    if (text != std::exchange(m_commandText, text))
        Params.follow(text);
}

void SClientDataSet::reopen(Key parameters)
{
    close();
    for (const auto& [name, value] : parameters)
        Params.bind(name, value);
    open();
}

SDCOMConnection& SClientDataSet::connection() const
{
    if (!RemoteServer)
        throw EDatabaseError(objectName() + ": la consulta no tiene servidor.");
    return *RemoteServer;
}

Value SClientDataSet::readAs(const Field& column, const Value& stored) const
{
    try {
        // Not as a user's date is read: that would guess the order of day and month, and take any
        // number for a count of days.
        if (column.type == ValueType::DateTime && stored.type() != ValueType::DateTime)
            return stored.toText().isEmpty() ? Value() : parseIsoText(stored.toText());
        // Catches NaN and infinity, so that they are reported with the column's name like other
        // unreadable values.
        if (stored.type() == ValueType::Float && !std::isfinite(stored.toFloat()))
            throw EConvertError(QString("'%1' no es un número válido.").arg(stored.toText()));
        return column.fitted(stored);
    } catch (const EConvertError& failure) {
        throw EConvertError(QString("%1: no se puede leer la columna %2. %3")
                                .arg(objectName(), column.name.text().toLower(), failure.what()));
    }
}

void SClientDataSet::fetchRows()
{
    connection().server().query(ProviderName, m_commandText, Params, *this);
}

void SClientDataSet::releaseRows()
{
    // Fields taken from an answer are dropped, so that the next opening finds none and takes the
    // columns of its own query. Fields defined beforehand stay.
    if (std::exchange(m_fieldsFromServer, false))
        defineFields({});
    else
        removeRows();
}

void SClientDataSet::begin(const std::vector<Field>& columns)
{
    // Must be decided before defineFields, after which the list is no longer empty.
    m_fieldsFromServer = fields().empty();
    if (m_fieldsFromServer)
        defineFields(columns);

    m_columnOfField.clear();
    for (const Field& wanted : fields()) {
        // By position where that is known, because two columns may have one name.
        const auto from = columns.begin() + (m_fieldsFromServer ? std::ssize(m_columnOfField) : 0);
        // For an answer with columns a, b, a, the third field is sought from index 2 on and gets
        // column 2; a search from the start would give it column 0.
        const auto column = std::find_if(
            from, columns.end(), [&](const Field& given) { return given.name == wanted.name; });
        if (column == columns.end() && !wanted.isCalculated) {
            throw EDatabaseError(QString("%1: el servidor no entregó el campo '%2'.")
                                     .arg(objectName(), wanted.name.text()));
        }
        m_columnOfField.push_back(wanted.isCalculated ? -1 : int(column - columns.begin()));
    }
    // addRow writes nothing for calculated fields, so their places start out as null here.
    m_row.assign(fields().size(), Value());
}

void SClientDataSet::addRow(std::span<const Value> values)
{
    for (size_t index = 0; index < m_row.size(); ++index) {
        if (m_columnOfField[index] >= 0)
            m_row[index] = readAs(fields()[index], values[m_columnOfField[index]]);
    }
    loadRow(m_row);
}

} // namespace velmar
