// The data grids' keys: the arrows move from entry to entry, everything else is the main window's.

#include "CMyGridWnd.h"
#include "mfc/CWnd.h"
#include "win32/KeyboardState.h"
#include "win32/VirtualKeys.h"

// Makes rows first..last the grid's only selection, copies it to the document and puts the current
// cell in column 0 of the row given as current.
void CMyGridWnd::SelectBlock(ROWCOL first, ROWCOL last, ROWCOL current) {
    CRowColArray rows;
    GetSelectedRows(rows, TRUE);
    // Only the two ends are compared. When they match, the document, the current cell and the
    // scroll position stay untouched as well.
    if (rows.GetSize() > 0 && rows[0] == first && rows[rows.GetSize() - 1] == last) return;
    // Mirroring happens here at once, so the selection hooks stay quiet.
    m_bMirrorSelection = false;
    DeselectAll(FALSE);
    SelectRange(CGXRange().SetRows(first, last), TRUE, FALSE);
    // The array still holds the old selection, so it is read again before it goes to the document.
    GetSelectedRows(rows, TRUE);
    MirrorSelectedRows(rows);
    m_bMirrorSelection = true;
    MoveToCell(current, 0, GX_NOVALIDATE);
    ScrollLogicalCellInView(current, 0);
}

// Returns TRUE for Up, Down and Return when rows are selected and Ctrl is up; other keys go to the
// main window and give FALSE.
BOOL CMyGridWnd::HandleGridKey(UINT nChar, UINT, UINT) {
    if (!GetSafeHwnd()) return FALSE;
    CRowColArray rows;
    GetSelectedRows(rows, TRUE);
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (!control && rows.GetSize() > 0) {
        const ROWCOL first = rows[0];
        const ROWCOL last = rows[rows.GetSize() - 1];
        if (nChar == VK_RETURN) return TRUE;
        if (nChar == VK_UP) {
            // With rows 5 to 6 selected, above is 4; if the block around row 4 is 3 to 4, that
            // block is selected and row 3 becomes current.
            const ROWCOL above = first - 1;
            if (!IsTopRow(above)) {
                m_nRowPosition = kMiddle;
                if (IsColumn0Empty(above)) {
                    m_nRowPosition = kAtBoth;
                } else {
                    const ROWCOL blockFirst = BlockFirst(above);
                    SelectBlock(blockFirst, BlockLast(above), blockFirst);
                    // The selection just left lies below, so reaching the top gives kAtFirst and
                    // not kAtBoth.
                    if (IsTopRow(blockFirst - 1)) m_nRowPosition = kAtFirst;
                }
            } else {
                m_nRowPosition = kAtFirst;
                if (IsColumn0Empty(first)) {
                    m_nRowPosition = kAtBoth;
                } else {
                    // There is nothing to move to, so the selection grows to the whole block that
                    // begins at first.
                    const ROWCOL blockLast = BlockLast(first);
                    SelectBlock(first, blockLast, first);
                    if (IsColumn0Empty(blockLast + 1)) m_nRowPosition = kAtBoth;
                }
            }
            return TRUE;
        }
        if (nChar == VK_DOWN) {
            // An empty column 0 ends the entries. Moving down makes the block's last row current,
            // moving up its first.
            const ROWCOL below = last + 1;
            if (!IsColumn0Empty(below)) {
                m_nRowPosition = kMiddle;
                const ROWCOL blockLast = BlockLast(below);
                SelectBlock(BlockFirst(below), blockLast, blockLast);
                if (IsColumn0Empty(blockLast + 1)) m_nRowPosition = kAtLast;
            } else {
                m_nRowPosition = kAtLast;
                if (IsColumn0Empty(last)) {
                    m_nRowPosition = kAtBoth;
                } else {
                    const ROWCOL blockFirst = BlockFirst(last);
                    SelectBlock(blockFirst, last, last);
                    if (IsTopRow(blockFirst - 1)) m_nRowPosition = kAtBoth;
                }
            }
            return TRUE;
        }
    }
    // The main window's shortcut keys work while the grid has the focus.
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_KEYDOWN, nChar, 0);
    return FALSE;
}
