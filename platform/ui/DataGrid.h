#pragma once

#include "platform/data/DataSource.h"

#include <QTableView>
#include <QTimer>

namespace platform {

class DataSetModel;

/// A read-only grid on a data source. Its current row and the data set's follow each other.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    explicit DataGrid(DataSource* source);

    /// Adds a column, unless the field has one. Width 0 suits the field. A grid that is given no
    /// column shows every field.
    void addColumn(const Name& field, int width = 0);
    /// Takes titles and widths from the fields again.
    void layOutColumns();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void showRows();
    void followDataSet();
    int suitableWidth(const Field& field) const;

    QPointer<DataSource> m_source;
    DataSetModel* m_model;
    std::vector<Name> m_columns;
    std::vector<int> m_widths;
    /// Following is put off until the program is idle, so that a walk over the rows costs nothing.
    QTimer m_follow;
};

} // namespace platform
