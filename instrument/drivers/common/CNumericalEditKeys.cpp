// What the number cell takes from the keyboard and from a paste: the character rules by position.

#include <algorithm>
#include <string>

#include "CNumericalEdit.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "win32/CodePage.h"
#include "win32/KeyboardState.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

// The signs have separate classes because a minus may lead the mantissa or the exponent, a plus
// only the exponent.
enum CharClass { kDigit = 0, kMinus = 1, kPlus = 2, kSeparator = 3, kExponent = 4, kNone = -1 };

// Sorts one character by its meaning in a number. The separator is compared as a whole string, and
// last, so a digit, sign or exponent letter keeps its own class. Empty text and everything else
// give kNone, which IsValidChar refuses even when only the class is asked.
CharClass classOf(const std::string& text, const std::string& separator) {
    if (text.empty()) return kNone;
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return kDigit;
    if (text == "-") return kMinus;
    if (text == "+") return kPlus;
    if (text == "e" || text == "E") return kExponent;
    if (text == separator) return kSeparator;
    return kNone;
}

std::size_t findExponent(const std::string& text) { return text.find_first_of("eE"); }

// The rule for a digit or a minus sign at position p of s.
bool digitOrMinusFits(bool minus, int p, const std::string& s, bool exponentMode) {
    // s is the text with the selection already taken out, so p is the place where the character
    // would land.
    const auto at = static_cast<std::size_t>(p);
    const auto minuses = std::count(s.begin(), s.end(), '-');
    if (minuses == 2) {
        // Both signs are present, as in "-1e-5": a third minus is refused, and a digit may not go
        // in at 0 or at 3, where it would push a sign off its place.
        if (minus) return false;
        // Nothing goes before the mantissa's sign or between the exponent letter and its sign.
        return p != 0 && at != s.find('-', 1);
    }
    if (minuses == 1) {
        const std::size_t sign = s.find('-');
        // The one minus belongs to the exponent, as in "1e-5": another minus fits only at 0,
        // giving "-1e-5", and a digit fits everywhere but at 2, between the letter and its sign.
        if (sign != 0) return minus ? p == 0 : at != sign;
        if (p == 0) return false;
    }
    if (!exponentMode) return true;
    const std::size_t e = findExponent(s);
    if (e == std::string::npos) return !minus || p == 0;
    // The place right behind the exponent letter is kept for a sign. In "1e" a digit at 2 is
    // refused, so the sign has to be typed first; after "1e+" a digit at 3 fits.
    if (!minus) return at != e + 1;
    const bool plusAfterE = e + 1 < s.size() && s[e + 1] == '+';
    return (p == 0 || at == e + 1) && !plusAfterE;
}

}  // namespace

// Judges one character against the edit text as it would be without the selection. The class is
// settled first; the position rules follow only when classOnly is off. A length of 2 is a
// double-byte character, which is never part of a number here.
BOOL CNumericalEdit::IsValidChar(int position, const CString& text, BOOL classOnly, int selectionEnd) const {
    if (position < 0 || text.GetLength() == 2) return FALSE;
    const std::string separator = grid::userDecimalSeparator();
    const CharClass kind = classOf(text.str(), separator);
    if (kind == kNone) return FALSE;
    if (classOnly || (kind == kSeparator && m_bSeparatorFree)) return TRUE;
    std::string s = m_text.str();
    // The characters about to be replaced must not count against the new one: with ".5" selected
    // in "1.5", a separator is accepted because only "1" is left. The two ends may come in either
    // order, and the end is cut to the text length.
    if (position != selectionEnd) {
        const auto from = static_cast<std::size_t>(std::min(position, selectionEnd));
        const auto to = std::min(static_cast<std::size_t>(std::max(position, selectionEnd)), s.size());
        if (from < to) s.erase(from, to - from);
    }
    const auto at = static_cast<std::size_t>(position);
    const std::size_t e = findExponent(s);
    switch (kind) {
    case kDigit:
    case kMinus: return digitOrMinusFits(kind == kMinus, position, s, m_bExponentMode) ? TRUE : FALSE;
    case kPlus: {
        // A plus fits once, directly behind the exponent letter, and not where a minus already
        // stands: "1e-5" refuses it at 2. The search for the minus starts at 1 to pass over the
        // mantissa's sign.
        if (!m_bExponentMode || s.find('+') != std::string::npos || e == std::string::npos || at != e + 1) return FALSE;
        return s.find('-', 1) != e + 1 ? TRUE : FALSE;
    }
    case kSeparator: {
        if (s.find(separator) != std::string::npos) return FALSE;
        // An exponent has no decimals: in "15e+3" the separator may go in up to position 2, just
        // before the letter, but not behind it.
        return e == std::string::npos || at <= e ? TRUE : FALSE;
    }
    case kExponent: {
        if (!m_bExponentMode || e != std::string::npos) return FALSE;
        // The letter must follow an existing separator. In "1.5" it is refused at 1, since "1e.5"
        // would put the separator into the exponent.
        const std::size_t sep = s.find(separator);
        return sep == std::string::npos || at > sep ? TRUE : FALSE;
    }
    default: return FALSE;
    }
}

// Ends every change of the text. The null argument keeps m_text as it is, copies it to the cell's
// entry and sets the modified flag, without which Store would skip the value. Callers therefore
// change m_text first.
void CNumericalEdit::edited() {
    SetCellText(nullptr);
    TextChanged();
}

// Takes out start up to, not including, end and leaves the caret at start. It does not report the
// change; the caller calls edited() afterwards.
void CNumericalEdit::removeRange(int start, int end) {
    m_text = m_text.Left(start) + m_text.Mid(end);
    SetSel(start, start);
}

// The first character typed on a cell not being edited replaces the whole text, so only its class
// is tested, not its position. TRUE means the key is used up, even when it was refused; control
// characters give FALSE.
BOOL CNumericalEdit::startWithCharacter(char ch) {
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) return FALSE;
    if (IsReadOnly() || !IsAcceptableChar(CString(std::string(1, ch)))) {
        m_pGrid->OnInvalidKeyPressed(m_nRow, m_nCol, static_cast<unsigned char>(ch));
        return TRUE;
    }
    if (!BeginEditing()) return TRUE;
    m_text = CString(std::string(1, ch));
    SetSel(1, 1);
    m_bSeparatorFree = false;
    edited();
    return TRUE;
}

BOOL CNumericalEdit::typeWhileEditing(char ch) {
    // A double-byte character is collected from its two messages and refused as a whole.
    if (m_nPendingLead != 0) {
        m_nPendingLead = 0;
        m_pGrid->OnInvalidKeyPressed(m_nRow, m_nCol, static_cast<unsigned char>(ch));
        return TRUE;
    }
    // The lead byte only sets the mark; the byte that follows reaches the branch above, which
    // clears the mark and reports a single invalid key.
    if (IsDBCSLeadByte(static_cast<BYTE>(ch))) {
        m_nPendingLead = 1;
        return TRUE;
    }
    if (ch == '\r' || ch == '\n') return TRUE;
    if (static_cast<unsigned char>(ch) < 32) return FALSE;  // Tab and Esc are the grid's
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start < 0 || start > end) {
        MessageBeep(MB_ICONEXCLAMATION);
        return TRUE;
    }
    const CString typed(std::string(1, ch));
    // This must run before the flag is cleared below, because IsValidChar reads it to let a first
    // separator through.
    const BOOL fits = IsValidChar(start, typed, FALSE, end);
    // Every key pressed in the cell ends the freedom of the first one.
    m_bSeparatorFree = false;
    if (!fits) {
        m_pGrid->OnInvalidKeyPressed(m_nRow, m_nCol, static_cast<unsigned char>(ch));
        return TRUE;
    }
    m_text = m_text.Left(start) + typed + m_text.Mid(end);
    SetSel(start + 1, start + 1);
    edited();
    return TRUE;
}

BOOL CNumericalEdit::OnGridChar(UINT nChar, UINT, UINT) {
    const auto ch = static_cast<char>(nChar & 0xFF);
    if (!IsActive()) return startWithCharacter(ch);
    // Backspace has already been carried out in OnGridKeyDown, so its character message is
    // swallowed here.
    if (IsReadOnly() || nChar == VK_BACK) return TRUE;
    if (isKeyHeld(VK_CONTROL)) return TRUE;
    return typeWhileEditing(ch);
}

BOOL CNumericalEdit::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    m_bSeparatorFree = false;
    if (isKeyHeld(VK_CONTROL)) return FALSE;  // the grid's key processing
    if (!IsActive()) {
        if (nChar != VK_DELETE || isKeyHeld(VK_SHIFT) || IsReadOnly()) return FALSE;
        if (!BeginEditing()) return FALSE;
        // An emptied cell is not stored empty: GetValue reads the text as 0 and raises it to the
        // minimum, so a range of 5 to 10 stores 5.
        m_text.Empty();
        SetSel(0, 0);
        edited();
        return TRUE;
    }
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const int length = m_text.GetLength();
    switch (nChar) {
    case VK_BACK:
        if (IsReadOnly()) return FALSE;
        // A selection goes as a whole, otherwise the character before the caret; at the start of
        // the text the key is used up without a change.
        if (start != end)
            removeRange(std::max(start, 0), end);
        else if (start > 0)
            removeRange(start - 1, start);
        else
            return TRUE;
        edited();
        return TRUE;
    case VK_DELETE:
        if (IsReadOnly()) return FALSE;
        // ReplaceSel reports the change itself, so edited() is not called on this path.
        if (start != end) return ReplaceSel("");
        if (end >= length) return TRUE;
        removeRange(start, start + 1);
        edited();
        return TRUE;
    case VK_LEFT:
        // With Shift the edit's own handling: the selection grows.
        if (isKeyHeld(VK_SHIFT))
            SetSel(std::max(start - 1, 0), end);
        else if (start != end)
            SetSel(start, start);
        else
            SetSel(std::max(start - 1, 0), std::max(start - 1, 0));
        return TRUE;
    case VK_RIGHT:
        if (isKeyHeld(VK_SHIFT))
            SetSel(start, std::min(end + 1, length));
        else if (start != end)
            SetSel(end, end);
        else
            SetSel(std::min(end + 1, length), std::min(end + 1, length));
        return TRUE;
    case VK_UP:
    case VK_DOWN:  // one line: the grid moves to the next cell
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT: return FALSE;
    case VK_HOME: SetSel(0, 0); return TRUE;
    case VK_END: SetSel(length, length); return TRUE;
    default:
        if (nChar >= 0x70 && nChar <= 0x87) return FALSE;  // F1 to F24
        return CGXEditControl::OnGridKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Puts pasted text in place of the selection. If every character of the result is of a number's
// class, the text is taken as it is; otherwise the usable start of the paste is merged in and the
// result rewritten in the cell's format.
BOOL CNumericalEdit::ReplaceSel(LPCTSTR pszReplaceText) {
    if (IsReadOnly()) return FALSE;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end < 0) return CGXEditControl::ReplaceSel(pszReplaceText);
    // A paste on a cell not being edited replaces its whole text, under the same rule.
    if (!IsActive()) {
        if (!BeginEditing()) return FALSE;
        start = 0;
        end = m_text.GetLength();
    }
    const std::string insert = pszReplaceText ? pszReplaceText : "";
    const CString before = m_text;
    const std::string whole = m_text.Left(start).str() + insert + m_text.Mid(end).str();
    const bool allAccepted = std::all_of(whole.begin(), whole.end(),
                                         [this](char ch) { return IsAcceptableChar(CString(std::string(1, ch))); });
    int caret = start + static_cast<int>(insert.size());
    if (allAccepted) {
        m_text = CString(whole);
    } else {
        // Only the leading characters numbers are made of go in, and the whole is read again as a number.
        std::string taken;
        for (char ch : insert) {
            if (!IsAcceptableChar(CString(std::string(1, ch)))) break;
            taken += ch;
        }
        // Nothing usable leads the paste, so edited() is not reached and the modified flag is not
        // set.
        if (taken.empty()) {
            m_text = before;
            return FALSE;
        }
        // With 2 decimals and the caret behind "5", pasting "12kg" takes "12", reads "512" and
        // shows 512 with two decimals; the caret lands at 3.
        m_text = CString(formattedInput(m_text.Left(start).str() + taken + m_text.Mid(end).str()));
        // Formatting can shorten the text: "1.234x" pasted over everything with 0 decimals becomes
        // "1", so the caret is held at 1 instead of 5.
        caret = std::min(start + static_cast<int>(taken.size()), m_text.GetLength());
    }
    SetSel(caret, caret);
    edited();
    return TRUE;
}
