/*
 * Drives CAVGeneratorIo against the simulated board and checks what arrives there: RAM contents,
 * order of calls, play state and the settings last sent. Commands such as SetPlayMode are queued
 * for a worker thread, so a test drains that worker before it reads the board or takes a status,
 * result or progress value. A usual start hands over the video and audio records, activates,
 * requests play mode 1 and drains. One test swaps in a loader that blocks inside a load, so that
 * new starts arrive at a known moment.
 */
#include "CAVGeneratorIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BoundBoard.h"
#include "CAudioSinusgenerator.h"
#include "Gate.h"
#include "TempHome.h"
#include "WorkerSync.h"
#include "generator/BtError.h"
#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"

namespace {

constexpr std::uint64_t kIoMebibyte = 1048576;
constexpr std::uint64_t kIoHeader = 4096;
// At 64 KiB a frame, the 128 x 128 picture used below takes four bytes per pixel.
constexpr std::uint64_t kIoVideoSize = 256 * 1024;  // four frames of 64 KiB

// Holds the worker at the loader's first look at the abort flag, until the test lets it go.
class HoldingLoader : public DmaDdrRamLoader {
public:
    // The flag is held by the base class; it has to be the worker's own flag, or the load would
    // not notice the new starts.
    explicit HoldingLoader(const std::atomic<bool>& flag) : DmaDdrRamLoader(flag) {}
    Gate m_held;
    Gate m_release;

protected:
    // The first call opens m_held and blocks until m_release opens; later calls pass straight
    // through, so only the first load is held. The method is const, which is why the gates are
    // cast and m_bHeldOnce is mutable.
    bool AbortRequested() const override {
        if (!m_bHeldOnce) {
            m_bHeldOnce = true;
            const_cast<Gate&>(m_held).open();
            const_cast<Gate&>(m_release).wait();
        }
        // The real flag is read only after the wait, so an abort requested while the worker was
        // held is seen at this very look.
        return DmaDdrRamLoader::AbortRequested();
    }

private:
    mutable bool m_bHeldOnce = false;
};

// A bound board with a 1 MiB DMA buffer, and "clips/gen.avf" in the media folder: a 4096-byte header
// and 256 KiB of pseudo-random frames.
class CAVGeneratorIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindNewBoard(m_pci, "8192");
        // The fixed seed gives the same frames in each run; the shift keeps the top 8 of the
        // generator's 32 bits.
        std::mt19937 random(9);
        m_frames.resize(kIoVideoSize);
        for (auto& byte : m_frames) byte = static_cast<std::uint8_t>(random() >> 24);
        const std::filesystem::path path = std::filesystem::path(BtMediaFolder()) / "clips/gen.avf";
        std::filesystem::create_directories(path.parent_path());
        // The stream is closed when SetUp returns, so the whole file is on disk before a test
        // starts loading it.
        std::ofstream file(path, std::ios::binary);
        const std::vector<char> header(kIoHeader, 0);
        file.write(header.data(), static_cast<std::streamsize>(header.size()));
        file.write(reinterpret_cast<const char*>(m_frames.data()), static_cast<std::streamsize>(m_frames.size()));
    }
    void TearDown() override {
        // The worker has to end before the driver and the board are reset under it. One test has
        // already called Stop by then, so a second call must do no harm.
        m_io.Stop();
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    static AvVideoRecord Video(const char* pszFile = "clips/gen.avf") {
        AvVideoRecord video;
        video.SetFileName(pszFile);
        // Loading begins behind the header, so RAM address 0 receives the first frame byte, not
        // the header's zeros.
        video.videoOffset = kIoHeader;
        video.videoSize = kIoVideoSize;
        video.height = 128;
        video.width = 128;
        video.frameRate = 25000;
        return video;
    }
    // Generated tones on channel 1 of two, 1000 Hz at 48 kHz in 24 bits: one second, 384000 bytes.
    static AvAudioRecord Tone(int iMode = 4) {
        AvAudioRecord audio;
        audio.mode = iMode;
        audio.samplingRate = 48000;
        audio.resolution = 24;
        // Comes after the mode is set, because the channel count depends on it.
        audio.UpdateChannelCount();
        return audio;
    }
    // Runs one complete start and returns once the worker is idle, so callers can check the final
    // state at once. The records go in before play mode 1 asks for the load.
    void Play(const AvVideoRecord& video, const AvAudioRecord& audio) {
        m_io.SetVideo(&video);
        m_io.SetAudio(&audio);
        m_io.Activate();
        m_io.SetPlayMode(1, false);
        Drain(m_io.GetWorker());
    }
    static std::vector<std::uint8_t> Ram(std::uint64_t address, std::uint64_t length) {
        std::vector<std::uint8_t> bytes;
        // A failed read marks the test as failed but does not end it; the caller then compares
        // whatever bytes came back.
        EXPECT_TRUE(OrlixBoard::ReadRam(address, length, bytes));
        return bytes;
    }
    // The generator's board calls in order, a run of transfers counted once.
    static std::vector<std::string> StartCalls() {
        std::vector<std::string> calls;
        for (const auto& call : OrlixBoard::GetCallLog()) {
            const std::string& f = call.function;
            if (f != "CCAVGenConf" && f != "SetStopCC" && f != "WriteCC" && f != "CCAVGenStart") continue;
            // Only neighbouring WriteCC calls merge. The number of transfers depends on the piece
            // size, while repeats of the other calls are kept because they tell one start from the
            // next.
            if (f == "WriteCC" && !calls.empty() && calls.back() == f) continue;
            calls.push_back(f);
        }
        return calls;
    }

    // Declared first, so it is destroyed last: the temporary home outlives the driver pointer and
    // the generator below.
    testing_support::TempHome m_home{"pavex-avgen"};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    std::vector<std::uint8_t> m_frames;
    CAVGeneratorIo m_io;
};

TEST_F(CAVGeneratorIoTest, AStartLoadsTheVideoAndPutsTheSineBlockRightBehindIt) {
    m_io.Start(0, false);
    EXPECT_EQ(m_io.GetAvRamSize(), 8589934592ULL);  // 8192 MiB, past 32 bits
    Play(Video(), Tone());

    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kRunning);
    EXPECT_EQ(m_io.TakeResult().value, 0);
    // -1 means that no load is in progress, as opposed to 0 for one that has just begun.
    EXPECT_EQ(m_io.TakeProgress().value, -1);
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    EXPECT_EQ(OrlixBoard::GetState().avMode, 2);
    EXPECT_EQ(Ram(0, kIoVideoSize), m_frames);

    // The expected block comes from a separate generator set up with the same tone, so the
    // comparison covers placement and transfer; the literal frame below checks the samples
    // themselves.
    CAudioSinusgenerator sine;
    const AvAudioRecord tone = Tone();
    sine.Configure(&tone);
    std::uint8_t* pData = nullptr;
    std::uint32_t size = 0;
    sine.GetData(&pData, &size);
    const std::vector<std::uint8_t> block(pData, pData + size);
    // GetData hands out an array that the caller must free with delete[]; the bytes were copied
    // into the vector first.
    delete[] pData;
    ASSERT_EQ(size, 384000u);
    EXPECT_EQ(Ram(kIoVideoSize, size), block);
    // Frame 12 is a quarter period of 1000 Hz at 48 kHz: 8388607 in the top 24 bits, channel 2 silent.
    EXPECT_EQ(Ram(kIoVideoSize + 12 * 8, 8), (std::vector<std::uint8_t>{0x00, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}));
}

TEST_F(CAVGeneratorIoTest, GeneratedAudioPastTheAvRamIsDroppedWhileTheVideoStarts) {
    // Replaces the board from SetUp and must come before Start, after which the RAM size is
    // checked.
    BindNewBoard(m_pci, "1");
    m_io.Start(0, false);
    EXPECT_EQ(m_io.GetAvRamSize(), kIoMebibyte);
    // 262144 + 1536000 = 1798144 bytes, more than the 1048576 available, although the video alone
    // fits.
    Play(Video(), Tone(2));  // eight channels: 1536000 bytes behind 256 KiB of video

    EXPECT_EQ(m_io.TakeResult().value, 303757);
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kRunning);
    EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303757});
    EXPECT_EQ(OrlixBoard::GetState().play, OrlixBoard::PlayState::Running);
    EXPECT_EQ(Ram(0, kIoVideoSize), m_frames);
    // The size is checked before anything is sent, so the board never had to turn a transfer down.
    EXPECT_EQ(OrlixBoard::GetState().iRefusedTransfers, 0);
}

TEST_F(CAVGeneratorIoTest, AFailedLoadStopsWithoutRestartAndLeavesTheVideoToLoadAgain) {
    m_io.Start(0, false);
    Play(Video("clips/missing.avf"), AvAudioRecord{});
    EXPECT_EQ(m_io.TakeResult().value, 303750);
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kStopped);
    EXPECT_EQ(m_io.TakeProgress().value, -1);
    EXPECT_TRUE(OrlixBoard::GetCallTexts("CCAVGenStart").empty());
    // The mark stays set after a failed load; if it were cleared, the next start would skip the
    // load and play whatever the RAM holds.
    EXPECT_TRUE(m_io.IsVideoChanged());
    EXPECT_EQ(PavexCommon::GetErrors(), std::vector<int>{303750});
}

// Two starts requested while a load runs: the load stops at its next piece and keeps its video marked;
// the first new start loads it again, the second finds nothing to load and only reconfigures and starts.
TEST_F(CAVGeneratorIoTest, TwoStartsDuringALoadReloadOnceThenOnlyRestart) {
    auto pLoader = std::make_unique<HoldingLoader>(m_io.GetWorker().AbortFlag());
    // Moving the unique_ptr does not move the loader itself, so this reference stays usable while
    // the worker owns it.
    HoldingLoader& loader = *pLoader;
    m_io.GetWorker().SetLoader(std::move(pLoader));
    m_io.Start(0, false);
    const AvVideoRecord video = Video();
    m_io.SetVideo(&video);
    m_io.Activate();
    m_io.SetPlayMode(1, false);
    // Without this wait the two further starts could be queued before the load had begun, and
    // there would be nothing to interrupt.
    loader.m_held.wait();
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kLoading);
    m_io.SetPlayMode(1, false);
    m_io.SetPlayMode(1, false);
    loader.m_release.open();
    Drain(m_io.GetWorker());

    // The first group has no WriteCC because the abort is seen before the first transfer. The last
    // group lacks both SetStopCC and WriteCC because the video is already loaded.
    EXPECT_EQ(StartCalls(), (std::vector<std::string>{"CCAVGenConf", "SetStopCC", "CCAVGenStart",  // interrupted
                                                      "CCAVGenConf", "SetStopCC", "WriteCC", "CCAVGenStart",
                                                      "CCAVGenConf", "CCAVGenStart"}));
    EXPECT_EQ(Ram(0, kIoVideoSize), m_frames);
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kRunning);
    EXPECT_FALSE(m_io.IsVideoChanged());
}

TEST_F(CAVGeneratorIoTest, InSimulationEveryStateComesWithoutABoardCall) {
    m_io.Start(0, true);
    // 2048 MiB, although the board was bound with 8192: in simulation the size does not come from
    // the board.
    EXPECT_EQ(m_io.GetAvRamSize(), 2147483648ULL);
    Play(Video(), Tone());
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kRunning);
    EXPECT_EQ(m_io.TakeProgress().value, -1);
    EXPECT_EQ(m_io.TakeResult().value, 0);

    PlayFileRecord settings;
    settings.frame.frame = 42;
    m_io.SetPlaySettings(&settings);
    struct Case { int mode; bool flag; std::int32_t status; };
    const Case cases[] = {
        {2, false, CAVGeneratorIo::kPaused},   // pause: the requested frame is reported
        {1, true, CAVGeneratorIo::kRunning},   // continue
        {2, true, CAVGeneratorIo::kPaused},    // still frame
        {0, false, CAVGeneratorIo::kStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.flag);
        m_io.SetPlayMode(c.mode, c.flag);
        Drain(m_io.GetWorker());
        EXPECT_EQ(m_io.TakeCommandStatus().value, c.status);
    }
    // Taken after the other three commands, so the frame reported by the pause has not been
    // replaced by them.
    EXPECT_EQ(m_io.TakeCurrentFrame().value, 42);

    const PixelAdjustRecord adjust;
    const AudioLevelRecord level;
    const MotionRecord motion;
    m_io.SetPixelAdjust(&adjust);
    m_io.SetAudioLevel(&level);
    m_io.SetMotion(&motion);
    m_io.Deactivate();
    Drain(m_io.GetWorker());
    // The interfaces have a worker of their own; without draining it too, a late board call could
    // be missed by the check below.
    Drain(m_io.GetInterfaces().GetWorker());
    EXPECT_TRUE(OrlixBoard::GetCallTexts().empty());
}

TEST_F(CAVGeneratorIoTest, PixelAdjustmentSendsTheClippingIndexAndTheLevelsOfItsColourSpace) {
    struct Case { bool off; bool rgb; std::int32_t clipping; int index; std::array<int, 5> amplification; };
    // Levels Y, Cb, Cr, R, G, B = 1 to 6, offset 7.
    const Case cases[] = {
        {true, true, 8, 0, {0, 1000, 1000, 1000, 0}},
        {false, true, 8, 4, {1, 5, 6, 4, 7}},  // G, B, R
        {false, false, 4, 0, {1, 1, 2, 3, 7}},  // Y, Cb, Cr
        {false, false, 5, 7, {1, 1, 2, 3, 7}},
        {false, false, 11, 1, {1, 1, 2, 3, 7}},
        {false, false, 12, 0, {1, 1, 2, 3, 7}},
    };
    m_io.Start(0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipping);
        PixelAdjustRecord adjust;
        adjust.adjustmentOff = c.off;
        adjust.rgb = c.rgb;
        adjust.levels = {1, 2, 3, 4, 5, 6};
        adjust.offset = 7;
        adjust.resolutionClipping = c.clipping;
        m_io.SetPixelAdjust(&adjust);
        // The board keeps only the last values it received, so each case has to finish before the
        // next is sent.
        Drain(m_io.GetWorker());
        EXPECT_EQ(OrlixBoard::GetState().resolutionClipping, c.index);
        EXPECT_EQ(OrlixBoard::GetState().pixelAmplification, c.amplification);
    }
}

TEST_F(CAVGeneratorIoTest, AudioLevelAndMotionReachTheBoard) {
    struct Case { double dB; std::pair<int, double> board; };
    const Case cases[] = {
        {0.0, {0, 0.0}},     // full level: amplification off
        {-6.5, {1, -6.5}},
    };
    m_io.Start(0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        AudioLevelRecord level;
        level.SetLevelDb(c.dB);
        m_io.SetAudioLevel(&level);
        Drain(m_io.GetWorker());
        EXPECT_EQ(OrlixBoard::GetState().audioAmplification, c.board);
    }
    MotionRecord motion;
    motion.enabled = true;
    motion.horizontalShift = 12;
    motion.verticalShift = -3;
    m_io.SetMotion(&motion);
    Drain(m_io.GetWorker());
    // The enable flag comes first and the shifts fill the last two places; the two zeros between
    // them are fields this test leaves at their defaults.
    EXPECT_EQ(OrlixBoard::GetState().motionConfig, (std::array<std::int32_t, 5>{1, 0, 0, 12, -3}));
}

TEST_F(CAVGeneratorIoTest, StopReportsAStoppedGeneratorAndLaterCommandsAreDropped) {
    m_io.Start(0, false);
    // Imitates a load in progress, so that Stop has both values to put back.
    m_io.SetProgress(0);
    m_io.SetCommandStatus(CAVGeneratorIo::kLoading);
    m_io.Stop();
    EXPECT_EQ(m_io.TakeCommandStatus().value, CAVGeneratorIo::kStopped);
    EXPECT_EQ(m_io.TakeProgress().value, -1);
    const MotionRecord motion;
    m_io.SetMotion(&motion);  // no worker: the record is freed, not run
    m_io.SetPlayMode(1, false);
    // The value is optional and is filled by a motion call to the board, so an empty one proves
    // that the dropped command never got there.
    EXPECT_FALSE(OrlixBoard::GetState().motionConfig.has_value());
    EXPECT_THROW(m_io.SetVideo(nullptr), CBtError);
    EXPECT_THROW(m_io.GetGeneratorConfig(nullptr), CBtError);
}

}  // namespace
