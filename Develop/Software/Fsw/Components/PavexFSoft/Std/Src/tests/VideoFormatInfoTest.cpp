/*
 * Checks how a picture size, a rate and a scan mode become a format code and a set of output
 * flags. One test runs a table of cases, each on a new object, and compares the code and the nine
 * flags, which a helper packs into a string. The other reuses a single object over several calls
 * to see what a later classification clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VideoFormatInfo.h"

namespace {

// Output flags in the order PC, video, HDMI, listed, composite, component, Y/C, SCART, VGA.
std::string flagsOf(const VideoFormatInfo& info) {
    std::string flags;
    // The order of this list gives each position its meaning: "101100001" reads as PC, HDMI,
    // listed and VGA. A change here invalidates every expected string in the table.
    for (bool flag : {info.pcTiming, info.videoTiming, info.hdmi, info.listed, info.composite, info.component,
                      info.yc, info.scart, info.vga}) {
        flags += flag ? '1' : '0';
    }
    return flags;
}

TEST(VideoFormatInfo, ClassifiesTheFormatTable) {
    struct Case {
        const char* name;
        int height;
        int width;
        int rate;
        bool interlaced;
        bool sdVariant;
        int structure3d;
        int code;
        const char* flags;
    };
    // Height comes before width in these rows. Rates are given in Hz, mHz or uHz (60, 60000,
    // 59940000), so Classify must tell the unit from the size of the number. Rows that match
    // nothing expect code 19 with no flag raised.
    const std::vector<Case> cases = {
        {"1080p 60000 mHz: HDMI, no component", 1080, 1920, 60000, false, false, 0, 28, "011100000"},
        {"480i 29.97 without SD variant", 480, 720, 29970, true, false, 0, 1, "011111110"},
        {"480i 29.97 with SD variant", 480, 720, 29970, true, true, 0, 0, "011111110"},
        {"480i 59.94 gives 1 whatever the variant", 480, 720, 59940, true, true, 0, 1, "011111110"},
        {"720p at 59940000 uHz", 720, 1280, 59940000, false, false, 0, 13, "011101000"},
        {"720p 119 Hz stands for 119.88", 720, 1280, 119, false, false, 0, 15, "011100000"},
        {"1088 lines count as 1080, interlaced 25", 1088, 1920, 25000, true, false, 0, 20, "011101000"},
        {"1080p 23.976 in uHz", 1080, 1920, 23976000, false, false, 0, 21, "011101000"},
        {"576p 50 with SD variant", 576, 720, 50, false, true, 0, 10, "011101100"},
        {"video rows ignore the width", 720, 99, 50000, false, false, 0, 12, "011101000"},
        {"frame-packed 1470 lines at 59.94", 1470, 1280, 59940, false, false, 1, 47, "011100000"},
        {"1470 lines without frame packing", 1470, 1280, 59940, false, false, 0, 19, "000000000"},
        {"PC 1024 x 768 at 60 Hz", 768, 1024, 60, false, false, 0, 31, "101100001"},
        {"PC 1920 x 1200", 1200, 1920, 60000, false, false, 0, 39, "101100000"},
        {"PC size at 50 Hz matches nothing", 600, 800, 50000, false, false, 0, 19, "000000000"},
        {"48000 mHz matches nothing", 1080, 1920, 48000, false, false, 0, 19, "000000000"},
        {"width unknown stops", 1080, -1, 60000, false, false, 0, 19, "000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row, so no flag is carried over from the row before.
        VideoFormatInfo info;
        info.Classify(c.height, c.width, c.rate, c.interlaced, c.sdVariant, c.structure3d);
        EXPECT_EQ(info.formatCode, c.code);
        EXPECT_EQ(flagsOf(info), c.flags);
    }
}

TEST(VideoFormatInfo, RateFlagsClearedForUnknownRatesAndUntouchedWithoutOne) {
    VideoFormatInfo info;
    info.Classify(720, 1280, 59940000, false, false, 0);
    EXPECT_TRUE(info.rate[VideoFormatInfo::k59_94]);

    // 48 Hz has no flag of its own, so the 59.94 flag raised by the call before must go down.
    info.Classify(720, 1280, 48000, false, false, 0);
    for (bool flag : info.rate) {
        EXPECT_FALSE(flag);
    }

    // A rate of -1 is stored as it stands, and the code falls back to kNoFormat with the output
    // flags down.
    info.Classify(720, 1280, -1, false, false, 0);
    EXPECT_EQ(info.formatCode, VideoFormatInfo::kNoFormat);
    EXPECT_EQ(info.frameRate, -1);
    EXPECT_EQ(flagsOf(info), "000000000");
}

}  // namespace
