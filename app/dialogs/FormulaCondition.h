#pragma once
// The measurement conditions a user-formula token names after its "$": the number stored in the formula
// text, and the name shown and typed in the formula edit. Number 0 is "the record itself"; a number or a
// name that is not a condition reads as 0.

#include "mfc/CString.h"

namespace FormulaCondition {

// The name of a condition ("SCI" for 101); "0" for 0 and for every number that is not a condition.
CString NameOf(int number);
// "$" followed by the name: what the display text shows after an item's text.
CString SuffixOf(int number);
// The condition of a name, exactly as written; 0 for an empty or unknown name.
int NumberOf(const CString& name);

}  // namespace FormulaCondition
