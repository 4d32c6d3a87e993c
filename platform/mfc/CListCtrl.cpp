/*
 * Wraps a list view window: apart from creation, the operations turn into LVM_ messages, and the
 * object keeps no rows, columns or settings of its own, so the control holds the only copy. A
 * window must exist before they are of use. Row and column indexes count from 0 and go to the
 * control unchecked. Check boxes are built on the item state calls, and selection walks on
 * GetNextItem, with the row index carried in a POSITION.
 */
#include "mfc/CListCtrl.h"

#include <string>

#include "mfc/IndexPosition.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// The comma expression makes the registration an initialiser, so it runs with static
// initialisation and needs no explicit call.
const bool kTemporaryListView = (AfxRegisterTempWindowClass(WC_LISTVIEW, []() -> CWnd* { return new CListCtrl; }), true);
}  // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMN column;
    // The control reads only the fields named in mask. Width and sub-item therefore get their bits
    // only when given; -1 stands for not given.
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    // The structure also serves for reading text back, hence its non-const pointer; an insertion
    // only reads the heading.
    column.pszText = const_cast<LPSTR>(heading);
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

BOOL CListCtrl::DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol))); }
int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol))); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    // The width is cut to the low 16 bits: 120 goes out as 120, -1 as 0xFFFF.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(static_cast<WORD>(cx), 0)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}

// Callers should go on with the returned index, not the one asked for: a sorted list picks the
// row's place itself, and failure gives -1.
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    // The row goes in wParam, so the structure needs only the sub-item and the text.
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // Grows the buffer until the text fits.
    for (int size = 256;; size *= 4) {
        std::string text(static_cast<std::size_t>(size), '\0');
        LVITEM item;
        item.iSubItem = nSubItem;
        item.pszText = text.data();
        item.cchTextMax = size;
        const auto length = static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
        // A full buffer may mean a cut text. With 256 bytes at most 255 characters fit, so a
        // length of 255 is not trusted: a text of 300 fails the first round and passes the second,
        // where 300 is below 1023.
        if (length < size - 1) {
            text.resize(static_cast<std::size_t>(length));
            return CString(std::move(text));
        }
    }
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A failed read also gives 0, so callers that must tell a missing row from stored data should
    // not store 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const { return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item;
    item.state = nState;
    item.stateMask = nMask;
    // Only the bits in nMask change; the item's other states stay.
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
    // The check box is a state image whose number sits from bit 12 up: image 2, checked, is 0x2000
    // and image 1, unchecked, is 0x1000.
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int nItem) const {
    // 0x2000 shifted by 12 is 2, less 1 is 1: checked. 0x1000 ends at 0. An item without a state
    // image wraps from 0 to the largest UINT, which also counts as unchecked.
    return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1 ? TRUE : FALSE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    // The search looks behind the given row, so -1 includes row 0.
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // Null means that nothing is selected, so positionOf has to keep row 0 distinct from null.
    return first < 0 ? nullptr : mfc::detail::positionOf(static_cast<std::size_t>(first));
}

// Finds the following row before returning the current one: with rows 1 and 4 selected, it returns
// 1, then 4 and leaves pos null. pos must not be null on entry. It carries an index, so deleting
// rows during the walk shifts what it refers to.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    const int current = static_cast<int>(mfc::detail::indexOf(pos));
    const int next = GetNextItem(current, LVNI_SELECTED);
    pos = next < 0 ? nullptr : mfc::detail::positionOf(static_cast<std::size_t>(next));
    return current;
}

int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int iIndex) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex)); }

int CListCtrl::FindItem(const LVFINDINFO* pFindInfo, int nStart) const {
    return static_cast<int>(SendMessage(LVM_FINDITEM, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    // The compare function receives the items' data, as set by SetItemData, and not their indexes;
    // dwData is passed to it as the third argument.
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // A mask of 0 replaces the whole set of extended styles. To add one, combine it with
    // GetExtendedStyle first. The result is the previous set.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }

BOOL CListCtrl::SetBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr))); }
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    const HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    // The unchecked cast relies on FromHandle giving a CHeaderCtrl for a header window, which the
    // factory registered in CHeaderCtrl.cpp provides for.
    return header ? static_cast<CHeaderCtrl*>(CWnd::FromHandle(header)) : nullptr;
}
