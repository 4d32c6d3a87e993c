#pragma once

#include <array>
#include <cstdint>
#include <string>

// Small records the AV generator keeps beside the decoder records.

struct TextWithFlag {
    std::string text;
    bool changed = false;

    void reset() { *this = TextWithFlag{}; }
};

// The frame rate in mHz of a frame-rate code; unknown codes give 25 Hz.
std::int32_t FrameRateMilliHz(std::int32_t code);

struct PixelAdjustRecord {
    bool adjustmentOff = true;
    bool rgb = true;
    std::array<std::int32_t, 6> levels{1000, 1000, 1000, 1000, 1000, 1000};
    std::int32_t offset = 0;
    std::int32_t resolutionClipping = 0;
    bool changed = false;

    void reset() { *this = PixelAdjustRecord{}; }
    bool Differs(const PixelAdjustRecord& other) const;
};

struct AudioLevelRecord {
    static constexpr std::int32_t kLowestTenths = -999;

    bool fullLevel = true;
    std::int32_t tenths = 0;  // level in 0.1 dB, -999 to 0
    bool changed = false;

    void reset() { *this = AudioLevelRecord{}; }
    void SetLevelDb(double dB);
    double LevelDb() const { return tenths * 0.1; }
    bool Differs(const AudioLevelRecord& other) const;
};

// What the generator's hardware access plays: the file and its generator values, with the frame a
// pause or a still frame shows.
struct PlayFileRecord {
    struct FrameSubRecord {
        std::int32_t frame = 1;  // frames count from 1
        bool changed = false;
        void reset() { *this = FrameSubRecord{}; }
    };

    std::string text;
    std::int32_t frameRateCode = 2;
    std::int32_t samplingRateCode = 2;
    std::int32_t value = 1;
    std::array<double, 3> doubles{};
    FrameSubRecord frame;
    std::array<std::int32_t, 2> reserved{};
    bool changed = false;

    void reset() { *this = PlayFileRecord{}; }
    // The codes, the value, the doubles, the frame and the two words after it; neither text nor flags.
    bool Differs(const PlayFileRecord& other) const;
};
