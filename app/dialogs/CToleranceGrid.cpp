/*
 * Adds the owner's check after the base validation, and only for an edited cell, so merely moving
 * through cells never triggers it.
 */
#include "CToleranceGrid.h"

#include "grid/CGXControl.h"

BOOL CToleranceGrid::ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) {
    if (!CMeasureGrid::ValidateCurrentCell(nRow, nCol)) return FALSE;
    CGXControl* control = GetCurrentCellControl();
    const bool edited = control != nullptr && (control->IsActive() || control->GetModify());
    if (edited && m_check && !m_check(nRow, nCol)) return FALSE;
    return TRUE;
}
