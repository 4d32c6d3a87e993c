#include "OutputStatus.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

AvVideoRecord Video(std::int32_t width, std::int32_t height, bool interlaced, std::int32_t rate) {
    AvVideoRecord video;
    video.width = width;
    video.height = height;
    video.interlaced = interlaced;
    video.frameRate = rate;
    return video;
}

TEST(VideoFormatText, ShowsGeometryScanAndRateInHertz) {
    struct Case { AvVideoRecord video; const char* text; };
    const Case cases[] = {
        {Video(1920, 1080, true, 29970), "1920 x 1080i 29.970Hz"},
        {Video(1920, 1080, true, 25000), "1920 x 1080i 25Hz"},
        {Video(1280, 720, false, 59940), "1280 x 720p 59.940Hz"},
        {Video(640, 480, false, -1), "640 x 480p"},
        {Video(-1, 480, false, 60000), "---"},
        {Video(640, -1, false, 60000), "---"},
    };
    // Integers only: a comma-decimal locale changes nothing.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VideoFormatText(c.video), c.text);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(OutputAvailability, FollowsTheFormatsOutputsAndTheSyncAndColourSettings) {
    using A = OutputAvailability;
    constexpr std::int32_t N = A::kNotAvailable, F = A::kOff, O = A::kOn;
    struct Case {
        const char* what;
        AvVideoRecord video;
        bool dvi;
        std::int32_t componentColour;
        bool rgbSync;
        std::array<std::int32_t, 7> outputs;  // HDMI, SDI, composite, component, Y/C, SCART, VGA
        std::int32_t colourSystem;
    };
    const Case cases[] = {
        {"no video yet", AvVideoRecord{}, false, 0, false, {N, N, N, N, N, N, N}, 0},
        {"incomplete, NTSC rate", Video(-1, 480, true, 29970), false, 0, false, {N, N, N, N, N, N, N}, 1},
        {"1080p60: HDMI only", Video(1920, 1080, false, 60000), false, 0, false, {O, N, N, N, N, N, N}, 0},
        {"1080p60 over DVI", Video(1920, 1080, false, 60000), true, 0, false, {F, N, N, N, N, N, N}, 0},
        {"576i25", Video(720, 576, true, 25000), false, 0, false, {O, N, O, F, O, O, N}, 0},
        {"576i25, RGB sync", Video(720, 576, true, 25000), false, 0, true, {O, N, O, O, O, F, N}, 0},
        {"576i25, RGB sync, colour flag", Video(720, 576, true, 25000), false, 1, true, {O, N, O, O, O, O, N}, 0},
        {"480i29.97", Video(720, 480, true, 29970), false, 1, false, {O, N, O, O, O, O, N}, 1},
        {"VGA 800 x 600", Video(800, 600, false, 60000), false, 0, false, {O, N, N, N, N, N, O}, 0},
        {"VGA with RGB sync", Video(800, 600, false, 60000), false, 0, true, {O, N, N, N, N, N, F}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HdmiInterfaceRecord hdmi;
        hdmi.dvi = c.dvi;
        ComponentColourRecord colour;
        colour.value = c.componentColour;
        const A result = ComputeOutputAvailability(c.video, hdmi, colour, c.rgbSync);
        EXPECT_EQ(std::vector<std::int32_t>(result.outputs.begin(), result.outputs.end()),
                  std::vector<std::int32_t>(c.outputs.begin(), c.outputs.end()));
        EXPECT_EQ(result.colourSystem, c.colourSystem);
    }
}

}  // namespace
