#pragma once
// The one rule of every number field, box and cell: which characters a number is made of, and whether a
// text can still become a number when the person types on, anywhere in it. The fields add their own
// limits on top (where a sign may go, when a value is checked), but none lets through a text that could
// never be read as the number it shows.

#include <string>
#include <string_view>

namespace grid {

// What one typed character (a text, so that a double-byte character is one) is to a number.
enum class NumberChar { Digit, Minus, Plus, Separator, Exponent, Other };
NumberChar classifyNumberChar(std::string_view typed, std::string_view separator);

// Digits after the separator without limit.
constexpr int kAnyDecimals = -1;

// How numbers are written in one field: [sign] digits [separator digits] [e [sign] digits].
struct NumberNotation {
    std::string separator = ".";
    // The most digits after the separator; with 0 the separator is refused.
    int decimals = kAnyDecimals;
    // The signs that may stand in front of the number ("", "-" or "+-").
    std::string leadingSigns;
    // Whether an exponent ("e" or "E", a sign and digits) may follow.
    bool exponent = false;
};

// Whether characters inserted anywhere into text can make it a number in the notation: "" and "1." can,
// "-" can with a leading sign, "1e" with an exponent, "1.2.3" and "12a" never can.
bool canBecomeNumber(std::string_view text, const NumberNotation& notation);

// The notation a person's change to a field is judged by: the field's own, widened by what its text held
// before the change that the person could not have typed (a sign in front where the field takes none, more
// decimals than it takes, an exponent as printf's "%g" writes one), which the program put there. A typed character is then refused only for what
// it does itself.
NumberNotation withExistingText(NumberNotation notation, std::string_view before);

// The number of digits between the separator and the exponent letter or the end (0 without a separator).
int digitsAfterSeparator(std::string_view text, std::string_view separator);

}  // namespace grid
