/*
 * Packs the driver blocks field by field at fixed offsets, so their bytes depend neither on the
 * compiler's padding nor on the machine's byte order.
 */
#include "BoardConfigs.h"

#include "LittleEndian.h"

// The low half goes first: 0x100000002 stores 2, then 1. The value takes two words, so firstWord
// may be 15 at most.
void GeneratorConfig::setUint64(std::size_t firstWord, std::uint64_t value) {
    words[firstWord] = static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    words[firstWord + 1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(value >> 32));
}

std::array<std::uint8_t, GeneratorConfig::kWords * 4> GeneratorConfig::bytes() const {
    std::array<std::uint8_t, kWords * 4> out{};
    for (std::size_t i = 0; i < kWords; ++i) {
        little_endian::putInt32(out.data() + 4 * i, words[i]);
    }
    return out;
}

std::array<std::uint8_t, HdmiConfig::kSize> HdmiConfig::bytes() const {
    std::array<std::uint8_t, kSize> out{};
    little_endian::putInt32(out.data() + 0, hdmiFlag);
    little_endian::putInt32(out.data() + 4, dviFlag);
    little_endian::putInt32(out.data() + 8, formatCode);
    little_endian::putInt32(out.data() + 12, samplingRateCode);
    // This field takes a single byte, so the next two integers sit unaligned at 17 and 21, and the
    // block ends at 25.
    out[16] = multichannel;
    little_endian::putInt32(out.data() + 17, deepColourBits);
    little_endian::putInt32(out.data() + 21, code3d);
    return out;
}

std::array<std::uint8_t, AnalogConfig::kSize> AnalogConfig::bytes() const {
    std::array<std::uint8_t, kSize> out{};
    little_endian::putInt32(out.data() + 0, hdmiFlag);
    little_endian::putInt32(out.data() + 4, componentColour);
    little_endian::putInt32(out.data() + 8, formatCode);
    return out;
}
