/*
 * Filters typing into an edit window so that the text stays something that can become a number. A
 * key-down reloads the box's own text from the window and handles backspace and the arrows; the
 * character that follows, unless Ctrl is held, is tried against that text and the current
 * selection, and goes in only when accepted, after which the whole text is written back. Text and
 * selection are shared by these steps, so the reload has to come before the character is tried. A
 * change notification from the window refreshes both again and is then passed on to the parent.
 */
#include "framework/NumericEditCtrl.h"

#include <algorithm>

#include "grid/CellText.h"
#include "grid/NumberEntry.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "win32/CodePage.h"
#include "win32/KeyboardState.h"
#include "win32/Locale.h"
#include "win32/MessageBeep.h"
#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

namespace graphfw {

namespace {

constexpr UINT kBackspace = 8;
constexpr UINT kFirstPrintable = 32;
constexpr UINT kLastFunctionKey = 0x87;   // F24

int characterCount(const std::string& text) {
    int count = 0;
    for (const char* p = text.c_str(); *p != '\0'; p = CharNext(p)) ++count;
    return count;
}

// The keys a number box has no use for: they neither move the caret nor reach the edit.
bool isSwallowedKey(UINT key) {
    switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME: return true;
    default: return key >= VK_F1 && key <= kLastFunctionKey;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CNumericEditCtrl, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

std::size_t CNumericEditCtrl::byteOffsetIn(const std::string& text, int pos) {
    // Stops at the terminating null, so a position past the end gives the text's length and a
    // negative one gives 0. With a double-byte character followed by "5", position 1 is byte 2.
    const char* p = text.c_str();
    for (int i = 0; i < pos && *p != '\0'; ++i) p = CharNext(p);
    return static_cast<std::size_t>(p - text.c_str());
}

// A negative start or an empty or reversed range gives the whole text back; "12.5" without 1 to 3
// is "15".
std::string CNumericEditCtrl::withoutRange(int start, int end) const {
    std::string rest = valueText;
    if (start >= 0 && end > start) {
        const std::size_t from = byteOffsetIn(valueText, start);
        rest.erase(from, byteOffsetIn(valueText, end) - from);
    }
    return rest;
}

// Call RefreshWindowText afterwards to keep the new text: the next key-down without Ctrl reloads
// valueText from the window and would drop it.
void CNumericEditCtrl::ReplaceText(const CString& text) {
    DeleteChars(0, GetCharCount());
    InsertText(text, 0);
    SetSelection(0, 0, false);
}

int CNumericEditCtrl::GetCharCount() const { return characterCount(valueText); }

// Other positions are clamped to the text, so the answer may differ from pos; a caller that places
// the caret must use the answer.
int CNumericEditCtrl::InsertText(const CString& text, int pos) {
    if (pos == -1) {
        valueText.clear();
        pos = 0;
    }
    pos = std::clamp(pos, 0, GetCharCount());
    valueText.insert(byteOffsetIn(valueText, pos), text.str());
    return pos;
}

// The positions may come in either order, and those past the end count as the end.
void CNumericEditCtrl::DeleteChars(int a, int b) {
    if (a < 0) return;
    const std::size_t from = byteOffsetIn(valueText, std::min(a, b));
    const std::size_t to = byteOffsetIn(valueText, std::max(a, b));
    valueText.erase(from, to - from);
}

void CNumericEditCtrl::SetSelection(int start, int end, bool noScroll) {
    SetSel(start, end, noScroll ? TRUE : FALSE);
    selStart = start;
    selEnd = end;
}

void CNumericEditCtrl::RefreshWindowText() {
    SetWindowText(valueText.c_str());
    SetModify(TRUE);
}

void CNumericEditCtrl::rememberSelection() { GetSel(selStart, selEnd); }

void CNumericEditCtrl::moveCaret(int pos) { SetSelection(pos, pos, false); }

// Judges a single byte by building the text it would produce. The result depends on selStart and
// selEnd, so rememberSelection must have run first.
bool CNumericEditCtrl::IsAcceptable(int pos, const CString& text, bool separatorReplaced) const {
    if (pos < 0 || text.GetLength() != 1) return false;
    const std::string separator = grid::userDecimalSeparator();
    const grid::NumberChar kind = grid::classifyNumberChar(text.str(), separator);
    if (kind == grid::NumberChar::Separator && separatorReplaced) return decimals > 0;
    // Digits about to be replaced don't count: with two decimals and "." as separator, "1.25"
    // refuses a 7, but with its 5 selected the rest is "1.2" and the 7 passes this test.
    const std::string rest = withoutRange(selStart, selEnd);
    // A full fraction takes no further digit, wherever the caret is.
    if (kind == grid::NumberChar::Digit && rest.find(separator) != std::string::npos &&
        grid::digitsAfterSeparator(rest, separator) >= decimals)
        return false;
    // Typing at the selection's start replaces the selection; at another position the text is
    // tried with the selection still in it.
    const std::string before = pos == selStart ? rest : valueText;
    std::string candidate = before;
    candidate.insert(byteOffsetIn(candidate, pos), text.str());
    const grid::NumberNotation field{separator, decimals, signAllowed ? "+-" : "", false};
    // Exponent characters are refused here whatever the number test would answer.
    return kind != grid::NumberChar::Exponent && grid::canBecomeNumber(candidate, grid::withExistingText(field, before));
}

void CNumericEditCtrl::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == kBackspace) return;   // the key handler has done it
    if (isKeyHeld(VK_CONTROL)) {
        Default();   // the edit's own clipboard keys
        return;
    }
    rememberSelection();
    const auto byte = static_cast<char>(nChar & 0xFF);
    // The second byte of a double-byte character arrives as its own message and could look like an
    // ordinary character, so it is dropped unseen.
    if (leadPending != 0) {
        leadPending = 0;
        return;   // a double-byte character is complete: no digit among them
    }
    if (IsDBCSLeadByte(static_cast<BYTE>(byte))) {
        leadPending = 1;
        leadByte = byte;
        return;
    }
    if (static_cast<unsigned char>(byte) < kFirstPrintable) return;
    if (selStart > selEnd || selStart == -1) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    const CString typed(byte);
    const std::string separator = grid::userDecimalSeparator();
    // True when a separator typed over a selection would be the only one left, as with ".5"
    // selected in "1.5"; it also holds when the text had none.
    const bool separatorReplaced = selStart != selEnd && typed.str() == separator &&
                                   withoutRange(selStart, selEnd).find(separator) == std::string::npos;
    if (!IsAcceptable(selStart, typed, separatorReplaced)) return;
    DeleteChars(selStart, selEnd);
    // The caret is worked out before the window is rewritten, because that raises EN_CHANGE and
    // OnChange then overwrites selStart.
    const int caret = InsertText(typed, selStart) + 1;
    RefreshWindowText();
    moveCaret(caret);
}

void CNumericEditCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    // Ctrl combinations stop here as key-downs, so Ctrl with an arrow moves nothing; their
    // characters still reach OnChar, which hands them to the edit.
    if (isKeyHeld(VK_CONTROL)) return;
    CString window;
    GetWindowText(window);
    valueText = window.str();
    rememberSelection();
    const bool selected = selStart != selEnd;
    switch (nChar) {
    case VK_BACK:
        if (selected) {
            DeleteChars(selStart, selEnd);
            RefreshWindowText();
            moveCaret(selStart);
        } else if (selStart > 0) {
            DeleteChars(selStart - 1, selStart);
            RefreshWindowText();
            moveCaret(selStart - 1);
        } else {
            RefreshWindowText();
        }
        Default();
        return;
    case VK_LEFT:
        if (isKeyHeld(VK_SHIFT)) {
            Default();
        } else {
            // Without Shift a selection collapses to its left end; a plain caret moves one
            // character and stops at 0.
            moveCaret(selected ? selStart : std::max(selStart - 1, 0));
        }
        return;
    case VK_RIGHT:
        if (isKeyHeld(VK_SHIFT)) {
            Default();
        } else {
            moveCaret(selected ? selEnd : std::min(selStart + 1, GetCharCount()));
        }
        return;
    default:
        if (!isSwallowedKey(nChar)) Default();
    }
}

void CNumericEditCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    // The edit finishes its mouse selection first, so that the range read next is the final one.
    CEdit::OnLButtonUp(nFlags, point);
    rememberSelection();
}

// Runs for the box's own SetWindowText as well as for changes the edit makes itself, such as a
// paste.
void CNumericEditCtrl::OnChange() {
    CString window;
    GetWindowText(window);
    valueText = window.str();
    rememberSelection();
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    // The owner as sender, not the box, so the parent routes it to its own EN_CHANGE handlers by the id
    // instead of reflecting it back here.
    CWnd* owner = GetOwner();
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(EN_CHANGE)),
                        reinterpret_cast<LPARAM>(owner != nullptr ? owner->m_hWnd : parent->m_hWnd));
}

}  // namespace graphfw
