// Pop-up menus on the screen: their windows, how they are drawn, and the loop that tracks the person's
// choice.

#include "ui/MenuTracking.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/MenuBar.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace ui::detail {

namespace {

constexpr const char* kMenuClass = "#32768";
// Pixels: the frame, the column left of the texts (check marks), the column right of them (sub-menu
// arrows), the gap before an accelerator's text, a separator's height and the padding of an item's text.
constexpr int kBorder = 3;
constexpr int kCheckColumn = 20;
constexpr int kArrowColumn = 16;
constexpr int kAcceleratorGap = 24;
constexpr int kSeparatorHeight = 9;
constexpr int kMenuItemPadding = 6;

// One laid-out item. The rectangle is in client coordinates of the menu's window, and id stays 0
// for an item that opens a pop-up, so popup has to be tested before id is used.
struct ItemBox {
    RECT rect{};
    UINT state = 0;
    UINT id = 0;
    HMENU popup = nullptr;
    std::string label;
    std::string accelerator;
    bool separator() const { return (state & MF_SEPARATOR) != 0; }
    // A separator counts as disabled whatever its other flags, so choose and character need no
    // separate test for it.
    bool enabled() const { return !separator() && !(state & (MF_GRAYED | MF_DISABLED)); }
};

// One open menu and its window. Level 0 is the menu the tracker was started with, and each later
// one hangs from an item of the level before it. hot is an index into items, or -1 when nothing is
// highlighted.
struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int hot = -1;
    // The highlight is the one the level was opened with by keys (its first item), not one the person moved.
    bool hotFromOpening = false;
    std::vector<ItemBox> items;
    SIZE size{};
};

// Measuring and painting both take their font here; if they differed, the column widths computed
// by layOut would no longer fit the drawn text. It is a stock object, so nobody deletes it.
HFONT menuFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// DT_CALCRECT makes DrawText grow the rectangle instead of drawing. Empty text measures 0 by 0,
// which is how a menu without accelerators ends up with no accelerator column.
SIZE textSize(HDC dc, const std::string& text) {
    RECT r{0, 0, 0, 0};
    if (!text.empty()) DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Lays the menu's items out in a column, in the window's client coordinates.
void layOut(Level& level) {
    level.items.clear();
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, menuFont());
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    // The font sets the height unless the system's menu height is larger, so every item other than
    // a separator is equally tall.
    const int itemHeight = std::max<int>(metrics.tmHeight + kMenuItemPadding, GetSystemMetrics(SM_CYMENU));
    int labelWidth = 0;
    int acceleratorWidth = 0;
    const int count = GetMenuItemCount(level.menu);
    for (int position = 0; position < count; ++position) {
        ItemBox item;
        item.state = GetMenuState(level.menu, static_cast<UINT>(position), MF_BYPOSITION);
        item.popup = GetSubMenu(level.menu, position);
        item.id = item.popup ? 0 : GetMenuItemID(level.menu, position);
        char text[256] = {};
        GetMenuString(level.menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        const std::string full(text);
        // The text before the first tab is the label and the rest is the accelerator:
        // "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab, find returns npos and substr
        // takes the whole text as the label.
        const std::size_t tab = full.find('\t');
        item.label = full.substr(0, tab);
        if (tab != std::string::npos) item.accelerator = full.substr(tab + 1);
        labelWidth = std::max<int>(labelWidth, textSize(dc, item.label).cx);
        acceleratorWidth = std::max<int>(acceleratorWidth, textSize(dc, item.accelerator).cx);
        level.items.push_back(item);
    }
    ReleaseDC(nullptr, dc);
    // The widest label and the widest accelerator set one width for all items. Labels up to 60 and
    // accelerators up to 40 pixels give 20 + 60 + (24 + 40) + 16 = 160, and a window 166 wide with
    // its two borders.
    const int width = kCheckColumn + labelWidth + (acceleratorWidth ? kAcceleratorGap + acceleratorWidth : 0) + kArrowColumn;
    // Items are stacked without gaps, starting below the frame. With items 20 high, an item, a
    // separator and an item take 3 to 23, 23 to 32 and 32 to 52, and the window is 55 high.
    int y = kBorder;
    for (ItemBox& item : level.items) {
        const int height = item.separator() ? kSeparatorHeight : itemHeight;
        item.rect = RECT{kBorder, y, kBorder + width, y + height};
        y += height;
    }
    level.size = SIZE{width + 2 * kBorder, y + kBorder};
}

// The tick runs from 6 to 15 pixels right of the item's left edge, which keeps it inside the
// 20-pixel check column. The old pen is selected back first, because a pen must not be deleted
// while a device context still holds it.
void drawCheck(HDC dc, const RECT& box, COLORREF colour) {
    const HPEN pen = CreatePen(PS_SOLID, 2, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    const int x = box.left + 6;
    const int y = (box.top + box.bottom) / 2;
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + 3, y + 3);
    LineTo(dc, x + 9, y - 4);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A filled triangle pointing right, inside the arrow column: for an item whose right edge is 163
// the base stands at x = 152 and the tip at 156. Brush fills and pen outlines in the same colour.
void drawArrow(HDC dc, const RECT& box, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const int x = box.right - kArrowColumn + 5;
    const int y = (box.top + box.bottom) / 2;
    const POINT arrow[] = {{x, y - 4}, {x + 4, y}, {x, y + 4}};
    Polygon(dc, arrow, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// Redraws the whole client area each time, background first, so a highlight that moved away needs
// no erasing of its own.
void paintLevel(HWND hwnd, const Level& level) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd, &paint);
    if (!dc) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    RECT frame = client;
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const ItemBox& item = level.items[i];
        if (item.separator()) {
            // The etched line is drawn along the top of this rectangle, so the top is set just
            // above the middle: a separator from 23 to 32 gets its line at 26.
            RECT line{item.rect.left + 1, (item.rect.top + item.rect.bottom) / 2 - 1, item.rect.right - 1, item.rect.bottom};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        const bool hot = static_cast<int>(i) == level.hot;
        if (hot) FillRect(dc, &item.rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        // Disabled is tested before highlighted, so a greyed item under the highlight keeps its
        // grey text on the highlight colour.
        const COLORREF colour = !item.enabled() ? GetSysColor(COLOR_GRAYTEXT)
                                : hot           ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                : GetSysColor(COLOR_MENUTEXT);
        SetTextColor(dc, colour);
        RECT text = item.rect;
        text.left += kCheckColumn;
        text.right -= kArrowColumn;
        // Prefix handling stays on for the label, so '&' underlines the mnemonic; the accelerator
        // below is drawn with DT_NOPREFIX and shows an '&' as it is.
        DrawText(dc, item.label.c_str(), static_cast<int>(item.label.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (!item.accelerator.empty())
            DrawText(dc, item.accelerator.c_str(), static_cast<int>(item.accelerator.size()), &text,
                     DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        if (item.state & MF_CHECKED) drawCheck(dc, item.rect, colour);
        if (item.popup) drawArrow(dc, item.rect, colour);
    }
    EndPaint(hwnd, &paint);
}

LRESULT menuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer is null before open has stored it and again once closeFrom has cleared it;
    // messages in those periods get the default handling.
    const auto* level = reinterpret_cast<const Level*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT:
        if (level) {
            paintLevel(hwnd, *level);
            return 0;
        }
        break;
    // Claims the background as erased, since paintLevel fills it itself; erasing here as well
    // would make the menu flicker whenever the highlight moves.
    case WM_ERASEBKGND: return 1;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void registerMenuClass() {
    static std::once_flag once;
    // A class name can be registered only once, while a tracker is constructed for each menu
    // shown.
    std::call_once(once, [] {
        WNDCLASS menuClass;
        menuClass.style = CS_SAVEBITS | CS_DBLCLKS;
        menuClass.lpfnWndProc = &menuWindowProc;
        menuClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        menuClass.lpszClassName = kMenuClass;
        RegisterClass(&menuClass);
    });
}

}  // namespace

// A doubled '&' stands for a literal one and both characters are skipped: "Save && &Quit" gives
// 'q'. The loop stops one short of the end, so a trailing '&' counts as no mnemonic.
char mnemonicOf(const std::string& label) {
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        const char c = label[i + 1];
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return 0;
}

namespace {

bool isMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

// The range also takes in key releases, which run then drops, so the focused window gets no key
// messages while the menu is open.
bool isKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

// The casts to short keep the sign. With the capture held, the mouse can be left of or above the
// window, and a low word of 0xFFFB has to become -5, not 65531.
POINT pointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                 static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))};
}

// Runs one menu with its sub-menus, from opening to the pick. An object serves a single run, since
// m_done is not set back. Mouse and key handlers only record the outcome in the fields; the loop
// in run notices it and tears everything down.
class MenuTracker {
public:
    explicit MenuTracker(HWND owner) : m_owner(owner) { registerMenuClass(); }
    ~MenuTracker() { closeFrom(0); }
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    UINT run(HMENU menu, POINT at) {
        open(menu, at);
        // Nothing opened, either because the menu has no items or because its window could not be
        // created.
        if (m_levels.empty()) return 0;
        // Opened by keys, the menu highlights its first item, so that Enter picks it; opened by the mouse, none.
        if (win32::menuBarOpensByKeys(menu)) highlightFirst(0);
        const HWND previousFocus = GetFocus();
        // All mouse input goes to the first level's window, even over sub-menus or outside the
        // menu. That is why mouse converts each point to the screen and looks up the level itself.
        SetCapture(m_levels.front()->window);
        while (!m_done) {
            MSG msg;
            if (!GetMessage(&msg, nullptr, 0, 0)) {
                // WM_QUIT was meant for the loop outside this one; taking it without posting it
                // again would keep the application from ending.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (isMouseMessage(msg.message) && !m_levels.empty() && msg.hwnd == m_levels.front()->window) {
                mouse(msg);
            } else if (isKeyMessage(msg.message)) {
                if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
                    // Queues the WM_CHAR or WM_SYSCHAR that a later turn of the loop hands to
                    // character; without it the mnemonics would not work.
                    TranslateMessage(&msg);
                    key(static_cast<UINT>(msg.wParam));
                } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
                    character(static_cast<char>(msg.wParam));
                }
            } else {
                DispatchMessage(&msg);
            }
            // Checked after each message, because a dispatched one can take the capture away or
            // hand it to another window. The menu then ends with nothing picked.
            if (!m_done && (m_levels.empty() || GetCapture() != m_levels.front()->window)) m_done = true;
        }
        if (!m_levels.empty() && GetCapture() == m_levels.front()->window) ReleaseCapture();
        closeFrom(0);
        // A handler run during the loop may have moved the focus or destroyed the window that had
        // it, hence both tests.
        if (previousFocus && IsWindow(previousFocus) && GetFocus() != previousFocus) SetFocus(previousFocus);
        return m_pick;
    }

private:
    void open(HMENU menu, POINT at) {
        auto level = std::make_unique<Level>();
        level->menu = menu;
        // The layout comes first because the window's size and the clamping to the screen depend
        // on it.
        layOut(*level);
        if (level->items.empty()) return;
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        // Shifts the menu back on to the screen: 166 wide, asked for at x = 1850 on a screen of
        // 1920, it opens at 1754. The inner max keeps the upper bound from going negative, so a
        // menu wider than the screen starts at 0.
        at.x = std::clamp<LONG>(at.x, 0, std::max<LONG>(0, screenWidth - level->size.cx));
        at.y = std::clamp<LONG>(at.y, 0, std::max<LONG>(0, screenHeight - level->size.cy));
        // The pop-up is owned by the top-level window above the owner, while the menu messages
        // still go to m_owner itself.
        HWND owner = m_owner;
        while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
        level->window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, at.x, at.y,
                                       level->size.cx, level->size.cy, owner, nullptr, nullptr, nullptr);
        if (!level->window) return;
        // The raw pointer stays valid while m_levels grows, because the vector moves only the
        // unique_ptrs and not the Level objects. It is stored before the window is shown, so the
        // first paint already finds its items.
        SetWindowLongPtr(level->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(level.get()));
        const HWND window = level->window;
        m_levels.push_back(std::move(level));
        // Shown without being activated, so the owner's window stays the active one.
        ShowWindow(window, SW_SHOWNA);
        UpdateWindow(window);
    }

    // Closes the deepest level first, down to and including index; closeFrom(0) closes the whole
    // menu and does nothing when repeated.
    void closeFrom(std::size_t index) {
        while (m_levels.size() > index) {
            const HWND window = m_levels.back()->window;
            const bool holdsCapture = GetCapture() == window;
            m_levels.pop_back();
            if (IsWindow(window)) {
                // The Level is already freed, so the window's pointer to it is cleared before
                // DestroyWindow sends its messages.
                SetWindowLongPtr(window, GWLP_USERDATA, 0);
                DestroyWindow(window);
            }
            // The capture stays with the first level while the menu runs.
            if (holdsCapture && !m_levels.empty()) SetCapture(m_levels.front()->window);
        }
    }

    // The deepest open level under the point; -1 for none.
    int levelAt(POINT screen) const {
        // Searched from the deepest level up, because a sub-menu pushed back by the screen edge
        // can lie over its parent.
        for (int i = static_cast<int>(m_levels.size()) - 1; i >= 0; --i) {
            RECT r{};
            GetWindowRect(m_levels[static_cast<std::size_t>(i)]->window, &r);
            if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom) return i;
        }
        return -1;
    }

    int itemAt(const Level& level, POINT screen) const {
        POINT client = screen;
        ScreenToClient(level.window, &client);
        for (std::size_t i = 0; i < level.items.size(); ++i) {
            const RECT& r = level.items[i].rect;
            if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom) return static_cast<int>(i);
        }
        return -1;
    }

    // Each call clears hotFromOpening, even when the item stays the same, so highlightFirst has to
    // set it afterwards. The owner hears of a new highlight by WM_MENUSELECT, but not of its
    // removal.
    void setHot(std::size_t index, int item) {
        Level& level = *m_levels[index];
        level.hotFromOpening = false;
        if (level.hot == item) return;
        level.hot = item;
        InvalidateRect(level.window, nullptr, TRUE);
        if (item >= 0) {
            const ItemBox& box = level.items[static_cast<std::size_t>(item)];
            const UINT flags = box.state | (box.popup ? MF_POPUP : 0);
            // WM_MENUSELECT names a pop-up item by its position and a command by its id.
            const UINT idOrPosition = box.popup ? static_cast<UINT>(item) : box.id;
            SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(idOrPosition), static_cast<WORD>(flags)),
                        reinterpret_cast<LPARAM>(level.menu));
        }
    }

    void openSubmenu(std::size_t index, int item, bool selectFirst) {
        // Deeper levels close even when the item turns out to open nothing, so no sub-menu of
        // another item stays behind.
        closeFrom(index + 1);
        const Level& level = *m_levels[index];
        const ItemBox& box = level.items[static_cast<std::size_t>(item)];
        if (!box.popup || !box.enabled()) return;
        // Sent before open measures the menu, so the owner can still change items or their states
        // and the layout will include it.
        SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(box.popup), MAKELPARAM(item, 0));
        // Raised by the border so that the sub-menu's first item lines up with its parent item:
        // for an item at y = 23 the window starts at 20, and its first item 3 lower, at 23 again.
        POINT at{box.rect.right, box.rect.top - kBorder};
        ClientToScreen(level.window, &at);
        open(box.popup, at);
        if (selectFirst && m_levels.size() > index + 1) highlightFirst(index + 1);
    }

    void highlightFirst(std::size_t index) {
        step(index, +1);
        // Stays false when the menu holds nothing but separators, as step then highlights nothing.
        m_levels[index]->hotFromOpening = m_levels[index]->hot >= 0;
    }

    // Picks the item: a command ends the menu, a pop-up opens.
    void choose(std::size_t index, int item) {
        const ItemBox& box = m_levels[index]->items[static_cast<std::size_t>(item)];
        if (!box.enabled()) return;
        if (box.popup) {
            openSubmenu(index, item, true);
            return;
        }
        m_pick = box.id;
        m_done = true;
    }

    // Moves the highlight of the level to the next enabled item in the direction, wrapping round.
    void step(std::size_t index, int direction) {
        const Level& level = *m_levels[index];
        const auto count = static_cast<int>(level.items.size());
        int item = level.hot;
        // Only separators are passed over, so a greyed item can take the highlight and choose then
        // refuses it. Adding count keeps the remainder positive: of 4 items, up from 0 gives (0 -
        // 1 + 4) % 4 = 3. With no highlight, down starts at the first and up at the last. Limiting
        // the tries ends the search in a menu of separators.
        for (int tries = 0; tries < count; ++tries) {
            item = item < 0 ? (direction > 0 ? 0 : count - 1) : (item + direction + count) % count;
            if (!level.items[static_cast<std::size_t>(item)].separator()) {
                setHot(index, item);
                return;
            }
        }
    }

    void mouse(const MSG& msg) {
        POINT screen = pointOf(msg.lParam);
        ClientToScreen(msg.hwnd, &screen);
        const int index = levelAt(screen);
        const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN;
        const bool release = msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP;
        // Outside every level only a press matters; moves and releases there leave the menu as it
        // is.
        if (index < 0) {
            if (press) {
                // A click on the menu bar moves to the item clicked; anywhere else it ends the menu.
                m_barTarget = win32::menuBarItemAt(win32::menuBarLayout(win32::menuBarTrackedWindow()), screen);
                m_done = true;
            }
            return;
        }
        const auto level = static_cast<std::size_t>(index);
        const int item = itemAt(*m_levels[level], screen);
        // A press on an item counts as a deliberate move, so its own release may pick.
        if (press && item >= 0) {
            m_moved = true;
            setHot(level, item);
        }
        if (msg.message == WM_MOUSEMOVE) {
            // Nothing happens while the mouse stays on the highlighted item, so its open sub-menu
            // is not closed and opened again at each move. A different item opens its own sub-menu
            // or closes the deeper levels.
            if (item >= 0 && item != m_levels[level]->hot) {
                m_moved = true;
                setHot(level, item);
                if (m_levels[level]->items[static_cast<std::size_t>(item)].popup) openSubmenu(level, item, false);
                else closeFrom(level + 1);
            }
            return;
        }
        // The release of the press that opened the menu picks nothing until the mouse moved on to an item.
        if (release && item >= 0 && m_moved) choose(level, item);
    }

    void key(UINT virtualKey) {
        // Keys act on the deepest open level.
        const std::size_t last = m_levels.size() - 1;
        switch (virtualKey) {
        case VK_UP: step(last, -1); break;
        case VK_DOWN: step(last, +1); break;
        // A highlighted pop-up item takes the key even if it is disabled and does not open. From
        // other items the key moves along the menu bar, if one is being tracked.
        case VK_RIGHT: {
            const int hot = m_levels[last]->hot;
            if (hot >= 0 && m_levels[last]->items[static_cast<std::size_t>(hot)].popup) openSubmenu(last, hot, true);
            else if (win32::menuBarTrackedWindow()) {
                m_barStep = +1;
                m_done = true;
            }
            break;
        }
        case VK_LEFT:
            if (last > 0) closeFrom(last);
            else if (win32::menuBarTrackedWindow()) {
                m_barStep = -1;
                m_done = true;
            }
            break;
        case VK_RETURN:
            if (m_levels[last]->hot >= 0) choose(last, m_levels[last]->hot);
            break;
        case VK_ESCAPE:
            if (last > 0) closeFrom(last);
            else m_done = true;
            break;
        case VK_MENU:
        case VK_F10: m_done = true; break;
        default: break;
        }
    }

    // An item's mnemonic picks it when no other item of the menu has that letter; when several share it,
    // each press moves the highlight on to the next of them (round again after the last), and Enter picks.
    // The first press goes to the first of them in the menu's order, whatever item the opening highlighted.
    void character(char c) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const std::size_t last = m_levels.size() - 1;
        const Level& level = *m_levels[last];
        // Filled in ascending order, which the upper_bound below relies on.
        std::vector<int> sharing;
        for (std::size_t i = 0; i < level.items.size(); ++i)
            if (level.items[i].enabled() && mnemonicOf(level.items[i].label) == c) sharing.push_back(static_cast<int>(i));
        if (sharing.empty()) return;
        if (sharing.size() == 1) {
            setHot(last, sharing.front());
            choose(last, sharing.front());
            return;
        }
        // With items 1, 4 and 6 sharing the letter, a highlight on 4 moves to 6 and one on 6 wraps
        // to 1. An opening highlight counts as -1, so the first press goes to 1 even if item 1 is
        // already highlighted.
        const auto after = std::upper_bound(sharing.begin(), sharing.end(), level.hotFromOpening ? -1 : level.hot);
        setHot(last, after == sharing.end() ? sharing.front() : *after);
    }

public:
    // What the menu bar does next when this menu belongs to it: the neighbour to open (-1 or +1), or the
    // item clicked on the bar (-1 for none).
    int m_barStep = 0;
    int m_barTarget = -1;

private:
    // The window that gets WM_MENUSELECT and WM_INITMENUPOPUP; it may be a child window.
    HWND m_owner;
    std::vector<std::unique_ptr<Level>> m_levels;
    UINT m_pick = 0;
    bool m_done = false;
    // Set once the mouse has reached a new item or pressed one; until then a release picks
    // nothing.
    bool m_moved = false;
};

}  // namespace

// The outcome for the menu bar is noted after every run, also when nothing was picked; it is then
// 0 and -1 unless a key or a click asked for another menu. Invalid handles return before that and
// note nothing.
UINT trackPopupMenu(HMENU menu, HWND owner, POINT at) {
    if (!IsMenu(menu) || !IsWindow(owner)) return 0;
    MenuTracker tracker(owner);
    const UINT pick = tracker.run(menu, at);
    win32::noteMenuBarOutcome(tracker.m_barStep, tracker.m_barTarget);
    return pick;
}

}  // namespace ui::detail
