// The MDI client window: its document windows, the active one, and switching between them (win32/Mdi.h).

#include <algorithm>
#include <string>
#include <vector>

#include "win32/AsciiCase.h"
#include "win32/ControlSupport.h"
#include "win32/Focus.h"
#include "win32/Mdi.h"
#include "win32/MdiClientState.h"
#include "win32/Menus.h"
#include "win32/NonClient.h"
#include "win32/WindowObject.h"

namespace win32::detail {

namespace {

bool isDocumentOf(HWND client, HWND hwnd) {
    return hwnd && IsWindow(hwnd) && GetParent(hwnd) == client && (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

// The visible document windows from the bottom of the drawing order to its top, less `leaving`.
std::vector<HWND> documentsBottomUp(HWND client, HWND leaving = nullptr) {
    std::vector<HWND> found;
    withWindow(client, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w)) {
            const WindowObject* child = windowOfLocked(c);
            if (c != leaving && child && (child->exStyle & WS_EX_MDICHILD) && (child->style & WS_VISIBLE) && !child->destroying)
                found.push_back(c);
        }
    });
    return found;
}

// The focus is somewhere in the frame: the person works in it, and the active document gets the focus.
bool focusInFrame(HWND client) {
    const HWND focus = GetFocus();
    const HWND frame = GetParent(client);
    return focus && frame && (focus == frame || IsChild(frame, focus));
}

// Ctrl+F6 goes to the window under the active one and sends the active one to the bottom, so that going on
// visits every window; Ctrl+Shift+F6 comes back from the bottom.
void activateNext(HWND client, HWND from, bool previous) {
    MdiClientState* s = mdiStateOf(client);
    if (!s) return;
    if (!from) from = s->active;
    const std::vector<HWND> documents = documentsBottomUp(client);
    if (documents.size() < 2) return;
    const auto at = std::find(documents.begin(), documents.end(), from);
    HWND target = documents.back();
    if (previous) target = documents.front();
    else if (at != documents.end()) target = at == documents.begin() ? documents.back() : *(at - 1);
    if (target == from) return;
    mdiActivate(client, target);
    if (!previous && IsWindow(from)) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool isShown(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// Every maximised document window fills the client area again, also one still hidden while its document is
// made or read: the main window's bars may come and go meanwhile (a document opening in the layout's edit mode
// shows the object toolbar), and it would show at the size the client area had when it was made.
void refitMaximized(HWND client) {
    std::vector<HWND> maximized;
    withWindow(client, [&](WindowObject& w) {
        for (HWND c : stackedChildrenLocked(w)) {
            const WindowObject* child = windowOfLocked(c);
            if (child && (child->exStyle & WS_EX_MDICHILD) && (child->style & WS_MAXIMIZE) && !child->destroying)
                maximized.push_back(c);
        }
    });
    for (HWND document : maximized) {
        RECT place{};
        if (maximizedPlace(document, place))
            SetWindowPos(document, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT handleClient(MdiClientState& s, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create && create->lpCreateParams)
            s.firstChildId = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams)->idFirstChild;
        char text[512] = {};
        GetWindowText(GetParent(hwnd), text, sizeof text);
        s.frameTitle = text;
        return 0;
    }
    case WM_MDIACTIVATE: mdiActivate(hwnd, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_MDIGETACTIVE: {
        const HWND active = IsWindow(s.active) ? s.active : nullptr;
        const HWND shown = shownActiveDocument(hwnd);
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = shown && IsZoomed(shown);
        return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDINEXT: activateNext(hwnd, reinterpret_cast<HWND>(wParam), lParam != 0); return 0;
    case WM_MDIMAXIMIZE:
    case WM_MDIRESTORE:
        if (isDocumentOf(hwnd, reinterpret_cast<HWND>(wParam))) {
            // A maximised document is the active one: one behind comes forward first.
            if (message == WM_MDIMAXIMIZE && reinterpret_cast<HWND>(wParam) != s.active)
                mdiActivate(hwnd, reinterpret_cast<HWND>(wParam));
            ShowWindow(reinterpret_cast<HWND>(wParam), message == WM_MDIMAXIMIZE ? SW_SHOWMAXIMIZED : SW_RESTORE);
            mdiShowMaximized(hwnd);
        }
        return 0;
    case WM_MDIDESTROY:
        if (isDocumentOf(hwnd, reinterpret_cast<HWND>(wParam))) DestroyWindow(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_PARENTNOTIFY:
        // A press of the person's mouse in a document window behind the active one brings it forward.
        if (LOWORD(wParam) == WM_LBUTTONDOWN) {
            const POINT at{static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam)))};
            const HWND child = ChildWindowFromPointEx(hwnd, at, CWP_SKIPINVISIBLE);
            if (child != s.active && isDocumentOf(hwnd, child)) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        return 0;
    case WM_SIZE: refitMaximized(hwnd); return 0;
    case WM_SETFOCUS:
        if (IsWindow(s.active) && !IsIconic(s.active)) SetFocus(win32::focusOnActivation(s.active));
        return 0;
    case WM_DESTROY: s.closing = true; return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

MdiClientState* mdiStateOf(HWND client) {
    if (!client || !IsWindow(client)) return nullptr;
    char name[32] = {};
    GetClassName(client, name, sizeof name);
    if (!equalNoCase(name, WC_MDICLIENT)) return nullptr;
    return controlStateOf<MdiClientState>(client);
}

HWND shownActiveDocument(HWND client) {
    MdiClientState* s = mdiStateOf(client);
    if (!s || !IsWindow(s->active)) return nullptr;
    if (isShown(s->active)) return s->active;
    const std::vector<HWND> shown = documentsBottomUp(client);
    return shown.empty() ? nullptr : shown.back();
}

void mdiActivate(HWND client, HWND child) {
    MdiClientState* s = mdiStateOf(client);
    if (!s || (child && !isDocumentOf(client, child))) return;
    const HWND previous = IsWindow(s->active) ? s->active : nullptr;
    if (child == previous) {
        if (child) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // A maximised document hands its state on; a hidden one (a document being made or read) takes it only
    // when it shows (mdiShowing), and the one shown stays as it is meanwhile.
    const HWND shownBefore = shownActiveDocument(client);
    const bool hidden = child && !isShown(child);
    const bool wasMaximized = !hidden && shownBefore && IsZoomed(shownBefore);
    s->active = child;
    if (previous) {
        // Its caption stays drawn active while the new one is hidden.
        if (!hidden) SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessage(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
    }
    if (child && IsWindow(child)) {
        if (wasMaximized && shownBefore != child) ShowWindow(shownBefore, SW_RESTORE);
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (wasMaximized && !IsZoomed(child)) ShowWindow(child, SW_SHOWMAXIMIZED);
        SendMessage(child, WM_NCACTIVATE, TRUE, 0);
        // The document the person comes back to gives the focus back to the control they left in it.
        const HWND focus = GetFocus();
        if (focusInFrame(client) && focus != child && !IsChild(child, focus)) SetFocus(win32::focusOnActivation(child));
        SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
    }
    mdiShowMaximized(client);
}

void mdiShowing(HWND client, HWND child) {
    MdiClientState* s = mdiStateOf(client);
    if (!s || s->active != child) return;
    // The active document was hidden while it was made or read: now shown, the others' captions are drawn
    // inactive, and it is maximised when the one shown before it was, which is restored behind it.
    for (HWND other : documentsBottomUp(client, child)) {
        SendMessage(other, WM_NCACTIVATE, FALSE, 0);
        if (!IsZoomed(other)) continue;
        ShowWindow(other, SW_RESTORE);
        if (!IsZoomed(child)) ShowWindow(child, SW_SHOWMAXIMIZED);
    }
    const HWND focus = GetFocus();
    if (focusInFrame(client) && focus != child && !IsChild(child, focus)) SetFocus(win32::focusOnActivation(child));
    mdiShowMaximized(client);
}

void mdiShowMaximized(HWND client) {
    MdiClientState* s = mdiStateOf(client);
    const HWND frame = GetParent(client);
    if (!s || !frame || s->closing) return;
    const HWND shown = shownActiveDocument(client);
    const HWND maximized = shown && IsZoomed(shown) ? shown : nullptr;
    std::string text = s->frameTitle;
    if (maximized) {
        char title[512] = {};
        GetWindowText(maximized, title, sizeof title);
        text += std::string(" - [") + title + "]";
    }
    char current[1024] = {};
    GetWindowText(frame, current, sizeof current);
    if (text != current) DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (maximized != s->maximizedShown) {
        s->maximizedShown = maximized;
        DrawMenuBar(frame);
    }
}

void registerMdiClientClass() {
    // The system colour of the application workspace (COLOR_APPWORKSPACE), as a class background: its index
    // plus one.
    constexpr UINT_PTR kWorkspaceColour = 12;
    WNDCLASS wndClass;
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.lpfnWndProc = &controlProc<MdiClientState, handleClient>;
    wndClass.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
    wndClass.hbrBackground = reinterpret_cast<HANDLE>(kWorkspaceColour + 1);
    wndClass.lpszClassName = WC_MDICLIENT;
    RegisterClass(&wndClass);
}

}  // namespace win32::detail
