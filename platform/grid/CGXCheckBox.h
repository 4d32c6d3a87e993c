#pragma once
// The check-box cell control: the cell's value "1" shows a set box, anything else a cleared one. A click
// on the cell or the space bar on the current cell toggles it, unless the cell is read-only.

#include "grid/CGXControl.h"

class CGXCheckBox : public CGXControl {
public:
    explicit CGXCheckBox(CGXGridWnd* pGrid) : CGXControl(pGrid) {}

    BOOL LButtonUp(UINT nFlags, CPoint pt, UINT nHitState) override;
    BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue, const CGXStyle& style) override;

    // The operator toggled the box of the cell; the default sets the value "1" or "0" and reports the change.
    virtual void OnCheckClicked(ROWCOL nRow, ROWCOL nCol);

    static BOOL IsChecked(const CString& value) { return value == "1"; }
};
