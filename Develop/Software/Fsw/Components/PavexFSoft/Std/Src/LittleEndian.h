#pragma once

#include <cstddef>
#include <cstdint>

// The board driver takes its blocks by address as little-endian bytes; packing them byte by byte keeps
// them right on any host and free of padding.
namespace little_endian {

inline void putInt32(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

}  // namespace little_endian
