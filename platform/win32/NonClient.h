#pragma once
// The non-client area of windows: what lies between a window's rectangle and its client area. A child
// window (and a pop-up without a caption) gets its frame from the platform as on Windows: a sizing frame
// (WS_THICKFRAME), a dialog frame (WS_DLGFRAME) or a line (WS_BORDER), a caption with the system menu box
// and the minimise, maximise and close buttons (WS_CAPTION; a small one with WS_EX_TOOLWINDOW), a sunken
// edge (WS_EX_CLIENTEDGE, WS_EX_STATICEDGE) and scroll bars (WS_VSCROLL, WS_HSCROLL). A top-level window
// with a caption is framed by the window manager: only its scroll bars are its own.
//
// DefWindowProc answers WM_NCCALCSIZE with that client area, WM_NCHITTEST with the part under a point,
// WM_NCPAINT through the drawing side, WM_NCACTIVATE by drawing the caption active or not, and the mouse
// on the frame (WM_NCLBUTTONDOWN ...) as Windows does: the scroll bars scroll (win32/ScrollBars.h), the
// caption moves the window, the frame sizes it, the buttons minimise, maximise or restore and close it.

#include <vector>

#include "win32/Cursors.h"
#include "win32/Messages.h"
#include "win32/Window.h"

constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_SIZING = 0x0214;
constexpr UINT WM_MOVING = 0x0216;
constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;

// Hit-test codes (HTNOWHERE and HTCLIENT in win32/Cursors.h).
constexpr LRESULT HTTRANSPARENT = -1;
constexpr UINT HTCAPTION = 2;
constexpr UINT HTSYSMENU = 3;
constexpr UINT HTSIZE = 4;
constexpr UINT HTGROWBOX = HTSIZE;
constexpr UINT HTMENU = 5;
constexpr UINT HTHSCROLL = 6;
constexpr UINT HTVSCROLL = 7;
constexpr UINT HTMINBUTTON = 8;
constexpr UINT HTREDUCE = HTMINBUTTON;
constexpr UINT HTMAXBUTTON = 9;
constexpr UINT HTZOOM = HTMAXBUTTON;
constexpr UINT HTLEFT = 10;
constexpr UINT HTRIGHT = 11;
constexpr UINT HTTOP = 12;
constexpr UINT HTTOPLEFT = 13;
constexpr UINT HTTOPRIGHT = 14;
constexpr UINT HTBOTTOM = 15;
constexpr UINT HTBOTTOMLEFT = 16;
constexpr UINT HTBOTTOMRIGHT = 17;
constexpr UINT HTBORDER = 18;
constexpr UINT HTCLOSE = 20;

// WM_SYSCOMMAND commands beside those of win32/Messages.h. SC_MOVE and SC_SIZE (plus the WMSZ_ edge) start
// moving or sizing with the mouse held down; SC_VSCROLL and SC_HSCROLL (plus the hit-test code) track a
// scroll bar of the window.
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_NEXTWINDOW = 0xF040;
constexpr UINT SC_PREVWINDOW = 0xF050;
constexpr UINT SC_VSCROLL = 0xF070;
constexpr UINT SC_HSCROLL = 0xF080;
constexpr UINT SC_MOUSEMENU = 0xF090;

// The edge being sized (WM_SIZING; SC_SIZE + edge).
constexpr WPARAM WMSZ_LEFT = 1;
constexpr WPARAM WMSZ_RIGHT = 2;
constexpr WPARAM WMSZ_TOP = 3;
constexpr WPARAM WMSZ_TOPLEFT = 4;
constexpr WPARAM WMSZ_TOPRIGHT = 5;
constexpr WPARAM WMSZ_BOTTOM = 6;
constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// The lParam of WM_GETMINMAXINFO. A child window is maximised at ptMaxPosition with ptMaxSize (its parent's
// client area with the frame outside it, by default) and is sized with the mouse no smaller than
// ptMinTrackSize.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
using LPMINMAXINFO = MINMAXINFO*;

namespace win32 {

// The metrics of the frame (GetSystemMetrics answers the same): the classic look's borders and edges with
// the caption of a current Windows (a bar of 22 pixels and the line below it), whose buttons (the caption
// less a pixel, less two above and below) are 20 x 18 pixels.
constexpr int kBorderWidth = 1;
constexpr int kDialogFrameWidth = 3;
constexpr int kSizingFrameWidth = 4;
constexpr int kEdgeWidth = 2;
constexpr int kCaptionHeight = 23;
constexpr int kSmallCaptionHeight = 15;
constexpr int kCaptionButtonSide = kCaptionHeight - 1;
// A window's menu bar, and the cell of each of a maximised document's buttons on it.
constexpr int kMenuBarHeight = 20;
constexpr int kMenuButtonSide = kMenuBarHeight;
constexpr int kScrollBarWidth = 16;
constexpr int kScrollArrowLength = 16;
constexpr int kMinimizedWidth = 160;

// Where each part of a window's frame lies, in window coordinates (the window's top left is 0, 0); an
// absent part is empty.
struct NonClientLayout {
    RECT window;
    RECT client;
    // The caption bar, and in it the system menu box and the buttons.
    RECT caption;
    RECT systemMenu;
    RECT minimizeButton;
    RECT maximizeButton;
    RECT closeButton;
    RECT verticalBar;
    RECT horizontalBar;
    // The square between the two scroll bars.
    RECT sizeBox;
    // The width of the frame outside the caption (sizing, dialog frame or border), and of the edge inside it.
    int frame = 0;
    int edge = 0;
    bool sizable = false;
};

// The layout DefWindowProc gives a window of these styles and size; its client area is what
// WM_NCCALCSIZE answers by default.
NonClientLayout standardNonClientLayout(DWORD style, DWORD exStyle, int width, int height);
// The layout of the window as it is now (its client area as its WM_NCCALCSIZE gave it); an empty layout
// for a handle that is not a window.
NonClientLayout nonClientLayout(HWND hwnd);
// Whether the platform draws the window's frame and caption (a child, or a pop-up without a caption).
bool framedByPlatform(DWORD style);

// The hit-test code of a point (window coordinates) in the layout.
UINT hitTestLayout(const NonClientLayout& layout, POINT point, DWORD style);

// What the drawing of a frame needs to know beside the layout: whether the caption is drawn active and
// which caption button is held down (its hit-test code, 0 for none).
bool captionActive(HWND hwnd);
UINT pressedCaptionButton(HWND hwnd);

}  // namespace win32

namespace win32 {

// The visible children of the window from the bottom of the drawing order to its top.
std::vector<HWND> visibleChildrenInDrawingOrder(HWND parent);
// The visible siblings drawn over a child window (later in the drawing order); none for a top-level window.
std::vector<HWND> visibleSiblingsAbove(HWND hwnd);

}  // namespace win32
