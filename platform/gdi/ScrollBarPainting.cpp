// Scroll bars in the classic look: two arrow buttons, a trough of a light checkerboard and a raised thumb;
// the arrow held down is drawn flat and pushed, the trough held down dark.

#include <mutex>

#include "gdi/Bitmaps.h"
#include "gdi/ControlPainting.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/UiDrawing.h"
#include "win32/ScrollBars.h"
#include "win32/Window.h"

namespace {

// The trough's brush: every other pixel highlight, the others face, as Windows draws it.
HBRUSH troughBrush() {
    // One brush serves every scroll bar and is made on first use, with the system colours of that
    // moment. Callers share it and must not delete it; call_once keeps threads from making two.
    static HBRUSH brush = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
        const COLORREF face = GetSysColor(COLOR_3DFACE);
        BYTE bits[8 * 8 * 4];
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Neighbours always differ, and since 8 is even the pattern also continues without
                // a seam from tile to tile.
                const COLORREF c = ((x + y) % 2 == 0) ? light : face;
                BYTE* p = bits + (y * 8 + x) * 4;
                // The bytes of a pixel run blue, green, red, then one left at zero.
                p[0] = GetBValue(c);
                p[1] = GetGValue(c);
                p[2] = GetRValue(c);
                p[3] = 0;
            }
        const HBITMAP pattern = CreateBitmap(8, 8, 1, 32, bits);
        brush = CreatePatternBrush(pattern);
        // The bitmap goes as soon as the brush exists, so the brush must not depend on it
        // afterwards.
        DeleteObject(pattern);
    });
    return brush;
}

// The gap from a to b along the bar, with its thickness taken from a. Vertically, {0,0,16,16} and
// {0,84,16,100} give {0,16,16,84}.
RECT between(const RECT& a, const RECT& b, bool vertical) {
    return vertical ? RECT{a.left, a.bottom, a.right, b.top} : RECT{a.right, a.top, b.left, a.bottom};
}

}  // namespace

namespace gdi::detail {

void paintScrollBar(HWND hwnd, int bar, HDC dc, const RECT& area, bool vertical) {
    win32::ScrollBarView view;
    if (!win32::scrollBarView(hwnd, bar, view)) return;
    const win32::ScrollBarLayout layout = win32::scrollBarLayout(area, vertical, view);
    using win32::ScrollPart;
    // The rectangle comes by value because DrawFrameControl takes a pointer it may write through,
    // and the layout is const.
    const auto arrow = [&](RECT r, UINT direction, ScrollPart part, UINT disabledBit) {
        UINT state = direction;
        if (view.pressed == part) state |= DFCS_PUSHED | DFCS_FLAT;
        if (view.disabled & disabledBit) state |= DFCS_INACTIVE;
        DrawFrameControl(dc, &r, DFC_SCROLL, state);
    };
    arrow(layout.upArrow, vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT, ScrollPart::LineUp, ESB_DISABLE_LTUP);
    arrow(layout.downArrow, vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT, ScrollPart::LineDown, ESB_DISABLE_RTDN);
    const RECT trough = between(layout.upArrow, layout.downArrow, vertical);
    const bool hasThumb = layout.thumb.right > layout.thumb.left && layout.thumb.bottom > layout.thumb.top;
    // Without a thumb there are no page areas to tell apart, so the trough is filled whole.
    if (!hasThumb) {
        FillRect(dc, &trough, troughBrush());
        return;
    }
    // The two trough parts end exactly at the thumb, so the fills and the thumb do not overlap.
    const RECT before = between(layout.upArrow, layout.thumb, vertical);
    const RECT after = between(layout.thumb, layout.downArrow, vertical);
    const HBRUSH dark = GetSysColorBrush(COLOR_3DDKSHADOW);
    FillRect(dc, &before, view.pressed == ScrollPart::PageUp ? dark : troughBrush());
    FillRect(dc, &after, view.pressed == ScrollPart::PageDown ? dark : troughBrush());
    RECT thumb = layout.thumb;
    // BF_MIDDLE fills the inside too, which nothing before has painted.
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void paintScrollBarControl(HWND hwnd, HDC dc, const RECT& client) {
    // The control's own style decides its direction, and the whole client area is the bar.
    paintScrollBar(hwnd, SB_CTL, dc, client, (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0);
}

}  // namespace gdi::detail
