/*
 * Builds and stores integers one byte at a time with shifts, so the result depends neither on the
 * host's byte order nor on pointer alignment; the caller must supply as many bytes as the value
 * holds.
 */
#pragma once
// Unsigned numbers from byte buffers: the AV file is little-endian, transport streams are big-endian.

#include <cstdint>

namespace media_bytes {

inline std::uint16_t be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline std::uint32_t be32(const std::uint8_t* p) {
    // Bytes are widened before the shift because they would otherwise promote to signed int, whose
    // positive range 0x80 << 24 exceeds.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
inline std::uint32_t le32(const std::uint8_t* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}
inline std::uint64_t le64(const std::uint8_t* p) {
    return (std::uint64_t{le32(p + 4)} << 32) | le32(p);
}
inline void putLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void putLe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace media_bytes
