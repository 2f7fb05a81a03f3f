#pragma once

#include <QByteArray>

namespace platform {

class DataSet;

/// An XML document with the definitions of the stored fields and the rows shown. A null value has
/// no element; numbers and dates are written the same whatever the regional settings.
QByteArray toXml(DataSet& dataSet);

} // namespace platform
