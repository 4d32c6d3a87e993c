/*
 * Turns method calls on combo boxes and list boxes into the controls' window messages. Nothing is
 * cached in the objects: items, selection and item data are held by the window, and its answer
 * comes back cast to the method's type, error codes included. The two classes run in parallel with
 * CB_ and LB_ messages. The CString forms of the text getters go through mfc::detail::itemText
 * instead of a buffer from the caller.
 */
#include "mfc/CComboBox.h"

#include "mfc/ControlText.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// Initializing the constant performs the registration, which pairs the window class name with a
// factory for the matching object. The factory returns a new object through a CWnd pointer.
const bool kTemporaryCombo = (AfxRegisterTempWindowClass(WC_COMBOBOX, []() -> CWnd* { return new CComboBox; }), true);
const bool kTemporaryList = (AfxRegisterTempWindowClass(WC_LISTBOX, []() -> CWnd* { return new CListBox; }), true);

// SendMessage returns only after the message has been handled, so the text has to stay valid just
// for the duration of the call.
LPARAM textParam(LPCTSTR text) { return reinterpret_cast<LPARAM>(text); }

}  // namespace

// The caption is null because a combo box gets its text from its items or its edit field.
BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_COMBOBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR s) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, textParam(s))); }
// Unlike AddString, this puts the text at the given position even in a sorted combo box, so it can
// break the sort order.
int CComboBox::InsertString(int nIndex, LPCTSTR s) { return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), textParam(s))); }
// The result is the number of items left, not an index: deleting one of five gives 4.
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection, and the control then answers CB_ERR although nothing
// failed.
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
// The control writes the text and its terminating null without knowing the buffer's size. The
// caller must provide GetLBTextLen(nIndex) + 1 characters, so 6 for "Hello".
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
// Takes the length message as well as the text message, so the caller need not size a buffer.
void CComboBox::GetLBText(int nIndex, CString& rString) const { rString = mfc::detail::itemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex); }
int CComboBox::GetLBTextLen(int nIndex) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex))); }
// Matches the beginning of an item, so "Ann" finds "Anna". The search starts after nStartAfter and
// wraps round to the top; -1 searches from the first item.
int CComboBox::FindString(int nStartAfter, LPCTSTR s) const { return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), textParam(s))); }
// Needs the whole text to match, apart from case: "Ann" does not find "Anna".
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR s) const { return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), textParam(s))); }
// Searches like FindString and also selects the item it finds; the selection stays as it was when
// nothing matches.
int CComboBox::SelectString(int nStartAfter, LPCTSTR s) { return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), textParam(s))); }
// CB_ERR is returned in the same value as the data, so stored data of -1 cannot be told from a bad
// index.
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex))); }
int CComboBox::SetItemData(int nIndex, DWORD_PTR data) { return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(data))); }
void* CComboBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
// Uses the same slot as SetItemData, so each overwrites what the other stored.
int CComboBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
int CComboBox::SetExtendedUI(BOOL bExtended) { return static_cast<int>(SendMessage(CB_SETEXTENDEDUI, static_cast<WPARAM>(bExtended))); }
BOOL CComboBox::GetExtendedUI() const { return static_cast<BOOL>(SendMessage(CB_GETEXTENDEDUI)); }
void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
BOOL CComboBox::LimitText(int nMaxChars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars))); }
int CComboBox::SetDroppedWidth(UINT nWidth) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR s) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, textParam(s))); }
int CListBox::InsertString(int nIndex, LPCTSTR s) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), textParam(s))); }
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CListBox::GetSel(int nIndex) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex))); }
// The parameters are swapped on the way: the flag travels in wParam and the index in lParam. An
// index of -1 applies the flag to every item of a multiple-selection list.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex)); }
// Meant for multiple-selection lists; a single-selection list answers LB_ERR.
int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
// The result is how many indexes were written to rgIndex, at most nMaxItems.
int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const {
    return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}
// As in the combo box, the buffer needs GetTextLen(nIndex) + 1 characters.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const { rString = mfc::detail::itemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex); }
int CListBox::GetTextLen(int nIndex) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex))); }
int CListBox::FindString(int nStartAfter, LPCTSTR s) const { return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), textParam(s))); }
int CListBox::FindStringExact(int nIndexStart, LPCTSTR s) const { return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), textParam(s))); }
int CListBox::SelectString(int nStartAfter, LPCTSTR s) { return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), textParam(s))); }
DWORD_PTR CListBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex))); }
int CListBox::SetItemData(int nIndex, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(data))); }
int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex))); }
int CListBox::GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    // The flag goes in the low word of lParam with the high word zero, so TRUE arrives as 1.
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), MAKELPARAM(static_cast<WORD>(bScroll), 0)));
}
