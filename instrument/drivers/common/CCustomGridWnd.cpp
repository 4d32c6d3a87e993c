/*
 * Keeps a grid cell's edit open until its text is a number. OnCellEditBegin remembers the cell's
 * control, ValidateCurrentCell tests that control's text with IsValidNumber, and the base class
 * validates only once the text has passed. A finished edit past column 1 is reported to the parent
 * window with a synchronous message.
 */
#include "CCustomGridWnd.h"

#include <algorithm>
#include <string>

#include "grid/CGXControl.h"
#include "grid/CellText.h"
#include "grid/NumberEntry.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

CCustomGridWnd::~CCustomGridWnd() { m_pEditedControl = nullptr; }

BOOL CCustomGridWnd::IsValidNumber(const CString& value) {
    const std::string& text = value.str();
    const grid::NumberNotation notation{grid::userDecimalSeparator(), grid::kAnyDecimals, "+-", true};
    if (!grid::canBecomeNumber(text, notation)) return FALSE;
    // One sign in all, and only beside an exponent: the mantissa's sign is accepted only with one.
    const auto signs = std::count_if(text.begin(), text.end(), [](char ch) { return ch == '+' || ch == '-'; });
    // "1e-5" and "-1e5" pass with one sign and an exponent; "-5" fails for want of an exponent,
    // "-1e-5" for its second sign.
    const bool exponent = text.find_first_of("eE") != std::string::npos;
    return signs == 0 || (signs == 1 && exponent) ? TRUE : FALSE;
}

BOOL CCustomGridWnd::OnCellEditBegin(ROWCOL nRow, ROWCOL nCol) {
    m_pEditedControl = GetControl(nRow, nCol);
    return TRUE;
}

BOOL CCustomGridWnd::OnCellEditEnd(ROWCOL nRow, ROWCOL nCol) {
    if (nCol > 1) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_CELL_EDITED, static_cast<WPARAM>(nRow), static_cast<LPARAM>(nCol));
    }
    return TRUE;
}

BOOL CCustomGridWnd::ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) {
    // No edit is pending, either because none has begun or because its text has already passed, so
    // the base class decides alone.
    if (m_pEditedControl == nullptr) return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    CString text;
    m_pEditedControl->GetCurrentText(text);
    if (IsValidNumber(text)) {
        m_pEditedControl = nullptr;
        return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    }
    // The operator stays in the cell with the text as typed; only the application says why.
    if (m_form == ControlForm::Application) AfxMessageBox(IDP_NOT_A_NUMBER, MB_OK);
    // m_pEditedControl stays set on this path, so the next attempt to leave the cell tests the
    // text again.
    if (CWnd* editor = m_pEditedControl->GetWndPtr()) editor->SetFocus();
    m_pEditedControl->SetActive(TRUE);
    return FALSE;
}

void CCustomGridWnd::OnCellTextChanged(ROWCOL, ROWCOL) {}

LRESULT CCustomGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tab must reach the grid, which hands the focus to the dialog itself.
    if (message == WM_GETDLGCODE) return CGXGridWnd::WindowProc(message, wParam, lParam) | DLGC_WANTTAB;
    return CGXGridWnd::WindowProc(message, wParam, lParam);
}

BOOL CCustomGridWnd::HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_TAB) {
        // The key counts as handled even without a parent, so the base grid does not act on Tab.
        if (CWnd* parent = GetParent()) parent->SetFocus();
        return TRUE;
    }
    return CGXGridWnd::HandleGridKey(nChar, nRepCnt, nFlags);
}

BOOL CCustomGridWnd::ShowGridScrollBar(int nBar, BOOL bShow) { return ::ShowScrollBar(m_hWnd, nBar, bShow); }
