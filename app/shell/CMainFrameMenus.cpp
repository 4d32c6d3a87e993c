// The main window's menus: the two menu bars made with the user's key texts, the recent-file list in the
// File menu, the open document windows in the Window menu, and arranging those windows.

#include <algorithm>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxRes.h"
#include "mfc/CCmdUI.h"
#include "mfc/CMDIChildWnd.h"
#include "mfc/CMenu.h"
#include "mfc/CRecentFileList.h"
#include "mfc/ResourceHandle.h"

namespace {

// A key text that was never written: the menu keeps the key its resource names.
constexpr const char* kNoKeyText = "---";
// Offset of a cascaded window from the one before it, in pixels.
constexpr int kCascadeStep = 24;

// Separators give id 0 and submenus give (UINT)-1, so neither falls into the command ranges asked
// for here.
bool Holds(HMENU popup, UINT first, UINT last) {
    const int count = ::GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id >= first && id <= last) return true;
    }
    return false;
}

CString ItemText(HMENU menu, int position) {
    char text[256] = {};
    ::GetMenuString(menu, static_cast<UINT>(position), text, static_cast<int>(sizeof text), MF_BYPOSITION);
    return text;
}

// ModifyMenu replaces the whole item, so its id and its greyed, disabled and checked flags are
// read first and handed back with the new text.
void SetItemText(HMENU menu, int position, const CString& text) {
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    ::ModifyMenu(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | state,
                 ::GetMenuItemID(menu, position), text);
}

// Takes out the entries of the id range and a separator left dangling at the end.
void RemoveRange(HMENU popup, UINT first, UINT last) {
    // Runs from the end because a deletion moves up only the entries after it, which have been
    // visited already.
    for (int i = ::GetMenuItemCount(popup) - 1; i >= 0; --i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id >= first && id <= last) ::DeleteMenu(popup, static_cast<UINT>(i), MF_BYPOSITION);
    }
    const int count = ::GetMenuItemCount(popup);
    // FillWindowList puts a separator before its entries; left here, one more would pile up each
    // time the menu opens.
    if (count > 0 && (::GetMenuState(popup, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR))
        ::DeleteMenu(popup, static_cast<UINT>(count - 1), MF_BYPOSITION);
}

// Turns a zero-based index into a one-based label with a mnemonic: index 0 with "a.txt" gives "&1
// a.txt". From index 9 on the underlined digit is the 1 of "10" and repeats an earlier key.
CString Numbered(int index, const CString& text) {
    CString entry;
    entry.Format("&%d %s", index + 1, text.GetString());
    return entry;
}

}  // namespace

// Walks the menu and its submenus, looking up each command's key text under its decimal id, as
// WriteShortcutTexts stores it. There are three outcomes: an unwritten text keeps the resource's
// key, an empty one removes the key, any other replaces it. With "Open\tCtrl+O", a stored "F5"
// gives "Open\tF5" and an empty text gives "Open".
void CMainFrame::ApplyShortcutTexts(HMENU menu) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || menu == nullptr) return;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU popup = ::GetSubMenu(menu, i)) {
            ApplyShortcutTexts(popup);
            continue;
        }
        const UINT id = ::GetMenuItemID(menu, i);
        if (id == 0 || (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR)) continue;
        CString name;
        name.Format("%d", static_cast<int>(id));
        const CString key = app->GetProfileString(kShortcutSection, name, kNoKeyText);
        if (key == kNoKeyText) continue;
        CString text = ItemText(menu, i);
        const int tab = text.Find('\t');
        // The key is whatever follows the tab, so the old one is cut before the new one is added.
        if (tab >= 0) text = text.Left(tab);
        if (!key.IsEmpty()) text += CString("\t") + key;
        SetItemText(menu, i, text);
    }
}

// A menu's place in the array is also the state number it is given to the menu bar under, so the
// order of the two ids matters. The resource scope must stay open until both menus are loaded.
void CMainFrame::LoadMenus() {
    const UINT menus[] = {kNoDocumentMenu, kDocumentMenu};
    m_pControlBarManager->SetMenuInfo(static_cast<int>(std::size(menus)), menus);
    m_pMenuBar->SetFrame(this);
    const CResourceScope resources(GetAppResourceHandle());
    for (std::size_t state = 0; state < std::size(menus); ++state) {
        CMenu menu;
        // Detach keeps the CMenu destructor from destroying the menu at the end of the pass. A
        // failed load passes on as null, which ApplyShortcutTexts ignores.
        HMENU made = menu.LoadMenu(menus[state]) ? menu.Detach() : nullptr;
        ApplyShortcutTexts(made);
        m_pMenuBar->SetMenu(static_cast<int>(state), made);
    }
}

// Recognises the popups by the commands they hold, not by position, and rebuilds their lists at
// each opening. The Window menu is known by its arranging commands, since its window entries may
// be absent.
LRESULT CMainFrame::OnInitMenuPopup(WPARAM wParam, LPARAM) {
    auto* popup = reinterpret_cast<HMENU>(wParam);
    if (popup == nullptr) return 0;
    if (Holds(popup, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16)) FillRecentFiles(popup);
    if (Holds(popup, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ)) FillWindowList(popup);
    return 0;
}

void CMainFrame::FillRecentFiles(HMENU popup) {
    // The list takes the place of its first entry, or of the placeholder while it is empty.
    int place = -1;
    // OnInitMenuPopup calls this only when such an entry exists, so a place is found. It stays
    // valid through the deletions below, as the entries removed lie at or after it.
    for (int i = 0; i < ::GetMenuItemCount(popup) && place < 0; ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) place = i;
    }
    // The resource's placeholder is the greyed entry the list has not replaced yet.
    if (m_recentFilePlaceholder.IsEmpty() && (::GetMenuState(popup, static_cast<UINT>(place), MF_BYPOSITION) & MF_GRAYED))
        m_recentFilePlaceholder = ItemText(popup, place);
    for (int i = ::GetMenuItemCount(popup) - 1; i >= 0; --i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) ::DeleteMenu(popup, static_cast<UINT>(i), MF_BYPOSITION);
    }
    CWinApp* app = AfxGetApp();
    CRecentFileList* list = app != nullptr ? app->m_pRecentFileList.get() : nullptr;
    int added = 0;
    for (int i = 0; list != nullptr && i < list->GetSize(); ++i) {
        const CString& path = (*list)[i];
        // The first empty path ends the list, so positions, ids and the numbers shown run on
        // without gaps.
        if (path.IsEmpty()) break;
        ::InsertMenu(popup, static_cast<UINT>(place + added), MF_BYPOSITION | MF_STRING,
                     ID_FILE_MRU_FILE1 + static_cast<UINT>(i), Numbered(i, path));
        ++added;
    }
    // The placeholder takes the first recent-file id, so at least one entry of the range remains
    // and the next opening still recognises the popup.
    if (added == 0) {
        ::InsertMenu(popup, static_cast<UINT>(place), MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                     m_recentFilePlaceholder);
    }
}

// GetWindow walks the children from front to back, so the list follows the stacking order and
// changes as windows are activated. Only children with a permanent CMDIChildWnd object are taken;
// others are passed over.
std::vector<CMDIChildWnd*> CMainFrame::GetDocumentWindows() const {
    std::vector<CMDIChildWnd*> windows;
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (auto* frame = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(child))) windows.push_back(frame);
    }
    return windows;
}

void CMainFrame::FillWindowList(HMENU popup) {
    RemoveRange(popup, kFirstDocumentWindow, kFirstDocumentWindow + CLumetraDoc::kMaxOpenDocuments - 1);
    const std::vector<CMDIChildWnd*> windows = GetDocumentWindows();
    if (windows.empty()) return;
    ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    CMDIChildWnd* active = MDIGetActive();
    // The cap keeps the ids inside the range RemoveRange clears; an entry beyond it would stay
    // behind at the next opening.
    const int shown = std::min(static_cast<int>(windows.size()), CLumetraDoc::kMaxOpenDocuments);
    for (int i = 0; i < shown; ++i) {
        CDocument* doc = windows[static_cast<std::size_t>(i)]->GetActiveDocument();
        CString title;
        if (doc != nullptr) title = doc->GetTitle();
        else windows[static_cast<std::size_t>(i)]->GetWindowText(title);
        const UINT check = windows[static_cast<std::size_t>(i)] == active ? MF_CHECKED : MF_UNCHECKED;
        ::AppendMenu(popup, MF_STRING | check, kFirstDocumentWindow + static_cast<UINT>(i), Numbered(i, title));
    }
}

// The id's offset counts in the same front-to-back order FillWindowList numbered, so it fits as
// long as that order has not changed since the menu was filled. An index past the end does
// nothing.
void CMainFrame::OnActivateDocumentWindow(UINT nID) {
    const std::vector<CMDIChildWnd*> windows = GetDocumentWindows();
    const std::size_t index = nID - kFirstDocumentWindow;
    if (index < windows.size()) MDIActivate(windows[index]);
}

void CMainFrame::OnUpdateRecentFile(CCmdUI* pCmdUI) {
    CWinApp* app = AfxGetApp();
    CRecentFileList* list = app != nullptr ? app->m_pRecentFileList.get() : nullptr;
    const int index = static_cast<int>(pCmdUI->m_nID - ID_FILE_MRU_FILE1);
    // The bounds test must come before the path is read, because an id can lie beyond the list's
    // present size.
    pCmdUI->Enable(list != nullptr && index < list->GetSize() && !(*list)[index].IsEmpty());
}

std::vector<CMDIChildWnd*> CMainFrame::ArrangedWindows() {
    // As Windows arranges document windows: a maximised one is restored first, minimised ones keep their
    // places along the bottom.
    BOOL maximized = FALSE;
    // Restoring comes before collecting and moving, so that the new positions apply to normal
    // windows.
    if (CMDIChildWnd* active = MDIGetActive(&maximized); active != nullptr && maximized) MDIRestore(active);
    std::vector<CMDIChildWnd*> windows = GetDocumentWindows();
    std::erase_if(windows, [](CMDIChildWnd* window) { return window->IsIconic() != FALSE; });
    return windows;
}

void CMainFrame::OnWindowCascade() {
    const std::vector<CMDIChildWnd*> windows = ArrangedWindows();
    CRect area;
    ::GetClientRect(m_hWndMDIClient, &area);
    const int width = std::max(area.Width() * 2 / 3, 1);
    const int height = std::max(area.Height() * 2 / 3, 1);
    int step = 0;
    for (CMDIChildWnd* window : windows) {
        window->MoveWindow(step, step, width, height);
        // Steps wrap within the height left below a window. In an area 600 high, windows are 400
        // high and 200 remain: the steps run 0, 24 up to 192, then 216 wraps to 16. The lower
        // bound of 24 keeps the divisor above zero in a tiny area, where every window then lands
        // at 0.
        step = (step + kCascadeStep) % std::max(area.Height() - height, kCascadeStep);
    }
}

void CMainFrame::OnWindowTile() {
    const std::vector<CMDIChildWnd*> windows = ArrangedWindows();
    if (windows.empty()) return;
    CRect area;
    ::GetClientRect(m_hWndMDIClient, &area);
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        // Each strip's bottom uses the same formula as the next one's top, so rounding leaves no
        // gap or overlap. Three windows in a height of 100 get 0 to 33, 33 to 66 and 66 to 100.
        const int top = area.Height() * i / count;
        const int bottom = area.Height() * (i + 1) / count;
        windows[static_cast<std::size_t>(i)]->MoveWindow(0, top, area.Width(), bottom - top);
    }
}
