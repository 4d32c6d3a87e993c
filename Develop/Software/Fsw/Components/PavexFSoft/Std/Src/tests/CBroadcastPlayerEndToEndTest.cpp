// The AV player with the real file reader, the shipped analyzer library and the play-control partner, on
// the simulated board: a fixture made by ffmpeg is played, its services listed and the second one chosen.
#include <gtest/gtest.h>

#include <algorithm>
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

// The analyzer library's decoder synchronises over four polls after a start, then reports the format the
// test set: the texts, the outputs' availability and the format error follow it.
TEST_F(BroadcastPlayerEndToEnd, TheDecodedFormatReachesTheTextsAndTheOutputs) {
    // Raw decoder words: video {valid, height, width, aspect, scan, kbit/s, mHz, -}, audio {valid, kbit/s,
    // Hz, coding}, output as video.
    std::int32_t decoded[20] = {1, 576, 720, 2, 2, 5000, 25000, 0, 1, 192, 48000, 2,
                                1, 576, 720, 2, 2, 5000, 25000, 0};
    xpAnalyzerSimSetDecodedFormat(decoded);
    Play("streams/two.ts");
    Tick();  // the tree: the first service's streams start the decoder

    std::vector<bool> synchronising;
    for (int poll = 0; poll < 5; ++poll) {
        m_pTask->Analyzer().Tick();
        Tick();
        const std::vector<int> steady = PavexCommon::GetSteadyErrors();
        synchronising.push_back(std::find(steady.begin(), steady.end(), 303500) != steady.end());
    }
    EXPECT_EQ(synchronising, (std::vector<bool>{true, true, true, false, false}));

    const std::pair<const char*, const char*> texts[] = {
        {"AVPlayer:Service:VideoCoding", "---"},
        {"AVPlayer:Service:VideoESDataRate", "5.000 Mb/s"},
        {"AVPlayer:Service:VideoFrameRate", "25 Hz"},
        {"AVPlayer:Service:VideoPictureSize", "720 x 576"},
        {"AVPlayer:Service:VideoPictureFormat", "4:3"},
        {"AVPlayer:VideoFormat", "720 x 576i 25Hz"},
        {"AVPlayer:Service:AudioCoding", "MPEG L2"},
        {"AVPlayer:Service:AudioESDataRate", "0.192 Mb/s"},
        {"AVPlayer:Service:AudioSamplingRate", "48000 Hz"},
    };
    for (const auto& [path, text] : texts) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Text(path), text);
    }
    // 576 lines interlaced at 25 Hz: HDMI, composite, Y/C and SCART; component off without RGB sync.
    const std::pair<const char*, long> outputs[] = {
        {"InterfaceSettings:HDMIAvailable", -2},      {"InterfaceSettings:SDIAvailable", -4},
        {"InterfaceSettings:CompositeAvailable", -2}, {"InterfaceSettings:ComponentAvailable", -3},
        {"InterfaceSettings:YCAvailable", -2},        {"InterfaceSettings:SCARTAvailable", -2},
        {"InterfaceSettings:VGAAvailable", -4},
    };
    for (const auto& [path, value] : outputs) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Number(path), value);
    }
    EXPECT_TRUE(PavexCommon::GetErrors().empty());

    // 48 Hz is no format the outputs know; 25 Hz again is.
    struct Step { std::int32_t milliHz; std::vector<int> errors; };
    const Step steps[] = {{48000, {303546}}, {25000, {}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.milliHz);
        decoded[18] = step.milliHz;
        xpAnalyzerSimSetDecodedFormat(decoded);
        m_pTask->Analyzer().Tick();
        Tick();
        EXPECT_EQ(PavexCommon::GetErrors(), step.errors);
    }
}

// What the decoder reports as it changes: a rate with a remainder below 100 mHz and a new audio coding at
// the same data and sampling rates reach the texts a client reads.
TEST_F(BroadcastPlayerEndToEnd, ARateRemainderAndACodingChangeReachTheTexts) {
    std::int32_t decoded[20] = {1, 1080, 1920, 1, 2, 5000, 25050, 0, 1, 192, 48000, 2,
                                1, 1080, 1920, 1, 2, 5000, 50050, 0};
    xpAnalyzerSimSetDecodedFormat(decoded);
    Play("streams/two.ts");
    Tick();
    for (int poll = 0; poll < 5; ++poll) {
        m_pTask->Analyzer().Tick();
        Tick();
    }
    EXPECT_EQ(Text("AVPlayer:Service:VideoFrameRate"), "25.050 Hz");
    EXPECT_EQ(Text("AVPlayer:VideoFormat"), "1920 x 1080i 50.050Hz");
    EXPECT_EQ(Text("AVPlayer:Service:AudioCoding"), "MPEG L2");

    const std::pair<std::int32_t, const char*> codings[] = {{1, "MPEG L1"}, {3, "MPEG L3"}, {2, "MPEG L2"}};
    for (const auto& [coding, text] : codings) {
        SCOPED_TRACE(text);
        decoded[11] = coding;
        xpAnalyzerSimSetDecodedFormat(decoded);
        m_pTask->Analyzer().Tick();
        Tick();
        EXPECT_EQ(Text("AVPlayer:Service:AudioCoding"), text);
        EXPECT_EQ(Text("AVPlayer:Service:AudioESDataRate"), "0.192 Mb/s");
        EXPECT_EQ(Text("AVPlayer:Service:AudioSamplingRate"), "48000 Hz");
    }
}

TEST_F(BroadcastPlayerEndToEnd, AStreamOutsideTheMediaFolderDoesNotOpen) {
    const std::filesystem::path media = m_media.lexically_normal().parent_path();  // without its trailing '/'
    const std::filesystem::path outside = media.parent_path() / "outside.ts";
    std::filesystem::copy_file(m_media / "streams/two.ts", outside, std::filesystem::copy_options::overwrite_existing);
    for (const std::string& name : {outside.string(), std::string("../outside.ts")}) {
        SCOPED_TRACE(name);
        PavexCommon::Reset();
        Play(name.c_str());
        EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303511});
        EXPECT_EQ(Number("CommandStatus"), 0);
        EXPECT_EQ(std::get<long>(PartnerValue("ReadTAPlay:Play:AVPlayerCommand")), 0);
        Write({{"Command", CParValue(0L)}});
    }
}

}  // namespace
