#pragma once
// The reply harnesses take their input as the lines a port would deliver: cut after each line feed, the
// line feed kept as the port's line reading keeps it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mfc/CString.h"

namespace driver_fuzz {

// Inputs larger than this are not what one exchange can bring; they only slow the fuzzer down.
constexpr std::size_t kMaxInput = std::size_t{1} << 16;

inline std::vector<CString> linesOf(const std::uint8_t* data, std::size_t size) {
    std::vector<CString> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (data[at] != '\n') continue;
        lines.emplace_back(reinterpret_cast<const char*>(data + start), static_cast<int>(at + 1 - start));
        start = at + 1;
    }
    if (start < size) lines.emplace_back(reinterpret_cast<const char*>(data + start), static_cast<int>(size - start));
    return lines;
}

}  // namespace driver_fuzz
