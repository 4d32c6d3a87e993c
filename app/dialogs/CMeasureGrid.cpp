/*
 * Tells the parent window about a cell before the base class validates it, and hands scroll bar
 * requests directly to Windows.
 */
#include "CMeasureGrid.h"

#include "MeasureIds.h"
#include "win32/ScrollBars.h"

BOOL CMeasureGrid::ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) {
    if (nCol > 1) {
        // SendMessage returns only after the parent has handled the message.
        if (CWnd* parent = GetParent())
            parent->SendMessage(MeasureIds::kCellChanged, static_cast<WPARAM>(nRow), static_cast<LPARAM>(nCol));
    }
    return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
}

BOOL CMeasureGrid::ShowGridScrollBar(int nBar, BOOL bShow) { return ::ShowScrollBar(m_hWnd, nBar, bShow); }
