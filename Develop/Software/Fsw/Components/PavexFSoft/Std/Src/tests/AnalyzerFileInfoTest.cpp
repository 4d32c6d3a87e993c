/*
 * Checks how the file reader's description block becomes a service tree with PIDs, stream types
 * and rates. Two tests describe real fixture files through TsFixture, and the other two write a
 * zeroed block by hand to reach limits and text variants that fixtures do not offer. All go
 * through ServiceTreeOfDescription, which also reports through its last argument whether the file
 * is ATSC.
 */
#include "AnalyzerFileInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AnalyzerTsFixture.h"

namespace {

struct ExpectedService {
    std::uint16_t number;
    std::uint16_t pmtPid;
    const char* name;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> streams;  // PID, stream type
};

TEST(AnalyzerFileInfo, ServicesOfTheReaderDescriptionMatchTheProbe) {
    analyzertest::TsFixture fixture;
    const auto block = fixture.Describe("two_programs.ts");
    // Null means the reader refused the fixture; the test has to stop here because the block is
    // read next.
    ASSERT_NE(block, nullptr);
    // Starts with the opposite of the expected answer, so the test fails if the function leaves
    // the flag unwritten.
    bool atsc = true;
    const ServiceTree tree = ServiceTreeOfDescription(block->abData, sizeof block->abData, atsc);
    EXPECT_FALSE(atsc);

    // tools/tsfixtures/two_programs.probe.json: ffprobe's programs, their PMT PIDs and streams;
    // h264 -> 27, mp2 -> MPEG-2 audio 4, mpeg2video -> 2, ac3 -> DVB AC-3 36, aac -> DVB AAC 40.
    const std::vector<ExpectedService> expected = {
        {1, 4096, "Alpha", {{0x100, 27}, {0x101, 4}}},
        {2, 4097, "Beta", {{0x102, 2}, {0x103, 36}, {0x104, 40}}},
    };
    // A fatal check, since the loop indexes both lists by the expected count.
    ASSERT_EQ(tree.services.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const ServiceDescription& service = tree.services[i];
        EXPECT_EQ(service.serviceNumber, expected[i].number);
        EXPECT_EQ(service.pmtPid, expected[i].pmtPid);
        EXPECT_EQ(service.name, expected[i].name);
        ASSERT_EQ(service.streams.size(), expected[i].streams.size());
        for (std::size_t j = 0; j < service.streams.size(); ++j) {
            EXPECT_EQ(service.streams[j].pid, expected[i].streams[j].first);
            EXPECT_EQ(service.streams[j].streamType, expected[i].streams[j].second);
            // Only a positive rate is required, as the probe values above give no rate to compare
            // with.
            EXPECT_GT(service.streams[j].dataRate, 0);
        }
    }
}

TEST(AnalyzerFileInfo, AtscFileTakesAtscAc3) {
    analyzertest::TsFixture fixture;
    const auto block = fixture.Describe("atsc_channel.ts");
    ASSERT_NE(block, nullptr);
    bool atsc = false;
    const ServiceTree tree = ServiceTreeOfDescription(block->abData, sizeof block->abData, atsc);
    EXPECT_TRUE(atsc);
    ASSERT_FALSE(tree.services.empty());
    bool sawAc3 = false;
    // Any stream of the first service may be the AC-3 one. Type 41 is the ATSC choice, where the
    // same codec in a DVB file gives 36.
    for (const StreamDescription& stream : tree.services[0].streams) sawAc3 |= stream.streamType == 41;
    EXPECT_TRUE(sawAc3);
}

// The count bytes claim 255 services, and 255 streams in the service with index 19. Both must be
// cut to 20, or the conversion would read past the block.
TEST(AnalyzerFileInfo, CountsBeyondTheBlockAreClamped) {
    auto block = std::make_unique<TSRELO_TS_INFO>();
    std::memset(block->abData, 0, sizeof block->abData);
    block->abData[TsInfoLayout::kServiceCount] = 255;
    // The last service that survives the clamp is used, so its streams lie at the far end of the
    // service entries.
    block->abData[TsInfoLayout::service(TsInfoLayout::kStreamCount, 19)] = 255;
    bool atsc = true;
    const ServiceTree tree = ServiceTreeOfDescription(block->abData, sizeof block->abData, atsc);
    EXPECT_FALSE(atsc);
    ASSERT_EQ(tree.services.size(), 20u);
    EXPECT_EQ(tree.services[19].streams.size(), 20u);
    // Its stream count was left at zero, so the service exists but has no streams.
    EXPECT_TRUE(tree.services[0].streams.empty());
}

TEST(AnalyzerFileInfo, TextsGiveTypeRateAndFrequency) {
    struct Case {
        const char* kind;
        const char* codec;
        const char* rate;
        bool atsc;
        std::uint32_t type;
        std::int32_t dataRate;
        std::int32_t frequency;
    };
    // The leading number of the kind text is the frequency, and -1 stands for none. Rates scale by
    // unit: "1.5 MBit/s" gives 1500000. A zero rate, an empty text and "12 bit/s" all give -1. The
    // first two rows differ only in the standard, which turns AC-3 from type 36 into 41.
    const std::vector<Case> cases = {
        {"48000 Hz Audio AC-3", "AC-3", "384 kBit/s", false, 36, 384000, 48000},
        {"48000 Hz Audio AC-3", "AC-3", "384 kBit/s", true, 41, 384000, 48000},
        {"Audio AAC", "AAC", "1.5 MBit/s", false, 40, 1500000, -1},
        {"audio MPEG", "MPEG-1 Audio", "0 kBit/s", false, 4, -1, -1},
        {"Video", "H.264", "12 bit/s", false, 27, -1, -1},
        {"video", "MPEG-2 Video", "", false, 2, -1, -1},
        {"Data", "", "5 kBit/s", false, 29, 5000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.rate);
        auto block = std::make_unique<TSRELO_TS_INFO>();
        // Zeroing ends each text copied in below and leaves the standard empty for the cases that
        // are not ATSC.
        std::memset(block->abData, 0, sizeof block->abData);
        block->abData[TsInfoLayout::kServiceCount] = 1;
        block->abData[TsInfoLayout::service(TsInfoLayout::kStreamCount, 0)] = 1;
        if (c.atsc) std::strcpy(reinterpret_cast<char*>(block->abData + TsInfoLayout::kStandard), "ATSC");
        std::strcpy(reinterpret_cast<char*>(block->abData + TsInfoLayout::streamText(TsInfoLayout::kKindText, 0, 0)), c.kind);
        std::strcpy(reinterpret_cast<char*>(block->abData + TsInfoLayout::streamText(TsInfoLayout::kCodecText, 0, 0)), c.codec);
        std::strcpy(reinterpret_cast<char*>(block->abData + TsInfoLayout::streamText(TsInfoLayout::kRateText, 0, 0)), c.rate);
        bool atsc = false;
        const ServiceTree tree = ServiceTreeOfDescription(block->abData, sizeof block->abData, atsc);
        ASSERT_EQ(tree.services.size(), 1u);
        ASSERT_EQ(tree.services[0].streams.size(), 1u);
        const StreamDescription& stream = tree.services[0].streams[0];
        EXPECT_EQ(stream.streamType, c.type);
        EXPECT_EQ(stream.dataRate, c.dataRate);
        EXPECT_EQ(stream.frequency, c.frequency);
    }
}

}  // namespace
