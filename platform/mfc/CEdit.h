/*
 * Declares a thin window class that adds no data members to CWnd, since the control itself holds
 * the state its methods read and change.
 */
#pragma once
// CEdit: the edit control's object.

#include "mfc/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void Clear();
    void SetLimitText(UINT nMax);
    // The default 0 asks the control for its largest limit, not for an empty text.
    void LimitText(int nChars = 0) { SetLimitText(static_cast<UINT>(nChars)); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    void SetPasswordChar(TCHAR ch);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
};
