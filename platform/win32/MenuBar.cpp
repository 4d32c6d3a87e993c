// The menu bar of a top-level window: where its items and a maximised document's box and buttons lie, and
// how the mouse and the keys work it.

#include "win32/MenuBar.h"

#include <string>

#include "win32/Mdi.h"
#include "win32/Menus.h"
#include "win32/MouseTracking.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

namespace win32 {

namespace {

// Pixels left and right of an item's text, and before the first item.
constexpr int kItemPadding = 7;
constexpr int kIndent = 2;

// The bar being tracked: one at a time, as a thread has one menu mode.
struct BarState {
    HWND top = nullptr;
    int index = -1;
    int step = 0;
    int target = -1;
    // The open pop-up was opened by keys.
    bool byKeys = false;
};
BarState g_bar;

bool onRect(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The item's text as the bar shows it: its mnemonic's '&' taken out ("&&" shows one).
std::string shownText(HMENU menu, int position) {
    char text[256] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    std::string shown;
    for (const char* c = text; *c; ++c) {
        if (*c == '&' && c[1]) ++c;
        shown += *c;
    }
    return shown;
}

// The document button held down, as the bar draws it.
void showPressed(HWND top, UINT hit) {
    bool changed = false;
    detail::withWindow(top, [&](detail::WindowObject& w) {
        changed = w.pressedButton != hit;
        w.pressedButton = hit;
    });
    if (changed) DrawMenuBar(top);
}

// Held down while the mouse stays on it; let go there, its command goes to the frame.
void holdDocumentButton(HWND top, const RECT& button, UINT hit) {
    bool over = true;
    showPressed(top, hit);
    detail::trackMouse(top, [&](const MSG& msg) {
        over = onRect(button, msg.pt);
        showPressed(top, over ? hit : 0);
        return msg.message != WM_LBUTTONUP;
    });
    if (!IsWindow(top)) return;
    showPressed(top, 0);
    if (!over) return;
    const UINT command = hit == HTCLOSE ? SC_CLOSE : hit == HTMINBUTTON ? SC_MINIMIZE : SC_RESTORE;
    SendMessage(top, WM_COMMAND, command, 0);
}

}  // namespace

int menuBarHeight(HWND top) {
    return GetMenu(top) != nullptr && !(GetWindowLong(top, GWL_STYLE) & WS_CHILD) ? kMenuBarHeight : 0;
}

MenuBarLayout menuBarLayout(HWND top) {
    MenuBarLayout layout;
    const HMENU menu = GetMenu(top);
    const int height = menuBarHeight(top);
    if (!menu || height <= 0) return layout;
    RECT frame{};
    GetWindowRect(top, &frame);
    layout.bar = RECT{frame.left, frame.top - height, frame.right, frame.top};
    LONG x = layout.bar.left + kIndent;
    layout.document = maximizedDocument(top);
    if (layout.document) {
        // As in a caption: the buttons fill their cells but for two pixels across and four down; the box a
        // square of the cell less a pixel all round.
        const LONG side = kMenuButtonSide - 2;
        const LONG boxTop = layout.bar.top + (height - side) / 2;
        layout.box = RECT{x, boxTop, x + side, boxTop + side};
        x += side + kIndent;
        const LONG width = kMenuButtonSide - 2;
        const LONG buttonHeight = kMenuButtonSide - 4;
        const LONG buttonTop = layout.bar.top + (height - buttonHeight) / 2;
        layout.close = RECT{layout.bar.right - 2 - width, buttonTop, layout.bar.right - 2, buttonTop + buttonHeight};
        layout.restore = RECT{layout.close.left - 2 - width, buttonTop, layout.close.left - 2, buttonTop + buttonHeight};
        layout.minimize = RECT{layout.restore.left - width, buttonTop, layout.restore.left, buttonTop + buttonHeight};
    }
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // The menu's font is the default GUI font, which a window without a font of its own measures with.
        const std::string text = shownText(menu, i);
        const LONG width = measureTextWidth(nullptr, text.c_str(), static_cast<int>(text.size())) + 2 * kItemPadding;
        layout.items.push_back(RECT{x, layout.bar.top, x + width, layout.bar.bottom});
        x += width;
    }
    return layout;
}

UINT menuBarHitTest(const MenuBarLayout& layout, POINT screen) {
    if (!onRect(layout.bar, screen)) return HTNOWHERE;
    if (layout.document) {
        if (onRect(layout.box, screen)) return HTSYSMENU;
        if (onRect(layout.minimize, screen)) return HTMINBUTTON;
        if (onRect(layout.restore, screen)) return HTMAXBUTTON;
        if (onRect(layout.close, screen)) return HTCLOSE;
    }
    return HTMENU;
}

int menuBarItemAt(const MenuBarLayout& layout, POINT screen) {
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        if (onRect(layout.items[i], screen)) return static_cast<int>(i);
    return -1;
}

void trackMenuBar(HWND top, int index, bool byKeys) {
    const HMENU bar = GetMenu(top);
    if (!bar || g_bar.top) return;
    const int count = GetMenuItemCount(bar);
    if (index < 0 || index >= count) return;
    SendMessage(top, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    while (index >= 0 && IsWindow(top) && GetMenu(top) == bar) {
        g_bar = BarState{top, index, 0, -1, byKeys};
        DrawMenuBar(top);
        const HMENU popup = GetSubMenu(bar, index);
        if (!popup) {
            // An item of the bar itself is a command.
            const UINT state = GetMenuState(bar, static_cast<UINT>(index), MF_BYPOSITION);
            const UINT id = GetMenuItemID(bar, index);
            g_bar = BarState{};
            DrawMenuBar(top);
            if (!(state & (MF_GRAYED | MF_DISABLED))) SendMessage(top, WM_COMMAND, id & 0xFFFF, 0);
            return;
        }
        const MenuBarLayout layout = menuBarLayout(top);
        const LONG x = static_cast<std::size_t>(index) < layout.items.size() ? layout.items[static_cast<std::size_t>(index)].left
                                                                              : layout.bar.left;
        const auto pick = static_cast<UINT>(TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                                           x, layout.bar.bottom, 0, top, nullptr));
        if (pick != 0) {
            // The bar is itself again before the command runs: a dialog the command opens finds it so.
            g_bar = BarState{};
            DrawMenuBar(top);
            if (IsWindow(top)) SendMessage(top, WM_COMMAND, pick & 0xFFFF, 0);
            return;
        }
        // A click on another item of the bar opens it as a click does; Left or Right, as keys do.
        if (g_bar.target >= 0 && g_bar.target != index) {
            index = g_bar.target;
            byKeys = false;
        } else if (g_bar.step != 0) {
            index = (index + g_bar.step + count) % count;
            byKeys = true;
        } else {
            index = -1;
        }
    }
    g_bar = BarState{};
    if (IsWindow(top)) DrawMenuBar(top);
}

HWND menuBarTrackedWindow() { return g_bar.top; }

int menuBarOpenItem(HWND top) { return g_bar.top == top && top ? g_bar.index : -1; }

bool menuBarOpensByKeys(HMENU popup) {
    return g_bar.top && g_bar.byKeys && popup && GetSubMenu(GetMenu(g_bar.top), g_bar.index) == popup;
}

void noteMenuBarOutcome(int step, int target) {
    if (!g_bar.top) return;
    g_bar.step = step;
    g_bar.target = target;
}

}  // namespace win32

namespace win32::detail {

void trackMenuBarPress(HWND top, POINT screen) {
    const MenuBarLayout layout = menuBarLayout(top);
    switch (const UINT hit = menuBarHitTest(layout, screen)) {
    case HTSYSMENU:
        SendMessage(layout.document, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU,
                    MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
        return;
    case HTMINBUTTON: holdDocumentButton(top, layout.minimize, hit); return;
    case HTMAXBUTTON: holdDocumentButton(top, layout.restore, hit); return;
    case HTCLOSE: holdDocumentButton(top, layout.close, hit); return;
    case HTMENU:
        if (const int item = menuBarItemAt(layout, screen); item >= 0) trackMenuBar(top, item, false);
        return;
    default: return;
    }
}

}  // namespace win32::detail
