#pragma once
// Golden bytes in the tests: bytes as "0A 1B ..." and back.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace comuitest {

inline std::string hex(const std::vector<BYTE>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (BYTE b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

inline std::vector<BYTE> bytesOf(const std::string& text) {
    std::vector<BYTE> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
        out.push_back(static_cast<BYTE>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return out;
}

}  // namespace comuitest
