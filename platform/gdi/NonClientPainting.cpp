// WM_NCPAINT: a window's frame in the classic look (win32/NonClient.h): the sizing frame, dialog frame or
// line; the caption in the active or inactive colours with the system menu box, the title and the
// minimise, maximise (or restore) and close buttons; the sunken client edge; the scroll bars and the square
// between them.

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/RectFunctions.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/NonClient.h"
#include "win32/ScrollBars.h"

namespace {

// Draws everything of a window outside its client area, from the outside in, using rectangles that
// the window's layout supplies. An empty rectangle there means that the part does not exist, and
// this test is how the painters skip it. The outer frame answers the rectangle left inside it, the
// caption then takes its strip off the top, and the client edge goes round what remains. Scroll
// bars and the square between them are placed by the layout alone.
bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The caption's text: the dialog font in bold, as Windows' caption font.
HFONT captionFont(bool small) {
    // Both fonts are made on first use and kept for all later captions, so callers select them but
    // must not delete them. The once flag lets several threads paint their first caption at the
    // same time.
    static HFONT fonts[2] = {};
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < 2; ++i) {
            LOGFONT font{};
            font.lfHeight = i == 0 ? -11 : -10;
            font.lfWeight = FW_BOLD;
            std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "MS Sans Serif");
            fonts[i] = CreateFontIndirect(&font);
        }
    });
    return fonts[small ? 1 : 0];
}

// Each pass draws a frame one pixel wide and steps inwards. The rectangle is a copy, so the caller
// has to shrink its own; a width of 0 or less draws nothing.
void ring(HDC dc, RECT r, int width, int colour) {
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &r, GetSysColorBrush(colour));
        InflateRect(&r, -1, -1);
    }
}

// The outer frame; answers what lies inside it.
RECT paintOuterFrame(HDC dc, const win32::NonClientLayout& layout, bool active) {
    RECT r = layout.window;
    if (layout.frame == win32::kBorderWidth) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    } else if (layout.frame > win32::kBorderWidth) {
        // BF_ADJUST moves the rectangle inside the edge just drawn, so the ring starts where the
        // edge stops. For a frame 4 wide with an edge of 2, the ring fills the other 2.
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        const int rest = layout.frame - win32::kEdgeWidth;
        ring(dc, r, rest, layout.sizable ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE);
        InflateRect(&r, -rest, -rest);
    }
    return r;
}

// The system menu box: a small window with a title bar, in the caption's text colour.
void paintSystemMenuBox(HDC dc, const RECT& box, COLORREF ink) {
    RECT glyph{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3};
    // With 3 pixels taken off each side, a box 6 pixels wide or high leaves nothing to draw; one
    // of 18 by 18 leaves a glyph of 12 by 12.
    if (empty(glyph)) return;
    FillRect(dc, &glyph, GetSysColorBrush(COLOR_WINDOW));
    const HBRUSH frame = CreateSolidBrush(ink);
    FrameRect(dc, &glyph, frame);
    RECT bar{glyph.left, glyph.top, glyph.right, glyph.top + 3};
    FillRect(dc, &bar, frame);
    DeleteObject(frame);
}

void paintCaption(HWND hwnd, HDC dc, const win32::NonClientLayout& layout, DWORD style, DWORD exStyle) {
    const bool active = win32::captionActive(hwnd);
    RECT caption = layout.caption;
    // The caption is filled before the menu box, title and buttons, which are all drawn on top of
    // it.
    FillRect(dc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // The line between the caption and what lies below it.
    RECT line{caption.left, caption.bottom, caption.right, caption.bottom + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DFACE));
    const COLORREF ink = GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    LONG textLeft = caption.left + 2;
    if (!empty(layout.systemMenu)) {
        paintSystemMenuBox(dc, layout.systemMenu, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        textLeft = layout.systemMenu.right + 1;
    }
    LONG textRight = caption.right - 2;
    // The title ends 2 pixels before the leftmost button present, whatever order they stand in:
    // with buttons starting at 250, 268 and 286 it ends at 248.
    for (const RECT* button : {&layout.minimizeButton, &layout.maximizeButton, &layout.closeButton})
        if (!empty(*button)) textRight = std::min(textRight, button->left - 2);
    char title[512] = {};
    const int length = GetWindowText(hwnd, title, sizeof title);
    // The title is left out when it is empty or when the menu box and buttons leave no room
    // between them.
    if (length > 0 && textRight > textLeft) {
        // The restore below puts back the font, text colour and background mode, so the shared
        // caption font does not stay selected in the device context.
        const int saved = SaveDC(dc);
        SelectObject(dc, captionFont((exStyle & WS_EX_TOOLWINDOW) != 0));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ink);
        RECT place{textLeft, caption.top, textRight, caption.bottom};
        DrawText(dc, title, length, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        RestoreDC(dc, saved);
    }
    const UINT pressed = win32::pressedCaptionButton(hwnd);
    // Shared by the three buttons: it skips one without a place, pushes in the one whose hit code
    // matches the pressed button, and greys one that is not usable.
    const auto button = [&](const RECT& where, UINT glyph, UINT hit, bool usable) {
        if (empty(where)) return;
        RECT r = where;
        DrawFrameControl(dc, &r, DFC_CAPTION, glyph | (pressed == hit ? DFCS_PUSHED : 0) | (usable ? 0 : DFCS_INACTIVE));
    };
    // A button that has a place but whose style bit is missing is still drawn, only greyed. While
    // the window is minimised this one shows the restore glyph.
    button(layout.minimizeButton, (style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN, HTMINBUTTON,
           (style & WS_MINIMIZEBOX) != 0);
    button(layout.maximizeButton, (style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX, HTMAXBUTTON,
           (style & WS_MAXIMIZEBOX) != 0);
    button(layout.closeButton, DFCS_CAPTIONCLOSE, HTCLOSE, true);
}

}  // namespace

namespace gdi::detail {

void paintWindowFrame(HWND hwnd) {
    const win32::NonClientLayout layout = win32::nonClientLayout(hwnd);
    const RECT& w = layout.window;
    const RECT& c = layout.client;
    // When the client area fills the whole window there is nothing to draw. This return comes
    // before the device context is fetched, so there is none to release.
    if (c.left == w.left && c.top == w.top && c.right == w.right && c.bottom == w.bottom) return;
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE));
    const HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    // The scroll bars stay outside this condition, so a window whose frame is not drawn here still
    // gets them.
    if (win32::framedByPlatform(style)) {
        RECT inside = paintOuterFrame(dc, layout, win32::captionActive(hwnd));
        if (!empty(layout.caption)) {
            paintCaption(hwnd, dc, layout, style, exStyle);
            // The extra pixel is the line that paintCaption draws below the caption: with the
            // caption's bottom at 22, the line takes row 22 and the rest starts at 23.
            inside.top = layout.caption.bottom + 1;
        }
        if (layout.edge == win32::kEdgeWidth) DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT);
        else if (layout.edge == win32::kBorderWidth) DrawEdge(dc, &inside, BDR_SUNKENOUTER, BF_RECT);
    }
    if (!empty(layout.verticalBar)) paintScrollBar(hwnd, SB_VERT, dc, layout.verticalBar, true);
    if (!empty(layout.horizontalBar)) paintScrollBar(hwnd, SB_HORZ, dc, layout.horizontalBar, false);
    if (!empty(layout.sizeBox)) FillRect(dc, &layout.sizeBox, GetSysColorBrush(COLOR_3DFACE));
    // Every path after a successful GetWindowDC must come through here; a return added above would
    // keep the device context.
    ReleaseDC(hwnd, dc);
}

}  // namespace gdi::detail
