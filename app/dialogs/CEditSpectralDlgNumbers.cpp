/*
 * Reduces typed text to the characters that can build up a number. FilterNumberText classifies one
 * character after another and asks IsNumberCharAllowed whether it may follow what was kept so far,
 * so an earlier refusal affects later verdicts.
 */
#include <algorithm>
#include <string>

#include "CEditSpectralDlg.h"
#include "win32/CodePage.h"
#include "win32/Locale.h"

namespace {

bool IsExponentMark(char c) { return c == 'e' || c == 'E'; }

bool EndsWithExponentMark(std::string_view prefix) { return !prefix.empty() && IsExponentMark(prefix.back()); }

}  // namespace

char CEditSpectralDlg::UserDecimalSeparator() {
    char separator[8] = {};
    // The returned length includes the terminator: below 2 means a failure or an empty separator,
    // and the point is used instead.
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) return '.';
    return separator[0];
}

CEditSpectralDlg::NumberChar CEditSpectralDlg::ClassifyNumberChar(char c, char separator) {
    if (c >= '0' && c <= '9') return NumberChar::Digit;
    if (c == '-') return NumberChar::Minus;
    if (c == '+') return NumberChar::Plus;
    if (c == separator) return NumberChar::Separator;
    if (IsExponentMark(c)) return NumberChar::Exponent;
    return NumberChar::Other;
}

// An exponent mark must be followed by a sign before its digits: "1e-5" passes whole, while "1e5"
// is cut to "1e".
bool CEditSpectralDlg::IsNumberCharAllowed(NumberChar kind, std::string_view prefix) {
    const bool afterMark = EndsWithExponentMark(prefix);
    const bool holdsMark = std::any_of(prefix.begin(), prefix.end(), IsExponentMark);
    switch (kind) {
    case NumberChar::Digit: return !afterMark;
    case NumberChar::Minus: {
        // A minus at position 0 is the number's own sign, one further on belongs to the exponent.
        // "-1e-5" may therefore hold both, but no third.
        const bool innerMinus = prefix.find('-', 1) != std::string_view::npos;
        const bool twoMinus = std::count(prefix.begin(), prefix.end(), '-') >= 2;
        return (prefix.empty() || afterMark) && !innerMinus && !twoMinus;
    }
    case NumberChar::Plus: return afterMark && prefix.find('+') == std::string_view::npos;
    case NumberChar::Separator: {
        // The prefix holds only accepted characters, so any that is not a digit, sign or mark is the separator.
        const bool holdsSeparator = std::any_of(prefix.begin(), prefix.end(), [](char c) {
            return !(c >= '0' && c <= '9') && c != '-' && c != '+' && !IsExponentMark(c);
        });
        // The separator may appear once and only before the exponent mark.
        return !holdsSeparator && !holdsMark;
    }
    case NumberChar::Exponent: return !holdsMark;
    case NumberChar::Other: return false;
    }
    return false;
}

// With a point as separator, "1.2.3a" becomes "1.23": the second point and the letter are dropped,
// the digits around them stay.
CString CEditSpectralDlg::FilterNumberText(const CString& text) {
    const std::string source = text.GetString();
    std::string kept;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c))) {
            // Its trail byte can look like a letter of the number ('E'), so both go.
            if (i + 1 < source.size()) ++i;
            continue;
        }
        if (IsNumberCharAllowed(ClassifyNumberChar(c, UserDecimalSeparator()), kept)) kept.push_back(c);
    }
    return CString(kept.c_str());
}
