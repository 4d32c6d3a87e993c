#pragma once

#include <array>
#include <cstdint>

// The three blocks handed to the board driver by address. Fields are kept as values and packed into the
// driver's little-endian byte layout by bytes().

struct GeneratorConfig {
    static constexpr std::size_t kWords = 17;
    // 0 code, 1 width, 2 height, 3 scan, 4 rate mHz, 5 colour format, 6 bits, 7-8 zero,
    // 9-10 video size, 11-12 audio address, 13-14 audio size, 15 sampling rate, 16 channels
    std::array<std::int32_t, kWords> words{};

    void setUint64(std::size_t firstWord, std::uint64_t value);
    std::array<std::uint8_t, kWords * 4> bytes() const;
};

struct HdmiConfig {
    static constexpr std::size_t kSize = 25;

    std::int32_t hdmiFlag = 0;
    std::int32_t dviFlag = 0;
    std::int32_t formatCode = 0;
    std::int32_t samplingRateCode = 0;
    std::uint8_t multichannel = 0;
    std::int32_t deepColourBits = 0;
    std::int32_t code3d = 0;

    std::array<std::uint8_t, kSize> bytes() const;
};

struct AnalogConfig {
    static constexpr std::size_t kSize = 12;

    std::int32_t hdmiFlag = 0;
    std::int32_t componentColour = 0;
    std::int32_t formatCode = 0;

    std::array<std::uint8_t, kSize> bytes() const;
};
