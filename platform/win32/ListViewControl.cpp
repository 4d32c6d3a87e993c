// The list view in report mode: columns, items with sub-item texts, item data, states (selection, focus,
// the check-box state image) and the notifications of state changes; its colours, and its header control,
// a child window that tells the column count and can be disabled so that the columns stay as they are.

#include <algorithm>

#include "win32/Capture.h"
#include "win32/ControlSupport.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/StringListModel.h"

namespace win32::detail {

namespace {

struct Column {
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    std::string text;
};

struct Item {
    std::vector<std::string> texts{std::string()};
    UINT state = 0;
    LPARAM param = 0;
    int image = 0;
    int indent = 0;
};

// The classic window and window-text colours, as a new list view shows them.
constexpr COLORREF kWindowColour = RGB(255, 255, 255);
constexpr COLORREF kWindowTextColour = RGB(0, 0, 0);

struct ListViewState {
    std::vector<Column> columns;
    std::vector<Item> items;
    DWORD extendedStyle = 0;
    int selectionMark = -1;
    COLORREF background = kWindowColour;
    COLORREF textBackground = kWindowColour;
    COLORREF text = kWindowTextColour;
    HWND header = nullptr;
    // The left button went down on the list and is still held: moving selects from the selection mark.
    bool dragging = false;
};

struct HeaderState {};

// Asked by the header of its list: the column count. Beyond the list view's own messages.
constexpr UINT kColumnCountQuery = LVM_FIRST + 0x11F;

LRESULT handleHeader(HeaderState&, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == HDM_GETITEMCOUNT) {
        const HWND list = GetParent(hwnd);
        return list ? SendMessage(list, kColumnCountQuery, 0, 0) : 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A row of text high, across the top of the list.
void createHeader(ListViewState& state, HWND hwnd) {
    if (GetWindowLong(hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    state.header = CreateWindowEx(0, WC_HEADER, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right - client.left, 17, hwnd,
                                  nullptr, nullptr, nullptr);
}

// Sets a colour and repaints; FALSE is never answered.
LRESULT setColour(COLORREF& colour, HWND hwnd, LPARAM value) {
    colour = static_cast<COLORREF>(value);
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

constexpr UINT kUncheckedImage = 1;

bool valid(const ListViewState& state, int index) {
    return index >= 0 && index < static_cast<int>(state.items.size());
}

Item& itemAt(ListViewState& state, int index) { return state.items[static_cast<std::size_t>(index)]; }

// Applies a state change to one item with its notifications; false when the parent refused it.
bool changeState(ListViewState& state, HWND hwnd, int index, UINT newBits, UINT mask) {
    Item& item = itemAt(state, index);
    const UINT oldState = item.state;
    const UINT newState = (oldState & ~mask) | (newBits & mask);
    if (newState == oldState) return true;
    NMLISTVIEW change;
    change.iItem = index;
    change.uNewState = newState;
    change.uOldState = oldState;
    change.uChanged = LVIF_STATE;
    change.lParam = item.param;
    if (notifyParent(hwnd, change.hdr, LVN_ITEMCHANGING) != 0) return false;
    // The parent may have changed the list while it was asked.
    if (!valid(state, index)) return false;
    itemAt(state, index).state = newState;
    notifyParent(hwnd, change.hdr, LVN_ITEMCHANGED);
    return true;
}

bool setState(ListViewState& state, HWND hwnd, int index, UINT bits, UINT mask) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // One item at a time has the focus, and only one is selected in a single-selection list.
    if ((mask & LVIS_SELECTED) && (bits & LVIS_SELECTED) && (style & LVS_SINGLESEL)) {
        for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
            if (i != index) changeState(state, hwnd, i, 0, LVIS_SELECTED);
        }
    }
    if ((mask & LVIS_FOCUSED) && (bits & LVIS_FOCUSED)) {
        for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
            if (i != index) changeState(state, hwnd, i, 0, LVIS_FOCUSED);
        }
    }
    return valid(state, index) && changeState(state, hwnd, index, bits, mask);
}

int insertIndex(const ListViewState& state, HWND hwnd, int wanted, const std::string& text) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const auto count = static_cast<int>(state.items.size());
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        const bool ascending = (style & LVS_SORTASCENDING) != 0;
        int i = 0;
        while (i < count) {
            const int c = compareNoCase(text, state.items[static_cast<std::size_t>(i)].texts[0]);
            if (ascending ? c < 0 : c > 0) break;
            ++i;
        }
        return i;
    }
    return std::clamp(wanted, 0, count);
}

void setSubItemText(Item& item, int subItem, const std::string& text) {
    if (item.texts.size() <= static_cast<std::size_t>(subItem)) item.texts.resize(static_cast<std::size_t>(subItem) + 1);
    item.texts[static_cast<std::size_t>(subItem)] = text;
}

std::string subItemText(const Item& item, int subItem) {
    return subItem >= 0 && static_cast<std::size_t>(subItem) < item.texts.size()
               ? item.texts[static_cast<std::size_t>(subItem)] : std::string();
}

BOOL setItem(ListViewState& state, HWND hwnd, const LVITEM& in) {
    if (!valid(state, in.iItem) || in.iSubItem < 0) return FALSE;
    Item& item = itemAt(state, in.iItem);
    if (in.mask & LVIF_TEXT) setSubItemText(item, in.iSubItem, textOf(reinterpret_cast<LPARAM>(in.pszText)));
    if (in.iSubItem != 0) return TRUE;
    if (in.mask & LVIF_PARAM) item.param = in.lParam;
    if (in.mask & LVIF_IMAGE) item.image = in.iImage;
    if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
    if (in.mask & LVIF_STATE) setState(state, hwnd, in.iItem, in.state, in.stateMask);
    return TRUE;
}

void deleteItem(ListViewState& state, HWND hwnd, int index) {
    NMLISTVIEW gone;
    gone.iItem = index;
    gone.lParam = itemAt(state, index).param;
    notifyParent(hwnd, gone.hdr, LVN_DELETEITEM);
    if (valid(state, index)) state.items.erase(state.items.begin() + index);
}

// Rows lie under the header, one line of the list's font and two pixels high each, as they are drawn. The
// sunken edge of WS_EX_CLIENTEDGE is the window's frame, outside the client area.
struct Rows {
    int top = 0;
    int height = 1;
    int edge = 0;
};

Rows rowsOf(const ListViewState& state, HWND hwnd) {
    Rows rows;
    rows.top = rows.edge;
    if (state.header && IsWindowVisible(state.header)) {
        RECT band{};
        GetClientRect(state.header, &band);
        rows.top += band.bottom - band.top;
    }
    const auto lineHeight = paintHooks().lineHeight;
    rows.height = std::max(1, (lineHeight ? lineHeight(hwnd) : 0) + 2);
    return rows;
}

int itemAtPoint(const ListViewState& state, HWND hwnd, POINT point) {
    const Rows rows = rowsOf(state, hwnd);
    if (point.y < rows.top) return -1;
    const int index = (point.y - rows.top) / rows.height;
    return valid(state, index) ? index : -1;
}

POINT pointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                 static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))};
}

// Selects the items from `from` to `to` (inclusive, either order) and no others; `to` gets the focus.
void selectRange(ListViewState& state, HWND hwnd, int from, int to) {
    if (!valid(state, from)) from = to;
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i)
        if (i < low || i > high) changeState(state, hwnd, i, 0, LVIS_SELECTED);
    for (int i = low; i <= high && valid(state, i); ++i) changeState(state, hwnd, i, LVIS_SELECTED, LVIS_SELECTED);
    setState(state, hwnd, to, LVIS_FOCUSED, LVIS_FOCUSED);
}

// A click on the item (-1: beside every item): Shift extends from the selection mark, Ctrl toggles.
void clickItem(ListViewState& state, HWND hwnd, int item, WPARAM keys) {
    const bool single = (GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0;
    if (item < 0) {
        if (!(keys & (MK_SHIFT | MK_CONTROL)))
            for (int i = 0; i < static_cast<int>(state.items.size()); ++i) changeState(state, hwnd, i, 0, LVIS_SELECTED);
        return;
    }
    if (!single && (keys & MK_SHIFT)) {
        selectRange(state, hwnd, state.selectionMark, item);
        return;
    }
    if (!single && (keys & MK_CONTROL)) {
        setState(state, hwnd, item, (itemAt(state, item).state & LVIS_SELECTED) ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED,
                 LVIS_SELECTED | LVIS_FOCUSED);
    } else {
        selectRange(state, hwnd, item, item);
    }
    state.selectionMark = item;
}

void notifyClick(HWND hwnd, UINT code, int item, POINT point) {
    NMITEMACTIVATE click;
    click.iItem = item;
    click.ptAction = point;
    notifyParent(hwnd, click.hdr, code);
}

LRESULT handleMouse(ListViewState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point = pointOf(lParam);
    const int item = itemAtPoint(state, hwnd, point);
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        clickItem(state, hwnd, item, wParam);
        state.dragging = true;
        SetCapture(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (state.dragging && (wParam & MK_LBUTTON) && item >= 0) {
            if (GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL) selectRange(state, hwnd, item, item);
            else selectRange(state, hwnd, state.selectionMark, item);
        }
        return 0;
    case WM_LBUTTONUP:
        if (!state.dragging) return 0;
        state.dragging = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        notifyClick(hwnd, NM_CLICK, item, point);
        return 0;
    case WM_LBUTTONDBLCLK:
        clickItem(state, hwnd, item, wParam);
        notifyClick(hwnd, NM_DBLCLK, item, point);
        return 0;
    default: return 0;
    }
}

bool matches(const Item& item, UINT flags) {
    if ((flags & LVNI_SELECTED) && !(item.state & LVIS_SELECTED)) return false;
    if ((flags & LVNI_FOCUSED) && !(item.state & LVIS_FOCUSED)) return false;
    return true;
}

LRESULT handleListView(ListViewState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_CREATE: createHeader(state, hwnd); return 0;
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(state.header);
    case kColumnCountQuery: return static_cast<LRESULT>(state.columns.size());
    case LVM_GETBKCOLOR: return state.background;
    case LVM_SETBKCOLOR: return setColour(state.background, hwnd, lParam);
    case LVM_GETTEXTBKCOLOR: return state.textBackground;
    case LVM_SETTEXTBKCOLOR: return setColour(state.textBackground, hwnd, lParam);
    case LVM_GETTEXTCOLOR: return state.text;
    case LVM_SETTEXTCOLOR: return setColour(state.text, hwnd, lParam);
    case LVM_INSERTCOLUMN: {
        const auto* in = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!in || index < 0) return -1;
        Column column;
        if (in->mask & LVCF_FMT) column.fmt = in->fmt;
        if (in->mask & LVCF_WIDTH) column.cx = in->cx;
        if (in->mask & LVCF_TEXT) column.text = textOf(reinterpret_cast<LPARAM>(in->pszText));
        const int at = std::min(index, static_cast<int>(state.columns.size()));
        state.columns.insert(state.columns.begin() + at, column);
        return at;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        state.columns.erase(state.columns.begin() + index);
        for (Item& item : state.items) {
            if (static_cast<std::size_t>(index) < item.texts.size() && item.texts.size() > 1) {
                item.texts.erase(item.texts.begin() + index);
            }
        }
        return TRUE;
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
        auto* io = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!io || index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        Column& column = state.columns[static_cast<std::size_t>(index)];
        if (message == LVM_SETCOLUMN) {
            if (io->mask & LVCF_FMT) column.fmt = io->fmt;
            if (io->mask & LVCF_WIDTH) column.cx = io->cx;
            if (io->mask & LVCF_TEXT) column.text = textOf(reinterpret_cast<LPARAM>(io->pszText));
        } else {
            if (io->mask & LVCF_FMT) io->fmt = column.fmt;
            if (io->mask & LVCF_WIDTH) io->cx = column.cx;
            if (io->mask & LVCF_TEXT) copyText(column.text, io->pszText, io->cchTextMax);
            if (io->mask & LVCF_SUBITEM) io->iSubItem = index;
        }
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < static_cast<int>(state.columns.size()) ? state.columns[static_cast<std::size_t>(index)].cx : 0;
    case LVM_SETCOLUMNWIDTH:
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        state.columns[static_cast<std::size_t>(index)].cx = static_cast<int>(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))));
        return TRUE;
    case LVM_INSERTITEM: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in || in->iSubItem != 0 || in->iItem < 0) return -1;
        const std::string text = (in->mask & LVIF_TEXT) ? textOf(reinterpret_cast<LPARAM>(in->pszText)) : std::string();
        const int at = insertIndex(state, hwnd, in->iItem, text);
        Item item;
        item.texts[0] = text;
        if (in->mask & LVIF_PARAM) item.param = in->lParam;
        if (in->mask & LVIF_IMAGE) item.image = in->iImage;
        if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
        if ((state.extendedStyle & LVS_EX_CHECKBOXES) && !(item.state & LVIS_STATEIMAGEMASK)) {
            item.state |= INDEXTOSTATEIMAGEMASK(kUncheckedImage);
        }
        state.items.insert(state.items.begin() + at, item);
        if (state.selectionMark >= at) ++state.selectionMark;
        NMLISTVIEW inserted;
        inserted.iItem = at;
        inserted.lParam = item.param;
        notifyParent(hwnd, inserted.hdr, LVN_INSERTITEM);
        return at;
    }
    case LVM_SETITEM: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        return in ? setItem(state, hwnd, *in) : FALSE;
    }
    case LVM_GETITEM: {
        auto* io = reinterpret_cast<LVITEM*>(lParam);
        if (!io || !valid(state, io->iItem)) return FALSE;
        const Item& item = itemAt(state, io->iItem);
        if (io->mask & LVIF_TEXT) copyText(subItemText(item, io->iSubItem), io->pszText, io->cchTextMax);
        if (io->mask & LVIF_PARAM) io->lParam = item.param;
        if (io->mask & LVIF_IMAGE) io->iImage = item.image;
        if (io->mask & LVIF_INDENT) io->iIndent = item.indent;
        if (io->mask & LVIF_STATE) io->state = item.state & io->stateMask;
        return TRUE;
    }
    case LVM_SETITEMTEXT: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in || !valid(state, index) || in->iSubItem < 0) return FALSE;
        setSubItemText(itemAt(state, index), in->iSubItem, textOf(reinterpret_cast<LPARAM>(in->pszText)));
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        auto* io = reinterpret_cast<LVITEM*>(lParam);
        if (!io || !valid(state, index)) return 0;
        const std::string text = subItemText(itemAt(state, index), io->iSubItem);
        copyText(text, io->pszText, io->cchTextMax);
        return io->cchTextMax > 0 ? static_cast<LRESULT>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(io->cchTextMax - 1))) : 0;
    }
    case LVM_SETITEMSTATE: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in) return FALSE;
        if (index == -1) {
            for (int i = 0; i < static_cast<int>(state.items.size()); ++i) changeState(state, hwnd, i, in->state, in->stateMask);
            return TRUE;
        }
        return setState(state, hwnd, index, in->state, in->stateMask) ? TRUE : FALSE;
    }
    case LVM_GETITEMSTATE: return valid(state, index) ? static_cast<LRESULT>(itemAt(state, index).state & static_cast<UINT>(lParam)) : 0;
    case LVM_DELETEITEM:
        if (!valid(state, index)) return FALSE;
        deleteItem(state, hwnd, index);
        if (state.selectionMark == index) state.selectionMark = -1;
        else if (state.selectionMark > index) --state.selectionMark;
        return TRUE;
    case LVM_DELETEALLITEMS: {
        NMLISTVIEW all;
        // A parent that answers FALSE wants to hear of each item.
        if (notifyParent(hwnd, all.hdr, LVN_DELETEALLITEMS) == FALSE) {
            while (!state.items.empty()) deleteItem(state, hwnd, static_cast<int>(state.items.size()) - 1);
        }
        state.items.clear();
        state.selectionMark = -1;
        return TRUE;
    }
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(state.items.size());
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.items.begin(), state.items.end(), [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; });
    case LVM_GETNEXTITEM: {
        const auto flags = static_cast<UINT>(lParam);
        for (int i = index < 0 ? 0 : index + 1; i < static_cast<int>(state.items.size()); ++i) {
            if (matches(itemAt(state, i), flags)) return i;
        }
        return -1;
    }
    case LVM_FINDITEM: {
        const auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (!find) return -1;
        const std::string wanted = textOf(reinterpret_cast<LPARAM>(find->psz));
        for (int i = index < 0 ? 0 : index + 1; i < static_cast<int>(state.items.size()); ++i) {
            const Item& item = itemAt(state, i);
            if ((find->flags & LVFI_PARAM) && item.param == find->lParam) return i;
            if (find->flags & LVFI_STRING) {
                const bool partial = (find->flags & LVFI_PARTIAL) != 0;
                const std::string& text = item.texts[0];
                if (partial ? (text.size() >= wanted.size() && compareNoCase(text.substr(0, wanted.size()), wanted) == 0)
                            : compareNoCase(text, wanted) == 0) {
                    return i;
                }
            }
        }
        return -1;
    }
    case LVM_SORTITEMS: {
        const auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (!compare) return FALSE;
        std::stable_sort(state.items.begin(), state.items.end(), [&](const Item& a, const Item& b) {
            return compare(a.param, b.param, static_cast<LPARAM>(wParam)) < 0;
        });
        return TRUE;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = state.extendedStyle;
        const DWORD mask = wParam == 0 ? ~DWORD{0} : static_cast<DWORD>(wParam);
        state.extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        if ((state.extendedStyle & LVS_EX_CHECKBOXES) && !(previous & LVS_EX_CHECKBOXES)) {
            for (Item& item : state.items) {
                if (!(item.state & LVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(kUncheckedImage);
            }
        }
        return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return state.extendedStyle;
    case LVM_GETSELECTIONMARK: return state.selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int previous = state.selectionMark;
        state.selectionMark = static_cast<int>(lParam);
        return previous;
    }
    case LVM_ENSUREVISIBLE: return valid(state, index) ? TRUE : FALSE;
    case LVM_GETTOPINDEX: return 0;
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !valid(state, index)) return FALSE;
        const Rows rows = rowsOf(state, hwnd);
        RECT client{};
        GetClientRect(hwnd, &client);
        *rect = RECT{rows.edge, rows.top + index * rows.height, client.right - rows.edge, rows.top + (index + 1) * rows.height};
        return TRUE;
    }
    case LVM_HITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) return -1;
        info->iItem = itemAtPoint(state, hwnd, info->pt);
        info->iSubItem = 0;
        info->flags = info->iItem >= 0 ? LVHT_ONITEM : LVHT_NOWHERE;
        return info->iItem;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return handleMouse(state, hwnd, message, wParam, lParam);
    case WM_CAPTURECHANGED: state.dragging = false; return 0;
    case LVM_GETCOUNTPERPAGE: {
        RECT r;
        GetClientRect(hwnd, &r);
        return std::max<LONG>(1, (r.bottom - r.top) / 16);
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerListViewClass() {
    registerControlClass(WC_LISTVIEW, &controlProc<ListViewState, handleListView>);
    registerControlClass(WC_HEADER, &controlProc<HeaderState, handleHeader>);
}

}  // namespace win32::detail
