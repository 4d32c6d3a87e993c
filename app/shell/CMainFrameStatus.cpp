// The status operations of the main frame.

#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "ShellStrings.h"
#include "mfc/CMDIChildWnd.h"

// Types 2 to 6 map to consecutive string ids, so type 4 takes kFirstModeText + 2; the string table
// must keep that order. Any other type shows the default text, without a count.
void CMainFrame::ShowModeStatus(int measurementType) {
    constexpr int kFirstMode = 2;
    constexpr int kLastMode = 6;
    const bool isMode = measurementType >= kFirstMode && measurementType <= kLastMode;
    const UINT id = isMode ? ShellStrings::kFirstModeText + static_cast<UINT>(measurementType - kFirstMode)
                           : ShellStrings::kDefaultText;
    CString text;
    // A text that fails to load leaves the pane as it was.
    if (!text.LoadString(id)) return;
    // With a multi-point value of 5 the pane's text ends in " : 5"; without an active document the
    // mode stands alone.
    if (CLumetraDoc* doc = GetActiveLumetraDoc(); isMode && doc != nullptr) {
        CString count;
        count.Format(" : %d", doc->GetMultiPoint());
        text += count;
    }
    SetPaneText(kPaneMode, text);
}

// Records the value first and passes it on only if the status window exists, so the log holds the
// latest state even before the window is made. The operations below follow the same order.
void CMainFrame::ShowStatusAverage(int multiPoint) {
    m_statusLog.multiPoint = multiPoint;
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.ShowAverageItem(multiPoint);
}

// The log copies the count, while the window gets the address of the caller's own variable. The
// sound flag is only recorded, and the two unnamed arguments are not used.
void CMainFrame::ShowStatusCountItem(Devolux*, int, bool on, int& count, bool sound) {
    m_statusLog.countItem = CountItem{on, count, sound};
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.ShowCountItem(on, &count);
}

void CMainFrame::ShowStatusInterval(Devolux*, bool on, int count, int hours, int minutes, int seconds) {
    m_statusLog.interval = Interval{on, count, hours, minutes, seconds};
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.ShowIntervalItem(on, count, hours, minutes, seconds);
}

void CMainFrame::ShowStatusRemote(Devolux* control, bool on, int command) {
    m_statusLog.remote = Remote{on, command};
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.ShowRemoteState(control, on, command);
}

// Whether only the connection changed matters to the window alone; the log does not keep it.
void CMainFrame::UpdateStatusStates(Devolux* control, const CString& text, bool connected, int connectionOnly) {
    m_statusLog.states = States{text, connected};
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.RefreshStates(control, text, connected, connectionOnly != 0);
}

void CMainFrame::UpdateStatusWindow(Devolux* control, const CString& text, bool demo, bool lost) {
    m_statusLog.window = Window{text, demo, lost};
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.RefreshAll(control, text, demo, lost, false);
}

// The log counts the requests, including those made while no window exists, and keeps none of the
// properties.
void CMainFrame::RefreshStatusProperties(Devolux* control) {
    ++m_statusLog.propertyRefreshes;
    if (m_wndStatus.m_hWnd != nullptr) m_wndStatus.RefreshProperties(control);
}

// Unlike its neighbours this does not test for a window: the colour goes to the status object
// either way.
void CMainFrame::SetStatusWindowColor(COLORREF& color) {
    m_statusLog.statusWindowColor = color;
    m_wndStatus.SetColor(&color);
}

void CMainFrame::ShowDrawObjToolBar(bool show) {
    m_statusLog.drawObjToolBar = show;
    // The last argument asks for no delay, so the frame is laid out again at once.
    if (m_wndDrawObjToolBar.m_hWnd != nullptr) ShowControlBar(&m_wndDrawObjToolBar, show ? TRUE : FALSE, FALSE);
}
