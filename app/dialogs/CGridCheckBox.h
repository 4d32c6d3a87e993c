#pragma once
// The check-box cell of the measurement grids: after the box toggled, its notify window hears of it
// (38000, row, column). A set box holds "1", a cleared one "0".

#include "grid/CGXCheckBox.h"

class CGridCheckBox : public CGXCheckBox {
public:
    CGridCheckBox(CGXGridWnd* pGrid, HWND notify) : CGXCheckBox(pGrid), m_notify(notify) {}

    void OnCheckClicked(ROWCOL nRow, ROWCOL nCol) override;

private:
    HWND m_notify;
};
