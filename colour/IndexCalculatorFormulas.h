#pragma once
// The calculators of the index items that are one formula of CalculateRoutine each, made from a table.

#include <memory>

#include "IndexCalculator.h"

namespace tintoric::indices {

// nullptr for a code the table does not hold.
std::unique_ptr<IndexCalculator> createFormulaCalculator(CalculateRoutine* routine, int code);

}  // namespace tintoric::indices
