/*
 * Keeps every live menu in one map from handle to object, and the menu bars in a second map from
 * window to menu handle. The public functions look a handle up in the first map before they follow
 * it, and a menu item refers to its pop-up by handle too, so menus form trees. One recursive mutex
 * guards both maps, the items and the two installed hooks. It is let go before TrackPopupMenu runs
 * the chooser or sends messages, and before SetMenu has the bar redrawn.
 */
#include "win32/Menus.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "win32/MenuTemplate.h"
#include "win32/WindowObserver.h"

struct HMENU__ {
    struct Item {
        UINT id = 0;
        std::string text;
        // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP.
        UINT state = 0;
        // Non-null only for a pop-up item; the searches tell pop-ups from commands by this field,
        // and such an item keeps id 0.
        HMENU popup = nullptr;
    };
    bool isPopup = false;
    std::vector<Item> items;
};

namespace {

// Serves both as the "no such item" result and, in AppendMenu, as a position beyond any last item.
constexpr UINT kNoItem = 0xFFFFFFFF;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// Recursive because public functions call one another under the lock: LoadMenu holds it while
// CreateMenu and AppendMenu take it again.
std::recursive_mutex& menusMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// Every live menu; never destroyed, so that menus still alive at exit stay reachable.
std::map<HMENU, std::unique_ptr<HMENU__>>& menus() {
    static auto* live = new std::map<HMENU, std::unique_ptr<HMENU__>>;
    return *live;
}

// Several windows may name the same menu. An entry does not keep its window or menu alive, so
// GetMenu checks both before it answers.
std::map<HWND, HMENU>& menuBars() {
    static auto* bars = new std::map<HWND, HMENU>;
    return *bars;
}

win32::PopupMenuChooser g_chooser = nullptr;
win32::MenuBarTracker g_tracker = nullptr;

// Searches by the handle's value without following it, so a stale or made-up handle gives null.
// The caller holds the lock.
HMENU__* menuOf(HMENU menu) {
    auto it = menus().find(menu);
    return it == menus().end() ? nullptr : it->second.get();
}

HMENU newMenu(bool popup) {
    auto object = std::make_unique<HMENU__>();
    object->isPopup = popup;
    const HMENU handle = object.get();
    menus().emplace(handle, std::move(object));
    return handle;
}

// The items are moved out and the menu is erased before its pop-ups are visited. A menu that
// contains itself therefore ends at the failed lookup instead of recursing without end.
void destroyLocked(HMENU menu) {
    HMENU__* object = menuOf(menu);
    if (!object) return;
    const auto items = std::move(object->items);
    menus().erase(menu);
    for (const auto& item : items) {
        if (item.popup) destroyLocked(item.popup);
    }
}

// A null `menu` means nothing was found. The index holds only until that menu's items change, so
// it is used under the same lock.
struct Found {
    HMENU__* menu = nullptr;
    std::size_t index = 0;
};

// The item by position in the menu, or by command in the menu and its pop-ups.
Found findItem(HMENU menu, UINT item, UINT flags) {
    HMENU__* object = menuOf(menu);
    if (!object) return {};
    // MF_BYCOMMAND is 0 and cannot be tested for; the lack of MF_BYPOSITION is what selects the
    // search by command.
    if (flags & MF_BYPOSITION) {
        if (item >= object->items.size()) return {};
        return {object, item};
    }
    // Depth first in item order: with a pop-up holding command 7 standing before a plain item 7,
    // the one inside the pop-up is found. Pop-up items and separators never match themselves.
    for (std::size_t i = 0; i < object->items.size(); ++i) {
        const auto& entry = object->items[i];
        if (entry.popup) {
            if (Found inner = findItem(entry.popup, item, flags); inner.menu) return inner;
        } else if (!(entry.state & MF_SEPARATOR) && entry.id == item) {
            return {object, i};
        }
    }
    return {};
}

// Fails only when MF_POPUP comes with a handle that is not a live menu. Callers build the item
// before they change a list, so a failure leaves the menu as it was.
bool makeItem(UINT flags, UINT_PTR newItem, LPCSTR text, HMENU__::Item& item) {
    item = {};
    item.state = flags & (kStateFlags | MF_SEPARATOR | MF_POPUP);
    if (flags & MF_SEPARATOR) {
        // A separator drops its id, its text and any other state, even MF_POPUP.
        item.state = MF_SEPARATOR;
        return true;
    }
    if (flags & MF_POPUP) {
        auto popup = reinterpret_cast<HMENU>(newItem);
        if (!menuOf(popup)) return false;
        item.popup = popup;
    } else {
        item.id = static_cast<UINT>(newItem);
    }
    item.text = text ? text : "";
    return true;
}

// `line` is shared with the recursive calls, so a pop-up's call consumes its lines and its end
// line and the outer loop resumes right behind them. For popup, item 2, end, item 3, the inner
// call takes item 2 and the end, and item 3 lands in the outer menu.
void buildFrom(HMENU menu, const MenuItemTemplate*& line, const MenuItemTemplate* end) {
    while (line != end) {
        const MenuItemTemplate& current = *line++;
        switch (current.line) {
        case MenuLine::end: return;
        case MenuLine::separator: AppendMenu(menu, MF_SEPARATOR, 0, nullptr); break;
        case MenuLine::item: AppendMenu(menu, MF_STRING | (current.flags & kStateFlags), current.id, current.text); break;
        case MenuLine::popup: {
            const HMENU popup = CreatePopupMenu();
            buildFrom(popup, line, end);
            AppendMenu(menu, MF_POPUP | (current.flags & kStateFlags), reinterpret_cast<UINT_PTR>(popup), current.text);
            break;
        }
        }
    }
}

}  // namespace

HMENU CreateMenu() {
    std::lock_guard lock(menusMutex());
    return newMenu(false);
}

HMENU CreatePopupMenu() {
    std::lock_guard lock(menusMutex());
    return newMenu(true);
}

BOOL DestroyMenu(HMENU menu) {
    std::lock_guard lock(menusMutex());
    if (!menuOf(menu)) return FALSE;
    destroyLocked(menu);
    // Every window that had this menu as its bar loses it. A bar that names one of the pop-ups
    // destroyed along with it stays listed until GetMenu meets it.
    for (auto it = menuBars().begin(); it != menuBars().end();) {
        it = it->second == menu ? menuBars().erase(it) : std::next(it);
    }
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    std::lock_guard lock(menusMutex());
    return menuOf(menu) ? TRUE : FALSE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    // Only a numeric id carried in the pointer is accepted; a real string name gives null.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const MenuTemplate* found = findModuleMenu(instance, resourceIdOf(name));
    if (!found) return nullptr;
    std::lock_guard lock(menusMutex());
    const HMENU menu = CreateMenu();
    const MenuItemTemplate* line = found->items;
    buildFrom(menu, line, found->items + found->itemCount);
    return menu;
}

int GetMenuItemCount(HMENU menu) {
    std::lock_guard lock(menusMutex());
    HMENU__* object = menuOf(menu);
    return object ? static_cast<int>(object->items.size()) : -1;
}

HMENU GetSubMenu(HMENU menu, int position) {
    std::lock_guard lock(menusMutex());
    if (position < 0) return nullptr;
    Found found = findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return found.menu ? found.menu->items[found.index].popup : nullptr;
}

UINT GetMenuItemID(HMENU menu, int position) {
    std::lock_guard lock(menusMutex());
    if (position < 0) return kNoItem;
    Found found = findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!found.menu || found.menu->items[found.index].popup) return kNoItem;
    return found.menu->items[found.index].id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, item, flags);
    if (!found.menu) return kNoItem;
    const auto& entry = found.menu->items[found.index];
    if (entry.popup) {
        // The count is capped at 255 to fit the eight bits above the flags: 3 items give 0x0310,
        // 300 give 0xFF10. Those bits overlap MF_SEPARATOR, as 8 items give 0x0810, so callers
        // have to test MF_POPUP first.
        const auto count = static_cast<UINT>(std::min<std::size_t>(menuOf(entry.popup)->items.size(), 0xFF));
        return MF_POPUP | (entry.state & kStateFlags) | (count << 8);
    }
    return entry.state;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, item, flags);
    if (!found.menu) return 0;
    const std::string& text = found.menu->items[found.index].text;
    // Without a buffer, or with no room in it, the full length without the terminator is returned,
    // which lets a caller size one. Otherwise "Open" with maxCount 3 copies "Op" and returns 2.
    if (!buffer || maxCount <= 0) return static_cast<int>(text.size());
    const auto copied = std::min<std::size_t>(text.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text) {
    std::lock_guard lock(menusMutex());
    HMENU__* object = menuOf(menu);
    if (!object) return FALSE;
    HMENU__::Item item;
    if (!makeItem(flags, newItem, text, item)) return FALSE;
    if (flags & MF_BYPOSITION) {
        const auto at = std::min<std::size_t>(position, object->items.size());
        object->items.insert(object->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        return TRUE;
    }
    Found found = findItem(menu, position, MF_BYCOMMAND);
    if (!found.menu) return FALSE;
    // The new item goes into the menu that holds the command, which may be a pop-up nested below
    // `menu`.
    found.menu->items.insert(found.menu->items.begin() + static_cast<std::ptrdiff_t>(found.index), std::move(item));
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text) {
    // InsertMenu clamps this position to the item count, which puts the item at the end.
    return InsertMenu(menu, kNoItem, (flags & ~MF_BYCOMMAND) | MF_BYPOSITION, newItem, text);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, position, flags);
    if (!found.menu) return FALSE;
    found.menu->items.erase(found.menu->items.begin() + static_cast<std::ptrdiff_t>(found.index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, position, flags);
    if (!found.menu) return FALSE;
    // The handle has to be read before the erase, which destroys the item that holds it.
    const HMENU popup = found.menu->items[found.index].popup;
    found.menu->items.erase(found.menu->items.begin() + static_cast<std::ptrdiff_t>(found.index));
    if (popup) destroyLocked(popup);
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, position, flags);
    if (!found.menu) return FALSE;
    HMENU__::Item item;
    if (!makeItem(flags, newItem, text, item)) return FALSE;
    // The whole item is replaced, state included: a checked item modified without MF_CHECKED ends
    // up unchecked.
    found.menu->items[found.index] = std::move(item);
    return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    std::lock_guard lock(menusMutex());
    // `enable` carries both the way to look the item up and its new state. MF_ENABLED is 0, so
    // passing it clears grayed and disabled alike, while a check mark stays.
    Found found = findItem(menu, item, enable);
    if (!found.menu) return kNoItem;
    auto& state = found.menu->items[found.index].state;
    const UINT previous = state & (MF_GRAYED | MF_DISABLED);
    state = (state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    std::lock_guard lock(menusMutex());
    Found found = findItem(menu, item, check);
    if (!found.menu) return kNoItem;
    auto& state = found.menu->items[found.index].state;
    const UINT previous = state & MF_CHECKED;
    state = (state & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    if (!IsWindow(hwnd) || (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) return FALSE;
    {
        std::lock_guard lock(menusMutex());
        if (menu && !menuOf(menu)) return FALSE;
        if (menu) {
            menuBars()[hwnd] = menu;
        } else {
            menuBars().erase(hwnd);
        }
    }
    // Runs after the lock is released, because it calls the window observer.
    DrawMenuBar(hwnd);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    std::lock_guard lock(menusMutex());
    auto it = menuBars().find(hwnd);
    if (it == menuBars().end()) return nullptr;
    // A window or menu that has died since SetMenu is noticed here, and its entry is dropped.
    if (!IsWindow(hwnd) || !menuOf(it->second)) {
        menuBars().erase(it);
        return nullptr;
    }
    return it->second;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    // A screen shows the menu bar anew.
    win32::WindowChangeInfo info;
    info.hwnd = hwnd;
    info.change = win32::WindowChange::Style;
    GetWindowRect(hwnd, &info.before);
    info.wasVisible = IsWindowVisible(hwnd);
    win32::observeWindow(info);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
    if (!(flags & TPM_NONOTIFY)) SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    win32::PopupMenuChooser chooser;
    {
        // The hook is copied under the lock and called without it, so other threads can use menus
        // while the pop-up is open.
        std::lock_guard lock(menusMutex());
        chooser = g_chooser;
    }
    const UINT pick = chooser ? chooser(menu, owner, POINT{x, y}) : 0;
    // 0 stands for "nothing picked", so an item with command id 0 cannot be chosen.
    if (pick == 0) return FALSE;
    // The state is read only now, since the WM_INITMENUPOPUP handler may have grayed items and the
    // menu may have been destroyed while the chooser ran.
    const UINT state = GetMenuState(menu, pick, MF_BYCOMMAND);
    if (state == kNoItem || (state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP))) return FALSE;
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(pick);
    // The owner may be gone by now, so it is checked again. The id is cut to 16 bits because the
    // high word of WM_COMMAND's wParam is 0 for a menu pick.
    if (IsWindow(owner)) SendMessage(owner, WM_COMMAND, static_cast<WPARAM>(pick & 0xFFFF), 0);
    return TRUE;
}

namespace win32 {
void setPopupMenuChooser(PopupMenuChooser chooser) {
    std::lock_guard lock(menusMutex());
    g_chooser = chooser;
}

void setMenuBarTracker(MenuBarTracker tracker) {
    std::lock_guard lock(menusMutex());
    g_tracker = tracker;
}

MenuBarTracker menuBarTracker() {
    std::lock_guard lock(menusMutex());
    return g_tracker;
}
}  // namespace win32
