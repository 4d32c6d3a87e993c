#include <array>
#include <cstdint>

#include "BoardFixture.h"

namespace {

using OrlixBoard::PlayState;

// 1920 x 1080 progressive at 25 Hz, 4:2:2 with 8 bits a component: a frame is 1920 * 1080 * 2 =
// 4147200 bytes, and the video holds ten of them (41472000 bytes), audio 48 kHz stereo behind it.
constexpr std::array<std::int32_t, 17> kConfig = {24, 1920, 1080, 2, 25000, 2, 8, 0, 0, 41472000, 0,
                                                  41472000, 0, 192000, 0, 48000, 2};

// The 25-byte HDMI block: HDMI flag 1, DVI flag 0, format 24, sampling-rate code 3, multichannel 0,
// deep colour 8, 3D code 0, each int32 little-endian but the one byte of the multichannel value.
constexpr std::array<std::uint8_t, 25> kHdmi = {1, 0, 0, 0, 0, 0, 0, 0, 24, 0, 0, 0, 3,
                                                0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 12> kAnalog = {1, 0, 0, 0, 0, 0, 0, 0, 24, 0, 0, 0};

// The order in which the generator configures and starts the board.
void startGenerator() {
    ASSERT_EQ(CCSetAVMode(2), 1);
    ASSERT_EQ(CCAVGenStop(), 1);
    ASSERT_EQ(CCAVGenConf(kConfig.data()), 1);
    ASSERT_EQ(CCSetHdmiConf(kHdmi.data(), 25), 1);
    ASSERT_EQ(CCSetAnalogConf(kAnalog.data(), 12), 1);
    ASSERT_EQ(CCAVGenWindowPlay(0, 1, 0), 1);
    ASSERT_EQ(CCAVGenStart(), 1);
}

}  // namespace

TEST_F(BoardTest, AStartLeavesItsBlocksThePlayStateAndTheCallLog) {
    startGenerator();

    const OrlixBoard::State state = OrlixBoard::GetState();
    EXPECT_EQ(state.avMode, 2);
    EXPECT_EQ(state.generatorConfig, kConfig);
    EXPECT_EQ(state.hdmiConfig, kHdmi);
    EXPECT_EQ(state.analogConfig, kAnalog);
    EXPECT_EQ(state.play, PlayState::Running);
    EXPECT_EQ(state.iFrameCount, 10);
    EXPECT_EQ(state.iCurrentFrame, 1);
    EXPECT_FALSE(state.motionConfig.has_value());
    EXPECT_EQ(OrlixBoard::GetCallTexts(),
              (std::vector<std::string>{
                  "CCSetAVMode(2)", "CCAVGenStop()",
                  "CCAVGenConf([24 1920 1080 2 25000 2 8 0 0 41472000 0 41472000 0 192000 0 48000 2])",
                  "CCSetHdmiConf([1 0 0 0 0 0 0 0 24 0 0 0 3 0 0 0 0 8 0 0 0 0 0 0 0], 25)",
                  "CCSetAnalogConf([1 0 0 0 0 0 0 0 24 0 0 0], 12)", "CCAVGenWindowPlay(0, 1, 0)", "CCAVGenStart()"}));

    OrlixBoard::ClearCallLog();
    EXPECT_TRUE(OrlixBoard::GetCallLog().empty());
}

TEST_F(BoardTest, TheFrameAdvancesWithTheClockAndWrapsWithinTheLoadedFrames) {
    startGenerator();
    struct Step {
        unsigned long long advanceMs;
        int frame;
    };
    // 25 frames a second over ten frames: 40 ms a frame.
    const Step steps[] = {
        {39, 1},    // not yet a whole frame
        {1, 2},     // 40 ms
        {320, 10},  // 360 ms: the last frame
        {40, 1},    // 400 ms: wrapped to the first
        {600, 6},   // 1000 ms: 25 frames, 1 + 25 mod 10
    };
    for (const Step& s : steps) {
        m_clock.advance(s.advanceMs);
        SCOPED_TRACE(m_clock.now());
        EXPECT_EQ(OrlixBoard::GetState().iCurrentFrame, s.frame);
    }
}

TEST_F(BoardTest, PauseHoldsTheFrameAndWindowPlayShowsAStillOrContinues) {
    startGenerator();
    m_clock.advance(120);  // frame 4
    EXPECT_EQ(CCAVGenPause(1), 4);
    m_clock.advance(1000);
    EXPECT_EQ(OrlixBoard::GetState().play, PlayState::Paused);
    EXPECT_EQ(OrlixBoard::GetState().iCurrentFrame, 4);
    EXPECT_EQ(CCAVGenPause(1), 4);  // pausing again reports the held frame

    // A still frame: released, then a one-frame window.
    EXPECT_EQ(CCAVGenPause(0), 4);
    ASSERT_EQ(CCAVGenWindowPlay(1, 7, 7), 1);
    m_clock.advance(1000);
    OrlixBoard::State state = OrlixBoard::GetState();
    EXPECT_EQ(state.play, PlayState::Running);
    EXPECT_EQ(state.iCurrentFrame, 7);
    EXPECT_EQ(state.iWindowFirst, 7);
    EXPECT_EQ(state.iWindowLast, 7);

    // Continuing plays all frames again from where it stands.
    ASSERT_EQ(CCAVGenWindowPlay(0, 0, 0), 1);
    m_clock.advance(80);
    state = OrlixBoard::GetState();
    EXPECT_EQ(state.iCurrentFrame, 9);
    EXPECT_EQ(state.iWindowLast, 10);

    ASSERT_EQ(CCAVGenStop(), 1);
    m_clock.advance(1000);
    EXPECT_EQ(OrlixBoard::GetState().play, PlayState::Stopped);
    EXPECT_EQ(OrlixBoard::GetState().iCurrentFrame, 1);
    // Pausing a stopped generator keeps it stopped.
    EXPECT_EQ(CCAVGenPause(1), 1);
    EXPECT_EQ(OrlixBoard::GetState().play, PlayState::Stopped);
}

TEST_F(BoardTest, WindowsAreKeptWithinTheLoadedFrames) {
    startGenerator();
    struct Case {
        int mode, first, last;
        int result, windowFirst, windowLast, frame;
    };
    const Case cases[] = {
        {1, 3, 5, 1, 3, 5, 3},
        {1, 8, 40, 1, 8, 10, 8},   // the last frame limits the window
        {1, -2, 2, 1, 1, 2, 1},
        {1, 6, 4, 0, 1, 2, 1},     // an empty window is refused and changes nothing
        {2, 1, 1, 0, 1, 2, 1},     // no such mode
        {0, 12, 0, 1, 1, 10, 10},  // all frames, from the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ", " << c.first << ", " << c.last);
        EXPECT_EQ(CCAVGenWindowPlay(c.mode, c.first, c.last), c.result);
        const OrlixBoard::State state = OrlixBoard::GetState();
        EXPECT_EQ(state.iWindowFirst, c.windowFirst);
        EXPECT_EQ(state.iWindowLast, c.windowLast);
        EXPECT_EQ(state.iCurrentFrame, c.frame);
    }
}

TEST_F(BoardTest, PictureAudioAndMotionSettingsKeepTheirLastValues) {
    EXPECT_EQ(CCAVGenSetResolutionClipping(4), 1);
    EXPECT_EQ(CCAVGenSetResolutionClipping(8), 0);  // 0 to 7 only
    EXPECT_EQ(CCAVGenSetPixelAmplification(1, 950, 1000, 1050, -16), 1);
    EXPECT_EQ(CCAVGenSetAudioAllChannelsAmplification(1, -6.5), 1);
    const std::int32_t motion[5] = {1, 4, -4, 2, 30};
    EXPECT_EQ(CCAVGenMotionConf(motion), 1);
    EXPECT_EQ(CCAVGenMotionConf(nullptr), 0);
    EXPECT_EQ(CCSetAVMode(3), 0);  // 0 to 2 only
    EXPECT_EQ(CCAVGenConf(nullptr), 0);

    const OrlixBoard::State state = OrlixBoard::GetState();
    EXPECT_EQ(state.resolutionClipping, 4);
    EXPECT_EQ(state.pixelAmplification, (std::array<int, 5>{1, 950, 1000, 1050, -16}));
    EXPECT_EQ(state.audioAmplification, std::make_pair(1, -6.5));
    EXPECT_EQ(state.motionConfig, (std::array<std::int32_t, 5>{1, 4, -4, 2, 30}));
    EXPECT_FALSE(state.avMode.has_value());
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenSetAudioAllChannelsAmplification"),
              std::vector<std::string>{"CCAVGenSetAudioAllChannelsAmplification(1, -6.5)"});
}

TEST_F(BoardTest, FrameCountFollowsTheGeometryOfTheConfiguration) {
    struct Case {
        const char* what;
        std::int32_t width, height, colourFormat, bits;
        std::uint64_t videoSize;
        int frames;
    };
    const Case cases[] = {
        // 4:4:4 10 bits: 720 * 576 * 3 * 10 / 8 = 1555200 bytes a frame
        {"three 4:4:4 frames", 720, 576, 3, 10, 3 * 1555200ull, 3},
        {"RGB counts three samples", 720, 576, 1, 10, 3 * 1555200ull, 3},
        // a video above 4 GiB: 2000 frames of 1920 * 1080 * 3 bytes
        {"above 4 GiB", 1920, 1080, 3, 8, 2000ull * 6220800, 2000},
        {"less than a frame", 1920, 1080, 2, 8, 1000, 1},
        {"no geometry", -1, -1, 2, 8, 41472000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::int32_t, 17> config = kConfig;
        config[1] = c.width;
        config[2] = c.height;
        config[5] = c.colourFormat;
        config[6] = c.bits;
        config[9] = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.videoSize));
        config[10] = static_cast<std::int32_t>(c.videoSize >> 32);
        ASSERT_EQ(CCAVGenConf(config.data()), 1);
        EXPECT_EQ(OrlixBoard::GetState().iFrameCount, c.frames);
    }
}
