// The application's own commands when no window or document takes them: the enable rules, the
// instrument commands and the instrument status window.

#include "AppCommandRules.h"
#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "mfc/CCmdUI.h"

namespace {

// An instrument operation's result when the instrument no longer answers.
constexpr int kInstrumentLost = -10;

}  // namespace

BOOL CLumetraApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Returning TRUE ends the routing, so an ID with a rule never reaches the update handlers of
    // the message map. The check mark is touched only when the rule yields one.
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
        if (const std::optional<AppCommandRule> rule = FindAppCommandRule(nID)) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            const AppCommandState state = ApplyAppCommandRule(*rule, GetCommandConditions());
            pCmdUI->Enable(state.enabled ? TRUE : FALSE);
            if (state.check) pCmdUI->SetCheck(*state.check);
            return TRUE;
        }
    }
    if (nCode == CN_COMMAND) {
        if (const InstrumentCommand* command = FindInstrumentCommand(nID)) {
            // With handler info passed, MFC only asks whether someone would handle the command.
            // This object names itself as target and the instrument operation must not run.
            if (pHandlerInfo != nullptr) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            RunInstrumentCommand(command->statusText, command->operation);
            return TRUE;
        }
    }
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Without an instrument control, the instrument's fields keep the defaults of
// AppCommandConditions; the connected and demonstration flags are still filled in.
AppCommandConditions CLumetraApp::GetCommandConditions() {
    AppCommandConditions conditions;
    conditions.connected = m_bConnected;
    conditions.demo = m_bDemoMode;
    if (m_pDevolux != nullptr) {
        CalibrationCap calibration;
        m_pDevolux->getCalibrationCapability(calibration);
        conditions.setWhite = calibration.setWhite;
        conditions.deleteData = m_pDevolux->isDeleteData();
        bool option = false;
        m_pDevolux->getSetupViewEnable(option);
        conditions.option = option;
    }
    if (CMainFrame* frame = GetMainFrame()) conditions.statusWindowVisible = frame->IsStatusWindowVisible();
    return conditions;
}

// Without an instrument control nothing runs and the result is 0, yet the status window is still
// updated twice.
int CLumetraApp::RunInstrumentCommand(UINT statusText, int (Devolux::*operation)()) {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) frame->UpdateStatusWindow(m_pDevolux, LoadAppString(statusText), m_bDemoMode, false);
    int result = 0;
    bool lost = false;
    if (m_pDevolux != nullptr) {
        result = (m_pDevolux->*operation)();
        // Every other failure has been reported by the instrument control or the driver.
        if (result == kInstrumentLost) {
            // OnDisconnect refreshes the status window itself with the lost flag false. The flag
            // is therefore kept here and passed in the update below, which has to come last to
            // stay visible. A result of -10 is still returned to the caller, and any other failure
            // leaves the connection as it is.
            OnDisconnect();
            lost = true;
        }
    }
    if (frame != nullptr) frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, lost);
    return result;
}

void CLumetraApp::OnStatusWindow() {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr) return;
    frame->ShowStatusWindow(!frame->IsStatusWindowVisible());
}
