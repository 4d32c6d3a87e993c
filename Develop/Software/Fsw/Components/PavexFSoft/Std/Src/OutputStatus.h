#pragma once
// What the AV generator publishes about the video it plays: the format text and which outputs can
// carry it.

#include <array>
#include <cstdint>
#include <string>

#include "AvVideoRecord.h"
#include "InterfaceRecords.h"

// "1920 x 1080i 29.970Hz", "1280 x 720p 50Hz", "640 x 480p" (no rate) or "---" (no geometry).
std::string VideoFormatText(const AvVideoRecord& video);

struct OutputAvailability {
    // Values of the availability parameters.
    static constexpr std::int32_t kNotAvailable = -4;
    static constexpr std::int32_t kOff = -3;
    static constexpr std::int32_t kOn = -2;
    enum Output { kHdmi, kSdi, kComposite, kComponent, kYc, kScart, kVga, kOutputCount };

    std::array<std::int32_t, kOutputCount> outputs{};
    std::int32_t colourSystem = 0;  // 1 NTSC-like rates (not a multiple of 25 Hz), else 0
};

// Every output unavailable while the video is incomplete; otherwise by the format's output flags, the
// DVI flag, RGB sync and the component colour.
OutputAvailability ComputeOutputAvailability(const AvVideoRecord& video, const HdmiInterfaceRecord& hdmi,
                                             const ComponentColourRecord& componentColour, bool bRgbSync);
