#pragma once
// Dialog data exchange of a decimal number as the person reads and types it: a fixed number of decimals with
// the user's decimal separator (LOCALE_SDECIMAL of the user's settings), whatever locale the thread or the
// process has. Where the separator is not '.', a '.' is no number, as the run-time library of a program that
// switched to the user's locale reads it.

#include <string_view>

#include "mfc/CString.h"

class CDataExchange;

namespace mfc {

// "%.*f" of the value with the user's separator ("95,50" under de_DE.UTF-8).
CString userNumberText(double value, int decimals);
// The whole text (blanks around it and a '+' in front allowed) as a number in the user's notation.
bool parseUserNumber(std::string_view text, double& value);

}  // namespace mfc

// Loading shows the value with `decimals` decimals. Saving reads the text: a text that is no number shows the
// framework's number prompt, a number outside minimum to maximum its range prompt, and either fails the
// exchange with the value unchanged; a number read is written back with `decimals` decimals.
void DDX_UserNumber(CDataExchange* pDX, int nIDC, double& value, int decimals, double minimum, double maximum);
// As DDX_UserNumber, but saving leaves the text as the person typed it.
void DDX_UserNumberAsTyped(CDataExchange* pDX, int nIDC, double& value, int decimals, double minimum,
                           double maximum);
