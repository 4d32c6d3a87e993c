// The AV player with the real file reader, the shipped analyzer library and the play-control partner, on
// the simulated board: a fixture made by ffmpeg is played, its services listed and the second one chosen.
#include <gtest/gtest.h>

#include <cstring>

#include "CXpAnalyzerLibrary.h"
#include "PlayerHarness.h"
#include "XpAnalyzer.h"

namespace {

using playertest::PlayerHarness;

class BroadcastPlayerEndToEnd : public PlayerHarness {
protected:
    void SetUp() override {
        Start(false);
        std::filesystem::copy_file(std::filesystem::path(ANALYZER_TS_FIXTURES) / "two_programs.ts",
                                   m_media / "streams/two.ts", std::filesystem::copy_options::overwrite_existing);
    }
    static XpDecoderStartRecord StartRecord() {
        XpDecoderStartRecord record{};
        std::uint8_t bytes[sizeof record];
        xpAnalyzerSimGetStartRecord(bytes);
        std::memcpy(&record, bytes, sizeof record);
        return record;
    }
};

TEST_F(BroadcastPlayerEndToEnd, PlaysListsServicesAndSwitchesToTheSecondService) {
    Play("streams/two.ts");
    EXPECT_EQ(Number("CommandStatus"), 2);
    EXPECT_TRUE(PavexCommon::GetErrors().empty());
    // The partner was told to play the file.
    EXPECT_EQ(std::get<long>(PartnerValue("ReadTAPlay:Play:AVPlayerCommand")), 1);
    EXPECT_EQ(std::get<std::string>(PartnerValue("ReadTAPlay:Play:AVPlayerAbsoluteFileName")), "streams/two.ts");

    // tools/tsfixtures/two_programs.probe.json: program 1 "Alpha" (h264 0x100, mp2 0x101), program 2 "Beta"
    // (mpeg2video 0x102, ac3 0x103, aac 0x104); the names of their stream types as the player shows them.
    Tick();
    EXPECT_EQ(List("AVPlayer:Source:ServiceList"), (std::vector<std::string>{"Service 1: Alpha.", "Service 2: Beta."}));
    EXPECT_EQ(List("AVPlayer:Service:VideoServiceList"), std::vector<std::string>{"PID 256 H.264/AVC"});
    EXPECT_EQ(List("AVPlayer:Service:AudioServiceList"), std::vector<std::string>{"PID 257 MPEG-2"});
    XpDecoderStartRecord record = StartRecord();
    EXPECT_EQ(record.videoPid, 0x100);
    EXPECT_EQ(record.audioPid, 0x101);
    EXPECT_EQ(record.pmtPid, 4096);

    // The partner plays for 2.5 s; the player shows the partner's time when it polls (tick 4).
    m_partner.Poll();
    m_clock.advance(2500);
    m_partner.Poll();
    const double partnerTime = std::get<double>(PartnerValue("ReadTAPlay:Play:CurrentTime"));
    EXPECT_GE(partnerTime, 2.5);
    for (int tick = 2; tick <= 4; ++tick) Tick();
    EXPECT_EQ(std::get<double>(Value("AVPlayer:CurrentTime")), partnerTime);

    Write({{"AVPlayer:Source:ServiceSelect", CParValue(1L)}});
    Settle();
    EXPECT_EQ(List("AVPlayer:Service:VideoServiceList"), std::vector<std::string>{"PID 258 MPEG-2"});
    EXPECT_EQ(List("AVPlayer:Service:AudioServiceList"),
              (std::vector<std::string>{"PID 259 DVB AC3", "PID 260 DVB AAC"}));
    record = StartRecord();
    EXPECT_EQ(record.videoPid, 0x102);
    EXPECT_EQ(record.audioPid, 0x103);
    EXPECT_EQ(record.pmtPid, 4097);
    EXPECT_EQ(record.videoStreamType, 2u);
    EXPECT_EQ(record.audioStreamType, 36u);
}

}  // namespace
