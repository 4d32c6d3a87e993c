#pragma once
// How cell values become the texts a grid shows, copies and exports. Numbers are stored in the "C" form
// ("%.13g"); shown, they take the cell's format and places and the user's decimal separator. In a stored
// text a doubled backslash stands for one.

#include <optional>
#include <string>
#include <string_view>

namespace grid {

// The stored form of a number: "%.13g" with a '.'.
std::string storedNumber(double value);
// A stored text that is a whole number in the "C" form (blanks around it allowed).
std::optional<double> parseStoredNumber(std::string_view text);
// The number with the format (GX_FMT_...) and places, with the separator in place of the '.'.
std::string formatNumber(double value, int format, int places, std::string_view decimalSeparator);
// The user's decimal separator, read at each call.
std::string userDecimalSeparator();
// "\\" becomes "\"; a single backslash stays.
std::string shownText(std::string_view stored);

}  // namespace grid
