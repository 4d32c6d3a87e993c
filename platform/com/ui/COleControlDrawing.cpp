// The control's window: its messages run in the control's library, it paints through OnDraw and its
// size is the control's extent.
#include "com/ui/COleControl.h"
#include "gdi/CDC.h"

BEGIN_MESSAGE_MAP(COleControl, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

AfxModuleState COleControl::moduleState() const {
    return AfxModuleState::ofModule(moduleOfAddress(GetRuntimeClass()));
}

void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(moduleState());
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE) {
        // A container that resizes the window resizes the control.
        m_cxExtent = LOWORD(static_cast<DWORD_PTR>(lParam));
        m_cyExtent = HIWORD(static_cast<DWORD_PTR>(lParam));
    } else if (message == WM_NCDESTROY) {
        windowGone();
    }
    return result;
}

void COleControl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    OnDraw(&dc, client, CRect(dc.m_ps.rcPaint));
}
