// The static control: a text (or a picture handle) that answers clicks only with SS_NOTIFY.

#include "win32/ControlSupport.h"

namespace win32::detail {

namespace {

struct StaticState {
    LPARAM image = 0;
};

LRESULT handleStatic(StaticState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETIMAGE: {
        const LPARAM previous = state.image;
        state.image = lParam;
        return previous;
    }
    case STM_GETIMAGE: return state.image;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY) {
            notifyParent(hwnd, message == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
        }
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerStaticClass() { registerControlClass(WC_STATIC, &controlProc<StaticState, handleStatic>); }

}  // namespace win32::detail
