/*
 * Moves the player task between two nested states: initialized, which owns the file reader, the
 * analyzer and the outputs, and active, which adds the partner, the thread and the binding's
 * transactions. The task's own notifications are read into the binding under its lock and applied
 * while the player is the current application. Foreign notifications tell which application is
 * current, and a change of it loads, restarts or stops the player. m_bLoaded makes the full load a
 * one-time step, taken on activation or on becoming current, whichever completes the conditions.
 */
#include "CBroadcastPlayer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "generator/BtError.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"
#include "generator/PavexCommon.h"
#include "generator/board/Orlix.h"
#include "generator/media/Tsrelo.h"

namespace {

void Raise(const char* pszCondition, HRESULT result = E_POINTER) {
    ThrowError(pszCondition, "CBroadcastPlayer", __DATE__, __LINE__, false, "", result);
}

constexpr int kAvModeTransportStream = 0;
constexpr int kAvModePlayer = 1;

// Whether the name holds ".txt", in any case: the generator's requests read it the same way.
bool NamesTextFile(std::string name) {
    // The parameter is unsigned char because tolower is undefined for the negative values that
    // bytes above 127 have in a signed char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.rfind(".txt") != std::string::npos;
}

// A value of another type comes back as an empty string, so callers cannot tell it from an empty
// text.
std::string ReadText(const CTaNotification& notification, const char* pszPath) {
    const std::string* text = std::get_if<std::string>(&notification.Transaction()->Read(pszPath).value);
    return text == nullptr ? std::string() : *text;
}

}  // namespace

CBroadcastPlayer::CBroadcastPlayer() {
    SetTimeout(kDefaultTimeout);
}

// The thread is stopped first, so that it no longer runs while the analyzer and the file reader
// are taken away.
CBroadcastPlayer::~CBroadcastPlayer() {
    StopThread();
    Uninitialize();
}

void CBroadcastPlayer::DoExecute(long, TaNotificationData* pData) {
    if (pData == nullptr) return;
    CTaNotification(pData).ChangedCount();
}

// m_bInitialized is set last: if a step raises, it stays false and ApplySettings keeps returning
// before it touches the analyzer or the outputs. A second call does nothing.
void CBroadcastPlayer::Initialize(long) {
    if (m_bInitialized) return;
    m_bSimulation = KorrinCommon::IsSimulation();
    CreateITsrelo(&m_pITsrelo);
    if (m_pITsrelo == nullptr) Raise("m_pITsrelo == NULL");
    m_pAnalyzer = CreateAnalyzer();
    if (m_pAnalyzer == nullptr) Raise("m_pAnalyzer == NULL");
    m_pAnalyzer->Initialize(0, m_bSimulation);
    m_interfaces.Start(0, m_bSimulation);
    m_interfaces.SetOwnerId(ApplicationTracker::kAvPlayer);
    m_bInitialized = true;
}

// The outputs stop before the analyzer shuts down, and the reader is released after both. Clearing
// the flag allows a later Initialize to build everything anew.
void CBroadcastPlayer::Uninitialize() {
    if (!m_bInitialized) return;
    m_interfaces.Stop();
    m_pAnalyzer->Shutdown();
    ReleaseITsrelo(&m_pITsrelo);
    m_pITsrelo = nullptr;
    m_pAnalyzer.reset();
    m_bInitialized = false;
}

void CBroadcastPlayer::ConnectPartner() {
    CObjectData* pData = GetObjectData();
    CSmartPtr<IBTLinkage> linkage = pData != nullptr ? pData->GetLinkage() : CSmartPtr<IBTLinkage>();
    if (linkage == nullptr) Raise("HResult was invalid", E_POINTER);
    CSmartPtr<IUnknown> partner;
    HRESULT result = SearchLinkagePartner(linkage, kPlayControlPartner, &partner);
    if (FAILED(result)) Raise("HResult was invalid", result);
    // Cleared before the partner is judged, so a host without one leaves null here and not the
    // partner of an earlier activation.
    m_pPlayControl = nullptr;
    if (partner == nullptr) return;  // a host without the partner: nothing is played or polled
    IBTDatabaseGroupNavigation* pNavigation = nullptr;
    result = partner->QueryInterface(IID_IBTDatabaseGroupNavigation, reinterpret_cast<void**>(&pNavigation));
    if (FAILED(result)) Raise("HResult was invalid", result);
    // QueryInterface has handed out a reference of its own, which Attach takes over.
    m_pPlayControl.Attach(pNavigation);
}

// The partner is looked up first because the analyzer is given it. The transactions are attached
// before the load, which writes the command status through the binding.
void CBroadcastPlayer::Activate() {
    if (m_bActive) return;
    ConnectPartner();
    if (m_pAnalyzer != nullptr) {
        m_pAnalyzer->StartWorker();
        m_pAnalyzer->SetPartnerNavigation(m_pPlayControl);
    }
    StartThread();
    m_binding.AttachReadTransaction(m_pReadTransactionControl);
    m_binding.AttachWriteTransaction(m_pWriteTransactionControl);
    m_binding.SetActive();
    m_bActive = true;
    if (IsCurrent() && !m_bLoaded) {
        // Set before loading, so that a switch of application arriving meanwhile takes the restart
        // path and does not load a second time.
        m_bLoaded = true;
        if (const std::int32_t error = LoadAll(); error != 0) PavexCommon::SetError(error);
    }
}

// The worker stops before its partner navigation is taken away. m_bLoaded stays set, so the next
// activation does not run the full load again.
void CBroadcastPlayer::Deactivate() {
    if (!m_bActive) return;
    Shutdown();
    if (m_pAnalyzer != nullptr) {
        m_pAnalyzer->StopWorker();
        m_pAnalyzer->ReleasePartnerNavigation();
    }
    m_binding.ClearActive();
    // The controls go with this activation; the next one attaches its own.
    m_binding.DetachTransactions();
    m_pPlayControl = nullptr;
    m_bActive = false;
}

void CBroadcastPlayer::OnForeignNotification(TaNotificationData* pTaData, long iKey) {
    if (pTaData == nullptr) Raise("pTaData == NULL");
    const CTaNotification notification(pTaData);
    if (iKey == kAvGeneratorKey) {
        // A generator change touches the write transaction only while the generator is the current
        // application; at other times it is ignored.
        if (m_iCurrentApplication == ApplicationTracker::kAvGenerator) m_binding.TouchWriteTransaction(notification);
    } else if (iKey == kCurrentApplicationKey) {
        TrackApplication(notification);
    }
}

void CBroadcastPlayer::TrackApplication(const CTaNotification& notification) {
    const int change = m_tracker.Update(ReadText(notification, "CurrentApplication"));
    m_iCurrentApplication = m_tracker.currentId;
    // Becoming current while inactive changes no more than the AV mode; a load still due is left
    // to Activate. When active, a loaded player restarts in the stopped state, and one not yet
    // loaded applies everything and then enables the outputs, which Restart does by itself.
    if (change == ApplicationTracker::kBecameCurrent) {
        if (!m_bSimulation) CCSetAVMode(kAvModePlayer);
        if (m_bActive) {
            if (m_bLoaded) {
                Restart();
            } else {
                m_bLoaded = true;
                if (const std::int32_t error = LoadAll(); error != 0) PavexCommon::SetError(error);
                m_interfaces.Enable();
            }
        }
    } else if (change == ApplicationTracker::kStoppedBeingCurrent) {
        // Counts the first load as done, so that the player returns through Restart, stopped, and
        // not through a load that could start a play.
        m_bLoaded = true;
        Stop();
        // The mode goes back only for the transport-stream player; with any other successor it
        // stays as it is.
        if (!m_bSimulation && m_tracker.currentId == ApplicationTracker::kTsPlayer) CCSetAVMode(kAvModeTransportStream);
    } else {
        m_bLoaded = true;
    }
    PavexCommon::SetCurrentApplication(m_tracker.currentId);
}

// A null notification brings no values and just applies what is already marked in the binding. The
// lock covers the reading alone, since ApplySettings takes it again and then calls the analyzer
// and the outputs without it.
void CBroadcastPlayer::OnNotification(TaNotificationData* pTaData) {
    if (pTaData == nullptr) {
        if (IsCurrent()) ApplySettings();
        return;
    }
    const CTaNotification notification(pTaData);
    if (notification.ChangedCount() != 0) {
        CSectionLock lock(m_binding.Lock());
        m_binding.ReadChanges(notification);
    }
    // During an update the values are only read; its end applies them.
    if (!IsUpdateInProgress()) {
        // EDID requests are served even when another application is current; only ApplySettings
        // depends on that.
        for (const CDBAVPlayer::Sink sink : {CDBAVPlayer::Sink::Hdmi, CDBAVPlayer::Sink::Vga}) {
            const bool bHdmi = sink == CDBAVPlayer::Sink::Hdmi;
            if (notification.Changed(std::string(bHdmi ? "DisplayData:Hdmi:AbsoluteFileName" : "DisplayData:Vga:AbsoluteFileName")))
                WriteRequestedEdid(notification, sink);
            if (notification.Changed(std::string(bHdmi ? "DisplayData:Hdmi:Refresh" : "DisplayData:Vga:Refresh"))) {
                if (bHdmi) {
                    m_interfaces.RefreshHdmiEdid();
                } else {
                    m_interfaces.RefreshVgaEdid();
                }
            }
        }
    }
    if (IsCurrent()) ApplySettings();
}

void CBroadcastPlayer::WriteRequestedEdid(const CTaNotification& notification, CDBAVPlayer::Sink sink) {
    const bool bHdmi = sink == CDBAVPlayer::Sink::Hdmi;
    const std::string name =
        ReadText(notification, bHdmi ? "DisplayData:Hdmi:AbsoluteFileName" : "DisplayData:Vga:AbsoluteFileName");
    std::int32_t error = 0;
    // A name holding ".txt" gets the EDID as readable text, any other name the raw bytes.
    if (NamesTextFile(name)) {
        EdidText text;
        if (bHdmi) {
            m_interfaces.GetHdmiEdidText(&text, false);
        } else {
            m_interfaces.GetVgaEdidText(&text, false);
        }
        error = CDBAVPlayer::WriteEdidFile(name.c_str(), reinterpret_cast<const std::uint8_t*>(text.Text().c_str()),
                                           static_cast<std::uint32_t>(text.Length()));
    } else {
        EdidBytes bytes;
        if (bHdmi) {
            m_interfaces.GetHdmiEdidBytes(&bytes, false);
        } else {
            m_interfaces.GetVgaEdidBytes(&bytes, false);
        }
        // Gives the writer a valid pointer when there is no EDID; the length still comes from the
        // record.
        static const std::uint8_t kNothing = 0;
        error = CDBAVPlayer::WriteEdidFile(name.c_str(), bytes.IsNone() ? &kNothing : bytes.Bytes().data(),
                                           bytes.Length());
    }
    if (error != 0) PavexCommon::SignalError(error);
}
