#pragma once

#include "velmar/server/Database.h"

namespace sample {

/// Inserts rows many to a statement, since PostgreSQL spends its time on the round trips.
class TableWriter {
public:
    /// `target` is a table, with a list of columns unless the rows have them all.
    TableWriter(velmar::Database& database, QString target)
        : m_database(database), m_target(std::move(target))
    {
    }

    void add(const platform::Value::Array& row)
    {
        m_rows += '(' + QStringList(std::ssize(row), "?").join(',') + ')';
        m_values.insert(m_values.end(), row.begin(), row.end());
        if (m_rows.size() == 40)
            flush();
    }

    /// Must follow the last row.
    void flush()
    {
        if (!m_rows.isEmpty())
            m_database.execute("INSERT INTO " + m_target + " VALUES " + m_rows.join(','), m_values);
        m_rows.clear();
        m_values.clear();
    }

private:
    velmar::Database& m_database;
    QString m_target;
    QStringList m_rows;
    platform::Value::Array m_values;
};

} // namespace sample
