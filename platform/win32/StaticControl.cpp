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
    case STM_SETIMAGE:
    case STM_SETICON: {
        // An icon comes in wParam with STM_SETICON, in lParam with STM_SETIMAGE.
        const LPARAM previous = state.image;
        state.image = message == STM_SETICON ? static_cast<LPARAM>(wParam) : lParam;
        return previous;
    }
    case STM_GETIMAGE:
    case STM_GETICON: return state.image;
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
