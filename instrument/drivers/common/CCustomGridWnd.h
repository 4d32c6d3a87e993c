#pragma once
// CCustomGridWnd: the editable grid a dialog places over one of its "GXWND" controls. A cell whose edited
// text is not a number keeps the operator in it: the application's form says so (11445 of its resources),
// the drivers' form is silent. Tab leaves the grid for the dialog; the end of an edit past column 1 is
// offered to the parent (38000, row, column).

#include "ControlForm.h"
#include "grid/CGXGridWnd.h"

class CCustomGridWnd : public CGXGridWnd {
public:
    static constexpr UINT WM_CELL_EDITED = 38000;
    static constexpr UINT IDP_NOT_A_NUMBER = 11445;

    explicit CCustomGridWnd(ControlForm form = ControlForm::Driver) : m_form(form) {}
    ~CCustomGridWnd() override;

    // A decimal number in the user's notation, optionally with an exponent; the empty text passes.
    static BOOL IsValidNumber(const CString& text);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCellEditBegin(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnCellEditEnd(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override;
    void OnCellTextChanged(ROWCOL nRow, ROWCOL nCol) override;
    BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL ShowGridScrollBar(int nBar, BOOL bShow) override;

private:
    ControlForm m_form;
    // The control of the cell whose edit began last and whose text has not passed yet; the grid owns it.
    CGXControl* m_pEditedControl = nullptr;
};
