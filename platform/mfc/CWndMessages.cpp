// How a window object handles its messages: the message map, command and notification routing with
// reflection to the sending control, and the default processing.

#include "mfc/CCmdUI.h"
#include "mfc/CWnd.h"

namespace {

// Takes a window message from the window procedure to the object that should answer it and falls
// back to default processing when nobody does. AfxCallWndProc records the message in t_current and
// calls WindowProc, which tries OnWndMsg and then DefWindowProc. OnWndMsg routes commands and
// notifications through OnCommand and OnNotify, and looks up other messages in the message map. A
// parent offers a control's notifications back to the control's own object through OnChildNotify,
// under numbers shifted by WM_REFLECT_BASE. The stock handlers at the end ignore their arguments
// and replay t_current through Default, so they depend on running inside AfxCallWndProc.
struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// The message being handled on this thread, for Default() and reflection.
thread_local CurrentMessage t_current;

// The update check of a command that comes from a menu or an accelerator.
class CTestCmdUI : public CCmdUI {
public:
    // These setters do nothing because no menu item or button stands behind the check. OnCommand
    // reads only m_bEnabled once the update handler has run.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

// Where a dialog stood and how it looked before its WM_INITDIALOG.
struct BeforeInitDialog {
    RECT rect{};
    DWORD style = 0;
};

BeforeInitDialog beforeInitDialog(HWND hwnd) {
    BeforeInitDialog before;
    ::GetWindowRect(hwnd, &before.rect);
    before.style = static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE));
    return before;
}

// A modal dialog (its owner disabled) or one without an owner, hidden before and after its
// initialisation and not moved by it, is centred on its owner.
void centreAfterInitDialog(CWnd* pWnd, HWND hwnd, const BeforeInitDialog& before) {
    // The handler may have destroyed the dialog, so the handle is tested before pWnd is used.
    if (!::IsWindow(hwnd) || (before.style & WS_VISIBLE)) return;
    if (static_cast<DWORD>(::GetWindowLong(hwnd, GWL_STYLE)) & (WS_VISIBLE | WS_CHILD)) return;
    RECT now{};
    ::GetWindowRect(hwnd, &now);
    // Only the top left corner is compared: a dialog that its handler resized in place is still
    // centred.
    if (now.left != before.rect.left || now.top != before.rect.top) return;
    // A window owned by a child window is owned by that child's top-level window.
    HWND owner = ::GetWindow(hwnd, GW_OWNER);
    while (owner && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD) && ::GetParent(owner)) owner = ::GetParent(owner);
    // An enabled owner means the dialog is not modal, so it stays where it was created.
    if (owner && ::IsWindowEnabled(owner)) return;
    pWnd->CenterWindow();
}

}  // namespace

// Handling a message can send further ones to this thread and re-enter here. The outer message is
// therefore saved on the stack and put back afterwards, so that a handler calling Default after a
// nested SendMessage still replays its own message.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const CurrentMessage saved = t_current;
    t_current = {message, wParam, lParam};
    // Taken before WindowProc, since the WM_INITDIALOG handler may move, show or restyle the
    // dialog.
    const BeforeInitDialog before = message == WM_INITDIALOG ? beforeInitDialog(hwnd) : BeforeInitDialog{};
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    if (message == WM_INITDIALOG) centreAfterInitDialog(pWnd, hwnd, before);
    t_current = saved;
    // Skipped when a handler has already detached the object from this handle.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == pWnd) {
        // The window is gone: the object lets go of it and may delete itself.
        pWnd->m_pfnSuper = nullptr;
        pWnd->Detach();
        // Must stay the last use of pWnd, as the object may be deleted in this call.
        pWnd->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// FALSE means unhandled: WindowProc then runs the default processing, and *pResult is left for it
// to fill.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        result = 1;
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The null test belongs here because OnNotify reads the header unchecked.
        if (!header || !OnNotify(wParam, lParam, &result)) return FALSE;
    } else {
        // The seven WM_CTLCOLOR... messages are consecutive and share one map entry, WM_CTLCOLOR.
        const bool controlColour = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(controlColour ? WM_CTLCOLOR : message);
        if (!entry && (controlColour || message == WM_DRAWITEM)) {
            // No handler of its own: the control the message concerns may answer it.
            if (!ReflectToControl(message, wParam, lParam, &result)) return FALSE;
            if (pResult) *pResult = result;
            return TRUE;
        }
        if (!entry) return FALSE;
        AfxMessageCall call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        result = entry->pfn(this, call);
    }
    if (pResult) *pResult = result;
    return TRUE;
}

// A subclassed window keeps its former procedure in m_pfnSuper, which must go on receiving what
// the object does not handle.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Goes straight to DefWindowProc, past the message map, so a handler may call it without being
// entered again. Arguments the handler has changed have no effect here.
LRESULT CWnd::Default() { return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam); }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // A menu or accelerator command: one that its update handler disables is not carried out.
        if (nID == 0) return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled) return FALSE;
        // The high word differs between menu and accelerator; replacing it lets one handler serve
        // both.
        nCode = CN_COMMAND;
    } else {
        // The sending control comes first; if it handles the notification, the parent's routing
        // never sees it.
        if (CWnd* child = FromHandlePermanent(hWndCtrl); child && child != this) {
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
        }
        // Tested only after the reflection, so a control with id 0 can still handle its own
        // notifications.
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (CWnd* child = FromHandlePermanent(header->hwndFrom); child && child != this) {
        if (child->OnChildNotify(WM_NOTIFY, header->idFrom, lParam, pResult)) return TRUE;
    }
    AFX_NOTIFY notify{pResult, header};
    // The low word holds the notification code and the high word WM_NOTIFY (0x004E), which keeps
    // these apart from WM_COMMAND codes. NM_CLICK, which is -2, gives 0x004EFFFE.
    const int nCode = static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY));
    return OnCmdMsg(static_cast<UINT>(header->idFrom), nCode, &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND: {
        // Packed like a notification code: EN_CHANGE (0x0300) goes in the low word,
        // WM_REFLECT_BASE + 0x0111 in the high word. The id is passed as 0 because the control is
        // handling its own message.
        const int nCode = static_cast<int>(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND));
        return OnCmdMsg(0, nCode, nullptr, nullptr);
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // Gives handlers somewhere to write when the caller wants no result.
        LRESULT ignored = 0;
        AFX_NOTIFY notify{pResult ? pResult : &ignored, header};
        const int nCode = static_cast<int>(MAKELONG(LOWORD(header->code), WM_REFLECT_BASE + WM_NOTIFY));
        return OnCmdMsg(0, nCode, &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL: return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    // The shifted number no longer equals WM_DRAWITEM, so OnWndMsg looks it up in the map without
    // reflecting it again.
    case WM_DRAWITEM: return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // The type is the offset from WM_CTLCOLORMSGBOX: WM_CTLCOLOREDIT gives 1,
        // WM_CTLCOLORSTATIC gives 6. The structure lives on this stack frame, so a handler must
        // not keep its address.
        AFX_CTLCOLOR ctl{m_hWnd, reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
        LRESULT brush = 0;
        // A null brush means the control leaves the answer to its parent.
        if (!OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), &brush) || !brush) return FALSE;
        if (pResult) *pResult = brush;
        return TRUE;
    }
    default: return FALSE;
    }
}

BOOL CWnd::ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    HWND control = nullptr;
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A menu item has no control window to offer the message to.
        if (!item || item->CtlType == ODT_MENU) return FALSE;
        control = item->hwndItem;
    } else {
        control = reinterpret_cast<HWND>(lParam);
    }
    CWnd* child = FromHandlePermanent(control);
    // WM_CTLCOLORDLG can name the dialog itself, and reflecting to the same object is refused.
    if (!child || child == this) return FALSE;
    return child->OnChildNotify(message, wParam, lParam, pResult);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT result = 0;
    // Uses the recorded message instead of the arguments, because the reflection needs the exact
    // WM_CTLCOLOR... number and the raw handles.
    if (pWnd && ReflectToControl(t_current.message, t_current.wParam, t_current.lParam, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // A null structure is passed on as it is; ReflectToControl declines it and Default runs.
    if (ReflectToControl(WM_DRAWITEM, static_cast<WPARAM>(lpDrawItemStruct ? lpDrawItemStruct->CtlID : 0),
                         reinterpret_cast<LPARAM>(lpDrawItemStruct), nullptr))
        return;
    Default();
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Objects are asked from the inside out, and the first TRUE ends the walk. Windows without a
// permanent object are passed over.
BOOL AfxPreTranslateWindowMessage(MSG* pMsg) {
    for (HWND hwnd = pMsg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd)) {
            if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        }
        // GetParent returns the owner for a popup, so stopping at the first non-child window keeps
        // a dialog's messages from its owner.
        if (!(::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) break;
    }
    return FALSE;
}

// The result matters to the system: -1 from WM_CREATE makes the creation fail.
int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
// Detaching and PostNcDestroy are done by AfxCallWndProc after WindowProc returns, so they do not
// depend on an override calling this handler.
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
// Handlers with a return value pass on the default procedure's answer, narrowed from LRESULT.
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

void CWnd::OnCaptureChanged(CWnd*) { Default(); }

BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
// A FALSE answer here objects to ending the session.
BOOL CWnd::OnQueryEndSession() { return static_cast<BOOL>(Default()); }
void CWnd::OnEndSession(BOOL) { Default(); }
BOOL CWnd::OnDeviceChange(UINT, DWORD_PTR) { return static_cast<BOOL>(Default()); }
