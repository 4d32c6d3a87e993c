// The tab control: a row of tabs with texts and data and one current tab. Changing it through
// TCM_SETCURSEL sends no notification; a person's change does (TCN_SELCHANGING, which the parent may
// refuse, then TCN_SELCHANGE): a click, which also takes the focus, Left, Right, Home and End while it has
// the focus, and the dialog manager's page keys (Ctrl+Tab and the others).

#include <algorithm>

#include "win32/ControlSupport.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

struct Tab {
    std::string text;
    LPARAM param = 0;
    int image = -1;
    DWORD state = 0;
};

struct TabState {
    std::vector<Tab> tabs;
    int current = -1;
    int focus = -1;
};

bool valid(const TabState& state, int index) { return index >= 0 && index < static_cast<int>(state.tabs.size()); }

// The tabs stand in one row along the top, each as wide as its text in the control's font plus its
// margins, so the area under the row is free for the pages.
constexpr LONG kRowMargin = 2;
constexpr LONG kTabHeight = 20;
constexpr LONG kTextMargin = 6;

LONG widthOf(HWND hwnd, const Tab& tab) {
    return win32::measureTextWidth(hwnd, tab.text.c_str(), static_cast<int>(tab.text.size())) + 2 * kTextMargin;
}

RECT itemRect(HWND hwnd, const TabState& state, int index) {
    LONG left = kRowMargin;
    for (int i = 0; i < index; ++i) left += widthOf(hwnd, state.tabs[static_cast<std::size_t>(i)]);
    return RECT{left, kRowMargin, left + widthOf(hwnd, state.tabs[static_cast<std::size_t>(index)]),
                kRowMargin + kTabHeight};
}

// A person's change of the current tab: the parent may refuse it (a page that cannot be left). The focused
// tab follows the current one.
void turnTo(TabState& state, HWND hwnd, int index) {
    if (!valid(state, index) || index == state.current) return;
    NMHDR changing;
    if (notifyParent(hwnd, changing, TCN_SELCHANGING) != 0) return;
    state.current = index;
    state.focus = -1;
    NMHDR changed;
    notifyParent(hwnd, changed, TCN_SELCHANGE);
}

// The tab the key reaches from the current one; the row ends at its first and last tab.
int tabForKey(const TabState& state, WPARAM key) {
    const int last = static_cast<int>(state.tabs.size()) - 1;
    switch (key) {
    case VK_LEFT: return std::max(state.current - 1, 0);
    case VK_RIGHT: return std::min(state.current + 1, last);
    case VK_HOME: return 0;
    case VK_END: return last;
    default: return -1;
    }
}

LRESULT handleTab(TabState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
        SetFocus(hwnd);
        const POINT at{static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))), static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)))};
        for (int i = 0; i < static_cast<int>(state.tabs.size()); ++i) {
            const RECT tab = itemRect(hwnd, state, i);
            if (at.x < tab.left || at.x >= tab.right || at.y < tab.top || at.y >= tab.bottom) continue;
            turnTo(state, hwnd, i);
            break;
        }
        return 0;
    }
    case WM_KEYDOWN: {
        const int reached = tabForKey(state, wParam);
        if (reached < 0) return DefWindowProc(hwnd, message, wParam, lParam);
        turnTo(state, hwnd, reached);
        return 0;
    }
    case TCM_INSERTITEM: {
        const auto* in = reinterpret_cast<const TCITEM*>(lParam);
        if (!in || index < 0) return -1;
        Tab tab;
        if (in->mask & TCIF_TEXT) tab.text = textOf(reinterpret_cast<LPARAM>(in->pszText));
        if (in->mask & TCIF_PARAM) tab.param = in->lParam;
        if (in->mask & TCIF_IMAGE) tab.image = in->iImage;
        const int at = std::min(index, static_cast<int>(state.tabs.size()));
        state.tabs.insert(state.tabs.begin() + at, tab);
        if (state.current < 0) state.current = 0;
        else if (state.current >= at && state.tabs.size() > 1) ++state.current;
        return at;
    }
    case TCM_DELETEITEM:
        if (!valid(state, index)) return FALSE;
        state.tabs.erase(state.tabs.begin() + index);
        if (state.current == index) state.current = -1;
        else if (state.current > index) --state.current;
        return TRUE;
    case TCM_DELETEALLITEMS:
        state.tabs.clear();
        state.current = state.focus = -1;
        return TRUE;
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(state.tabs.size());
    case TCM_GETCURSEL: return state.current;
    case TCM_SETCURSEL: {
        if (!valid(state, index)) return -1;
        const int previous = state.current;
        state.current = index;
        state.focus = -1;
        return previous;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !valid(state, index)) return FALSE;
        *rect = itemRect(hwnd, state, index);
        return TRUE;
    }
    case TCM_GETCURFOCUS: return state.focus >= 0 ? state.focus : state.current;
    case TCM_SETCURFOCUS: if (valid(state, index)) state.focus = index; return 0;
    case TCM_GETITEM:
    case TCM_SETITEM: {
        auto* io = reinterpret_cast<TCITEM*>(lParam);
        if (!io || !valid(state, index)) return FALSE;
        Tab& tab = state.tabs[static_cast<std::size_t>(index)];
        if (message == TCM_SETITEM) {
            if (io->mask & TCIF_TEXT) tab.text = textOf(reinterpret_cast<LPARAM>(io->pszText));
            if (io->mask & TCIF_PARAM) tab.param = io->lParam;
            if (io->mask & TCIF_IMAGE) tab.image = io->iImage;
            if (io->mask & TCIF_STATE) tab.state = (tab.state & ~io->dwStateMask) | (io->dwState & io->dwStateMask);
        } else {
            if (io->mask & TCIF_TEXT) copyText(tab.text, io->pszText, io->cchTextMax);
            if (io->mask & TCIF_PARAM) io->lParam = tab.param;
            if (io->mask & TCIF_IMAGE) io->iImage = tab.image;
            if (io->mask & TCIF_STATE) io->dwState = tab.state & io->dwStateMask;
        }
        return TRUE;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerTabClass() { registerControlClass(WC_TABCONTROL, &controlProc<TabState, handleTab>); }

bool turnTabs(HWND tabs, int step) {
    TabState* state = hasClass(tabs, WC_TABCONTROL) ? controlStateOf<TabState>(tabs) : nullptr;
    const auto count = state ? static_cast<int>(state->tabs.size()) : 0;
    if (count < 2 || state->current < 0) return false;
    const int before = state->current;
    // Round from the last tab to the first and back.
    turnTo(*state, tabs, ((before + step) % count + count) % count);
    // The parent may have destroyed the control when told.
    state = IsWindow(tabs) ? controlStateOf<TabState>(tabs) : nullptr;
    const bool turned = state && state->current != before;
    if (turned) repaintAfter(tabs, TCM_SETCURSEL);
    return turned;
}

}  // namespace win32::detail
