#include "CNumericEditCtrl.h"

#include <cfloat>
#include <cstdlib>

#include "SwallowedKeys.h"
#include "grid/CellText.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "win32/CodePage.h"
#include "win32/KeyboardState.h"
#include "win32/Locale.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CNumericEditCtrl, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

CNumericEditCtrl::CNumericEditCtrl(Family family)
    : m_family(family),
      m_dMinimum(family == Family::Varo40 ? DBL_MIN : FLT_MIN),
      m_dMaximum(family == Family::Varo40 ? DBL_MAX : FLT_MAX) {}

void CNumericEditCtrl::SetRange(const float& minimum, const float& maximum) {
    m_dMinimum = minimum;
    m_dMaximum = maximum;
}

void CNumericEditCtrl::SetRange(const double& minimum, const double& maximum) {
    // Outside the Varo-40 the bounds are floats.
    m_dMinimum = m_family == Family::Varo40 ? minimum : static_cast<float>(minimum);
    m_dMaximum = m_family == Family::Varo40 ? maximum : static_cast<float>(maximum);
}

void CNumericEditCtrl::SetRange(const int& minimum, const int& maximum) {
    SetRange(static_cast<double>(minimum), static_cast<double>(maximum));
}

void CNumericEditCtrl::GetRange(double& minimum, double& maximum) const {
    minimum = m_dMinimum;
    maximum = m_dMaximum;
}

CString CNumericEditCtrl::MakeValueFormat(const int& decimals, bool withLabel) {
    return CString((withLabel ? std::string("%s : %.") : std::string("%.")) + std::to_string(decimals) + "f");
}

void CNumericEditCtrl::SetText(const CString& text) {
    m_text = text.str();
    refreshWindowText();
    setSelection(0, 0);
}

void CNumericEditCtrl::refreshWindowText() {
    SetWindowText(m_text.c_str());
    SetModify(TRUE);
}

void CNumericEditCtrl::setSelection(int start, int end) {
    SetSel(start, end);
    m_nSelStart = start;
    m_nSelEnd = end;
}

void CNumericEditCtrl::recordSelection() { GetSel(m_nSelStart, m_nSelEnd); }

bool CNumericEditCtrl::IsAcceptable(int position, const std::string& text, bool separatorCheckOff) const {
    if (position < 0 || text.empty() || text.size() == 2) return false;
    const std::string separator = grid::userDecimalSeparator();
    if (isDigit(text[0])) {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        std::string rest = m_text;
        if (start >= 0 && end > start && static_cast<std::size_t>(end) <= rest.size())
            rest.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        const std::size_t at = rest.find(separator);
        if (at == std::string::npos || static_cast<std::size_t>(start) <= at) return true;
        const auto following = static_cast<int>(rest.size() - at);  // the separator included
        return following <= m_nDecimals;
    }
    if (text == "+" || text == "-") return m_bSignAllowed && position == 0;
    if (text == separator) {
        if (m_nDecimals == 0) return false;
        return separatorCheckOff || m_text.find(separator) == std::string::npos;
    }
    return false;
}

void CNumericEditCtrl::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == VK_BACK) return;
    recordSelection();
    if (isHeld(VK_CONTROL)) {
        Default();  // Control shortcuts keep working
        return;
    }
    const auto ch = static_cast<char>(nChar & 0xFF);
    // Double-byte characters are collected and dropped.
    if (m_nPendingLead != 0) {
        m_nPendingLead = 0;
        return;
    }
    if (IsDBCSLeadByte(static_cast<BYTE>(ch))) {
        m_nPendingLead = 1;
        return;
    }
    if (static_cast<unsigned char>(ch) < 0x20) return;
    if (m_nSelStart == -1 || m_nSelStart > m_nSelEnd) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    const std::string typed(1, ch);
    const std::string separator = grid::userDecimalSeparator();
    bool separatorCheckOff = false;
    if (typed == separator && m_nSelStart != m_nSelEnd) {
        std::string rest = m_text;
        rest.erase(static_cast<std::size_t>(m_nSelStart), static_cast<std::size_t>(m_nSelEnd - m_nSelStart));
        separatorCheckOff = rest.find(separator) == std::string::npos;
    }
    if (!IsAcceptable(m_nSelStart, typed, separatorCheckOff)) return;
    const int at = m_nSelStart;
    if (m_nSelEnd > at) m_text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(m_nSelEnd - at));
    m_text.insert(static_cast<std::size_t>(std::min<int>(at, static_cast<int>(m_text.size()))), typed);
    refreshWindowText();
    setSelection(at + 1, at + 1);
}

void CNumericEditCtrl::removeAndPlace(int end, int start) {
    if (end < 0 || start < 0) return;
    const auto size = static_cast<int>(m_text.size());
    end = std::min(end, size);
    start = std::min(start, end);
    m_text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    refreshWindowText();
    setSelection(start, start);
}

void CNumericEditCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    if (isHeld(VK_CONTROL)) return;
    recordSelection();
    const int start = m_nSelStart;
    const int end = m_nSelEnd;
    const bool selected = start != end;
    const auto count = static_cast<int>(m_text.size());
    switch (nChar) {
    case VK_BACK:
        if (selected)
            removeAndPlace(end, start);
        else if (start > 0)
            removeAndPlace(start, start - 1);
        return;
    case VK_DELETE:
        if (selected)
            removeAndPlace(end, start);
        else if (start < count)
            removeAndPlace(start + 1, start);
        return;
    case VK_LEFT: {
        if (isHeld(VK_SHIFT)) return;
        const int to = selected ? std::max(start, 0) : std::max(start - 1, 0);
        setSelection(to, to);
        return;
    }
    case VK_RIGHT: {
        if (isHeld(VK_SHIFT)) return;
        const int to = selected ? end : std::min(start + 1, count);
        setSelection(to, to);
        return;
    }
    default:
        if (!isSwallowedEditKey(nChar)) Default();
    }
}

void CNumericEditCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    CEdit::OnLButtonUp(nFlags, point);
    recordSelection();
}

BOOL CNumericEditCtrl::OnChange() {
    // A change made by other means (a paste): the value text keeps what the character rule takes.
    CString window;
    GetWindowText(window);
    recordSelection();
    m_text.clear();
    for (char ch : window.str()) {
        if (IsAcceptable(static_cast<int>(m_text.size()), std::string(1, ch), false)) m_text += ch;
    }
    return FALSE;  // the parent sees the change too
}

bool CNumericEditCtrl::isSilentDestination(CWnd* pNewWnd) const {
    if (pNewWnd == nullptr) return false;
    const HWND target = pNewWnd->m_hWnd;
    CWnd* parent = GetParent();
    for (CWnd* owner = parent; owner != nullptr; owner = owner == parent ? parent->GetParent() : nullptr) {
        if (target == owner->m_hWnd) return true;
        CWnd* cancel = owner->GetDlgItem(IDCANCEL);
        if (cancel != nullptr && target == cancel->m_hWnd) return true;
    }
    return false;
}

double CNumericEditCtrl::parseValue() const {
    std::string text = m_text;
    const std::string separator = grid::userDecimalSeparator();
    if (separator != ".") {
        const std::size_t at = text.find(separator);
        if (at != std::string::npos) text.replace(at, separator.size(), ".");
    }
    return parseDoubleInCLocale(text.c_str());
}

std::string CNumericEditCtrl::formatValue(double value) const {
    std::string text = formatInCLocale(MakeValueFormat(m_nDecimals, false).GetString(), value);
    const std::size_t at = text.find('.');
    if (at != std::string::npos) text.replace(at, 1, grid::userDecimalSeparator());
    return text;
}

void CNumericEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    if (m_bSkipRangeCheck && m_family != Family::Varo40) {
        CEdit::OnKillFocus(pNewWnd);
        return;
    }
    const bool silent = isSilentDestination(pNewWnd);
    CEdit::OnKillFocus(pNewWnd);
    double value = parseValue();
    if (m_family != Family::Varo40) value = static_cast<float>(value);
    if (m_dMinimum <= value && value <= m_dMaximum) {
        SetText(CString(formatValue(value)));
        return;
    }
    if (silent) return;
    CWnd* parent = GetParent();
    if (m_family == Family::Varo40) {
        if (parent == nullptr) return;
        const int target = pNewWnd != nullptr ? pNewWnd->GetDlgCtrlID() : 0;
        parent->SendMessage(WM_VALUE_REFUSED, static_cast<WPARAM>(target), 0);
        parent->SendMessage(WM_RANGE_REPORTED, 0, 0);
        return;
    }
    if (!m_bShowRangeMessage) return;
    const std::string minimum = formatValue(m_dMinimum);
    const std::string maximum = formatValue(m_dMaximum);
    AfxMessageBox(AfxFormatFrameworkText(IDP_REAL_RANGE, minimum.c_str(), maximum.c_str()), MB_ICONEXCLAMATION,
                  IDP_REAL_RANGE);
    if (parent != nullptr) parent->SendMessage(WM_RANGE_REPORTED, 0, 0);
    SetFocus();
    setSelection(0, static_cast<int>(m_text.size()));
}
