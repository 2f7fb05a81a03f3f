#pragma once

#include "tools/sample/Catalogues.h"

namespace sample {

/// The company's employees with their contracts, accounts and payroll lines, ten to a contract.
///
/// The second employee has two contracts and the third more than 16 lines. Every twelfth has a line
/// that is already paid, under the document number "RES-0457".
void addStaff(velmar::Database& database, const Company& company);

} // namespace sample
