/*
 * Converts column numbers to letters and back, with no digit for zero, so 1 is subtracted before
 * each division.
 */
#include "grid/ColumnLetters.h"

#include <algorithm>
#include <cctype>

namespace grid {

std::string columnLetters(ROWCOL column) {
    std::string letters;
    while (column > 0) {
        // For 28: 27 % 26 is 1, B; then 27 / 26 leaves 1, A; reversed, AB.
        const ROWCOL digit = (column - 1) % 26;
        letters += static_cast<char>('A' + digit);
        column = (column - 1) / 26;
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::optional<ROWCOL> columnFromLetters(std::string_view letters) {
    if (letters.empty()) return std::nullopt;
    unsigned long long column = 0;
    for (char c : letters) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) return std::nullopt;
        column = column * 26 + static_cast<unsigned long long>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
        // Tested at each letter, so a long text stops before the number can overflow.
        if (column > GX_MAXROWCOL) return std::nullopt;
    }
    return static_cast<ROWCOL>(column);
}

}  // namespace grid
