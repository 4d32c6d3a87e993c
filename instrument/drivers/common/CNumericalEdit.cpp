#include "CNumericalEdit.h"

#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "DriverText.h"
#include "grid/CGXGridWnd.h"
#include "grid/CGXRange.h"
#include "grid/CellText.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"
#include "win32/Messages.h"

namespace {

// printf in the user's conventions, as the person reads numbers.
std::string userFormat(const std::string& pattern, double value) {
    CUserNumericLocaleScope user;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), value);
    return buffer;
}

// atof in the user's conventions: what cannot be read counts as 0.
double userAtof(const std::string& text) {
    CUserNumericLocaleScope user;
    return std::atof(text.c_str());
}

}  // namespace

CNumericalEdit::CNumericalEdit(CGXGridWnd* pGrid, HWND* owner, int editId, ControlForm form)
    : CGXEditControl(pGrid), m_pOwner(owner), m_nEditId(editId), m_form(form), m_fMaximum(FLT_MAX) {}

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

void CNumericalEdit::SetMessageIds(UINT rangeId, UINT secondId, UINT belowId, UINT aboveId) {
    m_rangeId = rangeId;
    m_secondId = secondId;
    m_belowId = belowId;
    m_aboveId = aboveId;
}

void CNumericalEdit::SetColumnMessageIds(int column, UINT belowId, UINT aboveId) {
    m_columnIds[static_cast<ROWCOL>(column)] = {belowId, aboveId};
}

void CNumericalEdit::SetCellText(const char* text) {
    if (text != nullptr) m_text = CString(text);
    entry(m_nRow, m_nCol).text = m_text;
    SetModify(TRUE);
}

void CNumericalEdit::takeCellSettings(ROWCOL row, ROWCOL col) {
    const CellEntry& cell = entry(row, col);
    m_fMinimum = cell.noRange ? 0.0f : cell.minimum;
    m_fMaximum = cell.noRange ? 100.0f : cell.maximum;
    m_nDecimals = cell.noDecimals ? 0 : cell.decimals;
}

double CNumericalEdit::asShown(double value) const {
    // Written and read in the "C" form: what the cell shows in any locale, as a number.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       m_bExponentMode ? std::chars_format::scientific : std::chars_format::fixed,
                                       m_nDecimals);
    double shown = value;
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shown);
    return shown;
}

std::string CNumericalEdit::valueText(double value) const {
    return userFormat("%." + std::to_string(m_nDecimals) + (m_bExponentMode ? "e" : "lf"), value);
}

std::string CNumericalEdit::formattedInput(const std::string& text) const {
    std::string number;
    for (char ch : text) {
        if (!IsAcceptableChar(CString(std::string(1, ch)))) break;
        number += ch;
    }
    return valueText(static_cast<float>(userAtof(number)));
}

void CNumericalEdit::Init(ROWCOL nRow, ROWCOL nCol) {
    CGXEditControl::Init(nRow, nCol);
    // Storing the value makes the grid show the cell again: the same cell, not a new one.
    const bool refresh = m_bStoring;
    // Once the grid has moved on to a cell, a notice still waiting is stale: handled later, it would
    // make a cell left behind the current one again.
    if (!refresh && m_pOwner != nullptr && *m_pOwner != nullptr) {
        MSG stale;
        PeekMessage(&stale, *m_pOwner, WM_FIRST_CELL_NOTICE, WM_LAST_CELL_NOTICE, PM_REMOVE);
    }
    if (!refresh) {
        CellEntry& cell = entry(nRow, nCol);
        cell.messagePending = false;
        cell.modified = false;
    }
    const CString raw = m_pGrid ? m_pGrid->GetValueRowCol(nRow, nCol) : CString();
    CString shown;
    if (!raw.IsEmpty()) GetControlText(shown, nRow, nCol, raw, CGXStyle());
    takeCellSettings(nRow, nCol);
    m_text = shown;
    SetSel(0, m_text.GetLength());
    m_bSeparatorFree = true;
    m_nPendingLead = 0;
    SetModify(FALSE);
}

BOOL CNumericalEdit::GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                                    const CGXStyle&) {
    const std::string raw = pszRawValue ? pszRawValue : "";
    if (raw.empty()) {
        strResult.Empty();
        return TRUE;
    }
    // Another cell is written with its own decimals; the cell being edited keeps its settings.
    const int decimals = m_nDecimals;
    const float minimum = m_fMinimum;
    const float maximum = m_fMaximum;
    takeCellSettings(nRow, nCol);
    // The grid keeps numbers in its "C" form; anything else is read as typed.
    const std::optional<double> stored = grid::parseStoredNumber(raw);
    strResult = CString(stored ? valueText(static_cast<float>(*stored)) : formattedInput(raw));
    m_nDecimals = decimals;
    m_fMinimum = minimum;
    m_fMaximum = maximum;
    return TRUE;
}

CString CNumericalEdit::loadText(UINT id, const std::string& first, const std::string* second) const {
    CString text;
    const auto load = [&] {
        if (second)
            AfxFormatString2(text, id, first.c_str(), second->c_str());
        else
            AfxFormatString1(text, id, first.c_str());
    };
    if (m_form == ControlForm::Driver) {
        driver_text::DriverResourceScope own;
        load();
    } else {
        load();
    }
    return text;
}

double CNumericalEdit::ValueToStore() {
    takeCellSettings(m_nRow, m_nCol);
    const double value = asShown(userAtof(m_text.str()));
    if (value > asShown(m_fMaximum)) return asShown(m_fMaximum);
    if (value < asShown(m_fMinimum)) return asShown(m_fMinimum);
    return value;
}

BOOL CNumericalEdit::GetValue(CString& strResult) {
    CellEntry& cell = entry(m_nRow, m_nCol);
    takeCellSettings(m_nRow, m_nCol);
    double value = userAtof(m_text.str());
    UINT belowId = m_belowId;
    UINT aboveId = m_aboveId;
    if (const auto own = m_columnIds.find(m_nCol); own != m_columnIds.end()) std::tie(belowId, aboveId) = own->second;
    // A bound is inside the range as the cell shows it: "-0.0010" is the bound -0.001, not below the
    // float nearest to it.
    const bool aboveMaximum = asShown(value) > asShown(m_fMaximum);
    const bool belowMinimum = asShown(value) < asShown(m_fMinimum);
    if (aboveMaximum || belowMinimum) {
        const std::string bounds = "%." + std::to_string(m_nDecimals) + "f";
        const std::string low = userFormat(bounds, m_fMinimum);
        const std::string high = userFormat(bounds, m_fMaximum);
        const CString range = loadText(m_rangeId, low, &high);
        CString bound;
        if (aboveMaximum) {
            value = m_fMaximum;
            bound = loadText(aboveId, high, nullptr);
            cell.messagePending = true;
        }
        if (asShown(value) < asShown(m_fMinimum)) {
            value = m_fMinimum;
            bound = loadText(belowId, low, nullptr);
            cell.messagePending = true;
        }
        m_pendingMessage = range + "\n" + bound;
    }
    m_text = CString(valueText(value));
    strResult = m_text;
    return TRUE;
}

BOOL CNumericalEdit::Store() {
    const ROWCOL row = m_nRow;
    const ROWCOL col = m_nCol;
    if (m_pGrid != nullptr && GetModify()) {
        CString value;
        if (!GetValue(value)) return FALSE;
        SetActive(FALSE);
        entry(row, col).modified = true;
        // The grid keeps the number by its own rule; it shows it again through this control's text.
        m_bStoring = true;
        m_pGrid->SetValueRange(CGXRange(row, col), static_cast<double>(userAtof(value.str())));
        m_bStoring = false;
        SetModify(FALSE);
    }
    // The cell is left here: a clamp is explained once, then the owner is told.
    CellEntry& cell = entry(row, col);
    UINT notice = WM_CELL_LEFT;
    if (cell.messagePending) {
        cell.messagePending = false;
        AfxMessageBox(m_pendingMessage, MB_OK);
        m_pendingMessage.Empty();
        notice = WM_CELL_CLAMPED;
    }
    cell.modified = false;
    if (m_pOwner != nullptr && *m_pOwner != nullptr)
        PostMessage(*m_pOwner, notice, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
    return TRUE;
}

BOOL CNumericalEdit::Validate() {
    if (IsActive() && GetModify()) {
        for (char ch : m_text.str()) {
            if (!IsAcceptableChar(CString(std::string(1, ch)))) return FALSE;
        }
    }
    return CGXEditControl::Validate();
}
