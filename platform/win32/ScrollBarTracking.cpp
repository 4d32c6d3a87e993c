// A scroll bar worked with the mouse: from the press to the release, in a loop of its own with the mouse
// captured, as Windows tracks it (win32/ScrollBars.h).

#include <algorithm>
#include <cstdlib>

#include "win32/MouseTracking.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/Timers.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

namespace {

// Windows' delays of a held arrow or trough: the first repeat, then each further one (milliseconds).
constexpr UINT kFirstRepeat = 200;
constexpr UINT kRepeat = 50;
// The timer of the tracking loop, an id of the platform's own that the window's timers do not use.
constexpr UINT_PTR kScrollTimer = 0xFFFF5C01;
// How far (in bar widths) the mouse may stray across a dragged thumb's bar before the thumb goes back.
constexpr int kStrayAcross = 8;
constexpr int kStrayAlong = 2;

using win32::ScrollPart;

struct Tracker {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    // The window whose WM_VSCROLL or WM_HSCROLL reports, and its lParam.
    HWND target = nullptr;
    HWND control = nullptr;
    bool vertical = true;
    ScrollPart part = ScrollPart::None;
    bool hot = false;
    // Dragging the thumb: where it started, where the mouse held it, and the last position reported.
    int startOffset = 0;
    int startPos = 0;
    int grip = 0;
    int lastPos = 0;

    void report(WORD code, int pos = 0) const {
        SendMessage(target, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
                    reinterpret_cast<LPARAM>(control));
    }

    win32::ScrollBarLayout layout(win32::ScrollBarView& view) const {
        bool vert = vertical;
        const RECT rect = win32::scrollBarRect(hwnd, bar, vert);
        win32::scrollBarView(hwnd, bar, view);
        return win32::scrollBarLayout(rect, vert, view);
    }

    void show(ScrollPart pressed, bool tracking, int trackPos, int trackOffset) const {
        withWindow(hwnd, [&](WindowObject& w) {
            ScrollBarState& b = w.scrollBars[static_cast<std::size_t>(bar)];
            b.pressed = static_cast<int>(pressed);
            b.tracking = tracking;
            b.trackPos = trackPos;
            b.trackOffset = trackOffset;
        });
        if (bar == SB_CTL) InvalidateRect(hwnd, nullptr, FALSE);
        else invalidateFrame(hwnd);
    }

    static WORD codeOf(ScrollPart part) {
        switch (part) {
        case ScrollPart::LineUp: return SB_LINEUP;
        case ScrollPart::LineDown: return SB_LINEDOWN;
        case ScrollPart::PageUp: return SB_PAGEUP;
        default: return SB_PAGEDOWN;
        }
    }

    // The arrow pointing up (or left) is disabled by ESB_DISABLE_LTUP, the other by ESB_DISABLE_RTDN; the
    // trough and thumb only when both are.
    static bool disabled(ScrollPart part, UINT arrows) {
        if (arrows == ESB_DISABLE_BOTH) return true;
        if (part == ScrollPart::LineUp) return (arrows & ESB_DISABLE_LTUP) != 0;
        if (part == ScrollPart::LineDown) return (arrows & ESB_DISABLE_RTDN) != 0;
        return false;
    }

    void press(POINT at) {
        win32::ScrollBarView view;
        const auto bars = layout(view);
        part = win32::scrollPartAt(bars, at);
        if (part == ScrollPart::None || disabled(part, view.disabled)) {
            part = ScrollPart::None;
            return;
        }
        hot = true;
        if (part == ScrollPart::Thumb) {
            startOffset = vertical ? bars.thumb.top - bars.bar.top : bars.thumb.left - bars.bar.left;
            grip = (vertical ? at.y - bars.bar.top : at.x - bars.bar.left) - startOffset;
            startPos = view.pos;
            lastPos = view.pos;
            show(part, true, view.pos, startOffset);
            return;
        }
        show(part, false, 0, 0);
        report(codeOf(part));
        SetTimer(hwnd, kScrollTimer, kFirstRepeat, nullptr);
    }

    void move(POINT at) {
        win32::ScrollBarView view;
        const auto bars = layout(view);
        if (part == ScrollPart::Thumb) {
            const RECT& b = bars.bar;
            const int width = vertical ? b.right - b.left : b.bottom - b.top;
            RECT near = b;
            if (vertical) {
                near.left -= kStrayAcross * width;
                near.right += kStrayAcross * width;
                near.top -= kStrayAlong * width;
                near.bottom += kStrayAlong * width;
            } else {
                near.top -= kStrayAcross * width;
                near.bottom += kStrayAcross * width;
                near.left -= kStrayAlong * width;
                near.right += kStrayAlong * width;
            }
            const bool onBar = at.x >= near.left && at.x < near.right && at.y >= near.top && at.y < near.bottom;
            const int offset = onBar ? (vertical ? at.y - b.top : at.x - b.left) - grip : startOffset;
            const int pos = onBar ? win32::scrollPositionAt(bars, view, offset) : startPos;
            show(part, true, pos, std::clamp(offset, bars.arrowLength, bars.arrowLength + bars.freeLength));
            if (pos != lastPos) {
                lastPos = pos;
                report(SB_THUMBTRACK, pos);
            }
            return;
        }
        const bool over = win32::scrollPartAt(bars, at) == part;
        if (over != hot) {
            hot = over;
            show(hot ? part : ScrollPart::None, false, 0, 0);
        }
    }

    void repeat(POINT at) {
        SetTimer(hwnd, kScrollTimer, kRepeat, nullptr);
        win32::ScrollBarView view;
        const auto bars = layout(view);
        // A page scroll goes on while the trough under the mouse is still on the same side of the thumb.
        if (win32::scrollPartAt(bars, at) == part && !disabled(part, view.disabled)) report(codeOf(part));
    }

    void release() {
        KillTimer(hwnd, kScrollTimer);
        if (!IsWindow(hwnd)) return;
        show(ScrollPart::None, false, 0, 0);
        if (part == ScrollPart::Thumb) report(SB_THUMBPOSITION, lastPos);
        report(SB_ENDSCROLL);
    }
};

// A mouse message of the tracked window: its point where the bar's rectangle lies, the client area of a
// scroll bar control, the window of a window's own bar.
POINT barPoint(HWND hwnd, int bar, LPARAM lParam) {
    POINT p = pointOfMessage(lParam);
    if (bar == SB_CTL) return p;
    withWindow(hwnd, [&](WindowObject& w) {
        p.x += w.client.left;
        p.y += w.client.top;
    });
    return p;
}

}  // namespace

namespace win32::detail {

void trackScrollBar(HWND hwnd, int bar, POINT at) {
    Tracker tracker;
    tracker.hwnd = hwnd;
    tracker.bar = bar;
    if (bar == SB_CTL) {
        tracker.control = hwnd;
        tracker.target = GetParent(hwnd);
        if (!tracker.target) return;
    } else {
        tracker.target = hwnd;
    }
    win32::scrollBarRect(hwnd, bar, tracker.vertical);
    tracker.press(at);
    if (tracker.part == ScrollPart::None || !IsWindow(hwnd)) return;
    POINT mouse = at;
    trackMouse(
        hwnd,
        [&](const MSG& msg) {
            mouse = barPoint(hwnd, bar, msg.lParam);
            tracker.move(mouse);
            return msg.message != WM_LBUTTONUP;
        },
        kScrollTimer, [&](const MSG&) { tracker.repeat(mouse); });
    tracker.release();
}

}  // namespace win32::detail
