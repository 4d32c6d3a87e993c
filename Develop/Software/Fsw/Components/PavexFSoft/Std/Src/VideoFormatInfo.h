#pragma once

#include <cstdint>

// Decides from geometry, scan and frame rate which format code the board uses and which outputs carry it.
struct VideoFormatInfo {
    static constexpr std::int32_t kNoFormat = 19;

    enum Rate { k23_976, k24, k25, k29_97, k30, k50, k59_94, k60, k100, k119_88, k120, kRateCount };

    std::int32_t height = -1;
    std::int32_t width = -1;
    bool interlaced = false;
    std::int32_t frameRate = -1;
    std::int32_t structure3d = 0;
    bool rate[kRateCount] = {};
    bool sdVariant = false;
    bool pcTiming = false;
    bool videoTiming = false;
    bool hdmi = false;
    bool listed = false;  // set with every format of the table
    bool composite = false;
    bool component = false;
    bool yc = false;
    bool scart = false;
    bool vga = false;
    std::int32_t formatCode = kNoFormat;

    void reset() { *this = VideoFormatInfo{}; }
    void Classify(std::int32_t height, std::int32_t width, std::int32_t frameRate, bool interlaced,
                  bool sdVariant, std::int32_t structure3d);
};
