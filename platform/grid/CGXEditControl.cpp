/*
 * Holds the text of one cell with a selection in it, and turns keys into changes of both. Typing,
 * Backspace and Delete end in ReplaceSel, which swaps the selected part for new text and reports
 * the change through TextChanged. The caret is an empty selection, with both ends equal. Editing
 * starts through BeginEditing, which can refuse.
 */
#include "grid/CGXEditControl.h"

#include <algorithm>

#include "grid/CGXGridWnd.h"
#include "win32/VirtualKeys.h"

void CGXEditControl::Init(ROWCOL nRow, ROWCOL nCol) {
    CGXControl::Init(nRow, nCol);
    m_selStart = m_selEnd = m_text.GetLength();
}

BOOL CGXEditControl::GetCurrentText(CString& strResult) {
    strResult = m_text;
    return TRUE;
}

void CGXEditControl::SetCurrentText(const CString& str) {
    m_text = str;
    m_selStart = m_selEnd = m_text.GetLength();
}

void CGXEditControl::SetValue(LPCTSTR pszRawValue) { SetCurrentText(CString(pszRawValue)); }

BOOL CGXEditControl::GetValue(CString& strResult) {
    strResult = m_text;
    return TRUE;
}

// Takes the ends in either order and cuts them to the text, so that ReplaceSel can rely on 0 <=
// m_selStart <= m_selEnd <= length: in "abcd", SetSel(9, 1) selects 1 to 4.
void CGXEditControl::SetSel(int nStart, int nEnd) {
    const int length = m_text.GetLength();
    m_selStart = std::clamp(std::min(nStart, nEnd), 0, length);
    m_selEnd = std::clamp(std::max(nStart, nEnd), 0, length);
}

void CGXEditControl::GetSel(int& nStart, int& nEnd) const {
    nStart = m_selStart;
    nEnd = m_selEnd;
}

void CGXEditControl::TextChanged() {
    SetModify(TRUE);
    m_pGrid->RedrawRowCol(m_nRow, m_nCol);
    m_pGrid->OnCellTextChanged(m_nRow, m_nCol);
}

BOOL CGXEditControl::ReplaceSel(LPCTSTR pszReplaceText) {
    if (IsReadOnly()) return FALSE;
    // Without an edit under way the whole text counts as selected, which is how Delete empties an
    // inactive cell.
    if (!IsActive()) {
        if (!BeginEditing()) return FALSE;
        m_selStart = 0;
        m_selEnd = m_text.GetLength();
    }
    const CString insert(pszReplaceText);
    // With 1 to 3 of "abcd" selected, inserting "X" gives "aXd" and the caret lands at 2.
    m_text = m_text.Left(m_selStart) + insert + m_text.Mid(m_selEnd);
    m_selStart = m_selEnd = m_selStart + insert.GetLength();
    TextChanged();
    return TRUE;
}

BOOL CGXEditControl::OnGridChar(UINT nChar, UINT, UINT) {
    if (nChar == VK_BACK) {
        if (!IsActive()) return FALSE;
        if (m_selStart == m_selEnd && m_selStart > 0) --m_selStart;
        return ReplaceSel("");
    }
    if (nChar < 32 || nChar == 127) return FALSE;
    if (IsReadOnly()) {
        m_pGrid->OnInvalidKeyPressed(m_nRow, m_nCol, nChar);
        return TRUE;
    }
    if (!IsActive()) {
        if (!BeginEditing()) return TRUE;
        // ReplaceSel selects the old text only while the cell is inactive, so it has to be dropped
        // here.
        m_text.Empty();
        m_selStart = m_selEnd = 0;
    }
    const char typed[2] = {static_cast<char>(nChar), '\0'};
    return ReplaceSel(typed);
}

BOOL CGXEditControl::EditAsItIs() {
    if (IsActive()) return TRUE;
    if (BeginEditing()) m_selStart = m_selEnd = m_text.GetLength();
    return TRUE;
}

BOOL CGXEditControl::LButtonDblClk(UINT, CPoint) { return IsReadOnly() ? FALSE : EditAsItIs(); }

BOOL CGXEditControl::OnGridKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
    case VK_F1 + 1:  // F2
        return EditAsItIs();
    case VK_DELETE:
        if (IsReadOnly()) return FALSE;
        if (!IsActive()) return ReplaceSel("");
        // Without a selection, the character after the caret is selected first, so the same
        // replacement removes it.
        if (m_selStart == m_selEnd && m_selEnd < m_text.GetLength()) ++m_selEnd;
        return ReplaceSel("");
    case VK_LEFT:
        if (!IsActive()) return FALSE;
        // A selection collapses to its start; a bare caret steps back, stopping at 0.
        m_selStart = m_selEnd = m_selStart == m_selEnd ? std::max(m_selStart - 1, 0) : m_selStart;
        return TRUE;
    case VK_RIGHT:
        if (!IsActive()) return FALSE;
        m_selStart = m_selEnd = m_selStart == m_selEnd ? std::min(m_selEnd + 1, m_text.GetLength()) : m_selEnd;
        return TRUE;
    case VK_HOME:
        if (!IsActive()) return FALSE;
        m_selStart = m_selEnd = 0;
        return TRUE;
    case VK_END:
        if (!IsActive()) return FALSE;
        m_selStart = m_selEnd = m_text.GetLength();
        return TRUE;
    default:
        return FALSE;
    }
}
