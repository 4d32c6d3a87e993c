// The status operations of the main frame.

#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "ShellStrings.h"
#include "mfc/CMDIChildWnd.h"

void CMainFrame::ShowModeStatus(int measurementType) {
    constexpr int kFirstMode = 2;
    constexpr int kLastMode = 6;
    const bool isMode = measurementType >= kFirstMode && measurementType <= kLastMode;
    const UINT id = isMode ? ShellStrings::kFirstModeText + static_cast<UINT>(measurementType - kFirstMode)
                           : ShellStrings::kDefaultText;
    CString text;
    if (!text.LoadString(id)) return;
    if (CLumetraDoc* doc = GetActiveLumetraDoc(); isMode && doc != nullptr) {
        CString count;
        count.Format(" : %d", doc->GetMultiPoint());
        text += count;
    }
    SetPaneText(kPaneMode, text);
}

void CMainFrame::ShowStatusAverage(int multiPoint) { m_statusLog.multiPoint = multiPoint; }

void CMainFrame::ShowStatusCountItem(Devolux*, int, bool on, int& count, bool sound) {
    m_statusLog.countItem = CountItem{on, count, sound};
}

void CMainFrame::ShowStatusInterval(Devolux*, bool on, int count, int hours, int minutes, int seconds) {
    m_statusLog.interval = Interval{on, count, hours, minutes, seconds};
}

void CMainFrame::ShowStatusRemote(Devolux*, bool on, int command) { m_statusLog.remote = Remote{on, command}; }

void CMainFrame::UpdateStatusStates(Devolux*, const CString& text, bool connected, int) {
    m_statusLog.states = States{text, connected};
}

void CMainFrame::UpdateStatusWindow(Devolux*, const CString& text, bool demo, bool lost) {
    m_statusLog.window = Window{text, demo, lost};
}

void CMainFrame::RefreshStatusProperties(Devolux*) { ++m_statusLog.propertyRefreshes; }

void CMainFrame::SetStatusWindowColor(COLORREF& color) { m_statusLog.statusWindowColor = color; }

void CMainFrame::ShowDrawObjToolBar(bool show) { m_statusLog.drawObjToolBar = show; }
