/*
 * Runs the AV generator task from initialisation to shutdown and reacts to its notifications.
 * Initialize must come before Activate, since it creates the reader and starts the hardware access
 * that playing needs. Foreign notifications decide whether this application is the current one;
 * its own notifications feed changed values into the binding, and ApplyChanges runs while it is
 * current. The ready flag separates the first full application of the settings from later returns,
 * which go through a stop.
 */
#include "CAVGenerator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "generator/BtError.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/board/Orlix.h"
#include "generator/media/Avrelo.h"

namespace {

void Raise(const char* pszCondition) {
    ThrowError(pszCondition, "CAVGenerator", __DATE__, __LINE__, false, "", E_POINTER);
}

constexpr int kAvModeTransportStream = 0;
constexpr int kAvModeGenerator = 2;

// Whether the name holds ".txt", in any case, anywhere.
bool NamesTextFile(std::string name) {
    // The name is a copy, so lowering it leaves the caller's text alone. The unsigned char
    // matters: tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.rfind(".txt") != std::string::npos;
}

std::string ReadText(const CTaNotification& notification, const char* pszPath) {
    const CParValue& value = notification.Transaction()->Read(pszPath).value;
    // A value of another type gives an empty text rather than an exception.
    const std::string* text = std::get_if<std::string>(&value);
    return text == nullptr ? std::string() : *text;
}

}  // namespace

CAVGenerator::CAVGenerator() {
    SetTimeout(kDefaultTimeout);
}

CAVGenerator::~CAVGenerator() {
    // The thread must end before Uninitialize stops the hardware access and releases the reader it
    // could still be using.
    StopThread();
    Uninitialize();
}

void CAVGenerator::DoExecute(long, TaNotificationData* pData) {
    if (pData == nullptr) return;
    CTaNotification(pData).ChangedCount();
}

void CAVGenerator::Initialize(long) {
    // Read on each call, even when the rest is already initialised; the hardware access gets the
    // flag on the first call alone.
    m_bSimulation = KorrinCommon::IsSimulation();
    if (m_bInitialized) return;
    CreateIAvrelo(&m_pIAvrelo);
    if (m_pIAvrelo == nullptr) Raise("m_pIAvrelo == NULL");
    m_hardware.Start(0, m_bSimulation);
    m_bInitialized = true;
}

void CAVGenerator::Uninitialize() {
    if (!m_bInitialized) return;
    m_hardware.Stop();
    ReleaseIAvrelo(&m_pIAvrelo);
    m_pIAvrelo = nullptr;
    m_bInitialized = false;
}

// May be called again while active: the thread and the controls are set up once per activation,
// and the step below still runs if it is due.
void CAVGenerator::Activate() {
    if (!m_bActive) {
        StartThread();
        m_binding.AttachReadTransaction(m_pReadTransactionControl);
        m_binding.AttachWriteTransaction(m_pWriteTransactionControl);
        m_binding.EnableWriting();
        m_bActive = true;
    }
    // Covers the case where the application became current before the activation; TrackApplication
    // then left the flag unset and the settings unapplied.
    if (IsCurrent() && !m_bApplicationReady) {
        m_bApplicationReady = true;
        if (const std::int32_t error = ApplyAll(); error != 0) PavexCommon::SetError(error);
    }
}

void CAVGenerator::Deactivate() {
    if (!m_bActive) return;
    // Writing is shut off and the thread stopped before the controls are detached, so the thread
    // cannot meet a control that is already gone.
    m_binding.DisableWriting();
    StopThread();
    // The controls go with this activation; the next one attaches its own.
    m_binding.DetachTransactions();
    m_bActive = false;
}

void CAVGenerator::OnForeignNotification(TaNotificationData* pTaData, long iKey) {
    if (pTaData == nullptr) Raise("pTaData == NULL");
    const CTaNotification notification(pTaData);
    if (iKey == kAvPlayerKey) {
        // The AV player's notifications count only while that player is the current application.
        if (m_iCurrentApplication == ApplicationTracker::kAvPlayer) m_binding.TouchWriteTransaction(notification);
    } else if (iKey == kCurrentApplicationKey) {
        TrackApplication(notification);
    }
}

void CAVGenerator::TrackApplication(const CTaNotification& notification) {
    const int change = m_tracker.Update(ReadText(notification, "CurrentApplication"));
    // Set before the branches below, so code they call already sees the new application through
    // IsCurrent.
    m_iCurrentApplication = m_tracker.currentId;
    if (change == ApplicationTracker::kBecameCurrent) {
        if (!m_bSimulation) CCSetAVMode(kAvModeGenerator);
        if (m_bActive) {
            // The flag is set once another application has been reported or an activation has
            // applied the settings. Gaining the place then means a clean stop through Restart;
            // otherwise everything is applied at once.
            if (m_bApplicationReady) {
                Restart();
            } else {
                m_bApplicationReady = true;
                if (const std::int32_t error = ApplyAll(); error != 0) PavexCommon::SetError(error);
            }
        }
    } else if (change == ApplicationTracker::kStoppedBeingCurrent) {
        m_bApplicationReady = true;
        StopPlay();
        // The mode goes back to the transport stream only when the TS player takes over, and after
        // playing has stopped.
        if (!m_bSimulation && m_tracker.currentId == ApplicationTracker::kTsPlayer) CCSetAVMode(kAvModeTransportStream);
    } else {
        m_bApplicationReady = true;
    }
    PavexCommon::SetCurrentApplication(m_tracker.currentId);
}

void CAVGenerator::OnNotification(TaNotificationData* pTaData) {
    if (pTaData == nullptr) {
        // A call without data carries no values to read, but still applies changes that are
        // pending.
        if (IsCurrent()) ApplyChanges();
        return;
    }
    const CTaNotification notification(pTaData);
    if (notification.ChangedCount() > 0) {
        // The lock covers the reading alone and is released before the hardware calls below.
        CSectionLock lock(m_binding.Lock());
        m_binding.ReadChanges(notification);
    }
    // During an update the values are only read; its end applies them.
    if (IsUpdateInProgress()) return;
    // EDID requests are served even while another application is current; only ApplyChanges
    // depends on holding that place.
    for (bool bHdmi : {true, false}) {
        const char* pszFile = bHdmi ? "DisplayData:Hdmi:AbsoluteFileName" : "DisplayData:Vga:AbsoluteFileName";
        const char* pszRefresh = bHdmi ? "DisplayData:Hdmi:Refresh" : "DisplayData:Vga:Refresh";
        if (notification.Changed(std::string(pszFile))) WriteRequestedEdid(notification, bHdmi);
        if (notification.Changed(std::string(pszRefresh))) {
            if (bHdmi) {
                m_hardware.GetInterfaces().RefreshHdmiEdid();
            } else {
                m_hardware.GetInterfaces().RefreshVgaEdid();
            }
        }
    }
    if (IsCurrent()) ApplyChanges();
}

void CAVGenerator::WriteRequestedEdid(const CTaNotification& notification, bool bHdmi) {
    const std::string name =
        ReadText(notification, bHdmi ? "DisplayData:Hdmi:AbsoluteFileName" : "DisplayData:Vga:AbsoluteFileName");
    CInterfaceSettingsIo& interfaces = m_hardware.GetInterfaces();
    std::int32_t error = 0;
    // The name alone picks the format: "edid.TXT" gets the readable text, "edid.bin" the raw
    // bytes.
    if (NamesTextFile(name)) {
        EdidText text;
        if (bHdmi) {
            interfaces.GetHdmiEdidText(&text, false);
        } else {
            interfaces.GetVgaEdidText(&text, false);
        }
        error = CDBAVGenerator::WriteEdidFile(name.c_str(), reinterpret_cast<const std::uint8_t*>(text.Text().c_str()),
                                              static_cast<std::uint32_t>(text.Length()));
    } else {
        EdidBytes bytes;
        if (bHdmi) {
            interfaces.GetHdmiEdidBytes(&bytes, false);
        } else {
            interfaces.GetVgaEdidBytes(&bytes, false);
        }
        // Gives WriteEdidFile a valid address when there are no EDID bytes to point at.
        static const std::uint8_t kNothing = 0;
        error = CDBAVGenerator::WriteEdidFile(name.c_str(), bytes.IsNone() ? &kNothing : bytes.Bytes().data(),
                                              bytes.Length());
    }
    if (error != 0) PavexCommon::SignalError(error);
}

std::int32_t CAVGenerator::ApplyAll() {
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.changed = true;
        m_binding.m_avSettings.SetAllChanged(true);
    }
    m_hardware.Activate();
    return ApplyChanges();
}

void CAVGenerator::Restart() {
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.Set(GeneratorCommandRecord::kStop);
        // Set explicitly so that the stop counts as a pending change, along with all the other
        // groups; Restart itself does not apply them.
        m_binding.m_command.changed = true;
        m_binding.m_fileName.changed = true;
        m_binding.m_playSettings.changed = true;
        m_binding.m_pixelAdjust.changed = true;
        m_binding.m_audioLevel.changed = true;
        m_binding.m_avSettings.SetAllChanged(true);
        m_binding.m_motion.changed = true;
    }
    m_hardware.Activate();
    m_hardware.SetPlayMode(0, false);
    // Passes play mode 0 back through the binding, matching the mode just given to the hardware.
    m_binding.WriteCommandFromPlayMode(0);
}

void CAVGenerator::StopPlay() {
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.Set(GeneratorCommandRecord::kStop);
        // Unlike in Restart, the stop is carried out right here, so it must not remain as a
        // pending command.
        m_binding.m_command.changed = false;
    }
    m_hardware.Deactivate();
    m_hardware.SetPlayMode(0, false);
    m_binding.WriteCommandFromPlayMode(0);
}
