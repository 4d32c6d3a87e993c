#include "generator/scpi/ScpiResponseLine.h"

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void ScpiKeepResponseOnOneLine(std::string& response) {
    char quote = 0;  // the delimiter of the string being passed, 0 outside strings
    std::size_t i = 0;
    while (i < response.size()) {
        const char c = response[i];
        if (quote == 0 && c == '#' && i + 1 < response.size()) {
            if (response[i + 1] == '0') return;  // indefinite length: the rest is data
            if (response[i + 1] >= '1' && response[i + 1] <= '9') {
                const std::size_t lengthDigits = static_cast<std::size_t>(response[i + 1] - '0');
                std::size_t length = 0;
                std::size_t digit = i + 2;
                for (; digit < response.size() && digit < i + 2 + lengthDigits && isDigit(response[digit]); ++digit)
                    length = length * 10 + static_cast<std::size_t>(response[digit] - '0');
                if (digit == i + 2 + lengthDigits) {
                    i = digit + length;  // the block's bytes pass as they are
                    continue;
                }
            }
        }
        if (isControl(c)) {
            response[i] = ' ';
        } else if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            if (i + 1 < response.size() && response[i + 1] == quote)
                ++i;  // a doubled delimiter stands for one inside the string
            else
                quote = 0;
        }
        ++i;
    }
}
