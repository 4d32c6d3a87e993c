#pragma once

#include <array>
#include <cstdint>

struct DecoderVideoBlock {
    std::int32_t height = -1;
    std::int32_t width = -1;
    std::int32_t aspectCode = 0;
    std::int32_t scan = 0;  // 1 progressive, 2 interlaced
    std::int32_t dataRate = -1;   // bit/s
    std::int32_t frameRate = -1;  // mHz
    std::int32_t reserved = 0x0FFFFFFF;

    void reset() { *this = DecoderVideoBlock{}; }
    bool Differs(const DecoderVideoBlock& other) const { return !(*this == other); }
    bool operator==(const DecoderVideoBlock&) const = default;
};

struct DecoderAudioBlock {
    std::int32_t dataRate = -1;      // bit/s
    std::int32_t samplingRate = -1;  // Hz
    std::int32_t coding = 0;         // 1, 2, 3 = MPEG layer 1, 2, 3

    void reset() { *this = DecoderAudioBlock{}; }
    bool operator==(const DecoderAudioBlock&) const = default;
};

// The decoder state as the analyzer library fills it: video, audio and output parts, rates in kbit/s.
using RawDecoderState = std::array<std::int32_t, 20>;

struct DecoderInformation {
    DecoderVideoBlock video;
    DecoderAudioBlock audio;
    DecoderVideoBlock output;  // the format sent to the outputs
    std::uint32_t modificationCount = 0;

    // Keeps the modification count.
    void reset();
    void IncrementCount();
    // A null state changes nothing.
    void UpdateFromRaw(const RawDecoderState* raw);
};
