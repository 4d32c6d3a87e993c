/*
 * Passes values between the application and the worker under one lock. Setters store copies, and
 * where the board has to act they also post a command that carries no data; the worker reads the
 * stored values back when it reaches that command. In the other direction the worker stores
 * result, status, progress and frame as a value with a change flag, which the Take methods hand
 * out and clear. Change marks on video and audio decide what the next start loads, and the worker
 * puts them back when a load fails.
 */
#include "CAVGeneratorIo.h"

#include "ApplicationTracker.h"
#include "generator/BtError.h"
#include "generator/board/Orlix.h"

namespace {

void RequireArgument(const void* pArgument, const char* pszCondition) {
    if (pArgument == nullptr)
        ThrowError(pszCondition, "CAVGeneratorIo", __DATE__, __LINE__, false, "", E_POINTER);
}

// The board tells its size in MiB: 2048 gives 2147483648 bytes, the same as kDefaultAvRamSize.
constexpr std::uint64_t kBytesPerMiB = 1048576;

// Nothing described yet: no format, progressive, 25 Hz unknown, RGB, 8 bits, no audio.
GeneratorConfig InitialGeneratorConfig() {
    GeneratorConfig config;
    config.words = {0, -1, -1, 1, -1, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0};
    return config;
}

}  // namespace

// The worker is the last member, so everything it reaches through this pointer is constructed
// before it.
CAVGeneratorIo::CAVGeneratorIo() : m_generatorConfig(InitialGeneratorConfig()), m_worker(this) {}

CAVGeneratorIo::~CAVGeneratorIo() {
    // The worker takes the interfaces' configurations, so it ends first.
    m_worker.Stop();
    m_interfaces.Stop();
}

void CAVGeneratorIo::Start(LONG iValue, bool bSimulation) {
    if (!bSimulation) {
        CSectionLock lock(m_lock);
        // Set before the first question, so that an answer of 0 leaves it standing and
        // GetAvRamSize asks again. In simulation it stays false and the default size remains in
        // use.
        m_bAskBoardForRamSize = true;
        takeBoardRamSize();
    }
    m_interfaces.Start(iValue, bSimulation);
    m_interfaces.SetOwnerId(ApplicationTracker::kAvGenerator);
    m_worker.Configure(iValue, bSimulation);
    m_worker.LowerPriority();
}

void CAVGeneratorIo::Stop() {
    // Called without m_lock: the worker needs that lock for its reports and could not finish one
    // while it is held here.
    m_worker.Stop();
    m_interfaces.Stop();
    // No worker takes these commands any more; they are dropped, and the status is set here.
    SetResult(0);
    SetPlayMode(0, false);
    SetCommandStatus(kStopped);
    SetProgress(kNoProgress);
}

void CAVGeneratorIo::Activate() {
    {
        CSectionLock lock(m_lock);
        AbortLoad();
        m_playSettings.changed = true;
        m_video.SetChanged(true);
        m_audio.SetChanged(true);
        m_worker.PostCommand(CAVGeneratorWorker::kStartTimer, 0, 0);
    }
    m_interfaces.Enable();
}

void CAVGeneratorIo::Deactivate() {
    m_interfaces.Disable();
    CSectionLock lock(m_lock);
    m_worker.PostCommand(CAVGeneratorWorker::kStopTimer, 0, 0);
    AbortLoad();
}

// The abort request acts at once, while kEndAbort waits its turn in the queue and clears the flag
// when the worker reaches it. A start posted after this call lies behind that command and so finds
// the flag cleared. Callers such as SetPlayMode already hold m_lock, so the lock must let the same
// thread enter again.
void CAVGeneratorIo::AbortLoad() {
    CSectionLock lock(m_lock);
    m_worker.RequestAbort();
    m_worker.PostCommand(CAVGeneratorWorker::kEndAbort, 0, 0);
}

void CAVGeneratorIo::SetPlayMode(int iMode, bool bFlag) {
    CSectionLock lock(m_lock);
    // Applies to every mode, continue included: a load cut short marks the video changed again,
    // and kContinue then loads anew instead of resuming half-loaded content.
    AbortLoad();
    LONG command = CAVGeneratorWorker::kStop;
    if (iMode == 1) {
        command = bFlag ? CAVGeneratorWorker::kContinue : CAVGeneratorWorker::kStart;
    } else if (iMode == 2) {
        command = bFlag ? CAVGeneratorWorker::kStillFrame : CAVGeneratorWorker::kPause;
    }
    m_worker.PostCommand(command, 0, 0);
}

void CAVGeneratorIo::SetPlaySettings(const PlayFileRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    // Equal settings return early and leave a change flag that is still pending as it is.
    if (!pSettings->Differs(m_playSettings)) return;
    m_playSettings = *pSettings;
    m_playSettings.changed = true;
}

void CAVGeneratorIo::GetPlaySettings(PlayFileRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_playSettings;
    // The caller's copy keeps the flags as they were; only the stored ones are cleared, so a
    // second reader sees no change.
    m_playSettings.changed = false;
    m_playSettings.frame.changed = false;
}

void CAVGeneratorIo::SetVideo(const AvVideoRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    m_video.Update(*pSettings);
}

void CAVGeneratorIo::SetAudio(const AvAudioRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    m_audio.Update(*pSettings);
}

void CAVGeneratorIo::TakeVideo(AvVideoRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_video;
    // The mask leaves with the copy. If the load then fails, the worker restores it through
    // MarkVideoChanged.
    m_video.changeMask = 0;
}

void CAVGeneratorIo::TakeAudio(AvAudioRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_audio;
    m_audio.changeMask = 0;
}

// Looks without clearing, so kContinue can choose between resuming and loading, and StartGenerator
// still finds the marks.
bool CAVGeneratorIo::IsVideoChanged() {
    CSectionLock lock(m_lock);
    return m_video.changeMask != 0;
}

bool CAVGeneratorIo::IsAudioChanged() {
    CSectionLock lock(m_lock);
    return m_audio.changeMask != 0;
}

void CAVGeneratorIo::MarkVideoChanged(bool bFlag) {
    CSectionLock lock(m_lock);
    m_video.SetChanged(bFlag);
}

void CAVGeneratorIo::MarkAudioChanged(bool bFlag) {
    CSectionLock lock(m_lock);
    m_audio.SetChanged(bFlag);
}

void CAVGeneratorIo::SetGeneratorConfig(const GeneratorConfig* pConfiguration) {
    RequireArgument(pConfiguration, "pConfiguration == NULL");
    CSectionLock lock(m_lock);
    // Posts no command and carries no change mark; the worker reads the configuration at each
    // start it carries out.
    m_generatorConfig = *pConfiguration;
}

void CAVGeneratorIo::GetGeneratorConfig(GeneratorConfig* pConfiguration) {
    RequireArgument(pConfiguration, "pConfiguration == NULL");
    CSectionLock lock(m_lock);
    *pConfiguration = m_generatorConfig;
}

void CAVGeneratorIo::SetPixelAdjust(const PixelAdjustRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    // Stored before the command is posted. The worker reads the value only when it gets to the
    // command, so with several queued each one applies the newest value. Audio level and motion
    // work the same way.
    m_pixelAdjust = *pSettings;
    m_worker.PostCommand(CAVGeneratorWorker::kApplyPixelAdjust, 0, 0);
}

void CAVGeneratorIo::SetAudioLevel(const AudioLevelRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    m_audioLevel = *pSettings;
    m_worker.PostCommand(CAVGeneratorWorker::kApplyAudioLevel, 0, 0);
}

void CAVGeneratorIo::SetMotion(const MotionRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    m_motion = *pSettings;
    m_worker.PostCommand(CAVGeneratorWorker::kApplyMotion, 0, 0);
}

void CAVGeneratorIo::GetPixelAdjust(PixelAdjustRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_pixelAdjust;
}

void CAVGeneratorIo::GetAudioLevel(AudioLevelRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_audioLevel;
}

void CAVGeneratorIo::GetMotion(MotionRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_motion;
}

void CAVGeneratorIo::Store(Status& stored, std::int32_t iValue) {
    // An equal value must not clear a flag that has not been taken yet. Going from 3 to 2 and back
    // to 3 between two takes still reports a change, with value 3.
    if (stored.value == iValue) return;
    stored.value = iValue;
    stored.changed = true;
}

CAVGeneratorIo::Status CAVGeneratorIo::Take(Status& stored) {
    const Status taken = stored;
    stored.changed = false;
    return taken;
}

void CAVGeneratorIo::SetResult(std::int32_t iResult) {
    CSectionLock lock(m_lock);
    Store(m_result, iResult);
}

void CAVGeneratorIo::SetCommandStatus(std::int32_t iStatus) {
    CSectionLock lock(m_lock);
    Store(m_commandStatus, iStatus);
}

void CAVGeneratorIo::SetProgress(std::int32_t iProgress) {
    CSectionLock lock(m_lock);
    // Only the step to 0 from another value resets the loader; a repeated 0 returns here.
    if (m_progress.value == iProgress) return;
    // A new load must not show the percentage the last one ended with.
    if (iProgress == 0) m_worker.ResetLoaderProgress();
    Store(m_progress, iProgress);
}

void CAVGeneratorIo::SetCurrentFrame(std::int32_t iFrame) {
    CSectionLock lock(m_lock);
    Store(m_currentFrame, iFrame);
}

CAVGeneratorIo::Status CAVGeneratorIo::TakeResult() {
    CSectionLock lock(m_lock);
    return Take(m_result);
}

CAVGeneratorIo::Status CAVGeneratorIo::TakeCommandStatus() {
    CSectionLock lock(m_lock);
    return Take(m_commandStatus);
}

CAVGeneratorIo::Status CAVGeneratorIo::TakeProgress() {
    CSectionLock lock(m_lock);
    // The loader is asked only between SetProgress(0) and SetProgress(kNoProgress). If it stands
    // at 40, the first take returns 40 as changed and the next returns 40 unchanged, until the
    // loader moves on.
    if (m_progress.value != kNoProgress) Store(m_progress, m_worker.LoaderProgress());
    return Take(m_progress);
}

CAVGeneratorIo::Status CAVGeneratorIo::TakeCurrentFrame() {
    CSectionLock lock(m_lock);
    return Take(m_currentFrame);
}

std::uint64_t CAVGeneratorIo::GetAvRamSize() {
    CSectionLock lock(m_lock);
    if (m_bAskBoardForRamSize) takeBoardRamSize();
    return m_uAvRamSize;
}

// The component starts the product's services (and with them the board) after its applications: until
// the board answers, the size is asked again.
void CAVGeneratorIo::takeBoardRamSize() {
    // Widened before multiplying: 4096 MiB is 4294967296 bytes, which no longer fits in 32 bits.
    const std::uint64_t size = std::uint64_t{CCGetAVGenRAMSize()} * kBytesPerMiB;
    m_uAvRamSize = size;
    if (size != 0) m_bAskBoardForRamSize = false;
}
