/*
 * Turns a click or the space bar into a toggle of the cell's stored value. Both handlers refuse a
 * read-only cell and otherwise go through the virtual OnCheckClicked, so an override sees either
 * kind of input.
 */
#include "grid/CGXCheckBox.h"

#include "grid/CGXGridWnd.h"
#include "win32/VirtualKeys.h"

BOOL CGXCheckBox::LButtonUp(UINT, CPoint, UINT) {
    if (IsReadOnly()) return FALSE;
    OnCheckClicked(m_nRow, m_nCol);
    return TRUE;
}

BOOL CGXCheckBox::OnGridKeyDown(UINT nChar, UINT, UINT) {
    if (nChar != VK_SPACE || IsReadOnly()) return FALSE;
    OnCheckClicked(m_nRow, m_nCol);
    return TRUE;
}

// The space bar toggles on key down; its character changes nothing more.
BOOL CGXCheckBox::OnGridChar(UINT nChar, UINT, UINT) { return nChar == ' '; }

BOOL CGXCheckBox::GetControlText(CString& strResult, ROWCOL, ROWCOL, LPCTSTR pszRawValue, const CGXStyle&) {
    strResult = IsChecked(CString(pszRawValue)) ? "1" : "0";
    return TRUE;
}

void CGXCheckBox::OnCheckClicked(ROWCOL nRow, ROWCOL nCol) {
    // Anything but "1" counts as cleared, so an empty cell becomes "1" on the first toggle and "0"
    // on the next.
    const BOOL checked = IsChecked(m_pGrid->GetExpressionRowCol(nRow, nCol));
    m_pGrid->SetValueRange(CGXRange(nRow, nCol), checked ? "0" : "1");
    m_pGrid->OnCellTextChanged(nRow, nCol);
}
