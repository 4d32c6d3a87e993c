// The header of a list view in report mode: the columns' titles along the top of the list. The columns are
// the list's (its LVM_GETCOLUMN and horizontal scroll position); the header places them, finds what lies
// under the mouse and lets a person work them as the header of Windows does: dragging a divider resizes
// the column on its left (HDN_BEGINTRACK, then HDN_ITEMCHANGING and HDN_ITEMCHANGED with each move, then
// HDN_ENDTRACK; the size cursor shows over a divider), a click on a title reports HDN_ITEMCLICK and a
// double-click on a divider HDN_DIVIDERDBLCLICK. Its notifications go to the list, which takes the new
// widths and passes them on to its own parent.

#include <algorithm>
#include <vector>

#include "win32/Capture.h"
#include "win32/ControlScrolling.h"
#include "win32/Cursors.h"
#include "win32/ListViewState.h"
#include "win32/MouseKeys.h"

namespace win32::detail {

namespace {

// A divider catches the mouse this far to either side.
constexpr int kDividerReach = 4;

struct HeaderState {
    // The column whose divider is being dragged, and where the drag began.
    int tracking = -1;
    int grabX = 0;
    int grabWidth = 0;
    // The title held down by the left button.
    int pressed = -1;
};

std::vector<int> widthsOf(HWND hwnd) {
    std::vector<int> widths;
    const HWND list = GetParent(hwnd);
    const auto count = list ? static_cast<int>(SendMessage(list, kColumnCountQuery, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) widths.push_back(static_cast<int>(SendMessage(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i), 0)));
    return widths;
}

int originOf(HWND hwnd) {
    const HWND list = GetParent(hwnd);
    return list ? -scrollPosition(list, SB_HORZ) : 0;
}

RECT itemRect(HWND hwnd, const std::vector<int>& widths, int index) {
    RECT band{};
    GetClientRect(hwnd, &band);
    LONG left = originOf(hwnd);
    for (int i = 0; i < index; ++i) left += widths[static_cast<std::size_t>(i)];
    return RECT{left, band.top, left + widths[static_cast<std::size_t>(index)], band.bottom};
}

HDHITTESTINFO hitTest(HWND hwnd, POINT point) {
    HDHITTESTINFO hit;
    hit.pt = point;
    hit.flags = HHT_NOWHERE;
    RECT band{};
    GetClientRect(hwnd, &band);
    if (point.y < band.top || point.y >= band.bottom) return hit;
    const std::vector<int> widths = widthsOf(hwnd);
    // The divider of the last column that reaches the point wins, so that a column dragged to nothing can
    // be widened again.
    for (int i = static_cast<int>(widths.size()) - 1; i >= 0; --i) {
        const LONG right = itemRect(hwnd, widths, i).right;
        if (point.x >= right - kDividerReach && point.x < right + kDividerReach) {
            hit.flags = HHT_ONDIVIDER;
            hit.iItem = i;
            return hit;
        }
    }
    for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
        const RECT item = itemRect(hwnd, widths, i);
        if (point.x >= item.left && point.x < item.right) {
            hit.flags = HHT_ONHEADER;
            hit.iItem = i;
            return hit;
        }
    }
    return hit;
}

// A notification of one item; with a width, its HDITEM carries it.
LRESULT notify(HWND hwnd, UINT code, int item, const int* width = nullptr) {
    HDITEM change;
    NMHEADER notice;
    notice.iItem = item;
    if (width) {
        change.mask = HDI_WIDTH;
        change.cxy = *width;
        notice.pitem = &change;
    }
    return notifyParent(hwnd, notice.hdr, code);
}

void setSizeCursor() { SetCursor(LoadCursor(nullptr, IDC_SIZEWE)); }

LRESULT leftDown(HeaderState& state, HWND hwnd, POINT point) {
    const HDHITTESTINFO hit = hitTest(hwnd, point);
    if (hit.flags == HHT_ONDIVIDER) {
        const int width = widthsOf(hwnd)[static_cast<std::size_t>(hit.iItem)];
        if (notify(hwnd, HDN_BEGINTRACK, hit.iItem, &width) != 0) return 0;
        state.tracking = hit.iItem;
        state.grabX = point.x;
        state.grabWidth = width;
        setSizeCursor();
        SetCapture(hwnd);
    } else if (hit.flags == HHT_ONHEADER && (GetWindowLong(hwnd, GWL_STYLE) & HDS_BUTTONS)) {
        state.pressed = hit.iItem;
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    return 0;
}

LRESULT mouseMove(HeaderState& state, HWND hwnd, POINT point) {
    if (state.tracking < 0) return 0;
    const int width = std::max(0, state.grabWidth + static_cast<int>(point.x) - state.grabX);
    if (width == widthsOf(hwnd)[static_cast<std::size_t>(state.tracking)]) return 0;
    if (notify(hwnd, HDN_ITEMCHANGING, state.tracking, &width) != 0) return 0;
    notify(hwnd, HDN_ITEMCHANGED, state.tracking, &width);
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT leftUp(HeaderState& state, HWND hwnd, POINT point) {
    if (state.tracking >= 0) {
        const int item = state.tracking;
        state.tracking = -1;
        if (GetCapture() == hwnd) ReleaseCapture();
        const int width = widthsOf(hwnd)[static_cast<std::size_t>(item)];
        notify(hwnd, HDN_ENDTRACK, item, &width);
        return 0;
    }
    if (state.pressed < 0) return 0;
    const int item = state.pressed;
    state.pressed = -1;
    if (GetCapture() == hwnd) ReleaseCapture();
    InvalidateRect(hwnd, nullptr, TRUE);
    const HDHITTESTINFO hit = hitTest(hwnd, point);
    if (hit.flags == HHT_ONHEADER && hit.iItem == item) notify(hwnd, HDN_ITEMCLICK, item);
    return 0;
}

LRESULT handleHeader(HeaderState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND list = GetParent(hwnd);
    switch (message) {
    case kHeaderPressedQuery: return state.pressed;
    case HDM_GETITEMCOUNT: return list ? SendMessage(list, kColumnCountQuery, 0, 0) : 0;
    case HDM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const std::vector<int> widths = widthsOf(hwnd);
        const auto index = static_cast<int>(wParam);
        if (!rect || index < 0 || index >= static_cast<int>(widths.size())) return FALSE;
        *rect = itemRect(hwnd, widths, index);
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info) return -1;
        *info = hitTest(hwnd, info->pt);
        return info->iItem;
    }
    case HDM_GETITEM:
    case HDM_SETITEM: {
        auto* io = reinterpret_cast<HDITEM*>(lParam);
        if (!io || !list) return FALSE;
        LVCOLUMN column;
        column.mask = ((io->mask & HDI_WIDTH) ? LVCF_WIDTH : 0) | ((io->mask & HDI_TEXT) ? LVCF_TEXT : 0) |
                      ((io->mask & HDI_FORMAT) ? LVCF_FMT : 0);
        column.cx = io->cxy;
        column.pszText = io->pszText;
        column.cchTextMax = io->cchTextMax;
        column.fmt = io->fmt;
        const UINT asked = message == HDM_GETITEM ? LVM_GETCOLUMN : LVM_SETCOLUMN;
        if (!SendMessage(list, asked, wParam, reinterpret_cast<LPARAM>(&column))) return FALSE;
        if (message == HDM_GETITEM) {
            io->cxy = column.cx;
            io->fmt = column.fmt;
        }
        return TRUE;
    }
    case WM_LBUTTONDOWN: return leftDown(state, hwnd, pointOf(lParam));
    case WM_MOUSEMOVE: return mouseMove(state, hwnd, pointOf(lParam));
    case WM_LBUTTONUP: return leftUp(state, hwnd, pointOf(lParam));
    case WM_LBUTTONDBLCLK: {
        const HDHITTESTINFO hit = hitTest(hwnd, pointOf(lParam));
        if (hit.flags == HHT_ONDIVIDER) notify(hwnd, HDN_DIVIDERDBLCLICK, hit.iItem);
        else leftDown(state, hwnd, pointOf(lParam));
        return 0;
    }
    case WM_CAPTURECHANGED:
        state.tracking = -1;
        state.pressed = -1;
        return 0;
    case WM_SETCURSOR: {
        POINT at{};
        GetCursorPos(&at);
        ScreenToClient(hwnd, &at);
        if (state.tracking >= 0 || hitTest(hwnd, at).flags == HHT_ONDIVIDER) {
            setSizeCursor();
            return TRUE;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerHeaderClass() { registerControlClass(WC_HEADER, &controlProc<HeaderState, handleHeader>); }

}  // namespace win32::detail
