#include "CMainFrame.h"

#include "CLumetraDoc.h"
#include "CListManager.h"
#include "CSplashWnd.h"
#include "ShellStrings.h"
#include "mfc/CMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_MESSAGE(ShellMessages::kRefillGroupCombo, OnRefillGroupCombo)
    ON_MESSAGE(ShellMessages::kRemoteDataReady, OnRemoteDataReady)
    ON_MESSAGE(ShellMessages::kIntervalDataReady, OnIntervalDataReady)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Shown while the program starts, when start-up enabled it.
    CSplashWnd::ShowSplashScreen(this, FALSE);
    return 0;
}

CLumetraDoc* CMainFrame::GetActiveLumetraDoc() {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? dynamic_cast<CLumetraDoc*>(child->GetActiveDocument()) : nullptr;
}

CString CMainFrame::GetPaneText(int pane) const {
    if (pane < 0 || pane >= kPaneCount) return CString();
    return m_paneTexts[static_cast<std::size_t>(pane)];
}

void CMainFrame::SetPaneText(int pane, const CString& text) {
    if (pane < 0 || pane >= kPaneCount) return;
    m_paneTexts[static_cast<std::size_t>(pane)] = text;
}

LRESULT CMainFrame::OnRefillGroupCombo(WPARAM, LPARAM) {
    FillGroupCombo();
    return 0;
}

void CMainFrame::FillGroupCombo() {
    m_groupComboEntries.clear();
    m_groupComboSelection = -1;
    CLumetraDoc* doc = GetActiveLumetraDoc();
    if (doc == nullptr) return;
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    std::vector<ListNameEntry> names;
    doc->GetListNames(names);
    int selection = 0;
    for (const ListNameEntry& entry : names) {
        CString text;
        if (entry.name == CListManager::kNoList) {
            text.LoadString(ShellStrings::kNoList);
        } else {
            text = entry.level == 2 ? CString("  ") + entry.name : entry.name;
        }
        if (entry.name == key) selection = static_cast<int>(m_groupComboEntries.size());
        m_groupComboEntries.push_back(text);
    }
    CString allTargets;
    allTargets.LoadString(ShellStrings::kAllTargets);
    m_groupComboEntries.push_back(allTargets);
    if (key == CListManager::kAllTargets) selection = static_cast<int>(m_groupComboEntries.size()) - 1;
    m_groupComboSelection = selection;
}
