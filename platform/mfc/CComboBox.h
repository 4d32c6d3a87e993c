/*
 * Declares message-based access to combo boxes and list boxes. Neither class adds data members, so
 * an object is of use only while it is attached to a window, and what it reports is the window's
 * present state. A typical caller adds a string, keeps the index returned and attaches item data
 * to that index.
 */
#pragma once
// CComboBox and CListBox: the objects of the list controls. Indexes are -1 (CB_ERR, LB_ERR) where there
// is none.

#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // In a sorted combo box the new item may land anywhere, so use the returned index rather than
    // GetCount() - 1.
    int AddString(LPCTSTR lpszString);
    // An index of -1 appends the item.
    int InsertString(int nIndex, LPCTSTR lpszString);
    // Later items move up by one. To remove items 2 and 5, delete 5 first; after deleting 2, index
    // 5 would name the former item 6.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    // Only the pointer is stored. The caller still owns the object and must free it when the item
    // goes.
    int SetItemDataPtr(int nIndex, void* pData);
    int SetExtendedUI(BOOL bExtended = TRUE);
    BOOL GetExtendedUI() const;
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int nMaxChars);
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;

    // An owner-drawn combo box (CBS_OWNERDRAWFIXED) draws its entries here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Positive when the item is selected, 0 when not, and LB_ERR on an error, so test for > 0
    // rather than nonzero.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    // rgIndex must have room for nMaxItems integers; GetSelCount gives the number needed.
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // The item with the focus rectangle: in a multiple-selection list, where the next insertion or
    // keyboard step happens.
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    // An owner-drawn list box (LBS_OWNERDRAWFIXED) draws its entries here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
