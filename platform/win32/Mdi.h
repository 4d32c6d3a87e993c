#pragma once
// Multiple documents in one frame, as Windows has them. The MDI client (class "MDIClient") is a child of
// the frame that holds the document windows: children made with WS_EX_MDICHILD, each with its caption and
// frame (win32/NonClient.h). One of them is active: it is on top of the others, its caption is drawn active
// (WM_NCACTIVATE) and it hears of it with WM_MDIACTIVATE (wParam the window deactivated, lParam the one
// activated), as does the one that was active before. A click in a document window behind the others
// (WM_PARENTNOTIFY from the person's press), on its caption or a message that raises it (WM_CHILDACTIVATE),
// or the focus coming to it activates it.
//
// A new document window is cascaded below and to the right of the one before, and is maximised when the
// active one was: a maximised document window fills the client with its frame outside, and the frame's
// text becomes "<frame title> - [<document title>]". Activating another document window while one is
// maximised restores that one and maximises the other; a hidden one (a document being made or read) does
// so only when it shows, and until then the frame's text and menu bar go on naming the one shown. The
// active window is closed with Ctrl+F4 and the next one activated with Ctrl+F6 or Ctrl+Tab (with Shift the
// one before), through TranslateMDISysAccel.

#include "win32/Messages.h"
#include "win32/Window.h"

constexpr UINT WM_MDIDESTROY = 0x0221;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_MDIRESTORE = 0x0223;
constexpr UINT WM_MDINEXT = 0x0224;
constexpr UINT WM_MDIMAXIMIZE = 0x0225;
constexpr UINT WM_MDIGETACTIVE = 0x0229;

#define WC_MDICLIENT "MDIClient"

// The lpCreateParams of the MDI client: the first command of the document windows' entries of a window
// menu (the n-th window's is idFirstChild + n - 1, carried out by DefFrameProc); no window menu is filled.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu = nullptr;
    UINT idFirstChild = 0;
};

// The default procedure of a document window: activation (WM_CHILDACTIVATE, WM_SETFOCUS), the next and
// previous window (SC_NEXTWINDOW, SC_PREVWINDOW), the frame's text while it is maximised, and leaving the
// client (WM_DESTROY: the top one of the others becomes active). Everything else as DefWindowProc.
LRESULT DefMDIChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The default procedure of the frame: its text (WM_SETTEXT keeps the title and shows the maximised
// document's with it), the focus (to the client, and so to the active document window), the window menu's
// commands. Everything else as DefWindowProc.
LRESULT DefFrameProc(HWND hwnd, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4, Ctrl+F6 and Ctrl+Tab (Shift for the window before) of a key message, carried out on the active
// document window; FALSE for any other message.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg);

namespace win32 {

// The active document window of the frame's MDI client when it is maximised (its buttons and system menu
// then show in the frame's menu bar); null otherwise.
HWND maximizedDocument(HWND frame);

}  // namespace win32
