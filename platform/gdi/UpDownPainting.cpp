// The up-down control's picture: its two arrow buttons, one above the other (side by side for UDS_HORZ),
// the one held down under the mouse pushed in.

#include "gdi/ControlPainting.h"
#include "gdi/UiDrawing.h"
#include "win32/UpDownLook.h"
#include "win32/Window.h"

namespace gdi::detail {

void paintUpDown(HWND hwnd, HDC dc, const RECT& client) {
    const win32::detail::UpDownLook look = win32::detail::upDownLookOf(hwnd);
    const UINT inactive = IsWindowEnabled(hwnd) ? 0 : DFCS_INACTIVE;
    RECT up = client;
    RECT down = client;
    if (look.horizontal) {
        // Right is up.
        up.left = down.right = client.left + (client.right - client.left) / 2;
    } else {
        up.bottom = down.top = client.top + (client.bottom - client.top) / 2;
    }
    DrawFrameControl(dc, &up, DFC_SCROLL,
                     (look.horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLUP) | (look.pushed > 0 ? DFCS_PUSHED : 0) | inactive);
    DrawFrameControl(dc, &down, DFC_SCROLL,
                     (look.horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLDOWN) | (look.pushed < 0 ? DFCS_PUSHED : 0) | inactive);
}

}  // namespace gdi::detail
