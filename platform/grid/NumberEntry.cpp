/*
 * Judges a text character by character, following at once all the ways it could still turn into a
 * number. canBecomeNumber has each character sorted by classifyNumberChar and moves a small table
 * of states forward; the text fails once no state is left. withExistingText prepares the notation
 * for such a check and uses digitsAfterSeparator to measure the decimals already there. Nothing is
 * kept between calls.
 */
#include "grid/NumberEntry.h"

#include <algorithm>
#include <array>
#include <climits>

namespace grid {

namespace {

// Where a reading of the text stands in [sign] digits [separator digits] [e [sign] digits]. A reading may
// skip forward over any part, since what is missing can still be typed there.
enum State { Start, Sign, Whole, Fraction, Letter, ExponentSign, ExponentDigits, kStates };

// Per state, the fewest fraction digits any reading reaching it has used (INT_MAX: none reaches it).
using Readings = std::array<int, kStates>;

// Larger than any real digit count, so the first reading to arrive in reach replaces it.
constexpr int kNone = INT_MAX;

// Keeps the smaller count when two readings meet in one state, since fewer digits used leaves more
// room under the decimals limit.
void reach(Readings& next, State state, int fraction) {
    if (fraction < next[state]) next[state] = fraction;
}

}  // namespace

NumberChar classifyNumberChar(std::string_view typed, std::string_view separator) {
    if (typed.size() == 1) {
        const char ch = typed[0];
        if (ch >= '0' && ch <= '9') return NumberChar::Digit;
        if (ch == '-') return NumberChar::Minus;
        if (ch == '+') return NumberChar::Plus;
        if (ch == 'e' || ch == 'E') return NumberChar::Exponent;
    }
    // Signs, digits and the exponent letter are matched first, so a separator equal to one of them
    // would not be seen as a separator. An empty text is Other even with an empty separator.
    if (!typed.empty() && typed == separator) return NumberChar::Separator;
    return NumberChar::Other;
}

bool canBecomeNumber(std::string_view text, const NumberNotation& notation) {
    const std::string_view separator = notation.separator;
    const bool separatorAllowed = notation.decimals != 0;
    const auto fractionFits = [&](int digits) { return notation.decimals < 0 || digits <= notation.decimals; };
    Readings now;
    now.fill(kNone);
    now[Start] = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 1;
        // A separator of several bytes is consumed as one character; otherwise the step is a
        // single byte.
        if (!separator.empty() && text.substr(at, separator.size()) == separator) length = separator.size();
        const NumberChar kind = classifyNumberChar(text.substr(at, length), separator);
        Readings next;
        next.fill(kNone);
        for (int state = Start; state < kStates; ++state) {
            const int fraction = now[state];
            // Skipping unreached states also keeps fraction + 1 below from overflowing INT_MAX.
            if (fraction == kNone) continue;
            const bool inMantissa = state <= Fraction;
            switch (kind) {
            case NumberChar::Digit:
                if (state <= Whole) reach(next, Whole, fraction);
                if (state == Fraction && fractionFits(fraction + 1)) reach(next, Fraction, fraction + 1);
                // The letter may still be typed before this digit. With one decimal and an
                // exponent allowed, ".12" passes because the 2 can belong to ".1e2".
                if (notation.exponent || !inMantissa) reach(next, ExponentDigits, fraction);
                break;
            case NumberChar::Separator:
                // Only readings still before the fraction take a separator. Without an exponent,
                // "1.2.3" goes Whole, Fraction 0, Fraction 1, and the second separator leaves no
                // state.
                if (state <= Whole && separatorAllowed) reach(next, Fraction, 0);
                break;
            case NumberChar::Minus:
            case NumberChar::Plus: {
                const char sign = kind == NumberChar::Minus ? '-' : '+';
                if (state == Start && notation.leadingSigns.find(sign) != std::string::npos) reach(next, Sign, 0);
                // An exponent's sign stands right after its letter, which may still be typed before it.
                if (state == Letter || (inMantissa && notation.exponent)) reach(next, ExponentSign, fraction);
                break;
            }
            case NumberChar::Exponent:
                if (inMantissa && notation.exponent) reach(next, Letter, fraction);
                break;
            case NumberChar::Other: break;
            }
        }
        now = next;
        bool alive = false;
        for (int fraction : now) alive = alive || fraction != kNone;
        // Each round builds on the states of the last, so no later character could bring a reading
        // back.
        if (!alive) return false;
        at += length;
    }
    return true;
}

NumberNotation withExistingText(NumberNotation notation, std::string_view before) {
    if (!before.empty() && (before[0] == '-' || before[0] == '+') &&
        notation.leadingSigns.find(before[0]) == std::string::npos)
        notation.leadingSigns += before[0];
    // With 2 decimals and "1.2345" already in the field, the limit becomes 4. A negative value
    // already means no limit and stays.
    if (notation.decimals > 0) notation.decimals = std::max(notation.decimals, digitsAfterSeparator(before, notation.separator));
    if (before.find_first_of("eE") != std::string_view::npos) notation.exponent = true;
    return notation;
}

// Counting stops at the exponent letter so that its digits are left out: "1.25e-10" gives 2.
int digitsAfterSeparator(std::string_view text, std::string_view separator) {
    if (separator.empty()) return 0;
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return 0;
    int digits = 0;
    for (char ch : text.substr(at + separator.size())) {
        if (ch == 'e' || ch == 'E') break;
        if (ch >= '0' && ch <= '9') ++digits;
    }
    return digits;
}

}  // namespace grid
