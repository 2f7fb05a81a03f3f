#pragma once

#include "platform/data/DataSet.h"

namespace platform {

/// A table in a file on the user's computer. A database alias is the folder of that name in the
/// home folder. Failures throw EDatabaseError.
class LocalTable : public DataSet {
public:
    enum class Format { Unspecified, Paradox };

    using DataSet::DataSet;

    QString databaseName;
    QString tableName;
    Format format = Format::Unspecified;

    /// Throws when the table's name would lead out of the alias's folder.
    QString filePath() const;
    /// Writes an empty table with the fields defined.
    void createTable();
    void deleteTable();
};

/// Names a copy of rows from one data set to another. No report runs one, so this is only its
/// description.
struct BatchMove {
    DataSet* source = nullptr;
    DataSet* destination = nullptr;
};

} // namespace platform
