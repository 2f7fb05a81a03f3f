#pragma once

#include "platform/data/DataSet.h"

#include <QPointer>

namespace platform {

/// Stands between data-aware controls and a data set, so that the data set can be chosen later.
class DataSource : public QObject {
    Q_OBJECT

public:
    DataSource(QObject* owner, const QString& name);

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);
    /// The data set if there is one and it is open, otherwise null.
    DataSet* openDataSet() const;

signals:
    void changed(platform::DataChange change);

private:
    QPointer<DataSet> m_dataSet;
};

} // namespace platform
