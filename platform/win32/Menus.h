#pragma once
// Menus: menu bars and pop-up menus of items (command id, text, state), separators and pop-ups. A menu
// lives until DestroyMenu, which takes its pop-ups with it; a window's menu bar is kept by SetMenu.
// Commands (MF_BYCOMMAND) are found in the menu and in its pop-ups, the first in item order.
//
// TrackPopupMenu sends the owner WM_INITMENUPOPUP, then asks the person which item to pick (the chooser
// installed by the framework; without one nothing is picked). A pick that is not an enabled command item of
// the menu counts as none. The owner is sent WM_COMMAND for the pick, or with TPM_RETURNCMD the pick is
// returned instead.

#include "win32/ResourceIds.h"
#include "win32/Window.h"

constexpr UINT MF_BYCOMMAND = 0x00000000;
constexpr UINT MF_BYPOSITION = 0x00000400;
constexpr UINT MF_STRING = 0x00000000;
constexpr UINT MF_ENABLED = 0x00000000;
constexpr UINT MF_GRAYED = 0x00000001;
constexpr UINT MF_DISABLED = 0x00000002;
constexpr UINT MF_UNCHECKED = 0x00000000;
constexpr UINT MF_CHECKED = 0x00000008;
constexpr UINT MF_POPUP = 0x00000010;
constexpr UINT MF_SEPARATOR = 0x00000800;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// Menu `name` (an id) of the module's menu descriptions; null when there is none.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);

// -1 for a handle that is not a menu.
int GetMenuItemCount(HMENU menu);
// The pop-up at the position; null for an item, a separator or a position out of range.
HMENU GetSubMenu(HMENU menu, int position);
// The command id at the position; 0xFFFFFFFF for a pop-up or a position out of range (0 for a separator).
UINT GetMenuItemID(HMENU menu, int position);
// MF_ flags of the item; for a pop-up MF_POPUP with its item count in the high byte. 0xFFFFFFFF when there
// is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The item's text cut to maxCount - 1 characters; 0 when there is no such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);

// Inserts before the item at `position` (MF_BYPOSITION; at the end when beyond the last) or before the
// item with command `position` (MF_BYCOMMAND; FALSE when there is none, as in Windows). With MF_POPUP,
// newItem is the pop-up's HMENU, which the menu then owns.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text);
// DeleteMenu destroys a pop-up it removes; RemoveMenu leaves it to the caller.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text);
// The previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or 0xFFFFFFFF when there is no such item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// The previous state (MF_CHECKED or MF_UNCHECKED), or 0xFFFFFFFF when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

// The window's menu bar; SetMenu does not destroy the one it replaces.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Shows the window's menu bar anew after its items changed (on a screen; there is nothing to show without).
BOOL DrawMenuBar(HWND hwnd);

// With TPM_RETURNCMD the picked command (0 for none); otherwise TRUE when a command was picked and sent.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

namespace win32 {
// Asks which command the person picks from the pop-up shown for the owner at the point (screen
// coordinates); 0 for none.
using PopupMenuChooser = UINT (*)(HMENU menu, HWND owner, POINT point);
void setPopupMenuChooser(PopupMenuChooser chooser);

// How the menu bar of a window on a screen opens at the keyboard: the pop-up of the item whose mnemonic
// (the letter after '&') is `key`, without letter case. Installed by a screen; without one the menu bar
// has no keyboard.
using MenuBarTracker = void (*)(HWND window, UINT key);
void setMenuBarTracker(MenuBarTracker tracker);
MenuBarTracker menuBarTracker();
}  // namespace win32
