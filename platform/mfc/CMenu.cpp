/*
 * Wraps a menu handle and decides who destroys it. The create and load calls take their handle
 * through Attach, and DestroyMenu clears it through Detach before destroying the menu. FromHandle
 * instead hands out objects from a table of the calling thread, with m_bOwned false.
 */
#include "mfc/CMenu.h"

#include <map>
#include <memory>

#include "mfc/CWnd.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// The calling thread's objects for menus it did not make; one per handle, gone with the thread.
std::map<HMENU, std::unique_ptr<CMenu>>& temporaryMenus() {
    thread_local std::map<HMENU, std::unique_ptr<CMenu>> menus;
    return menus;
}

}  // namespace

CMenu::~CMenu() {
    if (m_bOwned) DestroyMenu();
}

// Repeated calls on one thread return the same object for a handle, so callers must not delete it
// or pass it to another thread that may outlive this one.
CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (!hMenu) return nullptr;
    auto& slot = temporaryMenus()[hMenu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_bOwned = false;
    }
    // Set on each call, because a caller may have detached the handle from the shared object since
    // the last one.
    slot->m_hMenu = hMenu;
    return slot.get();
}

BOOL CMenu::Attach(HMENU hMenu) {
    // An object holds one menu at a time; a null or stale handle is refused too, which is how a
    // failed create or load becomes FALSE.
    if (m_hMenu || !::IsMenu(hMenu)) return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    HMENU menu = ::LoadMenu(AfxGetResourceHandle(), lpszResourceName);
    if (!menu) menu = ::LoadMenu(nullptr, lpszResourceName);
    return Attach(menu);
}

BOOL CMenu::DestroyMenu() {
    const HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // The first call has no buffer and just measures; the extra character is for the terminating
    // null.
    const int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    CString text;
    ::GetMenuString(m_hMenu, nIDItem, text.GetBuffer(length + 1), length + 1, nFlags);
    text.ReleaseBuffer();
    rString = text;
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}
