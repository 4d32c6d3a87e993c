/*
 * Requests travel as records kept under locks, while the posted messages carry little more than a
 * kind. Player calls change a record and post; Serve picks the handler, which copies what it needs
 * under the lock and then calls the library or the partner. Each tick refreshes the service tree,
 * the decoder status and the decoder information, in that order. The tree, decoder and partner
 * locks are taken one after another and never nested. Initialize has to precede StartWorker,
 * because the start handler already reads the simulation flag and may call the library.
 */
#include "CAnalyzer.h"

#include <cstring>

#include "AnalyzerFileInfo.h"
#include "RunReported.h"
#include "generator/BtError.h"
#include "generator/media/Tsrelo.h"

namespace {

// Callers use the pointer right after this check, so they rely on it not returning. The reported
// line is the same for each caller; only the condition text tells which pointer was null.
void Raise(const char* pszCondition) {
    ThrowError(pszCondition, "CAnalyzer", __DATE__, __LINE__, false, "", E_POINTER);
}

}  // namespace

CAnalyzer::CAnalyzer() : m_worker(*this) {
    m_timingMode.changed = true;  // the first apply sends a timing mode
}

// The thread must end before the library is unloaded, because its handlers call into the library.
// Quit goes straight to PostBlock, since Post refuses once the started flag is down.
CAnalyzer::~CAnalyzer() {
    if (m_worker.IsThreadRunning()) {
        m_worker.SetStarted(false);
        m_worker.PostBlock(kAnalyzerQuit, 0);
        m_worker.EndThread();
    }
    m_library.Unload();
}

void CAnalyzer::Initialize(std::int32_t parameter, bool simulation) {
    m_library.Load();
    m_worker.Configure(parameter, simulation);
}

// Post drops messages until the started flag is up, so the start message comes last. Each start
// puts the channel back to 0 and, with the tick count cleared, begins the status hold period anew.
void CAnalyzer::StartWorker() {
    m_worker.ClearTicks();
    m_worker.StartThread();
    SetChannel(0);
    m_worker.SetStarted(true);
    Post(kAnalyzerStart, 0);
}

// The timer stop has to be posted while the flag is still up. Lowering the flag then keeps further
// player posts out before the quit message goes in.
void CAnalyzer::StopWorker() {
    if (m_worker.IsStarted()) Post(kAnalyzerStopTimer, 0);
    m_worker.SetStarted(false);
    if (m_worker.IsThreadRunning()) {
        m_worker.PostBlock(kAnalyzerQuit, 0);
        m_worker.EndThread();
    }
}

void CAnalyzer::Shutdown() {
    if (m_worker.IsStarted()) StopWorker();
    m_worker.Configure(0, false);
    ReleasePartnerNavigation();
}

bool CAnalyzer::Post(std::int32_t kind, std::int32_t argument) {
    if (!m_worker.IsStarted()) return false;
    return m_worker.PostBlock(kind, argument);
}

void CAnalyzer::SetPartnerNavigation(IBTDatabaseGroupNavigation* pNavigation) {
    CSectionLock lock(m_partnerLock);
    m_pPartner = pNavigation;
}

// The pointer moves into a local that outlives the lock, so the partner is released while
// m_partnerLock is free.
void CAnalyzer::ReleasePartnerNavigation() {
    CSmartPtr<IBTDatabaseGroupNavigation> released;
    {
        CSectionLock lock(m_partnerLock);
        released = std::move(m_pPartner);
    }
}

void CAnalyzer::SetChannel(std::int32_t channel) {
    CSectionLock lock(m_decoderLock);
    m_iChannel = channel >= 0 && channel <= 3 ? channel : kNoChannel;
}

std::int32_t CAnalyzer::GetChannel() {
    CSectionLock lock(m_decoderLock);
    return m_iChannel;
}

// ---- service tree

void CAnalyzer::IncrementTreeCount() {
    // The caller holds m_treeLock. The count stays at 0xFFFFFFFE once it gets there instead of
    // wrapping to 0.
    if (m_iTreeCount < 0xFFFFFFFFu - 1) ++m_iTreeCount;
}

std::uint32_t CAnalyzer::GetTreeCount() {
    CSectionLock lock(m_treeLock);
    return m_iTreeCount;
}

void CAnalyzer::GetServiceTree(ServiceTree& copy) {
    CSectionLock lock(m_treeLock);
    copy = m_tree;
}

bool CAnalyzer::IsLiveAnalysis() {
    CSectionLock lock(m_treeLock);
    return m_bLiveAnalysis;
}

void CAnalyzer::SetFileInfo(std::int32_t mode, const char* pszName, const std::uint8_t* pDescription,
                            std::int32_t* pAtsc) {
    if (pAtsc != nullptr) *pAtsc = 0;
    // The length is capped at 259 characters, so a longer or unterminated name is cut there.
    const std::string name =
        pszName == nullptr ? std::string() : std::string(pszName, strnlen(pszName, AnalyzerPlayControl::kMaxFileName));
    {
        CSectionLock lock(m_treeLock);
        if (mode != kFileWithDescription) {
            // Forgetting the name as well makes a later call with the same file build its tree
            // again.
            m_tree.clear();
            m_treeName.clear();
            m_bLiveAnalysis = true;
            IncrementTreeCount();
        } else {
            m_bLiveAnalysis = false;
            // The same file again keeps its tree and count, and the decoder information is not
            // reset either.
            if (name == m_treeName) return;
            bool atsc = false;
            m_tree = ServiceTreeOfDescription(pDescription, kTsreloTsInfoSize, atsc);
            m_treeName = name;
            if (pAtsc != nullptr) *pAtsc = atsc ? 1 : 0;
            IncrementTreeCount();
        }
    }
    CSectionLock lock(m_decoderLock);
    m_information.reset();
    m_information.IncrementCount();
}

void CAnalyzer::StopAnalysis() {
    StopDecoder();
    CSectionLock lock(m_treeLock);
    m_bLiveAnalysis = false;
    IncrementTreeCount();
}

// ---- decoder records

void CAnalyzer::GetDecoderStatus(DecoderStatus* pStatus) {
    if (pStatus == nullptr) Raise("pStatus == NULL");
    CSectionLock lock(m_decoderLock);
    *pStatus = m_status.Take();
}

void CAnalyzer::GetInfoCount(std::uint32_t* pModifiedCounter) {
    if (pModifiedCounter == nullptr) Raise("pModifiedCounter == NULL");
    CSectionLock lock(m_decoderLock);
    *pModifiedCounter = m_information.modificationCount;
}

void CAnalyzer::GetDecoderInfo(DecoderInformation* pInfo) {
    if (pInfo == nullptr) Raise("pInfo == NULL");
    CSectionLock lock(m_decoderLock);
    *pInfo = m_information;
}

void CAnalyzer::GetDecoderSettings(DecoderSettings* pSettings) {
    if (pSettings == nullptr) Raise("pSettings == NULL");
    CSectionLock lock(m_decoderLock);
    *pSettings = m_settings;
}

void CAnalyzer::PutDecoderSettings(const DecoderSettings* pSettings) {
    if (pSettings == nullptr) Raise("pSettings == NULL");
    CSectionLock lock(m_decoderLock);
    m_settings.Set(*pSettings);
}

int CAnalyzer::SetDecoderSettings(const DecoderSettings& settings) {
    std::int32_t channel = kNoChannel;
    {
        CSectionLock lock(m_decoderLock);
        m_settings.Set(settings);
        // A running decoder with unchanged settings needs nothing. A decoder that is not running
        // gets a start request even when the settings are the same as before.
        if (m_command.running && !m_settings.changed) return 1;
        // A start replaces a stop still pending, so the worker never meets both.
        m_command.startRequest = true;
        m_command.stopRequest = false;
        m_command.channel = m_iChannel;
        channel = m_iChannel;
    }
    // Without a channel the start request stays recorded, but no message is posted for it.
    if (channel == kNoChannel) return 1;
    Post(kAnalyzerApply, channel);
    return 0;
}

void CAnalyzer::StopDecoder() {
    std::int32_t channel = kNoChannel;
    {
        CSectionLock lock(m_decoderLock);
        m_command.stopRequest = true;
        m_command.startRequest = false;
        channel = m_iChannel;
    }
    Post(kAnalyzerApply, channel);
}

// The return value tells whether the decoder is unavailable, not whether it rests: true means
// there is none, and *pState stays false. With a decoder the result is false and *pState holds the
// running flag.
bool CAnalyzer::IsDecoderIdle(bool* pState) {
    if (pState == nullptr) Raise("pState == NULL");
    *pState = false;
    CSectionLock lock(m_decoderLock);
    if (!m_bAvailable) return true;
    *pState = m_command.running;
    return false;
}

bool CAnalyzer::IsDecoderAvailable() {
    CSectionLock lock(m_decoderLock);
    return m_bAvailable;
}

void CAnalyzer::GetTimingMode(TimingMode* pMode) {
    if (pMode == nullptr) Raise("pMode == NULL");
    CSectionLock lock(m_decoderLock);
    *pMode = m_timingMode;
}

void CAnalyzer::SetTimingMode(const TimingMode& mode) {
    CSectionLock lock(m_decoderLock);
    m_timingMode.Set(mode);
}

bool CAnalyzer::ApplyDecoderSettings() {
    std::int32_t channel = kNoChannel;
    {
        CSectionLock lock(m_decoderLock);
        // Changed settings count only while the decoder runs, but a changed timing mode counts at
        // any time. The constructor sets the timing flag, so the first call posts even if nobody
        // set a mode.
        if (!((m_command.running && m_settings.changed) || m_timingMode.changed)) return true;
        channel = m_iChannel;
    }
    Post(kAnalyzerApply, channel);
    return false;
}

// The record waits in m_playControl and the message only announces it. When several messages
// collapse into one, the handler therefore still finds the newest command.
void CAnalyzer::SetPlayControl(const AnalyzerPlayControl& record) {
    {
        CSectionLock lock(m_partnerLock);
        m_playControl = record;
        if (m_playControl.fileName.size() > AnalyzerPlayControl::kMaxFileName)
            m_playControl.fileName.resize(AnalyzerPlayControl::kMaxFileName);
    }
    Post(kAnalyzerPlayControl, 0);
}

// ---- worker thread

void CAnalyzer::Serve(std::int32_t kind, std::int32_t argument) {
    RunReported("CAnalyzer", "message", [&] {
        switch (kind) {
        case kAnalyzerStart: OnStart(); break;
        case kAnalyzerStopTimer: StopTicking(); break;
        case kAnalyzerTick: OnTick(); break;
        case kAnalyzerApply: OnApply(); break;
        case kAnalyzerPlayControl: OnPlayControl(); break;
        // Dropped messages (kind 0) end up here and do no work, but OnServed is still told about
        // them.
        default: break;
        }
    });
    (void)argument;  // the apply works on the channel recorded with the request
    OnServed(kind);
}

void CAnalyzer::OnStart() {
    std::int32_t available = 1;
    // In simulation the library is not asked and the decoder counts as available.
    if (!m_worker.Simulation()) m_library.GetAvDecoderAvailable(&available);
    {
        CSectionLock lock(m_decoderLock);
        m_bAvailable = available != 0;
    }
    StartTicking();
}

// The count goes up first because the status hold compares against it. Status comes before
// information, so a decoder that reaches state 3 gets its information in the same tick.
void CAnalyzer::OnTick() {
    m_worker.CountTick();
    UpdateServiceTree();
    UpdateDecoderStatus();
    UpdateDecoderInformation();
}

void CAnalyzer::UpdateServiceTree() {
    if (m_worker.Simulation()) return;
    const std::int32_t channel = GetChannel();  // read first: the locks are never nested
    // The lock is held across the library call, so SetFileInfo cannot switch to a file in between
    // and then have its tree overwritten by the live one.
    CSectionLock lock(m_treeLock);
    if (!m_bLiveAnalysis) return;
    const TsLibTree* pTree = nullptr;
    m_library.GetTsTree(channel, &pTree);
    if (pTree == nullptr) return;
    ServiceTree fresh;
    fresh.BuildFrom(pTree);
    // The count moves only when the tree differs, so a reader can compare counts before copying
    // the tree.
    if (!(fresh == m_tree)) {
        m_tree = std::move(fresh);
        IncrementTreeCount();
    }
    m_library.FreeTsTree(pTree);
}

void CAnalyzer::UpdateDecoderStatus() {
    DecoderStatus previous;
    {
        CSectionLock lock(m_decoderLock);
        if (!m_bAvailable) return;
        // From tick 200 on, a status in state 3 is kept as it is; at a 1000 ms poll that is a
        // little over three minutes after the start. Other states are still updated.
        if (m_status.state == 3 && m_worker.TickCount() >= kStatusHoldTicks) return;
        previous = m_status;
    }
    DecoderProgress progress;
    if (m_worker.Simulation()) {
        progress = SimulatedProgress();
    } else {
        std::int32_t numbers[4] = {};
        m_library.UpdateAvDecoderUpdateState(numbers);
        progress = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    const DecoderStatus next = NextDecoderStatus(previous, progress);
    CSectionLock lock(m_decoderLock);
    m_status.Set(next);
}

void CAnalyzer::UpdateDecoderInformation() {
    DecoderSettings settings;
    TimingMode timing;
    bool running = false;
    {
        CSectionLock lock(m_decoderLock);
        if (!m_bAvailable || m_status.state != 3) return;
        settings = m_settings;
        timing = m_timingMode;
        running = m_command.running;
    }
    // While the decoder is not running, this zeroed record is what goes into the information, so
    // no values of the last run are passed on.
    RawDecoderState raw{};
    if (running) {
        if (m_worker.Simulation()) {
            std::string name;
            {
                CSectionLock lock(m_treeLock);
                name = m_treeName;
            }
            raw = m_simulatedState.Make(name, settings, timing);
        } else {
            m_library.UpdateAvDecoderState(raw.data());
        }
    }
    CSectionLock lock(m_decoderLock);
    m_information.UpdateFromRaw(&raw);
}

void CAnalyzer::OnApply() {
    DecoderCommand command;
    TimingMode timing;
    DecoderSettings settings;
    bool settingsChanged = false;
    {
        CSectionLock lock(m_decoderLock);
        if (!m_bAvailable) return;
        // Leaving here happens before the timing flag is cleared, so a pending timing mode stays
        // pending.
        if (m_command.Consume(command) != 0) return;
        timing = m_timingMode;
        m_timingMode.changed = false;
        settingsChanged = m_settings.changed;
    }
    const bool simulation = m_worker.Simulation();
    const std::int32_t timingMode = LibraryTimingMode(timing.resolution);
    if (timing.changed && !simulation) m_library.SetAvDecoderTimingMode(timingMode);

    // A restart without a request needs a running decoder, no stop request and changed settings.
    // If only the timing mode changed, the mode is sent above and the decoder is not started
    // again.
    bool start = command.startRequest || (command.running && !command.stopRequest && settingsChanged);
    if (start) {
        {
            // The settings are read again here, so a change made since the first lock goes into
            // this start, and its flag is cleared together with the copy.
            CSectionLock lock(m_decoderLock);
            settings = m_settings;
            m_settings.changed = false;
        }
        const XpDecoderStartRecord record = BuildStartRecord(settings, timing.resolution);
        if (!simulation) m_library.StartAvDecoder(&record);
    } else if (command.stopRequest) {
        // Stopping uses the same library call as starting, with a special record.
        const XpDecoderStartRecord record = StopRecord();
        if (!simulation) m_library.StartAvDecoder(&record);
    }
}
