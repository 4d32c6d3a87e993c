// The date and time picker's picture: a sunken field with the date or time in its display format, the
// field the person chose highlighted while the picker has the focus. Its up-down buttons are a child
// window that paints itself.

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Painting.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/DateTimeLook.h"

namespace gdi::detail {

void paintDateTime(HWND hwnd, HDC dc, const RECT& client) {
    const win32::detail::DateTimeLook look = win32::detail::dateTimeLookOf(hwnd);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    RECT inside = client;
    DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &inside, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_3DFACE));
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, look.text.left, look.text.top, look.text.right, look.text.bottom);
    SetBkMode(dc, TRANSPARENT);
    const COLORREF text = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (const win32::detail::DateTimePiece& piece : look.pieces) {
        SetTextColor(dc, text);
        if (piece.chosen) {
            SIZE extent{};
            GetTextExtentPoint32(dc, piece.text.c_str(), static_cast<int>(piece.text.size()), &extent);
            const RECT band{piece.left, look.top, piece.left + extent.cx, look.top + look.lineHeight};
            FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        if (!piece.text.empty()) TextOut(dc, piece.left, look.top, piece.text.c_str(), static_cast<int>(piece.text.size()));
    }
    RestoreDC(dc, saved);
}

}  // namespace gdi::detail
