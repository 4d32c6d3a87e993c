#pragma once
// The text cell control: typing a character on the current cell starts editing with that character,
// further characters go in at the caret, Backspace and Delete remove, F2 or a double click edits the text
// as it is. The grid stores the text when the cell is left.

#include "grid/CGXControl.h"

class CGXEditControl : public CGXControl {
public:
    explicit CGXEditControl(CGXGridWnd* pGrid) : CGXControl(pGrid) {}

    void Init(ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetCurrentText(CString& strResult) override;
    void SetCurrentText(const CString& str) override;
    void SetValue(LPCTSTR pszRawValue) override;
    BOOL GetValue(CString& strResult) override;
    BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL LButtonDblClk(UINT nFlags, CPoint pt) override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL ReplaceSel(LPCTSTR pszReplaceText) override;

    // The caret and the selection within the text being edited.
    void SetSel(int nStart, int nEnd);
    void GetSel(int& nStart, int& nEnd) const;

protected:
    // Editing of the text as it is, with the caret at its end.
    BOOL EditAsItIs();
    // The text changed: the cell is modified and the grid is told.
    void TextChanged();

    CString m_text;
    int m_selStart = 0;
    int m_selEnd = 0;
};
