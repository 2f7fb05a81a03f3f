#pragma once

#include "platform/data/Value.h"

#include <QStringList>

namespace tests {

/// The text of each page, as Poppler reads it in the order in which it was written.
QStringList pdfPages(const QString& pdf);

/// A payroll as lines of text that can be compared, amounts in cents: one for each concept line,
/// one for each employee's total and one for each total block. Sorted.
using Ledger = QStringList;

/// What the report's PDF says.
Ledger ledgerOf(const QString& pdf);

enum class Totals { PerUnit, Overall };
/// A query whose rows are the ledger that the report of these lines (alias A, contract B) must
/// have.
QString ledgerQuery(const QString& table, const QString& condition, Totals totals);
Ledger ledgerOf(const std::vector<platform::Value::Array>& rows);

} // namespace tests
