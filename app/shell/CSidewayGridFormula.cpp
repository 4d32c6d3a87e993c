// Formulas of the sideways grid: A1 references exchange their row and column.

#include <charconv>
#include <string>

#include "grid/ColumnLetters.h"
#include "CSidewayGridWnd.h"

namespace {

// Plain range tests do not depend on the locale and also accept negative char values, which
// isalpha does not.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Reads one reference starting at pos and returns it with row and column exchanged: B3 becomes C2,
// since row 3 gives column C and column B gives row 2.
CString CSidewayGridWnd::TransposeReference(const CString& text, int& pos) {
    const std::string_view s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    const std::size_t start = static_cast<std::size_t>(pos);
    std::size_t i = start;
    const bool colDollar = i < s.size() && s[i] == '$';
    if (colDollar) ++i;
    const std::size_t lettersBegin = i;
    while (i < s.size() && isAsciiLetter(s[i])) ++i;
    const std::string_view letters = s.substr(lettersBegin, i - lettersBegin);
    const bool rowDollar = i < s.size() && s[i] == '$';
    if (rowDollar) ++i;
    const std::size_t digitsBegin = i;
    while (i < s.size() && isAsciiDigit(s[i])) ++i;
    const std::string_view digits = s.substr(digitsBegin, i - digitsBegin);
    // Set before the early returns, so the caller moves on even when the reference stays as
    // written. TransposeFormula calls this on a dollar sign or a letter, so at least one character
    // is consumed and its loop ends.
    pos = static_cast<int>(i);
    const std::string_view original = s.substr(start, i - start);

    std::string result;
    if (colDollar) result += '$';
    if (!digits.empty()) {
        unsigned long long row = 0;
        // Too many digits for the type are reported in ec, so an overflow also leaves the
        // reference unchanged.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
        // A row beyond the grid cannot become a column: the reference stays as written.
        if (ec != std::errc() || end != digits.data() + digits.size() || row > GX_MAXROWCOL)
            return CString(std::string(original).c_str());
        if (row > 0) result += grid::columnLetters(static_cast<ROWCOL>(row));
    }
    if (rowDollar) result += '$';
    if (!letters.empty()) {
        const auto column = grid::columnFromLetters(letters);
        if (!column) return CString(std::string(original).c_str());
        result += std::to_string(*column);
    }
    return CString(result.c_str());
}

// Copies the formula from left to right and changes only references: =B3+1 becomes =C2+1. Text
// without a leading equals sign, or with nothing after it, is returned as it is.
CString CSidewayGridWnd::TransposeFormula(const CString& text) {
    if (text.GetLength() <= 1 || text[0] != '=') return text;
    CString result("=");
    const int length = text.GetLength();
    int pos = 1;
    while (pos < length) {
        const char c = text[pos];
        if (c == '@') {
            // A name after @ is copied whole, or its letters would be read as a reference.
            const int begin = pos++;
            while (pos < length && (isAsciiLetter(text[pos]) || isAsciiDigit(text[pos]))) ++pos;
            result += text.Mid(begin, pos - begin);
        } else if (c == '"') {
            // Quoted text is copied unchanged; without a closing quote it runs to the end. A
            // doubled quote is simply taken as two strings side by side.
            const int close = text.Find('"', pos + 1);
            const int end = close < 0 ? length : close + 1;
            result += text.Mid(pos, end - pos);
            pos = end;
        } else if (c == '$' || isAsciiLetter(c)) {
            result += TransposeReference(text, pos);
        } else {
            result += c;
            ++pos;
        }
    }
    return result;
}
