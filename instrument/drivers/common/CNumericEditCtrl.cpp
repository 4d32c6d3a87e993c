/*
 * Keeps a number as text in m_text and shows it in the window. Typed characters go through OnChar,
 * where IsAcceptable tries the text that would result before anything is changed; deletion and
 * caret moves are done in OnKeyDown. Changes arriving by another way reach OnChange, which
 * rebuilds m_text and tells the parent. When the focus leaves, OnKillFocus parses the text, checks
 * the range and either rewrites the value with the set decimals or reports it, in a manner that
 * depends on the instrument family.
 */
#include "CNumericEditCtrl.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>

#include "SwallowedKeys.h"
#include "grid/CellText.h"
#include "grid/NumberEntry.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "win32/CodePage.h"
#include "win32/KeyboardState.h"
#include "win32/Locale.h"
#include "win32/MessageBeep.h"
#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

namespace {

// Counts characters, not bytes: a double-byte character followed by "5" gives 2, though the string
// holds three bytes.
int characterCount(const std::string& text) {
    int count = 0;
    for (const char* p = text.c_str(); *p != '\0'; p = CharNext(p)) ++count;
    return count;
}

}  // namespace

BEGIN_MESSAGE_MAP(CNumericEditCtrl, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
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
    // Goes through the double overload, so outside the Varo-40 the bounds become floats; whole
    // numbers up to 16777216 survive that exactly.
    SetRange(static_cast<double>(minimum), static_cast<double>(maximum));
}

void CNumericEditCtrl::GetRange(double& minimum, double& maximum) const {
    minimum = m_dMinimum;
    maximum = m_dMaximum;
}

// Three decimals give "%.3f", or "%s : %.3f" with a label.
CString CNumericEditCtrl::MakeValueFormat(const int& decimals, bool withLabel) {
    return CString((withLabel ? std::string("%s : %.") : std::string("%.")) + std::to_string(decimals) + "f");
}

// An index past the end gives the text's size and a negative one gives 0, so the result can be
// used as an offset into the same text.
std::size_t CNumericEditCtrl::byteOffsetIn(const std::string& text, int index) {
    const char* p = text.c_str();
    for (int i = 0; i < index && *p != '\0'; ++i) p = CharNext(p);
    return static_cast<std::size_t>(p - text.c_str());
}

int CNumericEditCtrl::GetCharCount() const { return characterCount(m_text); }

// Returns the caret position behind the inserted text: "3" put into "12.5" at 2 makes "123.5" and
// returns 3. Index -1 replaces the whole text.
int CNumericEditCtrl::InsertText(const CString& text, int index) {
    if (index == -1) {
        m_text.clear();
        index = 0;
    }
    index = std::clamp(index, 0, GetCharCount());
    m_text.insert(byteOffsetIn(m_text, index), text.str());
    return index + characterCount(text.str());
}

void CNumericEditCtrl::DeleteChars(int end, int start) {
    if (end < 0) return;
    const std::size_t from = byteOffsetIn(m_text, std::max(start, 0));
    const std::size_t to = byteOffsetIn(m_text, end);
    // An empty range changes nothing, which lets OnChar call this whether or not there is a
    // selection.
    if (to > from) m_text.erase(from, to - from);
}

// Works on a copy, so a refused character leaves m_text as it was.
std::string CNumericEditCtrl::withoutRange(int start, int end) const {
    std::string rest = m_text;
    if (start >= 0 && end > start) {
        const std::size_t from = byteOffsetIn(m_text, start);
        rest.erase(from, byteOffsetIn(m_text, end) - from);
    }
    return rest;
}

void CNumericEditCtrl::SetText(const CString& text) {
    DeleteChars(GetCharCount(), 0);
    InsertText(text, 0);
    RefreshWindowText();
    SetSelection(0, 0);
}

// In a single-line edit, setting the window text raises EN_CHANGE before the call returns, so
// OnChange rebuilds m_text and reads the selection anew. Callers therefore set the selection after
// this call, from values they saved before it.
void CNumericEditCtrl::RefreshWindowText() {
    SetWindowText(m_text.c_str());
    SetModify(TRUE);
}

void CNumericEditCtrl::SetSelection(int start, int end, bool noScroll) {
    SetSel(start, end, noScroll ? TRUE : FALSE);
    m_nSelStart = start;
    m_nSelEnd = end;
}

void CNumericEditCtrl::recordSelection() { GetSel(m_nSelStart, m_nSelEnd); }

bool CNumericEditCtrl::IsAcceptable(int position, const CString& text, bool separatorCheckOff) const {
    // A two-byte text is a double-byte character, which cannot be part of a number.
    if (position < 0 || text.GetLength() == 2) return false;
    const std::string separator = grid::userDecimalSeparator();
    const grid::NumberChar kind = grid::classifyNumberChar(text.str(), separator);
    if (kind == grid::NumberChar::Other || kind == grid::NumberChar::Exponent) return false;
    // The caller has established that no other separator remains, so only a field without decimals
    // refuses it.
    if (kind == grid::NumberChar::Separator && separatorCheckOff) return m_nDecimals != 0;
    // The value text as it would read, the selection typed over when the text goes in at it.
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // With "2" selected in "12.5", typing "7" is tried as "1.5" with "7" put in at 1, which is
    // "17.5".
    const std::string before = start == position ? withoutRange(start, end) : m_text;
    std::string candidate = before;
    candidate.insert(byteOffsetIn(candidate, position), text.str());
    const grid::NumberNotation field{separator, m_nDecimals, m_bSignAllowed ? "+-" : "", false};
    return grid::canBecomeNumber(candidate, grid::withExistingText(field, before));
}

void CNumericEditCtrl::OnChar(UINT nChar, UINT, UINT) {
    // Backspace was carried out in OnKeyDown.
    if (nChar == VK_BACK) return;
    recordSelection();
    if (isKeyHeld(VK_CONTROL)) {
        Default();  // Control shortcuts keep working
        return;
    }
    const auto byte = static_cast<BYTE>(nChar & 0xFF);
    // Double-byte characters are collected and dropped.
    if (m_nPendingLead != 0) {
        m_nPendingLead = 0;
        return;
    }
    if (IsDBCSLeadByte(byte)) {
        m_nPendingLead = 1;
        m_cLeadByte = byte;
        return;
    }
    if (byte < 0x20) return;
    if (m_nSelStart == -1 || m_nSelStart > m_nSelEnd) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    const CString typed(static_cast<char>(byte));
    const bool selected = m_nSelStart != m_nSelEnd;
    // A selected separator may be typed over.
    const std::string separator = grid::userDecimalSeparator();
    // Holds when "." is typed over the selected "." of "1.5": the rest, "15", has no separator
    // left.
    const bool separatorCheckOff = typed.str() == separator && selected &&
                                   withoutRange(m_nSelStart, m_nSelEnd).find(separator) == std::string::npos;
    if (!IsAcceptable(m_nSelStart, typed, separatorCheckOff)) return;
    // The selection goes first, so that its start is still the right place for the new character.
    DeleteChars(m_nSelEnd, m_nSelStart);
    const int at = InsertText(typed, m_nSelStart);
    RefreshWindowText();
    SetSelection(at, at);
}

// Takes the positions by value, since refreshing the window can overwrite m_nSelStart and
// m_nSelEnd.
void CNumericEditCtrl::deleteAndPlace(int end, int start) {
    DeleteChars(end, start);
    RefreshWindowText();
    SetSelection(start, start);
}

void CNumericEditCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    // Nothing is done with Control held; shortcuts that arrive as characters are let through in
    // OnChar.
    if (isKeyHeld(VK_CONTROL)) return;
    recordSelection();
    const int start = m_nSelStart;
    const int end = m_nSelEnd;
    const bool selected = start != end;
    const int count = GetCharCount();
    switch (nChar) {
    case VK_BACK:
        if (selected)
            deleteAndPlace(end, start);
        else if (start > 0)
            deleteAndPlace(start, start - 1);
        return;
    case VK_DELETE:
        if (selected)
            deleteAndPlace(end, start);
        else if (start >= 0 && start < count)
            deleteAndPlace(start + 1, start);
        return;
    case VK_LEFT: {
        // An arrow with Shift is dropped, so these keys do not extend the selection.
        if (isKeyHeld(VK_SHIFT)) return;
        // A selection collapses to its near end without a further step: with 1 to 3 selected, Left
        // goes to 1 and Right to 3.
        const int to = selected ? std::max(start, 0) : std::max(start - 1, 0);
        SetSelection(to, to);
        return;
    }
    case VK_RIGHT: {
        if (isKeyHeld(VK_SHIFT)) return;
        const int to = selected ? end : std::min(start + 1, count);
        SetSelection(to, to);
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

void CNumericEditCtrl::OnChange() {
    // A change made by other means (a paste): the value text keeps what the character rule takes.
    CString window;
    GetWindowText(window);
    recordSelection();
    m_text.clear();
    // Each character is judged against what has been kept so far. The window is not rewritten here
    // and may show more than m_text holds until the next RefreshWindowText.
    for (char ch : window.str()) {
        if (IsAcceptable(GetCharCount(), CString(ch), false)) m_text += ch;
    }
    // The owner's handle rather than the control's own, so that the parent routes the notification by the
    // control's id and does not reflect it back here.
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    CWnd* owner = GetOwner();
    // The reflected handler uses up EN_CHANGE, so the parent hears of the change only through this
    // message. It is sent after m_text is rebuilt, so a parent that reads the value at once gets
    // the new one.
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(EN_CHANGE)),
                        reinterpret_cast<LPARAM>(owner != nullptr ? owner->m_hWnd : parent->m_hWnd));
}

// True when the focus goes to the parent, to the parent's parent or to the Cancel button of
// either, so that a person can leave the dialog with a bad value. Without a receiving window the
// answer is false.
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
    const CUserNumericLocaleScope scope;
    // atof reads the leading number and gives 0 for an empty text, so an empty field is
    // range-checked as 0.
    return std::atof(m_text.c_str());
}

std::string CNumericEditCtrl::formatValue(double value) const {
    const CUserNumericLocaleScope scope;
    const CString format = MakeValueFormat(m_nDecimals, false);
    // The first call only measures. The length cannot be fixed beforehand: DBL_MAX with two
    // decimals takes 312 characters.
    const int length = std::snprintf(nullptr, 0, format.GetString(), value);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.GetString(), value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void CNumericEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    // Skips the reformatting as well as the range check; a Varo-40 field ignores this flag.
    if (m_bSkipRangeCheck && m_family != Family::Varo40) {
        CEdit::OnKillFocus(pNewWnd);
        return;
    }
    const bool silent = isSilentDestination(pNewWnd);
    CEdit::OnKillFocus(pNewWnd);
    double value = parseValue();
    // The bounds are floats here, so the value must be rounded alike: a typed 0.1 is slightly
    // below the float 0.1 as a double and would fail a minimum of 0.1.
    if (m_family != Family::Varo40) value = static_cast<float>(value);
    if (m_dMinimum <= value && value <= m_dMaximum) {
        // Both bounds belong to the range. An accepted "5" is rewritten as "5.00" with two
        // decimals.
        SetText(CString(formatValue(value)));
        return;
    }
    if (silent) return;
    CWnd* parent = GetParent();
    if (m_family == Family::Varo40) {
        if (parent == nullptr) return;
        // The parent learns which control was about to get the focus, with 0 for none, and gets
        // the range report second; the Varo-40 field itself shows no message.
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
    // The parent is told before the field takes the focus back; the whole text is then selected so
    // that the next character typed replaces it.
    if (parent != nullptr) parent->SendMessage(WM_RANGE_REPORTED, 0, 0);
    SetFocus();
    SetSelection(0, GetCharCount());
}
