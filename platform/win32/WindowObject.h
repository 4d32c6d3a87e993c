#pragma once
// Inside the platform only: the window and class tables. Used with the kernel lock held unless it says
// otherwise.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win32/Cursors.h"
#include "win32/MessageQueue.h"
#include "win32/Window.h"

namespace win32::detail {

struct WindowClassEntry {
    WNDCLASS wndClass;
    std::string name;
    std::string menuName;
    int windows = 0;
};

// One scroll bar of a window (win32/ScrollBars.h).
struct ScrollBarState {
    int minPos = 0;
    int maxPos = 0;
    UINT page = 0;
    int pos = 0;
    UINT disabled = 0;
    bool tracking = false;
    int trackPos = 0;
    int trackOffset = 0;
    int pressed = 0;
};

struct WindowObject {
    HWND hwnd = nullptr;
    DWORD threadId = 0;
    std::shared_ptr<WindowClassEntry> windowClass;
    WNDPROC proc = nullptr;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    // A child's parent, or the owner of any other window.
    HWND parent = nullptr;
    // Children and owned windows in creation order (GetWindow's order), and the same from the bottom of the
    // drawing order to its top (the z-order).
    std::vector<HWND> children;
    std::vector<HWND> stacking;
    // Relative to the parent's client area for a child, else screen coordinates.
    RECT rect;
    // The client area in window coordinates (the window's top left is 0, 0), as WM_NCCALCSIZE gave it.
    RECT client;
    // Where a minimised or maximised child goes back to when restored (relative to the parent's client area).
    RECT restoreRect;
    bool hasRestoreRect = false;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    std::vector<unsigned char> extra;
    bool destroying = false;
    // What is left to repaint (client coordinates; empty when nothing) and whether to erase it first; whether
    // the frame (the non-client area) is to be painted anew.
    RECT updateRect;
    bool updateErase = false;
    bool frameDirty = false;
    // The caption is drawn active (WM_NCACTIVATE), and the caption button held down (its hit-test code).
    bool captionActive = false;
    UINT pressedButton = 0;
    // The font of WM_SETFONT.
    HANDLE font = nullptr;
    // The window that had the focus inside this one when it last went outside (win32/Focus.h).
    HWND focusLeft = nullptr;
    // SB_HORZ, SB_VERT and SB_CTL.
    std::array<ScrollBarState, 3> scrollBars{};
};

// Null for a handle that is not (or no longer) a window.
WindowObject* windowOfLocked(HWND hwnd);
// Forgets every window of an ended thread without calling its procedures; their queued messages go into
// dropped.
void forgetThreadWindowsLocked(DWORD threadId, std::vector<PostedMessage>& dropped);

// The windows of the thread that are not children, in the order they were made.
std::vector<HWND> topLevelWindowsLocked(DWORD threadId);

// Counts the changes after which a window may need painting where none did before, or the painting order
// differs: invalid areas added, windows made, shown, minimised, restacked or given another parent or style.
// Between two changes, painting only clears areas, so the search for the next window to paint can go on
// from the last one found.
void paintOrderChangedLocked();
std::uint64_t paintOrderGenerationLocked();
// A window's style or parent changed (which windows are top-level ones may have changed with it).
void structureChangedLocked();

// Where the window's top left and its client area's top left lie on the screen.
POINT windowOriginLocked(const WindowObject& window);
POINT clientOriginLocked(const WindowObject& window);
// Whether the window has a frame of its own (its client area is smaller than the window).
bool hasFrameLocked(const WindowObject& window);
// The child windows of the window from the bottom of the drawing order to the top.
std::vector<HWND> stackedChildrenLocked(const WindowObject& window);

// Without the lock: asks the window for its client area (WM_NCCALCSIZE) and keeps it; true when the client
// area moved or changed its size.
bool updateClientArea(HWND hwnd);
// Without the lock: minimises (into a caption at the bottom of the parent) or maximises (the client area
// filling the parent's, by WM_GETMINMAXINFO) a child window, or restores it (SW_RESTORE, SW_SHOWNORMAL),
// keeping where it goes back to.
void placeMinimizedOrMaximized(HWND hwnd, int command);
// Without the lock: where a child is maximised (its parent's client coordinates); false for a top-level
// window.
bool maximizedPlace(HWND hwnd, RECT& place);
// Without the lock: a document window of an MDI client (WS_EX_MDICHILD) is about to be made, and was made.
// False when the parent is not an MDI client.
bool mdiPrepareChild(HWND client, DWORD& style, int& x, int& y, int& width, int& height);
void mdiChildCreated(HWND child);

// Without the lock: the window's frame is to be painted anew (nothing for a window without one).
void invalidateFrame(HWND hwnd);
// Without the lock: DefWindowProc's handling of the frame's messages (win32/NonClient.h); false for a
// message that is not one of them.
bool defaultFrameMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The cursor over a part of the frame (a hit-test code): the sizing arrows over a sizing frame.
HCURSOR frameCursor(UINT hit);
// Without the lock: the person's mouse holds a caption button down until it is released (over the button:
// its system command), moves or sizes the window (SC_MOVE, SC_SIZE), works a scroll bar (SC_VSCROLL,
// SC_HSCROLL) or opens the system menu (SC_MOUSEMENU); lParam the screen point where the mouse went down.
void trackCaptionButton(HWND hwnd, UINT hit);
void trackFrameCommand(HWND hwnd, UINT command, LPARAM lParam);
// A press on the top-level window's menu bar at the point (screen coordinates), as SC_MOUSEMENU carries it
// out (win32/MenuBar.h).
void trackMenuBarPress(HWND top, POINT screen);
// Without the lock: a press at `at` on the scroll bar (window coordinates for the window's own bars,
// client coordinates for a control) tracked until the mouse is released.
void trackScrollBar(HWND hwnd, int bar, POINT at);

// Without the lock: runs f on the window under the lock; false (and ERROR_INVALID_WINDOW_HANDLE) when hwnd
// is not a window.
bool withWindow(HWND hwnd, const std::function<void(WindowObject&)>& f);

// Without the lock: calls the window's current procedure; 0 when it is not a window.
LRESULT callWindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32::detail
