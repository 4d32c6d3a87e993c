#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DecoderInformation.h"
#include "DecoderRecords.h"
#include "GeneratorValueRecords.h"

namespace {

TEST(DecoderInformation, UpdateFromRawConvertsRatesAndCountsChanges) {
    RawDecoderState raw{};
    raw[0] = 1;       // video valid
    raw[1] = 1080;    // height
    raw[2] = 1920;    // width
    raw[3] = 3;       // aspect code
    raw[4] = 2;       // interlaced
    raw[5] = 5000;    // kbit/s
    raw[6] = 25000;   // mHz
    raw[7] = 0;       // reserved
    raw[8] = 1;       // audio valid
    raw[9] = 192;     // kbit/s
    raw[10] = 48000;  // Hz
    raw[11] = 0;      // coding unknown

    DecoderInformation info;
    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.video.dataRate, 5000000);
    EXPECT_EQ(info.video.height, 1080);
    EXPECT_EQ(info.video.reserved, 0);
    EXPECT_EQ(info.audio.dataRate, -1);  // coding 0 has no rate
    EXPECT_EQ(info.audio.samplingRate, 48000);
    EXPECT_EQ(info.output, DecoderVideoBlock{});  // output not valid
    EXPECT_EQ(info.modificationCount, 1u);

    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.modificationCount, 1u);

    raw[11] = 2;
    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.audio.dataRate, 192000);
    EXPECT_EQ(info.modificationCount, 2u);

    // MPEG layer 2 to layer 1 at the same 192 kbit/s and 48 kHz: a change of its own.
    raw[11] = 1;
    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.audio.coding, 1);
    EXPECT_EQ(info.modificationCount, 3u);

    raw[5] = 3000000;  // beyond int32 in bit/s: held at the largest rate
    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.video.dataRate, INT32_MAX);
    EXPECT_EQ(info.modificationCount, 4u);

    info.UpdateFromRaw(nullptr);
    EXPECT_EQ(info.modificationCount, 4u);

    info.reset();
    EXPECT_EQ(info.video, DecoderVideoBlock{});
    EXPECT_EQ(info.modificationCount, 4u);
}

TEST(DecoderInformation, CountsPlainOrSaturating) {
    DecoderInformation info;
    info.modificationCount = 0xFFFFFFFEu;
    info.IncrementCount();
    EXPECT_EQ(info.modificationCount, 0xFFFFFFFEu);

    info.modificationCount = 0xFFFFFFFFu;
    RawDecoderState raw{};
    raw[0] = 1;
    info.UpdateFromRaw(&raw);
    EXPECT_EQ(info.modificationCount, 0u);  // the raw update counts plainly and wraps
}

TEST(DecoderCommand, ConsumeAppliesRequestsOnce) {
    struct Case {
        const char* name;
        bool start;
        bool stop;
        bool runningBefore;
        std::int32_t result;
        bool runningAfter;
    };
    const std::vector<Case> cases = {
        {"stop only", false, true, true, 0, false},
        {"start only", true, false, false, 0, true},
        {"nothing pending", false, false, true, 0, true},
        {"start with stop", true, true, true, kDecoderProgrammingError, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCommand command;
        command.startRequest = c.start;
        command.stopRequest = c.stop;
        command.running = c.runningBefore;
        command.requestFlag = true;
        DecoderCommand out;
        EXPECT_EQ(command.Consume(out), c.result);
        EXPECT_EQ(command.running, c.runningAfter);
        if (c.result == 0) {
            EXPECT_EQ(out.running, c.runningAfter);
            EXPECT_EQ(out.stopRequest, c.stop);
            EXPECT_FALSE(command.startRequest || command.stopRequest || command.requestFlag);
        } else {
            EXPECT_EQ(out, DecoderCommand{});  // nothing consumed
            EXPECT_TRUE(command.startRequest && command.stopRequest);
        }
    }
}

TEST(DecoderSettings, SetFlagsOnlyRealChangesAndBoundsTheName) {
    DecoderSettings stored;
    DecoderSettings incoming;
    EXPECT_FALSE(stored.Set(incoming));
    EXPECT_FALSE(stored.changed);

    incoming.serviceName = std::string(100, 'n');
    EXPECT_TRUE(stored.Set(incoming));
    EXPECT_TRUE(stored.changed);
    EXPECT_EQ(stored.serviceName.size(), 99u);
    stored.changed = false;
    EXPECT_FALSE(stored.Set(incoming));  // same name once bounded

    DecoderStatus status;
    DecoderStatus next;
    next.changed = 1;
    EXPECT_FALSE(status.Set(next));
    next.percent = 40;
    EXPECT_TRUE(status.Set(next));
    EXPECT_EQ(status.Take().percent, 40);
    EXPECT_EQ(status.changed, 0);

    TimingMode timing;
    EXPECT_TRUE(timing.Set(TimingMode{0, 2, false}));
    EXPECT_TRUE(timing.changed);
}

TEST(GeneratorValueRecords, AudioLevelInTenthsOfDb) {
    struct Case {
        double dB;
        std::int32_t tenths;
        bool full;
        bool changed;
    };
    const std::vector<Case> cases = {
        {-120.0, -999, false, true}, {0.5, 0, true, false}, {-6.25, -62, false, true}, {-0.05, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        AudioLevelRecord level;
        level.SetLevelDb(c.dB);
        EXPECT_EQ(level.tenths, c.tenths);
        EXPECT_EQ(level.fullLevel, c.full);
        EXPECT_EQ(level.changed, c.changed);
    }
    AudioLevelRecord level;
    level.SetLevelDb(-6.0);
    EXPECT_DOUBLE_EQ(level.LevelDb(), -6.0);
}

TEST(GeneratorValueRecords, FrameRateCodesAndPixelAdjust) {
    struct Case {
        std::int32_t code;
        std::int32_t milliHz;
    };
    for (const Case& c : std::vector<Case>{{0, 23976}, {2, 25000}, {6, 59940}, {9, 119880}, {11, 25000}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FrameRateMilliHz(c.code), c.milliHz);
    }

    PixelAdjustRecord stored;
    PixelAdjustRecord other;
    other.changed = true;
    EXPECT_FALSE(stored.Differs(other));
    other.levels[5] = 999;
    EXPECT_TRUE(stored.Differs(other));
}

}  // namespace
