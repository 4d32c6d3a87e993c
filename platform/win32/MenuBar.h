#pragma once
// The menu bar of a top-level window. On a screen it lies along the top of the window's native window,
// right above the window's rectangle (whose top is the top of the client area: the window manager draws
// the caption), kMenuBarHeight high. Its items stand in a row from the left; while a document window of an
// MDI client is maximised, its system menu box stands before them and its minimise, restore and close
// buttons at the right end.
//
// It is worked as Windows works it, through the frame's messages: DefWindowProc answers WM_NCHITTEST over
// the bar with HTMENU, WM_NCLBUTTONDOWN with HTMENU by sending WM_SYSCOMMAND with SC_MOUSEMENU and the
// point, and that by tracking the bar at the point: an item opens its pop-up (TrackPopupMenu, so headless
// the operator picks) and the pick goes to the window as WM_COMMAND; the document's box opens the
// document's system menu; a document button is held down while the mouse stays on it and, let go there,
// sends the frame WM_COMMAND with the button's system command, which DefFrameProc passes to the maximised
// document as WM_SYSCOMMAND.

#include <vector>

#include "win32/Window.h"

namespace win32 {

struct MenuBarLayout {
    // The whole bar, then each item, in screen coordinates; empty when the window has no menu bar.
    RECT bar{};
    std::vector<RECT> items;
    // The maximised document window whose box and buttons stand on the bar; null when none does.
    HWND document = nullptr;
    RECT box{};
    RECT minimize{};
    RECT restore{};
    RECT close{};
};

// The height of the window's menu bar: kMenuBarHeight for a top-level window with a menu, else 0.
int menuBarHeight(HWND top);
MenuBarLayout menuBarLayout(HWND top);
// What lies under the point (screen coordinates) on the bar: HTSYSMENU on the document's box, HTMINBUTTON,
// HTMAXBUTTON (the restore button) or HTCLOSE on its buttons, HTMENU elsewhere on the bar, HTNOWHERE off
// it.
UINT menuBarHitTest(const MenuBarLayout& layout, POINT screen);
// The item under the point; -1 for none.
int menuBarItemAt(const MenuBarLayout& layout, POINT screen);

// Opens the pop-up of the bar's item `index` (WM_INITMENU first) and goes on to the item the person moves
// to (noteMenuBarOutcome) until a command is picked or the bar is left. `byKeys`: the person opened it with
// the keyboard (Alt and the item's letter), not with the mouse.
void trackMenuBar(HWND top, int index, bool byKeys);
// While the bar is tracked: the window and its open item (-1 for none), for drawing it.
HWND menuBarTrackedWindow();
int menuBarOpenItem(HWND top);
// Whether the pop-up is the one the tracked bar opens now by keys (Alt and a letter, or Left and Right from
// the neighbour): as on Windows, it then shows its first item highlighted, and a click-opened one none.
bool menuBarOpensByKeys(HMENU popup);
// What the end of an open pop-up asks of the bar: to open the neighbour (step -1 or +1) or the item clicked
// on the bar (target; -1 for none).
void noteMenuBarOutcome(int step, int target);

}  // namespace win32
