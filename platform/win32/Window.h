#pragma once
// Window classes and window objects. There is no screen: a window is its procedure, its class and its
// plain state (text, style, position, client area, enabled and visible flags, user data, extra bytes). Each
// window belongs to the thread that created it; only that thread destroys it or sets its timers. The
// window's frame around its client area is described in win32/NonClient.h.

#include "win32/Messages.h"
#include "win32/WinTypes.h"

struct HMENU__;
using HMENU = HMENU__*;
using ATOM = WORD;

using WNDPROC = LRESULT (*)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Class styles. CS_DBLCLKS: a second click soon after the first arrives as WM_xBUTTONDBLCLK on a screen.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_SAVEBITS = 0x0800;

// Icons and brushes are kept as given; the cursor is what DefWindowProc sets on WM_SETCURSOR.
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HANDLE hIcon = nullptr;
    HANDLE hCursor = nullptr;
    HANDLE hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};
using LPWNDCLASS = WNDCLASS*;

// The lParam of WM_NCCREATE and WM_CREATE.
struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_MDICHILD = 0x00000040;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Get/SetWindowLongPtr indexes; 0 and above address the class's extra window bytes.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// SetWindowPos flags. The siblings' z-order is their drawing order: a window is drawn over the siblings
// below it and hit before them.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// SetWindowPos places: HWND_TOP (null) and HWND_BOTTOM move the window to the top or the bottom of its
// siblings' drawing order; HWND_TOPMOST counts as HWND_TOP and HWND_NOTOPMOST leaves the order. A sibling's
// handle puts a child right after that sibling in the order of the parent's children (a dialog's keyboard
// order) and right below it in the drawing order, as Windows' one z-order has it.
#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))

// ChildWindowFromPointEx flags.
constexpr UINT CWP_ALL = 0x0000;
constexpr UINT CWP_SKIPINVISIBLE = 0x0001;
constexpr UINT CWP_SKIPDISABLED = 0x0002;
constexpr UINT CWP_SKIPTRANSPARENT = 0x0004;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Class names compare without letter case. A class cannot be unregistered while it has windows.
ATOM RegisterClass(const WNDCLASS* wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS wndClass);
int GetClassName(HWND hwnd, LPSTR buffer, int maxCount);

// Sends WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE. A child (WS_CHILD) needs a parent and
// takes hMenu as its control id; for any other window the parent is its owner. Position and size are
// relative to the parent's client area for a child, else to the screen; CW_USEDEFAULT counts as 0. A child
// goes on top of its siblings; one made with WS_MINIMIZE or WS_MAXIMIZE is then minimised or maximised in
// its parent. With WS_EX_MDICHILD the parent is an MDI client and the window one of its document windows
// (win32/Mdi.h): CW_USEDEFAULT places it where the client cascades it.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// WM_DESTROY goes to the window and then to its children and owned windows as they are destroyed;
// WM_NCDESTROY goes to each after its children are gone. Its timers and queued messages go with it.
BOOL DestroyWindow(HWND hwnd);

BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// A child's parent or a popup's owner; null for other windows.
HWND GetParent(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
// The window a person last worked in among those the window owns (directly or through others): the modal
// dialog a disabled window waits for, the top one of a stack of them. Of the owned windows only visible,
// enabled ones with a caption, or dialogs, count, the one made last; the window itself when there is none,
// null for a handle that is not a window.
HWND GetLastActivePopup(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId);

LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);

// Keeps the window text (WM_NCCREATE, WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH) and font (WM_SETFONT,
// WM_GETFONT), destroys the window on WM_CLOSE and carries out WM_SYSCOMMAND (SC_CLOSE as WM_CLOSE); WM_PAINT,
// WM_ERASEBKGND and WM_CTLCOLOR... go to the drawing side (win32/Paint.h). The person's input on a screen:
// WM_ACTIVATE gives the window the focus unless it holds it already (back to the control that had it,
// win32/Focus.h), WM_SETCURSOR lets the parent decide first and then sets the class cursor over the client area, WM_MOUSEWHEEL goes up to the parent, the right
// button let go (WM_RBUTTONUP) asks for the window's WM_CONTEXTMENU at its point on the screen, which a child
// passes on to its parent, and a character typed with Alt (WM_SYSCHAR) becomes SC_KEYMENU for the top-level
// window. Every other message gives 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Through WM_SETTEXT and WM_GETTEXT, so that a window procedure sees them.
BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);

// Returns whether the window was disabled before; sends WM_ENABLE on a change.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
// Returns whether the window was visible before; sends WM_SHOWWINDOW on a change.
BOOL ShowWindow(HWND hwnd, int command);
// The window and every parent above it have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);

// Screen coordinates of the whole window; the client area's size (its origin is 0, 0); points between a
// window's client coordinates and the screen's.
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// Sends WM_MOVE and WM_SIZE for what changed.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Asks the window for its client area again (WM_NCCALCSIZE) when it is sized or SWP_FRAMECHANGED is given,
// then sends WM_MOVE when the client area moved and WM_SIZE when its size changed (SIZE_MAXIMIZED and
// SIZE_MINIMIZED for such a window). Unless SWP_NOZORDER, the window goes where insertAfter says (the handle
// of a window that is not a sibling leaves the order as it is); unless SWP_NOACTIVATE, a child is sent
// WM_CHILDACTIVATE.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// SetWindowPos to the top of the siblings.
BOOL BringWindowToTop(HWND hwnd);
// The child (not a grandchild) whose window holds the point (the parent's client coordinates), the top
// one where children overlap, skipping what the flags say; the parent itself when the point lies in its
// client area but in no child; null outside.
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);
// The deepest visible, enabled window of the calling thread under the point (screen coordinates): the
// top-level window made last among those that hold it (pop-ups and dialogs are made after the windows they
// belong to), then down through its visible, enabled children; null when no window holds the point.
HWND WindowFromPoint(POINT point);
