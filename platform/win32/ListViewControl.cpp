// The list view in report mode: columns, items with sub-item texts, item data, states (selection, focus,
// the check-box state image) and the notifications of state changes; its colours, and its header control,
// a child window that shows the columns' titles and can be disabled so that the columns stay as they are.

#include <algorithm>

#include "win32/ListViewState.h"

namespace win32::detail {

// Keeps a report-mode list view in one ListViewState and answers its messages: handleListView
// offers each message to handleListViewInput first and serves the rest itself. Selection and focus
// of items already in the list change through setItemState, which asks the parent, writes the bits
// and then reports; the selection helpers are built on it. A notification lets the parent run and
// send messages back, so indexes are tested again afterwards and references to items are not used
// across one. Texts in an item run parallel to the columns, and changes to the columns or the
// number of items end in placeScroll.
bool valid(const ListViewState& state, int index) {
    return index >= 0 && index < static_cast<int>(state.items.size());
}

// Does no range test: the caller checks with valid first. Inserting or erasing items can leave the
// reference dangling, so fetch it again after anything that may notify the parent.
ListViewItem& itemAt(ListViewState& state, int index) { return state.items[static_cast<std::size_t>(index)]; }

// Clears the selection of every item but `except`; -1 spares none. Each pass reads the size again
// and tests the index, because the parent is notified inside setItemState and may shorten the
// list. An item whose change the parent refuses stays selected.
void deselectAll(ListViewState& state, HWND hwnd, int except) {
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i)
        if (i != except && valid(state, i) && (itemAt(state, i).state & LVIS_SELECTED)) setItemState(state, hwnd, i, 0, LVIS_SELECTED);
}

// Replaces only the bits in `mask`. With state 3 (focused and selected), bits 0 and mask 2, the
// result is (3 & ~2) | 0 = 1, so the focus stays. False means a bad index or a refusal by the
// parent; true includes the case where nothing had to change.
bool setItemState(ListViewState& state, HWND hwnd, int index, UINT bits, UINT mask) {
    if (!valid(state, index)) return false;
    const ListViewItem& before = itemAt(state, index);
    const UINT oldState = before.state;
    const UINT newState = (oldState & ~mask) | (bits & mask);
    // An unchanged state sends no notification, so repeated calls with the same bits are silent.
    if (newState == oldState) return true;
    NMLISTVIEW change;
    change.iItem = index;
    change.uNewState = newState;
    change.uOldState = oldState;
    change.uChanged = LVIF_STATE;
    change.lParam = before.param;
    // Nothing has been written yet, so a nonzero answer here leaves the item exactly as it was.
    if (notifyParent(hwnd, change.hdr, LVN_ITEMCHANGING) != 0) return false;
    // The parent may have changed the list while it was asked.
    if (!valid(state, index)) return false;
    // Fetched anew, since `before` may dangle if the parent inserted or deleted items. The mask is
    // applied to the state as it is now, which keeps bits outside the mask that the parent set
    // meanwhile.
    ListViewItem& item = itemAt(state, index);
    item.state = (item.state & ~mask) | (bits & mask);
    // Only bits going from 0 to 1 count: from 1 to 3 this gives 3 & ~1 = 2. Clearing a bit gains
    // nothing, so the nested calls below, which only clear, do not set off these steps again.
    const UINT gained = newState & ~oldState;
    // The new item is already selected when the others are cleared, and `index` is passed as the
    // exception so that it keeps its selection.
    if ((gained & LVIS_SELECTED) && (GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL)) deselectAll(state, hwnd, index);
    if (gained & LVIS_FOCUSED) {
        bool hadFocus = false;
        for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
            // One item at most should hold the focus, so each other holder is asked to give it up.
            // The index test covers a parent that shortens the list during the loop.
            if (i == index || !valid(state, i) || !(itemAt(state, i).state & LVIS_FOCUSED)) continue;
            hadFocus = true;
            setItemState(state, hwnd, i, 0, LVIS_FOCUSED);
        }
        // The first item to get the focus becomes the start of later ranges, but only if no other
        // item held the focus and no mark was set.
        if (!hadFocus && state.selectionMark == -1) state.selectionMark = index;
        ensureVisible(state, hwnd, index);
    }
    // Sent last, so the parent hears of the items that lost selection or focus before it hears of
    // the one that gained it.
    notifyParent(hwnd, change.hdr, LVN_ITEMCHANGED);
    return true;
}

// Makes `index` the one selected and focused item. The others are cleared first, and the mark
// moves to `index` even if the parent refuses the change, so the next range starts there.
void selectAlone(ListViewState& state, HWND hwnd, int index) {
    deselectAll(state, hwnd, index);
    setItemState(state, hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    state.selectionMark = index;
}

// Selects the items between the mark and `index`, in either direction, and clears the rest. With
// mark 5 and index 2, items 2 to 5 end up selected and the mark stays 5, so another call can
// stretch or shrink the same range. Without a valid mark the range is `index` alone.
void selectFromMark(ListViewState& state, HWND hwnd, int index) {
    // Read before the focus moves, because setItemState may itself set the mark; the last line
    // puts this value back.
    const int mark = valid(state, state.selectionMark) ? state.selectionMark : index;
    setItemState(state, hwnd, index, LVIS_FOCUSED, LVIS_FOCUSED);
    const int low = std::min(mark, index);
    const int high = std::max(mark, index);
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i)
        if ((i < low || i > high) && valid(state, i) && (itemAt(state, i).state & LVIS_SELECTED)) setItemState(state, hwnd, i, 0, LVIS_SELECTED);
    // Testing valid in the loop condition ends the loop at once if the parent shortens the list.
    for (int i = low; i <= high && valid(state, i); ++i) setItemState(state, hwnd, i, LVIS_SELECTED, LVIS_SELECTED);
    state.selectionMark = mark;
}

namespace {

// Sets a colour and repaints; FALSE is never answered.
LRESULT setColour(COLORREF& colour, HWND hwnd, LPARAM value) {
    colour = static_cast<COLORREF>(value);
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// In a sorted list `wanted` is ignored and the new item goes before the first one that sorts
// strictly after it, so equal texts keep their order of insertion. Ascending, "b" into "a", "B",
// "c" passes "a" and "B" and lands at 2. If both sort styles are set, ascending wins. The scan
// relies on each item having a first text.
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
    // Unsorted, a position past the end means append: 9 in a list of 3 items gives 3.
    return std::clamp(wanted, 0, count);
}

// Grows the texts as needed: writing sub-item 3 of an item with one text makes four, with 1 and 2
// empty. `subItem` must not be negative, since the cast would turn it into a huge size.
void setSubItemText(ListViewItem& item, int subItem, const std::string& text) {
    if (item.texts.size() <= static_cast<std::size_t>(subItem)) item.texts.resize(static_cast<std::size_t>(subItem) + 1);
    item.texts[static_cast<std::size_t>(subItem)] = text;
}

// An item may hold fewer texts than there are columns; a missing one reads as empty, as does a
// negative sub-item.
std::string subItemText(const ListViewItem& item, int subItem) {
    return subItem >= 0 && static_cast<std::size_t>(subItem) < item.texts.size()
               ? item.texts[static_cast<std::size_t>(subItem)] : std::string();
}

BOOL setItem(ListViewState& state, HWND hwnd, const LVITEM& in) {
    if (!valid(state, in.iItem) || in.iSubItem < 0) return FALSE;
    ListViewItem& item = itemAt(state, in.iItem);
    if (in.mask & LVIF_TEXT) setSubItemText(item, in.iSubItem, textOf(reinterpret_cast<LPARAM>(in.pszText)));
    // Only the text belongs to a sub-item; the value, image, indent and state below are the whole
    // item's, so for a sub-item they are ignored.
    if (in.iSubItem != 0) return TRUE;
    if (in.mask & LVIF_PARAM) item.param = in.lParam;
    if (in.mask & LVIF_IMAGE) item.image = in.iImage;
    if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
    // Kept last because it notifies the parent, after which `item` may no longer be valid. A
    // refused state change does not alter the TRUE answer.
    if (in.mask & LVIF_STATE) setItemState(state, hwnd, in.iItem, in.state, in.stateMask);
    return TRUE;
}

// Tells the parent while the item is still in the list, so it can still be read, then erases it if
// the index still exists. `index` must be valid on entry; the selection mark and the scroll bars
// are left to the caller.
void deleteItem(ListViewState& state, HWND hwnd, int index) {
    NMLISTVIEW gone;
    gone.iItem = index;
    gone.lParam = itemAt(state, index).param;
    notifyParent(hwnd, gone.hdr, LVN_DELETEITEM);
    if (valid(state, index)) state.items.erase(state.items.begin() + index);
}

// The flags add up: with both set, an item must be selected and focused. With neither set every
// item matches.
bool matches(const ListViewItem& item, UINT flags) {
    if ((flags & LVNI_SELECTED) && !(item.state & LVIS_SELECTED)) return false;
    if ((flags & LVNI_FOCUSED) && !(item.state & LVIS_FOCUSED)) return false;
    return true;
}

// The widest of the column's texts (and, with the header's, its title), with the cell's margins.
int fittingWidth(const ListViewState& state, HWND hwnd, int column, bool withTitle) {
    int widest = 0;
    const auto measure = [&](const std::string& text) {
        widest = std::max(widest, measureTextWidth(hwnd, text.c_str(), static_cast<int>(text.size())));
    };
    for (const ListViewItem& item : state.items) measure(subItemText(item, column));
    if (withTitle) measure(state.columns[static_cast<std::size_t>(column)].text);
    // The check box is drawn in the first column only, so only that one needs the extra room. An
    // empty list measured without its title gives just the margins, 12.
    const bool checks = column == 0 && (state.extendedStyle & LVS_EX_CHECKBOXES);
    return widest + 12 + (checks ? kStateImageWidth : 0);
}

}  // namespace

namespace {

LRESULT handleListView(ListViewState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Input handling comes first; a message it takes never reaches the switch below.
    if (LRESULT answer = 0; handleListViewInput(state, hwnd, message, wParam, lParam, answer)) return answer;
    // An item for some messages and a column for others. The cast turns a WPARAM of -1 back into
    // the -1 that some messages use for "all items" or "from the start".
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_CREATE:
        state.wantsVertical = (GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
        state.wantsHorizontal = (GetWindowLong(hwnd, GWL_STYLE) & WS_HSCROLL) != 0;
        // The header is created with no size; placeHeader, called next, lays it out.
        if (!(GetWindowLong(hwnd, GWL_STYLE) & LVS_NOCOLUMNHEADER))
            state.header = CreateWindowEx(0, WC_HEADER, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_FULLDRAG, 0, 0, 0, 0,
                                          hwnd, nullptr, nullptr, nullptr);
        placeHeader(state, hwnd);
        placeScroll(state, hwnd, 0, 0);
        return 0;
    case WM_SIZE:
    case WM_SETFONT: {
        // The new font goes through the default handling before the layout is done again, so that
        // the layout follows it. The present scroll position is passed back in for placeScroll to
        // settle.
        const LRESULT result = message == WM_SETFONT ? DefWindowProc(hwnd, message, wParam, lParam) : 0;
        placeHeader(state, hwnd);
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        return result;
    }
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
        ListViewColumn column;
        if (in->mask & LVCF_FMT) column.fmt = in->fmt;
        if (in->mask & LVCF_WIDTH) column.cx = in->cx;
        if (in->mask & LVCF_TEXT) column.text = textOf(reinterpret_cast<LPARAM>(in->pszText));
        // A position past the end appends: 9 with two columns gives 2, and the answer is the
        // position really used.
        const int at = std::min(index, static_cast<int>(state.columns.size()));
        state.columns.insert(state.columns.begin() + at, column);
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        return at;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        state.columns.erase(state.columns.begin() + index);
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        for (ListViewItem& item : state.items) {
            // Drops the column's text so that later ones stay under their columns: {a, b, c}
            // without column 1 becomes {a, c}. The last remaining text is kept even when its
            // column goes, because sorting and finding read texts[0] without a test.
            if (static_cast<std::size_t>(index) < item.texts.size() && item.texts.size() > 1) {
                item.texts.erase(item.texts.begin() + index);
            }
        }
        return TRUE;
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
        // The same structure carries values in for a set and out for a get; its mask decides which
        // fields take part.
        auto* io = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!io || index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        ListViewColumn& column = state.columns[static_cast<std::size_t>(index)];
        if (message == LVM_SETCOLUMN) {
            if (io->mask & LVCF_FMT) column.fmt = io->fmt;
            if (io->mask & LVCF_WIDTH) column.cx = std::max(io->cx, 0);
            if (io->mask & LVCF_TEXT) column.text = textOf(reinterpret_cast<LPARAM>(io->pszText));
            placeScroll(state, hwnd, state.topIndex, state.scrollX);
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
    case LVM_SETCOLUMNWIDTH: {
        if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
        // The width sits in the low word and is read as signed, so the automatic widths survive:
        // 0xFFFF becomes -1, LVSCW_AUTOSIZE. Other negative widths end as 0.
        const int width = static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        int& cx = state.columns[static_cast<std::size_t>(index)].cx;
        if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
            cx = fittingWidth(state, hwnd, index, width == LVSCW_AUTOSIZE_USEHEADER);
        else
            cx = std::max(width, 0);
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        return TRUE;
    }
    case LVM_INSERTITEM: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        // Only whole items can be inserted; texts for further columns are set afterwards through
        // their sub-item index.
        if (!in || in->iSubItem != 0 || in->iItem < 0) return -1;
        const std::string text = (in->mask & LVIF_TEXT) ? textOf(reinterpret_cast<LPARAM>(in->pszText)) : std::string();
        const int at = insertIndex(state, hwnd, in->iItem, text);
        ListViewItem item;
        item.texts[0] = text;
        if (in->mask & LVIF_PARAM) item.param = in->lParam;
        if (in->mask & LVIF_IMAGE) item.image = in->iImage;
        // The starting state is stored directly, without setItemState, so an insertion sends no
        // state notifications and does not clear the selection of others.
        if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
        // With check boxes on, an item that brings no state image of its own starts unchecked; one
        // that brings an image keeps it.
        if ((state.extendedStyle & LVS_EX_CHECKBOXES) && !(item.state & LVIS_STATEIMAGEMASK)) {
            item.state |= INDEXTOSTATEIMAGEMASK(kUncheckedImage);
        }
        state.items.insert(state.items.begin() + at, item);
        // The mark follows its item: with the mark at 4, inserting at 2 or 4 moves it to 5, while
        // inserting at 5 leaves it. No mark, -1, is below any position and stays.
        if (state.selectionMark >= at) ++state.selectionMark;
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        // Sent once the item is stored and the scroll bars are placed, so a parent that queries
        // the list from here finds the new item.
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
        const ListViewItem& item = itemAt(state, io->iItem);
        // The sub-item picks only the text; the other fields come from the item whichever sub-item
        // is asked for.
        if (io->mask & LVIF_TEXT) copyText(subItemText(item, io->iSubItem), io->pszText, io->cchTextMax);
        if (io->mask & LVIF_PARAM) io->lParam = item.param;
        if (io->mask & LVIF_IMAGE) io->iImage = item.image;
        if (io->mask & LVIF_INDENT) io->iIndent = item.indent;
        if (io->mask & LVIF_STATE) io->state = item.state & io->stateMask;
        return TRUE;
    }
    case LVM_SETITEMTEXT: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        // The item comes from wParam; the structure's own iItem is not read.
        if (!in || !valid(state, index) || in->iSubItem < 0) return FALSE;
        setSubItemText(itemAt(state, index), in->iSubItem, textOf(reinterpret_cast<LPARAM>(in->pszText)));
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        auto* io = reinterpret_cast<LVITEM*>(lParam);
        if (!io || !valid(state, index)) return 0;
        const std::string text = subItemText(itemAt(state, index), io->iSubItem);
        copyText(text, io->pszText, io->cchTextMax);
        // Answers the number of characters that fit beside the terminator: 10 characters into a
        // buffer of 5 give 4, and a buffer of 0 gives 0.
        return io->cchTextMax > 0 ? static_cast<LRESULT>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(io->cchTextMax - 1))) : 0;
    }
    case LVM_SETITEMSTATE: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in) return FALSE;
        // Index -1 applies the change to every item and answers TRUE even if the parent refuses
        // some. The size is read again on each pass because the parent is notified in between.
        if (index == -1) {
            for (int i = 0; i < static_cast<int>(state.items.size()); ++i) setItemState(state, hwnd, i, in->state, in->stateMask);
            return TRUE;
        }
        return setItemState(state, hwnd, index, in->state, in->stateMask) ? TRUE : FALSE;
    }
    case LVM_GETITEMSTATE: return valid(state, index) ? static_cast<LRESULT>(itemAt(state, index).state & static_cast<UINT>(lParam)) : 0;
    case LVM_DELETEITEM:
        if (!valid(state, index)) return FALSE;
        deleteItem(state, hwnd, index);
        // Deleting the marked item removes the mark; deleting an earlier one shifts it with its
        // item, so mark 5 becomes 4 when item 2 goes.
        if (state.selectionMark == index) state.selectionMark = -1;
        else if (state.selectionMark > index) --state.selectionMark;
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        return TRUE;
    case LVM_DELETEALLITEMS: {
        NMLISTVIEW all;
        // A parent that answers FALSE wants to hear of each item.
        if (notifyParent(hwnd, all.hdr, LVN_DELETEALLITEMS) == FALSE) {
            while (!state.items.empty()) deleteItem(state, hwnd, static_cast<int>(state.items.size()) - 1);
        }
        // Also empties the list when the parent declined the separate notices, in which case no
        // item was deleted above.
        state.items.clear();
        state.selectionMark = -1;
        // Scrolls back to the first row but passes on the horizontal position, as the columns have
        // not changed.
        placeScroll(state, hwnd, 0, state.scrollX);
        return TRUE;
    }
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(state.items.size());
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.items.begin(), state.items.end(), [](const ListViewItem& i) { return (i.state & LVIS_SELECTED) != 0; });
    case LVM_GETNEXTITEM: {
        const auto flags = static_cast<UINT>(lParam);
        // The search starts after the given item and does not wrap: index 3 begins at 4, and -1 at
        // the first item. Passing each answer back in walks through all matches.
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
            const ListViewItem& item = itemAt(state, i);
            // With both flags given, either match is enough: the value is tried first, then the
            // text.
            if ((find->flags & LVFI_PARAM) && item.param == find->lParam) return i;
            if (find->flags & LVFI_STRING) {
                const bool partial = (find->flags & LVFI_PARTIAL) != 0;
                const std::string& text = item.texts[0];
                // A partial match compares only the beginning, ignoring case: "ap" finds "Apple",
                // since the text is long enough and its first two characters agree. The length
                // test rules out texts shorter than the one wanted.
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
        // The parent's function sees the items' lParam values, not their positions, plus wParam
        // unchanged. Items it calls equal keep their order, so sorting by one key and then another
        // keeps the first as the tie-break. It must order consistently, as the standard sort
        // requires.
        std::stable_sort(state.items.begin(), state.items.end(), [&](const ListViewItem& a, const ListViewItem& b) {
            return compare(a.param, b.param, static_cast<LPARAM>(wParam)) < 0;
        });
        return TRUE;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = state.extendedStyle;
        // A mask of 0 means every bit, so the whole style is replaced by lParam; otherwise bits
        // outside the mask keep their value.
        const DWORD mask = wParam == 0 ? ~DWORD{0} : static_cast<DWORD>(wParam);
        state.extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        // Runs only when check boxes are switched on. Items that already have a state image keep
        // it, so checks made earlier survive switching the style off and on.
        if ((state.extendedStyle & LVS_EX_CHECKBOXES) && !(previous & LVS_EX_CHECKBOXES)) {
            for (ListViewItem& item : state.items) {
                if (!(item.state & LVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(kUncheckedImage);
            }
        }
        return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return state.extendedStyle;
    case LVM_GETSELECTIONMARK: return state.selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int previous = state.selectionMark;
        // Stored without a range test; selectFromMark checks it before use and falls back to the
        // clicked item's own index.
        state.selectionMark = static_cast<int>(lParam);
        return previous;
    }
    case LVM_ENSUREVISIBLE:
        if (!valid(state, index)) return FALSE;
        ensureVisible(state, hwnd, index);
        return TRUE;
    case LVM_GETTOPINDEX: return state.topIndex;
    case LVM_GETCOUNTPERPAGE: return rowsPerPage(state, hwnd);
    case LVM_SCROLL: {
        // The vertical distance is turned into whole rows, with the remainder dropped towards
        // zero: at a height of 20, 50 moves 2 rows, -30 moves -1 and 15 moves none. The horizontal
        // distance is added as it is.
        const int rows = static_cast<int>(lParam) / rowsOf(state, hwnd).height;
        placeScroll(state, hwnd, state.topIndex + rows, state.scrollX + static_cast<int>(wParam));
        return TRUE;
    }
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !valid(state, index)) return FALSE;
        // On the way in, `left` holds the part asked for, so it must be read before the rectangle
        // is overwritten.
        const int part = static_cast<int>(rect->left);
        *rect = part == LVIR_BOUNDS ? itemBounds(state, hwnd, index) : cellRect(state, hwnd, index, 0);
        if ((part == LVIR_LABEL || part == LVIR_SELECTBOUNDS) && (state.extendedStyle & LVS_EX_CHECKBOXES))
            rect->left = std::min(rect->right, rect->left + kStateImageWidth);
        // The icon part is answered as an empty rectangle at the cell's left edge.
        if (part == LVIR_ICON) rect->right = rect->left;
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On the way in, `top` holds the column and `left` the part; both are used before the
        // result overwrites them. Only column 0 asked for with LVIR_BOUNDS gives the whole row;
        // other requests give a single cell.
        if (!rect || !valid(state, index) || rect->top < 0 || rect->top >= static_cast<LONG>(state.columns.size())) return FALSE;
        *rect = rect->top == 0 && rect->left == LVIR_BOUNDS ? itemBounds(state, hwnd, index)
                                                            : cellRect(state, hwnd, index, static_cast<int>(rect->top));
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) return -1;
        const ListViewHit hit = hitTest(state, hwnd, info->pt);
        info->iItem = hit.item;
        // The plain hit test reports sub-item 0 whichever column was hit; only LVM_SUBITEMHITTEST
        // tells the column.
        info->iSubItem = message == LVM_SUBITEMHITTEST ? hit.subItem : 0;
        info->flags = hit.flags;
        return info->iItem;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerHeaderClass();

// The header's class is registered along with the list view's because WM_CREATE makes a WC_HEADER
// child; call this before creating the first list view.
void registerListViewClass() {
    registerControlClass(WC_LISTVIEW, &controlProc<ListViewState, handleListView>);
    registerHeaderClass();
}

}  // namespace win32::detail
