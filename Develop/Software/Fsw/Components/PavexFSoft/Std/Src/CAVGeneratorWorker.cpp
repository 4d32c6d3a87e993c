/*
 * Carries out the queued commands on the board and reports each outcome to the owner. The commands
 * hold only a code; settings, file descriptions and configurations are fetched from the owner when
 * the command runs. A start takes the change marks, loads the video and audio they call for into
 * the AV RAM, and restarts the generator. The abort flag makes starts drop out, and a countdown
 * can force starts to load everything whatever the marks say. In simulation the reports are still
 * made but the play and load calls to the board are left out.
 */
#include "CAVGeneratorWorker.h"

#include <vector>

#include "CAVGeneratorIo.h"
#include "generator/PavexCommon.h"
#include "generator/board/Orlix.h"

namespace {

// The board's clipping steps run from 7 for the coarsest setting value (5) down to 1 (11).
int ClippingIndex(std::int32_t iClipping) {
    // 5 gives 7, 8 gives 4 and 11 gives 1. Values outside 5 to 11 give 0, the step also used when
    // the adjustment is off.
    return iClipping >= 5 && iClipping <= 11 ? 12 - iClipping : 0;
}

constexpr int kFullLevel = 1000;  // tenths of a percent

// Whether a block of `size` bytes at `address` ends within `capacity`, without overflowing.
bool Fits(std::uint64_t address, std::uint64_t size, std::uint64_t capacity) {
    // The first test keeps the subtraction from wrapping below zero. A block may end exactly at
    // the capacity: address 6 and size 4 fit in 10, size 5 does not.
    return address <= capacity && size <= capacity - address;
}

}  // namespace

CAVGeneratorWorker::CAVGeneratorWorker(CAVGeneratorIo* pOwner)
    : m_pOwner(pOwner), m_pLoader(std::make_unique<DmaDdrRamLoader>(m_bAbort)) {}

// Commands that do not load use up one forced reload each. SetPlayMode puts a kEndAbort ahead of
// its command, so a count of 3 is down to 2 when the start runs, which then loads twice; a count
// of 1 is already 0 and the start goes by the change marks.
void CAVGeneratorWorker::CountDown() {
    if (m_iForceReload > 0) --m_iForceReload;
}

void CAVGeneratorWorker::OnCommand(const WorkerCommand& record) {
    if (m_pOwner == nullptr) return;
    CAVGeneratorIo& owner = *m_pOwner;
    const bool bSimulation = Simulation();
    switch (record.a) {
    case kStopTimer:
        StopTimer();
        break;
    case kStartTimer:
        StartTimer();
        break;
    case kEndAbort:
        m_bAbort = false;
        CountDown();
        break;
    case kStop:
        if (!bSimulation) CCAVGenStop();
        owner.SetResult(0);
        owner.SetCommandStatus(CAVGeneratorIo::kStopped);
        owner.SetProgress(CAVGeneratorIo::kNoProgress);
        CountDown();
        break;
    case kPause: {
        PlayFileRecord settings;
        owner.GetPlaySettings(&settings);
        // The board returns the frame it paused at; in simulation the requested frame takes its
        // place.
        const int frame = bSimulation ? settings.frame.frame : CCAVGenPause(1);
        owner.SetResult(0);
        owner.SetCommandStatus(CAVGeneratorIo::kPaused);
        owner.SetCurrentFrame(frame);
        CountDown();
        break;
    }
    case kStillFrame: {
        PlayFileRecord settings;
        owner.GetPlaySettings(&settings);
        const int frame = settings.frame.frame;
        if (!bSimulation) {
            CCAVGenPause(0);
            // Both ends of the window are the requested frame, so the picture stands still there.
            CCAVGenWindowPlay(1, frame, frame);
        }
        owner.SetResult(0);
        owner.SetCommandStatus(CAVGeneratorIo::kPaused);
        owner.SetProgress(CAVGeneratorIo::kNoProgress);
        CountDown();
        break;
    }
    case kStart:
        // Leaves before anything is taken: the change marks and the reload count stay for the next
        // start.
        if (m_bAbort) break;
        if (m_iForceReload < 1) {
            StartGenerator(false);
        } else {
            while (m_iForceReload > 0) {
                StartGenerator(true);
                --m_iForceReload;
            }
        }
        m_iForceReload = 0;
        break;
    case kContinue:
        // Pending marks mean the AV RAM does not hold what is to be played, for instance after an
        // aborted load, so resuming would show the wrong content.
        if (owner.IsVideoChanged() || owner.IsAudioChanged()) {
            if (!m_bAbort) StartGenerator(false);
            m_iForceReload = 0;
        } else {
            if (!bSimulation) {
                CCAVGenPause(0);
                CCAVGenWindowPlay(0, 0, 0);
            }
            owner.SetResult(0);
            owner.SetCommandStatus(CAVGeneratorIo::kRunning);
            owner.SetProgress(CAVGeneratorIo::kNoProgress);
            CountDown();
        }
        break;
    case kApplyPixelAdjust:
        ApplyPixelAdjust();
        break;
    case kApplyAudioLevel:
        ApplyAudioLevel();
        break;
    case kApplyMotion:
        ApplyMotion();
        break;
    default:
        break;
    }
}

// Change marks are cleared when the values are taken and set again if the load fails or is
// aborted, so the next start repeats it. The board is stopped, configured and restarted even when
// nothing has to be loaded.
void CAVGeneratorWorker::StartGenerator(bool bForce) {
    CAVGeneratorIo& owner = *m_pOwner;
    const bool bSimulation = Simulation();

    owner.SetResult(0);
    // Resets the loader's percentage and lets TakeProgress follow the loader, before the loading
    // status becomes visible.
    owner.SetProgress(0);
    owner.SetCommandStatus(CAVGeneratorIo::kLoading);
    AvVideoRecord video;
    AvAudioRecord audio;
    GeneratorConfig config;
    HdmiConfig hdmi;
    AnalogConfig analog;
    // Taken before the load, so a change stored while it runs keeps its own mark for the next
    // start.
    owner.TakeVideo(&video);
    owner.TakeAudio(&audio);
    owner.GetGeneratorConfig(&config);
    owner.GetInterfaces().TakeHdmiConfig(&hdmi, true);
    owner.GetInterfaces().TakeAnalogConfig(&analog, true);
    const int videoMask = bForce ? AvVideoRecord::kAllChanged : video.changeMask;
    const int audioMask = bForce ? AvAudioRecord::kAllChanged : audio.changeMask;

    // Only the lowest bit calls for loading the video; the other bits are met by the
    // configuration, which is written at every start.
    const bool bLoadVideo = (videoMask & 1) != 0;
    bool bRestart = true;

    bool bLoadFileAudio = false;
    bool bLoadGenerated = false;
    std::uint64_t audioSize = 0;
    std::vector<std::uint8_t> samples;
    if (audio.mode == 1) {
        // A newly loaded video can move the audio's address, which is the video's size, and can
        // overwrite the old audio, so the audio is loaded with it.
        bLoadFileAudio = (videoMask & 1) != 0 || (audioMask & 3) != 0;
        audioSize = audio.audioSize;
    } else {
        m_sine.Configure(&audio);
        audioSize = m_sine.DataSize();
        bLoadGenerated = (videoMask & 1) != 0 || audioMask != 0;
    }
    // The audio sits right behind the video in the AV RAM.
    const std::uint64_t audioAddress = video.videoSize;
    std::int32_t iAudioResult = 0;
    // With 2147483648 bytes of RAM and a video of 2147000000, 483648 remain, so audio of 500000
    // bytes is refused. Only the audio loads are cancelled; the video goes on.
    if (!Fits(audioAddress, audioSize, owner.GetAvRamSize())) {
        iAudioResult = PavexError::ERR_AUDIO_DOES_NOT_FIT;
        PavexCommon::SetError(iAudioResult);
        bLoadGenerated = false;
        bLoadFileAudio = false;
    }
    if (bLoadGenerated && !bSimulation) {
        // GetData hands over an array that has to be released here with delete[]; the samples keep
        // their own copy for the load further down.
        std::uint8_t* pData = nullptr;
        std::uint32_t size = 0;
        m_sine.GetData(&pData, &size);
        samples.assign(pData, pData + size);
        delete[] pData;
    }

    if (!bSimulation) {
        CCSetAVMode(2);
        // The generator must stand still while its configuration and the AV RAM under it change;
        // it starts again only after the loads.
        CCAVGenStop();
        CCAVGenConf(config.words.data());
        const auto hdmiBytes = hdmi.bytes();
        const auto analogBytes = analog.bytes();
        CCSetHdmiConf(hdmiBytes.data(), static_cast<int>(hdmiBytes.size()));
        CCSetAnalogConf(analogBytes.data(), static_cast<int>(analogBytes.size()));
    }

    std::vector<DmaDdrRamLoader::Chunk> chunks;
    // A chunk is the offset in the file, the size and the address in the AV RAM. The video goes to
    // address 0, and file audio is read from the same file, the video's.
    if (bLoadVideo) chunks.push_back({video.videoOffset, video.videoSize, 0});
    if (bLoadFileAudio && audioSize != 0) chunks.push_back({audio.audioOffset, audioSize, audioAddress});
    std::int32_t iLoadResult = 0;
    if (!chunks.empty()) {
        if (!bSimulation) iLoadResult = m_pLoader->LoadFile(video.fileName, chunks);
        // Marks the video even if only audio was being loaded; the next start then loads both
        // again.
        if (iLoadResult != 0 || m_bAbort) owner.MarkVideoChanged(true);
        // After a failed file load the generator stays stopped, since the AV RAM may hold only
        // part of the content.
        if (iLoadResult != 0) {
            bLoadGenerated = false;
            bRestart = false;
        }
    }
    if (bLoadGenerated && !samples.empty()) {
        const std::int32_t iResult = m_pLoader->LoadBuffer(samples.data(), {0, samples.size(), audioAddress});
        // The video in the AV RAM is not touched by this load, so only the audio is marked for
        // another try.
        if (iResult != 0 || m_bAbort) owner.MarkAudioChanged(true);
        if (iLoadResult == 0) iLoadResult = iResult;
    }
    samples = {};

    if (bRestart && !bSimulation) {
        CCAVGenWindowPlay(0, 1, 0);
        CCAVGenStart();
    }
    // Audio that does not fit is reported while the video, loaded well, plays.
    if (iLoadResult != 0) {
        owner.SetResult(iLoadResult);
        owner.SetCommandStatus(CAVGeneratorIo::kStopped);
        PavexCommon::SetError(iLoadResult);
    } else {
        owner.SetResult(iAudioResult);
        owner.SetCommandStatus(CAVGeneratorIo::kRunning);
    }
    owner.SetProgress(CAVGeneratorIo::kNoProgress);
}

void CAVGeneratorWorker::ApplyPixelAdjust() {
    PixelAdjustRecord adjust;
    m_pOwner->GetPixelAdjust(&adjust);
    if (Simulation()) return;
    if (adjust.adjustmentOff) {
        CCAVGenSetResolutionClipping(0);
        // Off means full level for all three components and no offset, so values set earlier do
        // not linger.
        CCAVGenSetPixelAmplification(0, kFullLevel, kFullLevel, kFullLevel, 0);
        return;
    }
    CCAVGenSetResolutionClipping(ClippingIndex(adjust.resolutionClipping));
    // Levels in the order Y, Cb, Cr, R, G, B.
    const auto& level = adjust.levels;
    if (adjust.rgb) {
        // The board takes green, blue, red here, in the places of Y, Cb, Cr. Levels of R 900, G
        // 800 and B 700 are passed as 800, 700, 900.
        CCAVGenSetPixelAmplification(1, level[4], level[5], level[3], adjust.offset);
    } else {
        CCAVGenSetPixelAmplification(1, level[0], level[1], level[2], adjust.offset);
    }
}

void CAVGeneratorWorker::ApplyAudioLevel() {
    AudioLevelRecord level;
    m_pOwner->GetAudioLevel(&level);
    if (Simulation()) return;
    if (level.fullLevel) {
        CCAVGenSetAudioAllChannelsAmplification(0, 0.0);
    } else {
        CCAVGenSetAudioAllChannelsAmplification(1, level.LevelDb());
    }
}

void CAVGeneratorWorker::ApplyMotion() {
    MotionRecord motion;
    m_pOwner->GetMotion(&motion);
    if (Simulation()) return;
    // The order of the five words is fixed by the call; the two reserved values are passed through
    // as stored.
    const std::int32_t block[5] = {motion.enabled ? 1 : 0, motion.reserved1, motion.reserved2,
                                   motion.horizontalShift, motion.verticalShift};
    CCAVGenMotionConf(block);
}
