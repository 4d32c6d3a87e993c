/*
 * Shows one popup tip for a list of window, id and text entries, driven by mouse messages passed
 * to RelayEvent. A move onto a listed window goes through Track, which records it in m_hResting
 * and starts a timer; WindowProc hands each tick to OnRestTimer, which shows the text or ends the
 * rest. m_hResting changes only in Track, so the tip, the timer and the window rested on stay in
 * step. Tools can be added before Create, but until then relayed messages are only counted.
 */
#include "mfc/CToolTipCtrl.h"

#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/Cursors.h"
#include "win32/Timers.h"
#include "win32/ToolTips.h"

namespace {

constexpr UINT kFirstMouseMessage = 0x0200;  // WM_MOUSEMOVE
// The range is inclusive, so the wheel message, 0x020A, falls just outside it.
constexpr UINT kLastMouseMessage = 0x0209;   // WM_MBUTTONDBLCLK
constexpr UINT_PTR kTipRestTimer = 1;

// Right and bottom edges are outside: a window from x 10 to 30 holds 10 to 29.
bool tipToolContains(HWND window, POINT screen) {
    RECT r{};
    return ::IsWindowVisible(window) && ::GetWindowRect(window, &r) && screen.x >= r.left && screen.x < r.right &&
           screen.y >= r.top && screen.y < r.bottom;
}

}  // namespace

// Destroying the window here lets its last messages still reach this class's WindowProc, with
// m_tools alive.
CToolTipCtrl::~CToolTipCtrl() {
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    m_pToolParent = pParentWnd;
    InitCommonControls();
    // A popup's owner has to be a top-level window, so the loop climbs past every WS_CHILD window.
    HWND owner = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    while (owner != nullptr && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP | dwStyle, 0, 0, 0, 0, owner, nullptr);
}

CToolTipCtrl::Tool* CToolTipCtrl::find(CWnd* pWnd, UINT_PTR nIDTool) {
    // Handle and id together are the key. The pointer returned goes stale once m_tools grows or
    // shrinks.
    const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    for (Tool& tool : m_tools) {
        if (tool.window == window && tool.id == nIDTool) return &tool;
    }
    return nullptr;
}

const CToolTipCtrl::Tool* CToolTipCtrl::find(CWnd* pWnd, UINT_PTR nIDTool) const {
    return const_cast<CToolTipCtrl*>(this)->find(pWnd, nIDTool);
}

// The rectangle is ignored: a tool covers its whole window.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT, UINT_PTR nIDTool) {
    if (pWnd == nullptr) return FALSE;
    if (Tool* tool = find(pWnd, nIDTool)) {
        tool->text = lpszText ? lpszText : "";
        return TRUE;
    }
    m_tools.push_back({pWnd->m_hWnd, nIDTool, CString(lpszText ? lpszText : "")});
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, text.GetString(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    // Without this a tip on show would stay up until the next tick found its tool gone.
    if (window != nullptr && window == m_hResting) Track(nullptr);
    std::erase_if(m_tools, [&](const Tool& tool) { return tool.window == window && tool.id == nIDTool; });
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    if (Tool* tool = find(pWnd, nIDTool)) tool->text = lpszText ? lpszText : "";
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    const Tool* tool = find(pWnd, nIDTool);
    str = tool ? tool->text : CString();
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    m_bActive = bActivate != FALSE;
    if (!m_bActive) Track(nullptr);
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    if (lpMsg == nullptr || lpMsg->message < kFirstMouseMessage || lpMsg->message > kLastMouseMessage) return;
    ++m_nRelayedEvents;
    m_hLastRelayed = lpMsg->hwnd;
    if (m_hWnd == nullptr) return;
    if (lpMsg->message != WM_MOUSEMOVE) {
        // A click takes the tip away until the mouse rests on a control again.
        Track(nullptr);
        return;
    }
    HWND tool = nullptr;
    for (const Tool& t : m_tools) {
        if (t.window == lpMsg->hwnd && t.id == 0) tool = t.window;
    }
    // Only a change of window restarts the wait: moves over A, A, B call Track at the first A and
    // at B.
    if (tool != m_hResting) Track(m_bActive ? tool : nullptr);
}

BOOL CToolTipCtrl::IsTipShown() const { return m_hWnd != nullptr && ::IsWindowVisible(m_hWnd); }

void CToolTipCtrl::Track(HWND control) {
    Hide();
    m_hResting = control;
    if (m_hWnd == nullptr) return;
    // Setting a timer id already in use replaces that timer, so going from one control to another
    // begins a full new delay.
    if (control != nullptr) ::SetTimer(m_hWnd, kTipRestTimer, kDelay, nullptr);
    else ::KillTimer(m_hWnd, kTipRestTimer);
}

void CToolTipCtrl::Hide() {
    if (IsTipShown()) ::ShowWindow(m_hWnd, SW_HIDE);
}

void CToolTipCtrl::OnRestTimer() {
    POINT mouse{};
    ::GetCursorPos(&mouse);
    const Tool* tool = nullptr;
    for (const Tool& t : m_tools) {
        if (t.window == m_hResting && t.id == 0) tool = &t;
    }
    if (tool == nullptr || !m_bActive || !tipToolContains(m_hResting, mouse)) {
        // The mouse left without a move the dialog relayed: no tip, and no more looking.
        Track(nullptr);
        return;
    }
    // Empty text does not end the rest, so text set meanwhile by UpdateTipText shows at the next
    // tick.
    if (IsTipShown() || tool->text.IsEmpty()) return;  // the timer keeps looking whether the mouse stays
    win32::showToolTipBelow(m_hWnd, tool->text.GetString(), mouse);
}

LRESULT CToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTipRestTimer) {
        OnRestTimer();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
