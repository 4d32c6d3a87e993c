#include "CCustomGridWnd.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "grid/CGXControl.h"
#include "grid/CellText.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace

CCustomGridWnd::~CCustomGridWnd() { m_pEditedControl = nullptr; }

BOOL CCustomGridWnd::IsValidNumber(const CString& value) {
    const std::string separator = grid::userDecimalSeparator();
    std::string text = value.str();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
    if (countOf(text, "e") > 1 || countOf(text, separator) > 1) return FALSE;
    for (char ch : text) {
        const std::string one(1, ch);
        if (!(ch >= '0' && ch <= '9') && one != separator && ch != '+' && ch != '-' && ch != 'e') return FALSE;
    }
    const std::size_t plus = countOf(text, "+");
    const std::size_t minus = countOf(text, "-");
    if (plus > 1 || minus > 1 || (plus > 0 && minus > 0)) return FALSE;
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return plus == 0 && minus == 0 ? TRUE : FALSE;
    const std::size_t sep = text.find(separator, e);
    if (sep != std::string::npos) return FALSE;
    const std::size_t sign = text.find_first_of("+-", e);
    if (sign != std::string::npos && sign != e + 1) return FALSE;
    return TRUE;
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
    if (m_pEditedControl == nullptr) return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    CString text;
    m_pEditedControl->GetCurrentText(text);
    if (IsValidNumber(text)) {
        m_pEditedControl = nullptr;
        return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    }
    // The operator stays in the cell with the text as typed; only the application says why.
    if (m_form == ControlForm::Application) AfxMessageBox(IDP_NOT_A_NUMBER, MB_OK);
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
        if (CWnd* parent = GetParent()) parent->SetFocus();
        return TRUE;
    }
    return CGXGridWnd::HandleGridKey(nChar, nRepCnt, nFlags);
}

BOOL CCustomGridWnd::ShowGridScrollBar(int nBar, BOOL bShow) { return ::ShowScrollBar(m_hWnd, nBar, bShow); }
