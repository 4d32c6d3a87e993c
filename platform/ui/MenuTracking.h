#pragma once
// Inside the platform only: menus on the screen. A pop-up menu is a window of the menu class ("#32768")
// that draws its items; while it is open its own loop takes the mouse (it holds the capture) and the keys
// (Up, Down, Left, Right, Enter, Esc and the mnemonics), and dispatches every other message; one the menu
// bar opens by keys shows its first item highlighted, one opened by the mouse none. A window's
// menu bar is drawn above its client area; a click on an item or Alt with the item's mnemonic opens the
// item's pop-up, and Left and Right move to the neighbouring pop-ups (win32/MenuBar.h).

#include <QRect>

#include <string>

#include "win32/Menus.h"

class QPainter;

namespace ui::detail {

// The command the person picks from the menu shown at the point (screen coordinates) for the owner; 0 for
// none.
UINT trackPopupMenu(HMENU menu, HWND owner, POINT at);

// The character after the single '&' of a menu text, lower case; 0 when there is none.
char mnemonicOf(const std::string& label);

// The menu-bar tracker of the screen (win32::setMenuBarTracker).
void trackMenuBarKey(HWND window, UINT key);
// Draws the menu bar of the top-level window (win32/MenuBar.h) into the band.
void paintMenuBar(HWND top, QPainter& painter, const QRect& band);

}  // namespace ui::detail
