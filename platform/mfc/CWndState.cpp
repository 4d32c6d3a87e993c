// What a window object tells and changes of its window: relations, text, state, geometry, timers, focus.

#include <algorithm>
#include <string>

#include "mfc/AfxMessageBox.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CMenu.h"
#include "mfc/CWnd.h"
#include "mfc/ControlText.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/WindowPlacement.h"

// For a child window this is its parent; for a top-level popup, Windows gives the owner instead.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    const HWND previous = ::GetParent(m_hWnd);
    ::SetWindowLongPtr(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
    return FromHandle(previous);
}

// An owner set in m_hWndOwner wins; without one the parent stands in for it.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

// Climbs from the window itself while WS_CHILD is set, so a window that is already top-level is
// its own answer. A button on a panel in a frame gives the frame.
CWnd* CWnd::GetTopLevelParent() const {
    HWND top = m_hWnd;
    while (top && (::GetWindowLong(top, GWL_STYLE) & WS_CHILD)) top = ::GetParent(top);
    return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }

// A null pWnd is answered with FALSE before its handle is read. Descendants at any depth count,
// but the window itself does not.
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// The result is the id the window had before the change.
int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID)); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

// Sends to each direct child first and then, with bDeep, to that child's own descendants, so a
// parent handles the message before its children do. The window itself is not sent anything. The
// modal loop uses this to refresh the main window's bars.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessage(child, message, wParam, lParam);
        // Handling the message may have destroyed the child, so its handle is checked again before
        // descending.
        if (bDeep && ::IsWindow(child)) CWnd::FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

// nMaxCount counts the terminating null, so a buffer of 10 receives at most 9 characters and a
// longer text is cut. The CString overload below has no such limit.
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const { rString = CString(mfc::detail::windowText(m_hWnd)); }

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }

// The string is emptied first, so a missing control leaves it empty with a result of 0 rather than
// holding old text. An existing but empty control gives the same result, so the two cases cannot
// be told apart here.
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString.Empty();
    const HWND item = ::GetDlgItem(m_hWnd, nID);
    if (!item) return 0;
    FromHandle(item)->GetWindowText(rString);
    return rString.GetLength();
}

// As with the buffer form of GetWindowText, nMaxCount includes the terminating null and longer
// text is cut.
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount));
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }

// A result of 0 can mean either the number 0 or text that is not a number; only lpTrans tells them
// apart, and it may be null when the caller does not care.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }

UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

// Asks the ids one after another, both ends included, so the buttons of a group need ascending
// ids. With 1001 to 1003 and the second one checked the result is 1002. No checked button gives 0,
// which is therefore no usable id for a button in the group.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
    }
    return 0;
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

// Bits are removed before others are added, so a bit named in both ends up set. Style 0x50 with
// 0x10 removed and 0x01 added becomes 0x41. FALSE means that nothing had to change, not that
// something failed.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    // With no difference the window is left alone, which spares it the style change messages.
    if (changed == style) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    return TRUE;
}

// Same rules as ModifyStyle, applied to the extended style bits.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
    const DWORD style = GetExStyle();
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
    return TRUE;
}

// The result tells the earlier state, not success: nonzero when the window was disabled before the
// call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
// The result is nonzero when the window was visible before the call, whatever nCmdShow asks for.
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

// Converts the two corners separately and writes them back into the same rectangle. With the
// client area's origin at (100, 50) on the screen, the rectangle 0, 0, 20, 10 becomes 100, 50,
// 120, 60.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    ::ClientToScreen(m_hWnd, &topLeft);
    ::ClientToScreen(m_hWnd, &bottomRight);
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The reverse of the conversion above, also in place.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    POINT topLeft{lpRect->left, lpRect->top};
    POINT bottomRight{lpRect->right, lpRect->bottom};
    ::ScreenToClient(m_hWnd, &topLeft);
    ::ScreenToClient(m_hWnd, &bottomRight);
    *lpRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    // Windows wants a width and a height, not the far corner: 10, 20, 110, 70 becomes a window at
    // (10, 20), 100 wide and 50 high.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pWndInsertAfter is the same value as HWND_TOP, so it raises the window unless nFlags
    // holds SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

// Picks a window to centre on, works out the position and moves the window without changing its
// size, stacking order or activation. The caller's choice comes first, then the parent of a child
// or the owner of a top-level window, and last the main window.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    const bool child = (GetStyle() & WS_CHILD) != 0;
    if (!center) center = child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    if (!center && !child) {
        // The main window is never centred on itself; with nothing else to go by, center stays
        // null.
        if (CWnd* main = AfxGetMainWnd(); main && main != this) center = main->m_hWnd;
    }
    // A top-level window centres on a top-level window: the one a child belongs to.
    while (!child && center && (::GetWindowLong(center, GWL_STYLE) & WS_CHILD) && ::GetParent(center))
        center = ::GetParent(center);
    RECT mine;
    ::GetWindowRect(m_hWnd, &mine);
    const SIZE size{mine.right - mine.left, mine.bottom - mine.top};
    // A child's position counts from its parent's client area, a top-level window's from the
    // screen, hence the two ways to compute it.
    POINT at{};
    if (child) {
        RECT area = win32::kScreenArea;
        // A hidden or minimised window offers no useful area, so the screen area set above stays
        // in use.
        if (center && ::IsWindowVisible(center) && !::IsIconic(center)) ::GetClientRect(center, &area);
        // Half of what is left over on each axis: a 100 by 50 child in a 400 by 300 area goes to
        // (150, 125). A child larger than the area gets a negative position and overhangs on both
        // sides.
        at = POINT{(area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2};
    } else {
        at = win32::centredPosition(center, size);
    }
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Invalidate(BOOL bErase) {
    // The count goes up with each request, whether or not a repaint follows; InvalidateRect and
    // RedrawWindow add to the same counter.
    ++m_nInvalidations;
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ++m_nInvalidations;
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags) {
    ++m_nInvalidations;
    // To Windows a null handle means the desktop, so an object without a window stops here. The
    // request has been counted by then.
    if (!m_hWnd) return TRUE;
    return ::RedrawWindow(m_hWnd, lpRectUpdate, nullptr, flags);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

// Returns at once with the message queued, while SendMessage waits for the handler's result.
// Anything lParam points to must therefore still exist when the message is handled.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
}

// Without a callback the timer arrives as WM_TIMER, which ON_WM_TIMER maps to a handler. Setting
// an id that is already running on this window replaces that timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

// The result is the window that had the focus before, so a caller can give it back later.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

// Does not look at this object's handle: it asks for the calling thread's focus window.
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// A null pMenu takes the menu bar away. Windows does not destroy the replaced menu, so whoever
// owns it still has to.
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// The search starts at the parent, so a frame does not find itself, only a frame around it.
// Parents without a permanent object, or whose object is not a CFrameWnd, are passed over; null
// means no frame was found up to the top.
CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND hwnd = ::GetParent(m_hWnd); hwnd; hwnd = ::GetParent(hwnd)) {
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(hwnd))) return frame;
    }
    return nullptr;
}
