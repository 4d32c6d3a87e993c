#pragma once
// Inside the platform only: menus on the screen. A pop-up menu is a window of the menu class ("#32768")
// that draws its items; while it is open its own loop takes the mouse (it holds the capture) and the keys
// (Up, Down, Left, Right, Enter, Esc and the mnemonics), and dispatches every other message. A window's
// menu bar is drawn above its client area; a click on an item or Alt with the item's mnemonic opens the
// item's pop-up, and Left and Right move to the neighbouring pop-ups.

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
// A click on the menu bar of the top-level window, at x of its native window.
void trackMenuBarAt(HWND top, int x);
// Draws the menu bar of the top-level window into the band.
void paintMenuBar(HWND top, QPainter& painter, const QRect& band);

// While an MDI frame's document window is maximised, its system menu box lies at the left of the frame's
// menu bar and its minimise, restore and close buttons at the right (win32/Mdi.h). A press there (at the
// point of the native window) opens the system menu or holds the button down, and true is answered; a
// button released where it was pressed sends the document window its system command.
bool pressDocumentButton(HWND top, QPoint at);
// Whether a document button is held down; its release (at the point of the native window).
bool documentButtonHeld();
void releaseDocumentButton(HWND top, QPoint at);

// While a menu bar's pop-up is open: whether one is, the bar's item under the point (screen coordinates;
// -1 for none), and what the pop-up's end asks of the bar next (the neighbour -1 or +1 to open, or the
// item clicked on the bar).
bool menuBarTracking();
int menuBarItemAt(POINT screen);
void noteMenuBarOutcome(int step, int target);

}  // namespace ui::detail
