#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractTableModel>

namespace platform {

/// A data set's rows as a Qt model. It holds no copy: a cell is read when it is drawn, without
/// moving the current row.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DataSetModel(QObject* owner, DataSource* source);

    /// Shows these fields, or all of them when the list is empty. Reads the data set's size anew.
    void reload(const std::vector<Name>& columns);
    /// Null while the data set has no such field.
    const Field* field(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(const QModelIndex& index) const;

    QPointer<DataSource> m_source;
    /// For each column the field's index, or -1.
    std::vector<int> m_fields;
    int m_rows = 0;
    /// The next cell would fail alike, so calculated cells stay empty until the next reload.
    mutable bool m_calculationFailed = false;
};

} // namespace platform
