// The list panel's input: the tree's focus, context menus and keys, which belong to the main window.

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "CTreeListDlg.h"
#include "mfc/CMenu.h"
#include "mfc/ResourceHandle.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/VirtualKeys.h"

void CTreeListDlg::OnTreeFocus(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) main->SetListFocus(1);
}

void CTreeListDlg::OnTreeRightClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_rebuilding) return;
    // The menu belongs to the selected item, not to the one under the cursor.
    const int entry = EntryOf(m_tree.GetSelectedItem());
    UINT menuId = 0;
    if (entry == kGroupRoot)
        menuId = kGroupRootMenu;
    else if (entry > 0)
        menuId = kGroupMenu;
    if (menuId == 0) return;
    CMenu menu;
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(GetAppResourceHandle());
    const BOOL loaded = menu.LoadMenu(menuId);
    AfxSetResourceHandle(previous);
    CMenu* popup = loaded ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr) return;
    POINT at;
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, AfxGetMainWnd());
}

void CTreeListDlg::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* key = reinterpret_cast<const NMTVKEYDOWN*>(pNMHDR);
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_KEYDOWN, key->wVKey, static_cast<LPARAM>(key->flags));
}

void CTreeListDlg::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_SYSKEYDOWN, nChar, MAKELPARAM(static_cast<WORD>(nRepCnt), static_cast<WORD>(nFlags)));
    Default();
}

BOOL CTreeListDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    // System keys of the panel and its children are the main window's; the panel does no dialog
    // keyboard navigation.
    if (pMsg->message == WM_SYSKEYDOWN) {
        if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_SYSKEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    // F6 and Shift+F6 go to the other pane, as in split windows; Ctrl+F6 stays the document windows'.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F6 && !isKeyHeld(VK_CONTROL)) {
        FocusOtherPane(::GetFocus());
        return TRUE;
    }
    return FALSE;
}

void CTreeListDlg::FocusOtherPane(HWND focus) {
    CMyGridWnd& grid = GridOnShow();
    if (m_tree.m_hWnd == nullptr || grid.m_hWnd == nullptr) return;
    const bool inTree = focus == m_tree.m_hWnd || ::IsChild(m_tree.m_hWnd, focus);
    if (inTree)
        grid.SetFocus();
    else
        m_tree.SetFocus();
}
