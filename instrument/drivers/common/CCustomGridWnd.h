#pragma once
// CCustomGridWnd: the editable grid a driver dialog places over one of its "GXWND" controls. A cell whose
// edited text is not a number keeps the operator in it, silently; Tab leaves the grid for the dialog; the end
// of an edit past column 1 is offered to the parent (38000, row, column).

#include "grid/CGXGridWnd.h"

class CCustomGridWnd : public CGXGridWnd {
public:
    static constexpr UINT WM_CELL_EDITED = 38000;

    CCustomGridWnd() = default;
    ~CCustomGridWnd() override;

    // A decimal number in the user's notation, optionally with an exponent; the empty text passes.
    static BOOL IsValidNumber(const CString& text);

protected:
    BOOL OnCellEditBegin(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnCellEditEnd(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override;
    void OnCellTextChanged(ROWCOL nRow, ROWCOL nCol) override;
    BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL ShowGridScrollBar(int nBar, BOOL bShow) override;

private:
    // The control of the cell whose edit began last and whose text has not passed yet; the grid owns it.
    CGXControl* m_pEditedControl = nullptr;
};
