/*
 * Creates a bar's window, hands the bar to its toolkit frame, and stores or restores its placement
 * in the application's profile. Create splits the style word between the window and the bar, and
 * registers the bar only once the window exists. SaveState and LoadState share their value names
 * and the width scale, so a change to one must be matched in the other. LoadState fills the
 * members and shows or hides the window, but does not itself move it.
 */
#include "grid/SECControlBar.h"

#include <atomic>

#include "grid/SECMDIFrameWnd.h"
#include "mfc/CWinApp.h"

IMPLEMENT_DYNAMIC(SECControlBar, CWnd)

namespace {

// The frame's control-bar ids run from AFX_IDW_TOOLBAR; the ones handed out start after MFC's own.
constexpr UINT kFirstFreeBarId = 0xE840;
constexpr UINT kLastBarId = 0xE8FF;
// The width share is stored in ten-thousandths.
constexpr float kWidthScale = 10000.0F;
// Bar styles carried in the style word below the window styles (and the gripper bit above them).
constexpr DWORD kBarStyleBits = 0x0000FFFF | CBRS_GRIPPER;

}  // namespace

SECControlBar::SECControlBar() : m_szHorz(200, 150), m_szVert(200, 220), m_szFloat(200, 220) {}

SECControlBar::~SECControlBar() {
    if (m_pDockFrame) m_pDockFrame->Forget(this);
}

// The atomic increment gives concurrent callers different ids while the range lasts: 0xE840 to
// 0xE8FF, 192 of them.
UINT SECControlBar::NextBarId() {
    static std::atomic<UINT> next{kFirstFreeBarId};
    const UINT id = next++;
    return id <= kLastBarId ? id : kLastBarId;
}

BOOL SECControlBar::Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID) {
    // Set before the window is made, so that messages arriving during creation already find the
    // bar's style.
    m_dwBarStyle = dwStyle & kBarStyleBits;
    m_dwExStyle = dwExStyle;
    if (nID == 0) nID = NextBarId();
    const DWORD windowStyle = (dwStyle & ~kBarStyleBits) | WS_CHILD;
    // The bar starts at the size for vertical docking, at the parent's origin.
    if (!CWnd::Create(nullptr, lpszWindowName ? lpszWindowName : "", windowStyle, CRect(0, 0, m_szVert.cx, m_szVert.cy),
                      pParentWnd, nID)) {
        return FALSE;
    }
    // A parent of any other class gives null here, and the bar then exists without a frame layout.
    if (auto* frame = DYNAMIC_DOWNCAST(SECMDIFrameWnd, pParentWnd)) frame->Register(this);
    return TRUE;
}

void SECControlBar::SaveState(LPCTSTR lpszSection) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    auto write = [&](const char* name, int value) { app->WriteProfileInt(lpszSection, name, value); };
    // Reads the bar's own style bit, so a bar inside a hidden parent still counts as visible.
    // Without a window it is saved as hidden.
    write("Visible", m_hWnd && (GetStyle() & WS_VISIBLE) ? 1 : 0);
    write("Floating", m_bFloating ? 1 : 0);
    write("DockBarId", static_cast<int>(m_nDockBarId));
    write("DockRow", m_nDockRow);
    write("DockCol", m_nDockCol);
    // The cast cuts off the rest: a third of the row is stored as 3333 and comes back as 0.3333.
    write("DockWidth", static_cast<int>(m_fDockWidth * kWidthScale));
    write("DockHeight", m_nDockHeight);
    write("FloatX", m_ptFloat.x);
    write("FloatY", m_ptFloat.y);
    write("FloatAlign", static_cast<int>(m_dwFloatAlign));
    write("HorzCX", m_szHorz.cx);
    write("HorzCY", m_szHorz.cy);
    write("HorzX", m_ptHorz.x);
    write("HorzY", m_ptHorz.y);
    write("VertCX", m_szVert.cx);
    write("VertCY", m_szVert.cy);
    write("FloatCX", m_szFloat.cx);
    write("FloatCY", m_szFloat.cy);
}

BOOL SECControlBar::LoadState(LPCTSTR lpszSection) {
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    // Stands for an absent value, so that a stored 0 or a negative coordinate is still told apart
    // from a missing one.
    constexpr int kMissing = -0x7FFFFFFF;
    auto read = [&](const char* name, int fallback) {
        const int value = static_cast<int>(app->GetProfileInt(lpszSection, name, kMissing));
        return value == kMissing ? fallback : value;
    };
    const int visible = read("Visible", -1);
    // SaveState writes 0 or 1 here, so -1 means the section holds no saved bar. Returning now
    // leaves all members untouched.
    if (visible < 0) return FALSE;
    m_bPlaced = TRUE;
    m_bFloating = read("Floating", 0) != 0;
    m_nDockBarId = static_cast<UINT>(read("DockBarId", static_cast<int>(AFX_IDW_DOCKBAR_TOP)));
    // A stored id outside the dock bar range falls back to the top bar.
    if (m_nDockBarId < AFX_IDW_DOCKBAR_TOP || m_nDockBarId > AFX_IDW_DOCKBAR_FLOAT) m_nDockBarId = AFX_IDW_DOCKBAR_TOP;
    m_nDockRow = read("DockRow", 0);
    m_nDockCol = read("DockCol", 0);
    m_fDockWidth = static_cast<float>(read("DockWidth", static_cast<int>(kWidthScale))) / kWidthScale;
    m_nDockHeight = read("DockHeight", 0);
    m_ptFloat = CPoint(read("FloatX", 0), read("FloatY", 0));
    m_dwFloatAlign = static_cast<DWORD>(read("FloatAlign", static_cast<int>(CBRS_ALIGN_TOP)));
    // Sizes missing from the profile keep their present values, unlike the place above, which
    // falls back to fixed defaults.
    m_szHorz = CSize(read("HorzCX", m_szHorz.cx), read("HorzCY", m_szHorz.cy));
    m_ptHorz = CPoint(read("HorzX", m_ptHorz.x), read("HorzY", m_ptHorz.y));
    m_szVert = CSize(read("VertCX", m_szVert.cx), read("VertCY", m_szVert.cy));
    m_szFloat = CSize(read("FloatCX", m_szFloat.cx), read("FloatCY", m_szFloat.cy));
    // SW_SHOWNA shows the bar without activating it, so restoring does not take the activation
    // from another window.
    if (m_hWnd) ShowWindow(visible ? SW_SHOWNA : SW_HIDE);
    return TRUE;
}
