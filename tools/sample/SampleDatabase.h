#pragma once

#include "velmar/server/Accounts.h"

namespace sample {

struct Options {
    QString credential;
    /// Of company 1. Company 2 has a few, with the same numbers and contracts as company 1's first.
    int employees = 24;
    int credentialRounds = velmar::credentialRounds;
};

/// Creates every table and fills them with an invented payroll of the current month, the same each
/// time. Throws when the database has tables already.
void createDatabase(const velmar::DatabaseLocation& location, const Options& options);

} // namespace sample
