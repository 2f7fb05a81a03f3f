/*
 * Passes on the changed signal of one data set at a time, so that controls need to connect only
 * here.
 */
#include "platform/data/DataSource.h"

namespace platform {

DataSource::DataSource(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

void DataSource::setDataSet(DataSet* dataSet)
{
    // Without this the former data set would go on signalling through this source.
    if (m_dataSet)
        m_dataSet->disconnect(this);
    m_dataSet = dataSet;
    if (dataSet)
        connect(dataSet, &DataSet::changed, this, &DataSource::changed);
    emit changed(DataChange::Rows);
}

DataSet* DataSource::openDataSet() const
{
    return m_dataSet && m_dataSet->isOpen() ? m_dataSet.data() : nullptr;
}

} // namespace platform
