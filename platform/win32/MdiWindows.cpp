// The document windows of an MDI client and their frame: their default procedures, their making and the
// keys that switch between them (win32/Mdi.h).

#include <algorithm>
#include <string>

#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/Mdi.h"
#include "win32/MdiClientState.h"
#include "win32/NonClient.h"
#include "win32/VirtualKeys.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

namespace {

// The next document window is placed this much further down and right: a caption and a frame.
constexpr int kCascadeStep = win32::kCaptionHeight + win32::kSizingFrameWidth - 1;

// Null when the parent is not an MDI client. mdiStateOf takes null, so callers pass the result
// straight on and test the state alone.
HWND clientOf(HWND document) {
    const HWND client = GetParent(document);
    return mdiStateOf(client) ? client : nullptr;
}

// Hidden and minimised documents count too, as each of them holds a place in the cascade.
int documentCount(HWND client) {
    int count = 0;
    for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetWindowLong(c, GWL_EXSTYLE) & WS_EX_MDICHILD) ++count;
    return count;
}

// A document window leaves: the top one of the others becomes active, maximised when the one leaving was.
void documentLeaving(HWND hwnd) {
    const HWND client = clientOf(hwnd);
    MdiClientState* s = mdiStateOf(client);
    if (!s || s->closing || s->active != hwnd) return;
    const bool wasMaximized = IsZoomed(hwnd) != FALSE;
    // Cleared before the switch, so that mdiActivate sends no deactivation to the window being
    // destroyed. It then finds no document shown before and hands no maximised state on, which is
    // why next is maximised here first.
    s->active = nullptr;
    if (s->maximizedShown == hwnd) s->maximizedShown = nullptr;
    HWND next = nullptr;
    withWindow(client, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w)) {
            const WindowObject* child = windowOfLocked(c);
            // The children come from the bottom of the drawing order up, so the last match kept is
            // the topmost.
            if (c != hwnd && child && (child->exStyle & WS_EX_MDICHILD) && (child->style & WS_VISIBLE) && !child->destroying) next = c;
        }
    });
    if (next) {
        if (wasMaximized) ShowWindow(next, SW_SHOWMAXIMIZED);
        mdiActivate(client, next);
    } else {
        mdiShowMaximized(client);
    }
}

// The active document window was minimised: as on Windows, the topmost of the others that is not
// minimised becomes active; with none, the minimised one stays active.
void activateOtherThanMinimized(HWND client, HWND minimized) {
    HWND next = nullptr;
    withWindow(client, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w)) {
            const WindowObject* child = windowOfLocked(c);
            if (c != minimized && child && (child->exStyle & WS_EX_MDICHILD) && (child->style & WS_VISIBLE) &&
                !(child->style & WS_MINIMIZE) && !child->destroying)
                next = c;
        }
    });
    if (next) mdiActivate(client, next);
}

}  // namespace

namespace win32::detail {

// Changes the style and place asked for in the caller's variables; when the parent is no MDI
// client they stay untouched and the answer is false.
bool mdiPrepareChild(HWND client, DWORD& style, int& x, int& y, int& width, int& height) {
    MdiClientState* s = mdiStateOf(client);
    if (!s) return false;
    style = (style & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
    RECT area{};
    GetClientRect(client, &area);
    // As Windows cascades: as many steps as a third of the client's height holds, then from the top again.
    const int steps = std::max<int>(area.bottom / (3 * kCascadeStep), 0);
    // With a cascade step of 22 and a client 400 high, steps is 400 / 66 = 6: the first document
    // lies at 0, the seventh at 132 and the eighth at 0 again. The + 1 keeps the divisor above
    // zero in a client too low for a single step.
    const int at = kCascadeStep * (documentCount(client) % (steps + 1));
    // The default in x decides for both coordinates; the y given is then dropped.
    if (x == CW_USEDEFAULT) {
        x = at;
        y = at;
    }
    // Leaves room for the whole cascade: in the example above the height is 400 - 132 = 268, so
    // the lowest window, at 132, ends just at the client's edge. The minimums hold in a small
    // client, where windows may reach past it.
    if (width == CW_USEDEFAULT || width == 0) {
        width = std::max<int>(area.right - steps * kCascadeStep, kMinimizedWidth);
        height = std::max<int>(area.bottom - steps * kCascadeStep, kCaptionHeight + 2 * kSizingFrameWidth);
    }
    if (height == CW_USEDEFAULT) height = std::max<int>(area.bottom - steps * kCascadeStep, kCaptionHeight);
    // Only a window visible from the start is made maximised; one made hidden gets that state from
    // mdiShowing.
    if ((style & WS_VISIBLE) && IsWindow(s->active) && IsZoomed(s->active)) style |= WS_MAXIMIZE;
    return true;
}

void mdiChildCreated(HWND child) {
    const HWND client = clientOf(child);
    MdiClientState* s = mdiStateOf(client);
    if (!s) return;
    ++s->made;
    // A document made hidden does not become active here, so the one in use keeps its place.
    if (GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) mdiActivate(client, child);
}

}  // namespace win32::detail

LRESULT DefMDIChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND client = clientOf(hwnd);
    MdiClientState* s = mdiStateOf(client);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CHILDACTIVATE: mdiActivate(client, hwnd); return 0;
    case WM_SETFOCUS:
        // mdiActivate records the new active window before it moves the focus, so the WM_SETFOCUS
        // it causes ends here instead of starting another activation.
        if (s->active != hwnd) mdiActivate(client, hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SYSCOMMAND:
        // The low four bits of a system command carry extra detail, such as the hit-test code
        // added to SC_MOUSEMENU, and must not take part in the comparison.
        switch (wParam & 0xFFF0) {
        case SC_NEXTWINDOW: SendMessage(client, WM_MDINEXT, reinterpret_cast<WPARAM>(hwnd), 0); return 0;
        case SC_PREVWINDOW: SendMessage(client, WM_MDINEXT, reinterpret_cast<WPARAM>(hwnd), 1); return 0;
        case SC_MAXIMIZE:
        case SC_RESTORE:
        case SC_MINIMIZE: {
            // Activation comes first, so that a maximised document in front is restored before
            // this one changes. Minimising a window behind does not bring it forward.
            if (s->active != hwnd && (wParam & 0xFFF0) != SC_MINIMIZE) mdiActivate(client, hwnd);
            const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            mdiShowMaximized(client);
            return result;
        }
        default: break;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETTEXT: {
        // The new title must be stored first, because mdiShowMaximized reads it back from the
        // window.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        if (s->active == hwnd) mdiShowMaximized(client);
        return result;
    }
    case WM_SHOWWINDOW:
        if (wParam && s->active == hwnd) mdiShowing(client, hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SIZE:
        // ShowWindow changes the state without a WM_SYSCOMMAND; the frame's text and menu bar
        // follow such changes from here.
        if (s->active == hwnd) mdiShowMaximized(client);
        if (wParam == SIZE_MINIMIZED && s->active == hwnd) activateOtherThanMinimized(client, hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_DESTROY:
        // Runs while the window can still be asked for its parent and whether it is maximised.
        documentLeaving(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT DefFrameProc(HWND hwnd, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    MdiClientState* s = mdiStateOf(client);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
        // Only the bare title is kept. mdiShowMaximized writes the combined text through
        // DefWindowProc, not by a message to the frame, so "Editor - [Plan]" never comes back here
        // as the title.
        s->frameTitle = lParam ? reinterpret_cast<const char*>(lParam) : "";
        mdiShowMaximized(client);
        return TRUE;
    case WM_SETFOCUS: SetFocus(client); return 0;
    case WM_COMMAND: {
        const UINT id = LOWORD(wParam);
        // The buttons and system menu of a maximised document on the menu bar give their system commands to
        // the frame: they are the document's.
        if (id >= SC_SIZE && lParam == 0 && IsWindow(s->active) && IsZoomed(s->active))
            return SendMessage(s->active, WM_SYSCOMMAND, id, 0);
        // The n-th entry of the window menu activates the n-th document window.
        if (s->firstChildId == 0 || lParam != 0 || id < s->firstChildId) break;
        // With idFirstChild 100, command 102 activates the third document in GetWindow's order.
        // Other children use up no number, and a number past the last document goes to
        // DefWindowProc.
        UINT n = s->firstChildId;
        for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (!(GetWindowLong(c, GWL_EXSTYLE) & WS_EX_MDICHILD)) continue;
            if (n++ == id) {
                SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(c), 0);
                return 0;
            }
        }
        break;
    }
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    MdiClientState* s = mdiStateOf(client);
    // While the active document is disabled the keys are not taken, and the caller goes on with
    // the message.
    if (!s || !IsWindow(s->active) || !IsWindowEnabled(s->active)) return FALSE;
    if (!isKeyHeld(VK_CONTROL) || isKeyHeld(VK_MENU)) return FALSE;
    UINT command = 0;
    switch (msg->wParam) {
    case VK_F4: command = SC_CLOSE; break;
    case VK_F6:
    case VK_TAB: command = isKeyHeld(VK_SHIFT) ? SC_PREVWINDOW : SC_NEXTWINDOW; break;
    default: return FALSE;
    }
    // Sent as a system command, so the document's own procedure sees it first. The key counts as
    // handled even when there is no other document to go to.
    SendMessage(s->active, WM_SYSCOMMAND, command, 0);
    return TRUE;
}

namespace win32 {

HWND maximizedDocument(HWND frame) {
    // The first MDI client found among the frame's children decides the answer.
    for (HWND c = GetWindow(frame, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (mdiStateOf(c)) {
            const HWND shown = shownActiveDocument(c);
            return shown && IsZoomed(shown) ? shown : nullptr;
        }
    }
    return nullptr;
}

}  // namespace win32
