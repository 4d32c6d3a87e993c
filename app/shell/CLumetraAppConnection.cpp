// The connect and disconnect routines of the application object.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "ShellStrings.h"
#include "ProfileEntries.h"

namespace {

constexpr int kRemoteOptionA = 10314;
constexpr int kRemoteOptionB = 10315;

}  // namespace

// A call while connected skips the connecting but still sends the active document's settings and
// refreshes the frame. A failed connect does the same and returns false.
bool CLumetraApp::OnConnect() {
    CMainFrame* frame = GetMainFrame();
    if (!m_bConnected && m_pDevolux != nullptr) {
        if (frame != nullptr) frame->UpdateStatusWindow(m_pDevolux, LoadAppString(ShellStrings::kConnecting), m_bDemoMode, false);
        if (m_pDevolux->connect() == 0) {
            bool remote = false;
            m_pDevolux->getRemoteEnable(remote);
            if (remote) {
                // The toggles are only a request: remote measurement starts here when one is set
                // and the instrument also reports remote as enabled.
                if (m_bRemote10315 || m_bRemote10314) {
                    m_pDevolux->remoteMeasure();
                    m_bRemoteRunning = true;
                } else {
                    m_bRemoteRunning = false;
                }
            }
            m_bConnected = true;
            // The unit is read from the profile at each new connection, with 0 when none is
            // stored.
            m_pDevolux->setApplicationLuminance(static_cast<int>(GetProfileInt(kSection, kBrightnessUnit, 0)));
        }
    }
    // This depends on the instrument control existing, not on the connection having succeeded.
    if (CLumetraDoc* doc = GetActiveDocument(); doc != nullptr && m_pDevolux != nullptr) {
        m_pDevolux->setMeasurementType(static_cast<enumBANK>(doc->GetMeasurementType()));
        doc->ApplyObserverAndIlluminant();
        if (frame != nullptr) frame->UpdateStatusStates(m_pDevolux, CString(), m_bDemoMode, 1);
    }
    if (frame != nullptr) {
        frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
        if (m_bRemote10315) {
            frame->ShowStatusRemote(m_pDevolux, true, kRemoteOptionB);
        } else if (m_bRemote10314) {
            frame->ShowStatusRemote(m_pDevolux, true, kRemoteOptionA);
        } else {
            frame->ShowStatusRemote(m_pDevolux, false, 0);
        }
        frame->RefreshStatusBar();
    }
    return m_bConnected;
}

// Remote measurement is ended before the connection it runs over. The 10314 and 10315 toggles stay
// set, so the next OnConnect can start it again.
bool CLumetraApp::OnDisconnect() {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) frame->UpdateStatusWindow(m_pDevolux, LoadAppString(ShellStrings::kDisconnecting), m_bDemoMode, false);
    if (m_pDevolux != nullptr) {
        if (m_bRemoteRunning) {
            m_pDevolux->quitRemoteMeasure();
            m_bRemoteRunning = false;
        }
        m_pDevolux->disconnect();
    }
    // Cleared even without an instrument control, so the flag is false after every call, and
    // before the frame updates below.
    m_bConnected = false;
    if (frame != nullptr) {
        frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
        frame->ShowStatusRemote(m_pDevolux, false, 0);
        frame->RefreshStatusBar();
    }
    return true;
}
