/*
 * Keeps the main window's group combo boxes and status texts in step with the active document. The
 * combo's content lives in the frame as two parallel lists, the texts shown and the list keys
 * behind them, plus one selected index. Filling rebuilds these from the document and then sends
 * them to the toolbar boxes; a selection goes the other way, from index to key to the document.
 * Because toolbar boxes can be created at any time, the stored lists, not the boxes, are what the
 * code works from.
 */
#include "CMainFrame.h"

#include "CLumetraDoc.h"
#include "CListManager.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "ToolbarButtonMap.h"
#include "grid/SECToolBarManager.h"
#include "ShellStrings.h"
#include "mfc/AfxRes.h"
#include "mfc/CMDIChildWnd.h"
#include "mfc/ResourceHandle.h"
#include "CLumetraApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, SECMDIFrameWnd)

namespace {

// Registered before start-up, as the toolkit's declarations register it.
const UINT kToolbarWindowNotify = RegisterWindowMessage(SEC_TOOLBARWNDNOTIFY_NAME);

}  // namespace

// Both ends of a command range count, hence the - 1 in the document window range: it covers
// exactly kMaxOpenDocuments commands.
BEGIN_MESSAGE_MAP(CMainFrame, SECMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_MESSAGE(ShellMessages::kRefillGroupCombo, OnRefillGroupCombo)
    ON_MESSAGE(ShellMessages::kRemoteDataReady, OnRemoteDataReady)
    ON_MESSAGE(ShellMessages::kIntervalDataReady, OnIntervalDataReady)
    ON_REGISTERED_MESSAGE(kToolbarWindowNotify, OnToolbarWindowNotify)
    ON_COMMAND(CMainFrame::kNextRowCommand, OnNextRow)
    ON_COMMAND(CMainFrame::kPreviousRowCommand, OnPreviousRow)
    ON_UPDATE_COMMAND_UI(CMainFrame::kNextRowCommand, OnUpdateNextRow)
    ON_UPDATE_COMMAND_UI(CMainFrame::kPreviousRowCommand, OnUpdatePreviousRow)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFilePrint)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(CMainFrame::kShortcutKeysCommand, OnShortcutKeys)
    ON_COMMAND(CMainFrame::kCustomizeCommand, OnCustomizeToolbars)
    ON_UPDATE_COMMAND_UI(CMainFrame::kCustomizeCommand, OnUpdateCustomizeToolbars)
    ON_UPDATE_COMMAND_UI(CMainFrame::kShortcutKeysCommand, OnUpdateShortcutKeys)
    ON_UPDATE_COMMAND_UI(CMainFrame::kTargetSelectionCommand, OnUpdateTargetSelection)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnUpdateRecentFile)
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTile)
    ON_COMMAND_RANGE(CMainFrame::kFirstDocumentWindow, CMainFrame::kFirstDocumentWindow + CLumetraDoc::kMaxOpenDocuments - 1,
                     OnActivateDocumentWindow)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pConnectedBitmap(std::make_unique<CBitmap>()), m_pNotConnectedBitmap(std::make_unique<CBitmap>()) {
    HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    // Fallback for a system that does not supply the default GUI font.
    if (font == nullptr) font = GetStockObject(ANSI_VAR_FONT);
    LOGFONT description{};
    GetObject(font, sizeof description, &description);
    // A font of the frame's own, made from the stock font's description, so the destructor may
    // delete it.
    m_hComboFont = CreateFontIndirect(&description);
    // The frame owns the manager and the menu bar through plain pointers and deletes both in its
    // destructor.
    m_pControlBarManager = new SECToolBarManager(this);
    m_pMenuBar = new SECMDIMenuBar;
}

CMainFrame::~CMainFrame() {
    delete m_pControlBarManager;
    m_pControlBarManager = nullptr;
    delete m_pMenuBar;
    m_pMenuBar = nullptr;
    // Combo boxes use this font without owning it, so it goes last, after the toolbar manager.
    if (m_hComboFont != nullptr) DeleteObject(m_hComboFont);
}

// Null when no document window is active and also when its document is of another class, so
// callers have to test the result.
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
    // Stored even while the status bar has no window, so GetPaneText answers with the latest text
    // either way.
    m_paneTexts[static_cast<std::size_t>(pane)] = text;
    if (m_wndStatusBar.m_hWnd != nullptr) m_wndStatusBar.SetPaneText(pane, text);
}

LRESULT CMainFrame::OnRefillGroupCombo(WPARAM, LPARAM) {
    FillGroupCombo();
    return 0;
}

// Rebuilds the texts and keys together: each text added needs its key at the same index, or a
// selection would open the wrong list. Without an active document both lists stay empty and the
// selection is -1.
void CMainFrame::FillGroupCombo() {
    // The LoadString calls below must find their texts in the application's resource library.
    const CResourceScope resources(GetAppResourceHandle());
    m_groupComboEntries.clear();
    m_groupComboKeys.clear();
    m_groupComboSelection = -1;
    CLumetraDoc* doc = GetActiveLumetraDoc();
    if (doc == nullptr) return;
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    std::vector<ListNameEntry> names;
    doc->GetListNames(names);
    // If no entry matches the document's current key, the first one is selected.
    int selection = 0;
    for (const ListNameEntry& entry : names) {
        CString text;
        if (entry.name == CListManager::kNoList) {
            text.LoadString(ShellStrings::kNoList);
        } else {
            // Level 2 names are indented by two spaces, which GroupComboKey takes off again. The
            // key below stays without them.
            text = entry.level == 2 ? CString("  ") + entry.name : entry.name;
        }
        // Taken before the entry is added, so the size is its coming index: with two entries
        // stored, a match gives 2.
        if (entry.name == key) selection = static_cast<int>(m_groupComboEntries.size());
        m_groupComboEntries.push_back(text);
        m_groupComboKeys.push_back(entry.name);
    }
    CString allTargets;
    allTargets.LoadString(ShellStrings::kAllTargets);
    m_groupComboEntries.push_back(allTargets);
    m_groupComboKeys.push_back(CListManager::kAllTargets);
    // Here the entry is already added, so its index is one less than the size: after four names it
    // is 4 of 5.
    if (key == CListManager::kAllTargets) selection = static_cast<int>(m_groupComboEntries.size()) - 1;
    m_groupComboSelection = selection;
    ShowGroupComboEntries();
}

void CMainFrame::ShowGroupComboEntries() {
    if (m_pControlBarManager == nullptr) return;
    // Emptied first, since adding strings to filled boxes would show every entry twice. The
    // messages go to all buttons with this command.
    m_pControlBarManager->SendMessageToButtons(kGroupComboCommand, CB_RESETCONTENT);
    for (const CString& entry : m_groupComboEntries)
        m_pControlBarManager->SendMessageToButtons(kGroupComboCommand, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
    if (m_groupComboSelection >= 0)
        m_pControlBarManager->SendMessageToButtons(kGroupComboCommand, CB_SETCURSEL, static_cast<WPARAM>(m_groupComboSelection));
}

LRESULT CMainFrame::OnToolbarWindowNotify(WPARAM wParam, LPARAM lParam) {
    // The low word of wParam is the control and the high word the event; other controls are left
    // alone.
    if (LOWORD(wParam) != kGroupComboControl) return 0;
    const auto combo = reinterpret_cast<HWND>(lParam);
    if (combo == nullptr) return 0;
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    // Only a newly created box is given a font and entries; for other events it stays emptied.
    if (HIWORD(wParam) == SEC_WNDBTN_CREATED) {
        ::SendMessage(combo, WM_SETFONT, reinterpret_cast<WPARAM>(m_hComboFont), FALSE);
        ::SendMessage(combo, CB_SETEXTENDEDUI, TRUE, 0);
        // This also sends the entries to the boxes the manager already knows. If the new box is
        // one of them, the reset below removes them before they are added directly.
        FillGroupCombo();
        // The new box may not be among the button's windows yet.
        ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
        for (const CString& entry : m_groupComboEntries)
            ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
        if (m_groupComboSelection >= 0) ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(m_groupComboSelection), 0);
    }
    return 0;
}

// Turns a shown text back into a list key, the reverse of FillGroupCombo. The fixed texts are
// compared first, so a list that bears one of them as its name gives the built-in key.
CString CMainFrame::GroupComboKey(const CString& text) {
    const CResourceScope resources(GetAppResourceHandle());
    CString shown;
    if (shown.LoadString(ShellStrings::kNoList) && text == shown) return CListManager::kNoList;
    if (shown.LoadString(ShellStrings::kAllTargets) && text == shown) return CListManager::kAllTargets;
    if (shown.LoadString(ShellStrings::kAllSamples) && text == shown) return CListManager::kAllSamples;
    // An indented "  Red" becomes "Red".
    if (text.Left(2) == "  ") return text.Mid(2);
    return text;
}

void CMainFrame::SelectGroupComboEntry(int index) {
    // An index outside the entries is ignored and the selection stays as it was.
    if (index < 0 || index >= static_cast<int>(m_groupComboEntries.size())) return;
    m_groupComboSelection = index;
    OnGroupComboSelChange();
}

void CMainFrame::OnGroupComboSelChange() {
    const bool shown = m_groupComboSelection >= 0 && m_groupComboSelection < static_cast<int>(m_groupComboEntries.size());
    if (!shown) {
        // Nothing shown: the first entry.
        m_groupComboSelection = m_groupComboEntries.empty() ? -1 : 0;
        // The fallback is only recorded; the document is not told to change its list.
        return;
    }
    // The key at the selected index is used instead of the text, so indentation and translated
    // texts play no part.
    if (CLumetraDoc* doc = GetActiveLumetraDoc())
        doc->SelectListByName(m_groupComboKeys[static_cast<std::size_t>(m_groupComboSelection)]);
}
