// The main frame's closing: its placement, the status window's place and the bar state go to the profile.

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "ShellStrings.h"
#include "grid/SECToolBarManager.h"
#include "mfc/ResourceHandle.h"

namespace {

// Without an application object nothing is written, and the caller isn't told.
void WriteInt(const char* name, int value) {
    if (CWinApp* app = AfxGetApp()) app->WriteProfileInt(CLumetraApp::kSection, name, value);
}

}  // namespace

// Everything is read from live windows, so it comes before the base class's OnClose, which can
// destroy the frame and its bars.
void CMainFrame::OnClose() {
    SavePlacement();
    SaveStatusWindow();
    WriteShortcutTexts();
    CString barState;
    {
        // The name is read from the application's resource module. It must be the string
        // BarStateName loads at start-up, or the saved bar state is not found again.
        const CResourceScope resources(GetAppResourceHandle());
        barState.LoadString(ShellStrings::kMainFrame);
    }
    SaveBarState(barState);
    m_pControlBarManager->SaveState(barState);
    if (IsAutoSaveTimerSet()) StopAutoSaveTimer();
    SECMDIFrameWnd::OnClose();
}

void CMainFrame::SavePlacement() {
    CRect normal;
    GetWindowRect(&normal);
    WriteInt("MainFrameFlags", 0);
    // The codes match the Windows show commands: 1 normal, 2 minimised, 3 maximised.
    // RestorePlacement turns 2 back into 1.
    WriteInt("MainFrameState", IsIconic() ? 2 : (IsZoomed() ? 3 : 1));
    WriteInt("MainFrameMinPosX", -1);
    WriteInt("MainFrameMinPosY", -1);
    WriteInt("MainFrameMaxPosX", -1);
    WriteInt("MainFrameMaxPosY", -1);
    WriteInt("MainFrameXPOS", normal.left);
    WriteInt("MainFrameYPOS", normal.top);
    WriteInt("MainFrameXSIZE", normal.Width());
    WriteInt("MainFrameTSIZE", normal.Height());
}

void CMainFrame::SaveStatusWindow() {
    // A status window that was never created leaves the entries of an earlier run as they are.
    if (m_wndStatus.m_hWnd == nullptr) return;
    CRect rect;
    m_wndStatus.GetWindowRect(&rect);
    // Only 0 or 1 is written here, so RestoreStatusWindow can take -1 to mean that nothing was
    // ever saved.
    WriteInt("StatusWindowVisible", m_wndStatus.IsWindowVisible() ? 1 : 0);
    WriteInt("StatusWindowFloating", m_wndStatus.IsFloating() ? 1 : 0);
    WriteInt("StatusWindowXPOS", rect.left);
    WriteInt("StatusWindowYPOS", rect.top);
    WriteInt("StatusWindowXSIZE", rect.Width());
    WriteInt("StatusWindowTSIZE", rect.Height());
    WriteInt("StatusWindowDockRow", m_wndStatus.GetDockRow());
    WriteInt("StatusWindowDockCol", m_wndStatus.GetDockCol());
    WriteInt("StatusWindowDockBarId", static_cast<int>(m_wndStatus.GetDockBarId()));
    // The share of the row in ten-thousandths, truncated.
    WriteInt("StatusWindowDockWidth", static_cast<int>(m_wndStatus.GetDockWidthFraction() * 10000.0F));
    WriteInt("StatusWindowDockHeight", m_wndStatus.GetDockHeight());
    // These sizes and points are written whether the bar is docked or floating, because
    // RestoreStatusWindow sets them before it chooses between the two.
    WriteInt("StatusWindowHSizeX", m_wndStatus.m_szHorz.cx);
    WriteInt("StatusWindowHSizeY", m_wndStatus.m_szHorz.cy);
    WriteInt("StatusWindowHPointX", m_wndStatus.m_ptHorz.x);
    WriteInt("StatusWindowHPointY", m_wndStatus.m_ptHorz.y);
    WriteInt("StatusWindowVSizeX", m_wndStatus.m_szVert.cx);
    WriteInt("StatusWindowVSizeY", m_wndStatus.m_szVert.cy);
    WriteInt("StatusWindowFloatX", m_wndStatus.m_szFloat.cx);
    WriteInt("StatusWindowFloatY", m_wndStatus.m_szFloat.cy);
}
