#include "CNumericalEdit.h"

#include <cfloat>

#include "DriverText.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"

namespace {

std::string withSeparator(std::string text) {
    const std::size_t at = text.find('.');
    if (at != std::string::npos) text.replace(at, 1, grid::userDecimalSeparator());
    return text;
}

CString formatted(UINT id, const std::string& first, const std::string* second = nullptr) {
    driver_text::DriverResourceScope own;
    CString text;
    if (second)
        AfxFormatString2(text, id, first.c_str(), second->c_str());
    else
        AfxFormatString1(text, id, first.c_str());
    return text;
}

}  // namespace

CNumericalEdit::CNumericalEdit(CGXGridWnd* pGrid, HWND* notifyWindow, int editId)
    : CGXEditControl(pGrid), m_pNotifyWindow(notifyWindow), m_nEditId(editId) {}

void CNumericalEdit::SetCellRange(const int& row, const int& column, const float& minimum, const float& maximum) {
    CellEntry& cell = entry(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
    cell.minimum = minimum;
    cell.maximum = maximum;
    cell.noRange = false;
}

void CNumericalEdit::SetCellDecimals(const int& row, const int& column, const int& decimals) {
    CellEntry& cell = entry(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
    cell.decimals = decimals;
    cell.noDecimals = false;
}

void CNumericalEdit::SetMessageIds(UINT rangeId, UINT captionId, UINT belowId, UINT aboveId) {
    m_rangeId = rangeId;
    m_captionId = captionId;
    m_belowId = belowId;
    m_aboveId = aboveId;
}

bool CNumericalEdit::IsValidChar(char ch) const {
    if (ch >= '0' && ch <= '9') return true;
    if (ch == '-' || ch == '+') return true;
    if (ch == 'e' || ch == 'E') return m_bExponentMode && m_text.str().find_first_of("eE") == std::string::npos;
    const std::string separator = grid::userDecimalSeparator();
    if (std::string(1, ch) == separator) return m_text.str().find(separator) == std::string::npos;
    return false;
}

std::string CNumericalEdit::format(double value, bool fixed) const {
    const CellEntry& cell = const_cast<CNumericalEdit*>(this)->entry(m_nRow, m_nCol);
    const int decimals = cell.noDecimals ? 0 : cell.decimals;
    const std::string pattern =
        "%." + std::to_string(decimals) + (fixed || !m_bExponentMode ? std::string(fixed ? "f" : "lf") : "e");
    return withSeparator(formatInCLocale(pattern.c_str(), value));
}

BOOL CNumericalEdit::GetValue(CString& strResult) {
    CellEntry& cell = entry(m_nRow, m_nCol);
    const float minimum = cell.noRange ? 0.0f : cell.minimum;
    const float maximum = cell.noRange ? 100.0f : cell.maximum;
    std::string text = m_text.str();
    const std::string separator = grid::userDecimalSeparator();
    if (const std::size_t at = text.find(separator); at != std::string::npos) text.replace(at, separator.size(), ".");
    double value = parseDoubleInCLocale(text.c_str());
    if (value > maximum || static_cast<float>(value) < minimum) {
        const std::string low = format(minimum, true);
        const std::string high = format(maximum, true);
        const CString range = formatted(m_rangeId, low, &high);
        CString bound;
        if (value > maximum) {
            value = maximum;
            bound = formatted(m_aboveId, high);
        }
        if (static_cast<float>(value) < minimum) {
            value = minimum;
            bound = formatted(m_belowId, low);
        }
        cell.messagePending = true;
        m_pendingMessage = range + "\n" + bound;
    }
    m_text = CString(format(value, false));
    strResult = m_text;
    return TRUE;
}

BOOL CNumericalEdit::Store() {
    const ROWCOL row = m_nRow;
    const ROWCOL col = m_nCol;
    if (!CGXEditControl::Store()) return FALSE;
    // The cell is left here: the clamp is explained once, then the dialog is told.
    CellEntry& cell = entry(row, col);
    UINT notice = WM_CELL_LEFT;
    if (cell.messagePending) {
        cell.messagePending = false;
        AfxMessageBox(m_pendingMessage, MB_OK);
        m_pendingMessage.Empty();
        notice = WM_CELL_CLAMPED;
    }
    if (m_pNotifyWindow != nullptr && *m_pNotifyWindow != nullptr)
        PostMessage(*m_pNotifyWindow, notice, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
    return TRUE;
}

BOOL CNumericalEdit::OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const auto ch = static_cast<char>(nChar & 0xFF);
    if (nChar >= 0x20 && nChar != 0x7F && !IsValidChar(ch)) return TRUE;  // refused, swallowed
    return CGXEditControl::OnGridChar(nChar, nRepCnt, nFlags);
}
