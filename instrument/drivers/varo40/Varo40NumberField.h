#pragma once
// The numbers of the Varo-40 dialogs' number fields. A dialog keeps a field's value as a whole number of its
// smallest step (microseconds, hundredths of a hertz), never as the text; texts are in the user's notation.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CNumericEditCtrl;

namespace zeltvaro40 {

// The text as a whole number of 10^-decimals steps: the user's decimal separator is taken out and the
// fraction filled with zeros to `decimals` digits ("0.5" with 6 decimals is 500000, "60" with 2 is 6000).
// Digits beyond `decimals` are dropped; reading stops at the first other character; a number beyond the int
// range gives the nearer end of it.
int scaledValue(const CString& text, int decimals);

// The nearest int; a value beyond the int range gives the nearer end of it, one that is no number 0.
int roundedToInt(double value);

// The value of `steps` 10^-decimals steps written with `decimals` decimals in the user's notation.
CString scaledText(long long steps, int decimals);

// A number written with the field's decimals in the user's notation.
CString fieldText(const CNumericEditCtrl& field, double value);

// The check a dialog makes when one of its fields refused its value. Outside the field's range a warning
// (the framework prompt `promptId`) names both bounds in the field's decimals, and the field takes the focus
// back with its whole text selected; inside, the text is written again with those decimals. False when the
// value was outside.
bool checkFieldRange(CNumericEditCtrl& field, UINT promptId);

}  // namespace zeltvaro40
