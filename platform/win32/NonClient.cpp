// The frame around a window's client area: its layout, what lies under a point, and DefWindowProc's
// handling of the frame's messages.

#include "win32/NonClient.h"

#include <algorithm>

#include "win32/MenuBar.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

namespace {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a test for non-zero
// would take a bare border for a caption.
bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// The width of the frame outside the caption, as Windows chooses it from the style.
int frameWidth(DWORD style, DWORD exStyle) {
    // WS_THICKFRAME with WS_DLGFRAME but no WS_BORDER does not count as thick. It fails the later
    // tests as well, and so gets width 0 unless WS_EX_DLGMODALFRAME is set.
    const bool thick = (style & WS_THICKFRAME) && (style & (WS_DLGFRAME | WS_BORDER)) != WS_DLGFRAME;
    if (thick) return win32::kSizingFrameWidth;
    if ((exStyle & WS_EX_DLGMODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_THICKFRAME))) return win32::kDialogFrameWidth;
    if (style & WS_BORDER) return win32::kBorderWidth;
    return 0;
}

// The right and bottom edges lie outside, so adjoining parts share no pixel and an empty rectangle
// contains no point.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Sending the window a system command as the person's click asked for it.
void command(HWND hwnd, UINT code, LPARAM lParam) { SendMessage(hwnd, WM_SYSCOMMAND, code, lParam); }

POINT pointOf(LPARAM lParam) {
    // The casts to short keep the sign, as screen coordinates can be negative: a low word of
    // 0xFFFB is -5.
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam)))};
}

// A child moved, sized or opened by its frame comes to the top of its siblings first (and so is
// activated, WM_CHILDACTIVATE).
void raiseChild(HWND hwnd) {
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Turns a press on the frame into a system command or, for the caption buttons, into tracking.
// Presses on the caption, the system menu and the sizing borders count only where the platform
// draws the frame; the menu and scroll bar cases have no such condition.
void buttonDown(HWND hwnd, UINT hit, LPARAM lParam) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const bool platformFrame = win32::framedByPlatform(style);
    switch (hit) {
    case HTCAPTION:
        if (!platformFrame) return;
        raiseChild(hwnd);
        // The low four bits of a system command are free for the hit code: SC_MOVE (0xF010) +
        // HTCAPTION (2) is 0xF012.
        command(hwnd, SC_MOVE + HTCAPTION, lParam);
        return;
    case HTSYSMENU:
        if (!platformFrame) return;
        raiseChild(hwnd);
        command(hwnd, SC_MOUSEMENU + HTSYSMENU, lParam);
        return;
    case HTMENU: command(hwnd, SC_MOUSEMENU, lParam); return;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE: trackCaptionButton(hwnd, hit); return;
    case HTVSCROLL: command(hwnd, SC_VSCROLL + HTVSCROLL, lParam); return;
    case HTHSCROLL: command(hwnd, SC_HSCROLL + HTHSCROLL, lParam); return;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        if (!platformFrame) return;
        raiseChild(hwnd);
        // The hit codes from HTLEFT (10) to HTBOTTOMRIGHT (17) run in the same order as the WMSZ_
        // sides from 1 to 8, so HTTOPRIGHT (14) gives 14 - 10 + 1 = 5, WMSZ_TOPRIGHT.
        command(hwnd, SC_SIZE + static_cast<UINT>(hit - HTLEFT + WMSZ_LEFT), lParam);
        return;
    default: return;
    }
}

void buttonDoubleClick(HWND hwnd, UINT hit, LPARAM lParam) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    switch (hit) {
    case HTCAPTION:
        if (!win32::framedByPlatform(style)) return;
        // Tested before the maximize box, so a minimized window can be restored even without one.
        if (style & WS_MINIMIZE) command(hwnd, SC_RESTORE, lParam);
        else if (style & WS_MAXIMIZEBOX) command(hwnd, (style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return;
    case HTSYSMENU:
        if (win32::framedByPlatform(style) && (style & WS_SYSMENU)) command(hwnd, SC_CLOSE, lParam);
        return;
    // The scroll bars take the second press of a double click as another press.
    case HTVSCROLL:
    case HTHSCROLL: buttonDown(hwnd, hit, lParam); return;
    default: return;
    }
}

}  // namespace

namespace win32 {

// True for every child and for popups without a caption. Other windows get no frame, caption or
// edge in the layout, only scroll bars.
bool framedByPlatform(DWORD style) { return (style & WS_CHILD) || ((style & WS_POPUP) && !hasCaption(style)); }

// Carves the window from the outside in: frame, caption, edge, scroll bars. What is left of r
// after each step is the space for the next, and finally the client area, so the order of the
// steps matters. Coordinates are relative to the window's top left corner.
NonClientLayout standardNonClientLayout(DWORD style, DWORD exStyle, int width, int height) {
    NonClientLayout layout;
    layout.window = RECT{0, 0, std::max(width, 0), std::max(height, 0)};
    RECT r = layout.window;
    const auto shrink = [&](int by) {
        // Each side stops at the opposite one, so a window too small for its frame collapses to an
        // empty rectangle and never an inverted one: 5 wide shrunk by 4 gives left 4 and right 4.
        r.left = std::min(r.left + by, r.right);
        r.top = std::min(r.top + by, r.bottom);
        r.right = std::max(r.right - by, r.left);
        r.bottom = std::max(r.bottom - by, r.top);
    };
    if (framedByPlatform(style)) {
        layout.frame = frameWidth(style, exStyle);
        layout.sizable = layout.frame == kSizingFrameWidth;
        shrink(layout.frame);
        if (hasCaption(style)) {
            const bool small = (exStyle & WS_EX_TOOLWINDOW) != 0;
            // The caption's height, which hides the window's height parameter within this block.
            const int height = small ? kSmallCaptionHeight : kCaptionHeight;
            // The caption's last line separates it from what lies below.
            layout.caption = RECT{r.left, r.top, r.right, std::min(r.top + height - 1, r.bottom)};
            r.top = std::min(r.top + height, r.bottom);
            // A button fills its cell of the caption (the caption less its line) but for two pixels
            // across and four down, as Windows draws them.
            const LONG buttonHeight = height - 1 - 4;
            // A caption height of 20, for example, gives buttons 15 high and 17 wide, or 15 by 15
            // in a tool window.
            const LONG buttonWidth = small ? buttonHeight : height - 1 - 2;
            const LONG top = layout.caption.top + 2;
            // The buttons are placed from right to left; this is the right edge of the next one.
            LONG right = layout.caption.right - 2;
            if (style & WS_SYSMENU) {
                layout.closeButton = RECT{right - buttonWidth, top, right, top + buttonHeight};
                right -= buttonWidth + 2;
                // Either style brings both buttons. They touch each other, while a gap of two
                // pixels separates them from the close button.
                if (!small && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
                    layout.maximizeButton = RECT{right - buttonWidth, top, right, top + buttonHeight};
                    right -= buttonWidth;
                    layout.minimizeButton = RECT{right - buttonWidth, top, right, top + buttonHeight};
                }
                if (!small) {
                    const LONG side = layout.caption.bottom - layout.caption.top;
                    layout.systemMenu = RECT{layout.caption.left, layout.caption.top, layout.caption.left + side, layout.caption.bottom};
                }
            }
        }
        // A minimized window keeps a client area of full width but no height, and gets neither
        // edge nor scroll bars.
        if (style & WS_MINIMIZE) {
            layout.client = RECT{r.left, r.top, r.right, r.top};
            return layout;
        }
        layout.edge = (exStyle & WS_EX_CLIENTEDGE) ? kEdgeWidth : (exStyle & WS_EX_STATICEDGE) ? kBorderWidth : 0;
        shrink(layout.edge);
    }
    // A bar that does not fit into the remaining space is left out, and its space stays with the
    // client area.
    if ((style & WS_VSCROLL) && r.right - r.left >= kScrollBarWidth) {
        layout.verticalBar = RECT{r.right - kScrollBarWidth, r.top, r.right, r.bottom};
        r.right -= kScrollBarWidth;
    }
    if ((style & WS_HSCROLL) && r.bottom - r.top >= kScrollBarWidth) {
        layout.horizontalBar = RECT{r.left, r.bottom - kScrollBarWidth, r.right, r.bottom};
        r.bottom -= kScrollBarWidth;
        // The vertical bar was given the full height before the horizontal one was placed. It is
        // shortened here so that they do not overlap, and the corner between them becomes the size
        // box.
        if (layout.verticalBar.right > layout.verticalBar.left) {
            layout.verticalBar.bottom = r.bottom;
            layout.sizeBox = RECT{r.right, r.bottom, r.right + kScrollBarWidth, r.bottom + kScrollBarWidth};
        }
    }
    layout.client = r;
    return layout;
}

NonClientLayout nonClientLayout(HWND hwnd) {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};
    RECT client{};
    if (!withWindow(hwnd, [&](WindowObject& w) {
            style = w.style;
            exStyle = w.exStyle;
            rect = w.rect;
            client = w.client;
        }))
        return NonClientLayout{};
    NonClientLayout layout = standardNonClientLayout(style, exStyle, rect.right - rect.left, rect.bottom - rect.top);
    // The window's own client rectangle replaces the computed one, as a window procedure can
    // answer WM_NCCALCSIZE with a different area.
    layout.client = client;
    return layout;
}

UINT hitTestLayout(const NonClientLayout& layout, POINT p, DWORD style) {
    if (!inside(layout.window, p)) return HTNOWHERE;
    // Tested before the frame, so a client area that reaches over the frame still gets its hits.
    if (inside(layout.client, p)) return HTCLIENT;
    const RECT& w = layout.window;
    // A minimized window skips the sizing borders; its frame falls through to HTCAPTION at the
    // end.
    if (layout.frame > 0 && !(style & WS_MINIMIZE)) {
        const RECT within{w.left + layout.frame, w.top + layout.frame, w.right - layout.frame, w.bottom - layout.frame};
        if (!inside(within, p)) {
            if (!layout.sizable) return HTBORDER;
            // The corners reach along each side as far as a caption is high.
            const LONG corner = kCaptionHeight + layout.frame;
            const bool left = p.x < w.left + corner;
            const bool right = p.x >= w.right - corner;
            const bool top = p.y < w.top + corner;
            const bool bottom = p.y >= w.bottom - corner;
            // With a frame of 4 and a caption height of 20, say, corner is 24: the point (10, 2)
            // on the top side and (2, 10) on the left side both give HTTOPLEFT.
            if (p.y < within.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
            if (p.y >= within.bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
            if (p.x < within.left) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
            return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
        }
    }
    if (inside(layout.caption, p)) {
        // The buttons and the system menu lie inside the caption, so they must be tested before it
        // is reported as a whole.
        if (inside(layout.closeButton, p)) return HTCLOSE;
        if (inside(layout.maximizeButton, p)) return HTMAXBUTTON;
        if (inside(layout.minimizeButton, p)) return HTMINBUTTON;
        if (inside(layout.systemMenu, p)) return HTSYSMENU;
        return HTCAPTION;
    }
    if (inside(layout.verticalBar, p)) return HTVSCROLL;
    if (inside(layout.horizontalBar, p)) return HTHSCROLL;
    if (inside(layout.sizeBox, p)) return HTSIZE;
    if (style & WS_MINIMIZE) return HTCAPTION;
    // What remains belongs to no other part, such as the edge around the client area.
    return HTBORDER;
}

bool captionActive(HWND hwnd) {
    bool active = false;
    withWindow(hwnd, [&](WindowObject& w) { active = w.captionActive; });
    return active;
}

UINT pressedCaptionButton(HWND hwnd) {
    // Stays 0, which is no button's hit code, when the window does not exist.
    UINT pressed = 0;
    withWindow(hwnd, [&](WindowObject& w) { pressed = w.pressedButton; });
    return pressed;
}

}  // namespace win32

namespace win32::detail {

HCURSOR frameCursor(UINT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return LoadCursor(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursor(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursor(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursor(nullptr, IDC_SIZENESW);
    default: return LoadCursor(nullptr, IDC_ARROW);
    }
}

// Returns whether the message was handled here, with its answer in result. That starts at 0, so
// the early exits below answer 0, which for WM_NCHITTEST is HTNOWHERE.
bool defaultFrameMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_NCCALCSIZE: {
        // Both forms of the message fit this cast, since NCCALCSIZE_PARAMS begins with the same
        // rectangle. It arrives as the window's rectangle and leaves as the client's.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return true;
        const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE));
        // The layout starts at (0, 0), so only the size goes in and the origin is added back: a
        // window at 100 with client.left 4 gives 104.
        const auto layout = win32::standardNonClientLayout(style, exStyle, rect->right - rect->left, rect->bottom - rect->top);
        *rect = RECT{rect->left + layout.client.left, rect->top + layout.client.top, rect->left + layout.client.right,
                     rect->top + layout.client.bottom};
        return true;
    }
    case WM_NCHITTEST: {
        RECT window{};
        if (!GetWindowRect(hwnd, &window)) return true;
        const POINT screen = pointOf(lParam);
        // The menu bar lies above the rectangle of a top-level window.
        const int band = win32::menuBarHeight(hwnd);
        // Must precede the layout test, which would answer HTNOWHERE for a point above the window.
        if (band > 0 && screen.y >= window.top - band && screen.y < window.top && screen.x >= window.left && screen.x < window.right) {
            result = HTMENU;
            return true;
        }
        const POINT at{screen.x - window.left, screen.y - window.top};
        result = static_cast<LRESULT>(
            win32::hitTestLayout(win32::nonClientLayout(hwnd), at, static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE))));
        return true;
    }
    case WM_NCPAINT:
        // The painter is an optional hook; without one the message still counts as handled.
        if (const auto paint = win32::paintHooks().paintFrame) paint(hwnd);
        return true;
    case WM_NCACTIVATE: {
        bool changed = false;
        withWindow(hwnd, [&](WindowObject& w) {
            // Compared before the new state is stored, so that the frame is repainted only on a
            // real change.
            changed = w.captionActive != (wParam != 0);
            w.captionActive = wParam != 0;
        });
        if (changed) invalidateFrame(hwnd);
        result = TRUE;
        return true;
    }
    case WM_NCLBUTTONDOWN: buttonDown(hwnd, static_cast<UINT>(wParam), lParam); return true;
    case WM_NCLBUTTONDBLCLK: buttonDoubleClick(hwnd, static_cast<UINT>(wParam), lParam); return true;
    case WM_MOUSEACTIVATE: {
        // The parent decides first; a child's click activates its top-level window unless told otherwise.
        if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) {
            // A parent that leaves this to the default handling asks its own parent in turn, so
            // the question climbs to the top-level window. An answer of 0 lets this window decide.
            if (const HWND parent = GetParent(hwnd)) result = SendMessage(parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (result) return true;
        }
        result = MA_ACTIVATE;
        return true;
    }
    default: return false;
    }
}

}  // namespace win32::detail
