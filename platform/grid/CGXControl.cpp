/*
 * Gives cell controls their default behaviour: showing a value as text and running the editing
 * cycle against the grid. Init binds the control to a cell, BeginEditing activates it, and Store
 * writes a modified value back. The base holds no text of its own, so its current text is the
 * cell's value, and input handlers answer FALSE until a derived control overrides them.
 */
#include "grid/CGXControl.h"

#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"

CGXControl::CGXControl(CGXGridWnd* pGrid) : m_pGrid(pGrid) {}

CGXControl::~CGXControl() = default;

void CGXControl::SetActive(BOOL bActive) {
    // Reduced to TRUE or FALSE first, so another non-zero value is not taken for a change and does
    // not cause a redraw.
    const BOOL active = bActive ? TRUE : FALSE;
    if (active == m_bActive) return;
    m_bActive = active;
    // An active cell shows the text being edited, an inactive one its value.
    if (m_pGrid && m_nRow != GX_INVALID && m_nCol != GX_INVALID) m_pGrid->RedrawRowCol(m_nRow, m_nCol);
}
BOOL CGXControl::IsActive() { return m_bActive; }
void CGXControl::SetModify(BOOL bModified) { m_bModified = bModified ? TRUE : FALSE; }
BOOL CGXControl::GetModify() { return m_bModified; }

// The position is set first because SetActive redraws the cell it names, and the value is loaded
// last, once editing has ended.
void CGXControl::Init(ROWCOL nRow, ROWCOL nCol) {
    m_nRow = nRow;
    m_nCol = nCol;
    SetActive(FALSE);
    SetModify(FALSE);
    SetValue(m_pGrid ? m_pGrid->GetExpressionRowCol(nRow, nCol) : CString());
}

BOOL CGXControl::Store() {
    if (!m_pGrid || !GetModify()) return TRUE;
    CString value;
    // Fetched while the control is still active, since GetValue may depend on the edited text. On
    // failure the control stays active and modified, so the edit is not lost.
    if (!GetValue(value)) return FALSE;
    SetActive(FALSE);
    m_pGrid->SetValueRange(CGXRange(m_nRow, m_nCol), value);
    SetModify(FALSE);
    return TRUE;
}

BOOL CGXControl::Validate() { return TRUE; }

void CGXControl::Reset() { Init(m_nRow, m_nCol); }

BOOL CGXControl::GetCurrentText(CString& strResult) {
    strResult = m_pGrid ? m_pGrid->GetExpressionRowCol(m_nRow, m_nCol) : CString();
    return TRUE;
}

void CGXControl::SetCurrentText(const CString&) {}

void CGXControl::SetValue(LPCTSTR) {}

BOOL CGXControl::GetValue(CString& strResult) { return GetCurrentText(strResult); }

BOOL CGXControl::GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue, const CGXStyle& style) {
    const CString raw(pszRawValue);
    const std::string separator = grid::userDecimalSeparator();
    if (!raw.IsEmpty() && raw[0] == '=' && m_pGrid) {
        double value = 0.0;
        CString error;
        // A failed formula shows its error text in the cell; the call still succeeds.
        if (!m_pGrid->ComputeFormula(nRow, nCol, raw, value, error)) {
            strResult = error;
        } else {
            strResult = CString(grid::formatNumber(value, style.GetFormat(), style.GetPlaces(), separator));
        }
        return TRUE;
    }
    // A number (or a text in number form with a number format) shows in its format.
    if (style.GetValueType() == GX_VT_NUMERIC || style.GetFormat() != GX_FMT_DEFAULT) {
        // Text that does not parse as a number falls through and is shown as text, even with a
        // number format.
        if (const std::optional<double> number = grid::parseStoredNumber(raw.view())) {
            strResult = CString(grid::formatNumber(*number, style.GetFormat(), style.GetPlaces(), separator));
            return TRUE;
        }
    }
    strResult = CString(grid::shownText(raw.view()));
    return TRUE;
}

void CGXControl::Hide() {}

BOOL CGXControl::LButtonDown(UINT, CPoint, UINT) { return FALSE; }

BOOL CGXControl::LButtonUp(UINT, CPoint, UINT) { return FALSE; }

BOOL CGXControl::LButtonDblClk(UINT, CPoint) { return FALSE; }

BOOL CGXControl::OnGridKeyDown(UINT, UINT, UINT) { return FALSE; }

BOOL CGXControl::KeyPressed(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags) {
    return m_pGrid ? m_pGrid->ProcessKeys(GetWndPtr(), nMessage, nChar, nRepCnt, nFlags) : FALSE;
}

BOOL CGXControl::OnGridChar(UINT, UINT, UINT) { return FALSE; }

BOOL CGXControl::ReplaceSel(LPCTSTR) { return FALSE; }

// A control without a grid counts as read-only.
BOOL CGXControl::IsReadOnly() { return !m_pGrid || !m_pGrid->IsCellEditable(m_nRow, m_nCol); }

CWnd* CGXControl::GetWndPtr() { return m_pGrid; }

BOOL CGXControl::BeginEditing() {
    // The read-only test comes first: it also covers a null grid, which the hook call could not.
    if (IsReadOnly() || !m_pGrid->OnCellEditBegin(m_nRow, m_nCol)) return FALSE;
    SetActive(TRUE);
    return TRUE;
}
