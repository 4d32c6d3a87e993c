/*
 * Wraps the tree view, the tab control and the date picker as senders of window messages. The
 * controls hold all the state and these objects add no fields, so the window must exist before the
 * other calls mean anything. Item calls fill a structure whose mask names the fields that count,
 * then pass through GetItem, SetItem or the InsertItem overload that takes a structure. The calls
 * that walk the tree share GetNextItem in the same way.
 */
#include "mfc/CTreeCtrl.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace {
// These constants exist for their side effect: initialising them at program start registers, for
// each window class, a function that makes the matching object. The comma expression drops the
// call's result and stores true.
const bool kTemporaryTree = (AfxRegisterTempWindowClass(WC_TREEVIEW, []() -> CWnd* { return new CTreeCtrl; }), true);
const bool kTemporaryTab = (AfxRegisterTempWindowClass(WC_TABCONTROL, []() -> CWnd* { return new CTabCtrl; }), true);
const bool kTemporaryDate = (AfxRegisterTempWindowClass(DATETIMEPICK_CLASS, []() -> CWnd* { return new CDateTimeCtrl; }), true);

LPARAM itemParam(HTREEITEM item) { return reinterpret_cast<LPARAM>(item); }
}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT insert;
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    // The mask limits what the control reads to the text, so the other item fields need no value.
    // The const_cast only fits the structure's type, as the text is read and not written on
    // insertion.
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* pInsert) {
    // Null means the item was not inserted.
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pInsert)));
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, itemParam(hItem))); }
// TVI_ROOT stands for the invisible root, so deleting it empties the tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // The message does not report a cut text, so the buffer grows from 256 to 1024 to 4096 and so
    // on until the text clearly fits.
    for (int size = 256;; size *= 4) {
        std::string text(static_cast<std::size_t>(size), '\0');
        TVITEM item;
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = text.data();
        item.cchTextMax = size;
        // An item that cannot be read gives an empty string, the same answer as an item without
        // text.
        if (!GetItem(&item)) return CString();
        text.resize(std::char_traits<char>::length(text.c_str()));
        // A text that fills the buffer may have been cut. One of 300 characters comes back as 255
        // at first, which is not below 255, so it is read again with 1024 and then returned whole.
        if (static_cast<int>(text.size()) < size - 1) return CString(std::move(text));
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM item;
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    // 0 stands both for a failed query and for an item whose data is 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEM item;
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    // The result is masked again because the control may fill in state bits that were not asked
    // for. A failed query reads as no bits set.
    return GetItem(&item) ? (item.state & nStateMask) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    // Only bits in nStateMask change: TVIS_BOLD in both arguments makes the item bold, while 0
    // with a mask of TVIS_BOLD makes it plain and leaves the rest alone.
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}

// The structure goes both ways: the caller sets the mask, the handle and any text buffer, and the
// control fills in the fields the mask names.
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const { return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CTreeCtrl::SetItem(const TVITEM* pItem) { return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    // The relation goes in wParam and the starting item in lParam; null comes back when there is
    // no such item. To visit the children of an item, take GetChildItem once, then
    // GetNextSiblingItem until it gives null.
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, itemParam(hItem)));
}
// The root, the selection and the drop target belong to the whole tree, so they are asked for
// without a starting item.
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEM item;
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    // FALSE also covers a failed query.
    return GetItem(&item) && item.cChildren != 0;
}

// A null item clears the selection.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, itemParam(hItem))); }
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, itemParam(hItem))); }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, itemParam(hItem))); }
// The 0 in wParam keeps the sort to the direct children; deeper levels keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, itemParam(hItem))); }
// The callback is given the items' lParam values, not their handles, so SetItemData must have
// stored something it can compare. It runs before this call returns.
BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* pSort) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)));
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Returns the new tab's index, or -1 on failure.
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

// Later tabs move down by one index, so a loop that deletes several should run from the last to
// the first.
BOOL CTabCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
// -1 means that no tab is selected.
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
// Returns the index selected before. The control sends no TCN_SELCHANGE for a change made this
// way, so a caller that swaps pages on that notification must swap them itself.
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
// The caller sets the mask and, to read the text, also pszText and cchTextMax.
BOOL CTabCtrl::GetItem(int nItem, TCITEM* p) const { return static_cast<BOOL>(SendMessage(TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(p))); }
BOOL CTabCtrl::SetItem(int nItem, TCITEM* p) { return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(p))); }

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

// The time is meaningful only when the answer is GDT_VALID.
DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* pTimeDest) const {
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
    // A null time empties the picker, which works only with the DTS_SHOWNONE style.
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, pTimeNew ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(pTimeNew)));
}

BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange) {
    SYSTEMTIME range[2];
    // The flags tell the control which slots hold a limit. With only a maximum given, flags is
    // GDTR_MAX and range[0] is ignored; with both null, neither limit is set.
    DWORD flags = 0;
    if (pMinRange) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

// A null format brings back the default one for the picker's style.
BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT insert;
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    // Both images are indexes into the list set with SetImageList for TVSIL_NORMAL. Giving the
    // same index twice keeps the picture unchanged when the item is selected.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    return InsertItem(&insert);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEM item;
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    // On failure both references keep the values they had.
    if (!GetItem(&item)) return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

// The tree does not own its image lists: whoever made a list must keep it alive while it is in use
// and destroy it afterwards.
HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST hImageList, int nImageListType) {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(hImageList)));
}

HIMAGELIST CTreeCtrl::GetImageList(int nImageListType) const {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType), 0));
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO info;
    info.pt = pt;
    const HTREEITEM item = HitTest(&info);
    // The flags are filled in even when no item is hit, and then tell where the point lies
    // instead.
    if (pFlags) *pFlags = info.flags;
    return item;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    // The rectangle is input as well as output: the handle takes its first bytes, 8 of 16 in a
    // 64-bit build, and the control then writes the bounds over it. An item under a collapsed
    // parent gives FALSE, and the rectangle then holds no bounds.
    if (!lpRect) return FALSE;
    // The item's handle travels in the rectangle, as the message wants it.
    std::memcpy(static_cast<void*>(lpRect), &hItem, sizeof hItem);
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, bTextOnly ? 1 : 0,
                                                                        reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) {
    // The same message as SelectItem with another code, so the highlight moves while the selection
    // stays.
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, itemParam(hItem)));
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

// The colour setters return the colour replaced, which a caller can keep to restore it.
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) { return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr))); }
COLORREF CTreeCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR, 0, 0)); }
COLORREF CTreeCtrl::SetTextColor(COLORREF clr) { return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr))); }
COLORREF CTreeCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETTEXTCOLOR, 0, 0)); }
COLORREF CTreeCtrl::SetLineColor(COLORREF clrNew) { return static_cast<COLORREF>(SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(clrNew))); }
COLORREF CTreeCtrl::GetLineColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETLINECOLOR, 0, 0)); }
