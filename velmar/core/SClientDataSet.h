#pragma once

#include "platform/data/DataSet.h"
#include "velmar/core/SDCOMConnection.h"

#include <QPointer>

namespace velmar {

/// A data set whose rows come from a provider of the application server, on every opening.
///
/// With fields defined it takes just those columns; without, it gets a field for each column.
class SClientDataSet : public platform::DataSet, private RowSink {
    Q_OBJECT

public:
    /// The query text seen as lines.
    class Lines {
    public:
        explicit Lines(SClientDataSet& query) : m_query(query) {}

        void clear() { m_query.setCommandText({}); }
        void add(const QString& line);
        void assign(const QStringList& lines) { m_query.setCommandText(lines.join('\n')); }

    private:
        SClientDataSet& m_query;
    };

    SClientDataSet(QObject* owner, const QString& name, QString provider);

    QPointer<SDCOMConnection> RemoteServer;
    QString ProviderName;
    Lines SQL{*this};
    platform::Parameters Params;
    // Stored settings that a report never switches on.
    QString Filter;
    int Company = 0;
    bool SAuditFields = false;

    const QString& CommandText() const { return m_commandText; }
    /// Only while closed. Params then holds the parameters that the new text names.
    void setCommandText(const QString& text);

    /// Closes, sets parameters by name and opens.
    void reopen(Key parameters);

    /// RemoteServer. Throws when there is none.
    SDCOMConnection& connection() const;
    /// A value of the database as this field holds it. An empty text is null, except in a text
    /// field. Throws EConvertError with the column's name.
    platform::Value readAs(const platform::Field& column, const platform::Value& stored) const;

protected:
    void fetchRows() override;
    void releaseRows() override;

private:
    void begin(const std::vector<platform::Field>& columns) override;
    void addRow(std::span<const platform::Value> values) override;

    QString m_commandText;
    bool m_fieldsFromServer = false;
    // While rows arrive: each field's column in the answer (-1 if calculated), and a row's buffer.
    std::vector<int> m_columnOfField;
    platform::Value::Array m_row;
};

} // namespace velmar
