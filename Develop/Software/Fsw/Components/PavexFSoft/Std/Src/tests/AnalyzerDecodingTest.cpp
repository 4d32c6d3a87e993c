/*
 * Checks the decoder records, status steps and simulated decoder state against fixed expectations.
 * The record tests compare raw bytes, because layout and byte order matter as much as field
 * values. The status and simulation tests run tables of cases, each traced by name, so a failure
 * shows which input broke.
 */
#include "AnalyzerDecoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HexBytes.h"

namespace {

// Copies the complete record, reserved fields included, so a stray value in a field that no test
// names still fails the comparison. The expected lists have 24 bytes, which fixes the record size
// too.
std::vector<std::uint8_t> bytesOf(const XpDecoderStartRecord& record) {
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Baseline with an audio type the decoder cannot play; tests change single fields of their own
// copy.
DecoderSettings aacService() {
    DecoderSettings settings;
    settings.videoPid = 0x0100;
    settings.audioPid = 0x0104;
    settings.pmtPid = 0x1001;
    settings.videoStreamType = 27;  // H.264
    settings.audioStreamType = 40;  // DVB AAC
    settings.packetLengthWord = 188;
    return settings;
}

// Audio PID 0x0104 must come out as 0xFFFF and its type 40 as 0, while the video and PMT values
// pass through. Words are little-endian, so 0x1001 reads as 01 10.
TEST(AnalyzerDecoding, AacServiceStartsWithoutItsAudio) {
    const std::vector<std::uint8_t> expected = hexBytes(
        "00 01"         // video PID 0x100
        "ff ff"         // audio PID: none, the decoder cannot play AAC
        "01 10"         // PMT PID 0x1001
        "00 00"         // reserved
        "1b 00 00 00"   // video type 27
        "00 00 00 00"   // audio type 0
        "bc 00"         // packet-length word 188
        "00 00"         // reserved
        "02 00 00 00"); // timing mode 2 for resolution 1
    EXPECT_EQ(bytesOf(BuildStartRecord(aacService(), 1)), expected);
}

TEST(AnalyzerDecoding, OtherAudioKeepsItsPidAndTheStopRecordClearsAll) {
    DecoderSettings settings = aacService();
    // Only the audio type differs from the baseline, which shows that the type, and not the PID,
    // decides whether audio is dropped.
    settings.audioStreamType = 4;  // MPEG-2 audio
    const XpDecoderStartRecord start = BuildStartRecord(settings, 0);
    EXPECT_EQ(start.audioPid, 0x0104);
    EXPECT_EQ(start.audioStreamType, 4u);
    EXPECT_EQ(start.timingMode, 1u);

    const std::vector<std::uint8_t> stop = hexBytes(
        "ff ff ff ff ff ff"  // video, audio and PMT PID: none
        "00 00"              // reserved
        "00 00 00 00 00 00 00 00"  // stream types
        "00 00 00 00"        // packet-length word, reserved
        "01 00 00 00");      // timing mode 1
    // Clearing does not mean all zero: absent PIDs are 0xFFFF and the timing mode stays at 1.
    EXPECT_EQ(bytesOf(StopRecord()), stop);
}

TEST(AnalyzerDecoding, TimingModeOfResolution) {
    // Resolutions 0 to 3 map to one more than themselves; values outside that range, here 4 and
    // -1, fall back to mode 1.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-1, 1}};
    for (const auto& [resolution, mode] : cases) {
        SCOPED_TRACE(resolution);
        EXPECT_EQ(LibraryTimingMode(resolution), mode);
    }
}

TEST(AnalyzerDecoding, NextStatusFollowsTheProgress) {
    struct Case {
        const char* name;
        std::int32_t previousState;
        DecoderProgress progress;
        std::int32_t state;
        std::int32_t percent;
    };
    // The last two progress values are total and current. Percent is current times 100 over total,
    // rounded down: 100 of 400 gives 25, and 1999999999 of 2000000000 gives 99, a product too
    // large for 32 bits. Completion gives state 2 the first time and 3 when the previous state was
    // already 2.
    const std::vector<Case> cases = {
        {"no total", 1, {5, 6, 0, 0}, 3, 40},            // percent unchanged
        {"equal first and second", 1, {7, 7, 10, 2}, 3, 40},
        {"a quarter", 0, {100, 0, 400, 100}, 1, 25},
        {"nothing yet", 0, {100, 0, 400, 0}, 1, 0},
        {"just complete", 1, {100, 0, 400, 400}, 2, 100},
        {"complete again", 2, {100, 0, 400, 400}, 3, 100},
        {"large numbers", 1, {100, 0, 2000000000, 1999999999}, 1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderStatus previous;
        previous.state = c.previousState;
        // A start value that no computed case yields, so 40 in the result proves the percent was
        // carried over. In the second case, 2 of 10 would otherwise give 20.
        previous.percent = 40;
        const DecoderStatus next = NextDecoderStatus(previous, c.progress);
        EXPECT_EQ(next.state, c.state);
        EXPECT_EQ(next.percent, c.percent);
        EXPECT_EQ(next.total, c.progress.total);
        EXPECT_EQ(next.current, c.progress.current);
    }
}

TEST(AnalyzerDecoding, SimulatedStateFollowsTheFileNameAndTimingMode) {
    struct Case {
        const char* name;
        std::int32_t resolution;
        std::int32_t height, width, scan, frameRate;
        std::int32_t outHeight, outWidth, outScan;
    };
    // Height, width, scan and rate come from the file name, and the output size from the
    // resolution. A name without a rate gives 25000, and one without any hint gives 576 by 720,
    // scan 2. Resolution 0 lets the output follow the input: 480 lines stay 480 and 576 stay 576.
    const std::vector<Case> cases = {
        {"news_H264_1080p_50Hz.ts", 2, 1080, 1920, 1, 50000, 720, 1280, 1},
        {"news_H264_1080i_29Hz.ts", 1, 1080, 1920, 2, 29970, 1080, 1920, 2},
        {"clip_704_480_60Hz.ts", 3, 480, 704, 2, 60000, 576, 720, 2},
        {"clip_720_480.ts", 0, 480, 720, 2, 25000, 480, 720, 2},
        {"other.ts", 0, 576, 720, 2, 25000, 576, 720, 2},
    };
    DecoderSettings settings;
    settings.videoPid = 0x100;
    settings.audioPid = 0x101;
    CSimulatedDecoderState simulated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimingMode timing;
        timing.resolution = c.resolution;
        timing.aspectRatio = 1;
        const RawDecoderState raw = simulated.Make(c.name, settings, timing);
        DecoderInformation info;
        info.UpdateFromRaw(&raw);
        EXPECT_EQ(info.video.height, c.height);
        EXPECT_EQ(info.video.width, c.width);
        EXPECT_EQ(info.video.scan, c.scan);
        EXPECT_EQ(info.video.frameRate, c.frameRate);
        // Data rates are held to a band around 5000000 for video and 400000 for audio, not to one
        // exact value.
        EXPECT_GE(info.video.dataRate, 4990000);
        EXPECT_LE(info.video.dataRate, 5009000);
        EXPECT_EQ(info.output.height, c.outHeight);
        EXPECT_EQ(info.output.width, c.outWidth);
        EXPECT_EQ(info.output.scan, c.outScan);
        EXPECT_EQ(info.output.aspectCode, 2);
        EXPECT_EQ(info.audio.samplingRate, 44100);
        EXPECT_GE(info.audio.dataRate, 390000);
        EXPECT_LE(info.audio.dataRate, 409000);
    }
    // With both PIDs set to none, the same simulator must report zeros, although it has just
    // produced running streams.
    settings.videoPid = 0xFFFF;
    settings.audioPid = 0xFFFF;
    const RawDecoderState none = simulated.Make("other.ts", settings, TimingMode{});
    EXPECT_EQ(none[0], 0);
    EXPECT_EQ(none[8], 0);
    EXPECT_EQ(none[12], 0);
}

}  // namespace
