#pragma once
// Reading and writing the values of instrument command lines and replies, always in the "C" conventions
// and without touching any locale.

#include <optional>
#include <string_view>
#include <vector>

#include "mfc/CString.h"

namespace driver_reply {

// The two digits after "OK" or "ER"; what is not a digit ends the number (no digits: 0).
int statusNumber(const CString& reply);
bool beginsWith(const CString& reply, const char* prefix);

// A decimal integer field: leading blanks, a sign and digits; what follows is ignored. Empty or
// unreadable text, or a number outside the int range, reads as 0.
int fieldInt(const CString& field);
// A decimal field as a double; unreadable text reads as 0.
double fieldDouble(const CString& field);
// The digit at the 0-based position, or -1 when there is none.
int digitAt(const CString& reply, int position);

// Eight hex digits of the IEEE-754 single bits of the value ("%08X"); 1.0 gives 3F800000.
CString hexOfValue(double value);
// The single whose bits the hexadecimal text holds, widened. Leading blanks are skipped and reading stops
// at the first character that is not a hex digit (a trailing CR, say); no digits give 0. More than 32 bits
// cannot be a single: NaN.
double valueOfHex(std::string_view text);

// The strict readers: the field holds the number and nothing else but blanks and a line end around it;
// empty or unreadable text, and an int out of range, give no value.
std::optional<int> strictFieldInt(const CString& field);
std::optional<double> strictFieldDouble(const CString& field);
// One to eight hex digits of a single's bits, widened.
std::optional<double> strictValueOfHex(std::string_view text);
// hexOfValue for a value a single holds: NaN, infinities and magnitudes beyond the largest single give
// no text.
std::optional<CString> strictHexOfValue(double value);
// The value as "%<width>.<decimals>lf" in the "C" conventions, when it is finite and the text does not
// grow past `width` characters (a fixed-width field of the instrument).
std::optional<CString> fixedWidthField(double value, int width, int decimals);

// Whether the text can go into a command line as one field: at most `maxLength` characters, none of them a
// comma (which would start another field) or a control character (a line end would start another command).
bool isSafeField(const CString& text, int maxLength);

// Whether every value is a finite number.
bool allFinite(const std::vector<double>& values);

// value + 0.5, truncated, when the result fits between 0 and `limit`.
std::optional<int> roundedWithin(double value, int limit);

}  // namespace driver_reply
