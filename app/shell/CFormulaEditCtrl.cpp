/*
 * Edits a formula in a string of its own and shows the result in the window. A typed character or
 * a delete key first records the window's selection, then changes m_formula through InsertText or
 * DeleteChars, writes the whole text back with RefreshWindowText and finally places the caret.
 * Clipboard shortcuts go the other way: the control edits its text, and the change notification
 * copies that into m_formula. Positions are byte offsets, which the insert and delete operations
 * first align to whole characters.
 */
#include "CFormulaEditCtrl.h"

#include <algorithm>

#include "SwallowedKeys.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "win32/CodePage.h"
#include "win32/KeyboardState.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

BEGIN_MESSAGE_MAP(CFormulaEditCtrl, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONUP()
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

void CFormulaEditCtrl::GetSelection(int& start, int& end) const {
    // Answers the recorded selection without asking the window; key presses, mouse releases and
    // change notifications bring it up to date.
    start = m_nSelStart;
    end = m_nSelEnd;
}

int CFormulaEditCtrl::GetTextLength(const CString& text) const { return text.GetLength(); }

int CFormulaEditCtrl::characterStart(int position) const {
    if (position <= 0) return 0;
    if (position >= length()) return length();
    const char* text = m_formula.c_str();
    // Stepping back from one byte past the position lands on the character holding it. With a
    // double-byte character at bytes 1 and 2, position 2 steps back from 3 to 1, and position 1
    // stays 1.
    return static_cast<int>(CharPrev(text, text + position + 1) - text);
}

int CFormulaEditCtrl::characterEnd(int position) const {
    const int start = characterStart(position);
    if (start == position || start >= length()) return std::min(position, length());
    const char* text = m_formula.c_str();
    return static_cast<int>(CharNext(text + start) - text);
}

int CFormulaEditCtrl::InsertText(const CString& text, int position) {
    if (position == -1) {
        m_formula.clear();
        position = 0;
    }
    const int at = characterStart(position);
    m_formula.insert(static_cast<std::size_t>(at), text.str());
    // Counts characters, not bytes: inserting at byte 3 behind one single-byte and one double-byte
    // character answers 2.
    int characters = 0;
    for (const char* p = m_formula.c_str(); p < m_formula.c_str() + at && *p != '\0'; p = CharNext(p)) ++characters;
    return characters;
}

int CFormulaEditCtrl::DeleteChars(int end, int start) {
    if (end < 0) return 0;
    const int from = characterStart(std::max(start, 0));
    // Both ends widen to whole characters: for a double-byte character at bytes 1 and 2, start 2
    // and end 3 delete from 1 to 3.
    const int to = characterEnd(end);
    if (to > from) m_formula.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    return from;
}

void CFormulaEditCtrl::SetSelection(int start, int end, bool noScroll) {
    SetSel(start, end, noScroll ? TRUE : FALSE);
    m_nSelStart = start;
    m_nSelEnd = end;
}

// Replacing the window text loses the caret and the modified mark, so the mark is set again here
// and callers set the selection afterwards.
void CFormulaEditCtrl::RefreshWindowText() {
    SetWindowText(m_formula.c_str());
    SetModify(TRUE);
}

void CFormulaEditCtrl::recordSelection() { GetSel(m_nSelStart, m_nSelEnd); }

void CFormulaEditCtrl::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == VK_BACK) return;  // the key-down handler deletes
    recordSelection();
    if (isKeyHeld(VK_CONTROL)) {
        Default();  // the clipboard shortcuts; the change notification reads the text back
        return;
    }
    const auto byte = static_cast<BYTE>(nChar & 0xFF);
    // The second byte is dropped before any other test, because it can have the value of an
    // ordinary character.
    if (m_nPendingLead != 0) {
        m_nPendingLead = 0;  // a whole double-byte character: it cannot be typed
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
    if (m_nSelStart < 0) return;
    int at = characterStart(m_nSelStart);
    // The caret moves to where the deletion really began, which may lie before the recorded start.
    if (m_nSelEnd > m_nSelStart) at = DeleteChars(m_nSelEnd, m_nSelStart);
    InsertText(CString(static_cast<char>(byte)), at);
    RefreshWindowText();
    SetSelection(at + 1, at + 1);
}

void CFormulaEditCtrl::deleteAndPlace(int end, int start) {
    const int at = DeleteChars(end, start);
    RefreshWindowText();
    SetSelection(at, at);
}

void CFormulaEditCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    if (isKeyHeld(VK_CONTROL)) return;
    recordSelection();
    const int start = m_nSelStart;
    const int end = m_nSelEnd;
    const bool selected = start != end;
    // Only the arrow cases use this pointer; a deletion changes the string it points into.
    const char* text = m_formula.c_str();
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
        else if (start >= 0 && start < length())
            deleteAndPlace(start + 1, start);
        return;
    case VK_LEFT: {
        if (isKeyHeld(VK_SHIFT)) return;
        // Back over a whole character, as Right steps forward over one.
        const int to = selected ? std::max(start, 0)
                                : static_cast<int>(CharPrev(text, text + std::clamp(start, 0, length())) - text);
        SetSelection(to, to);
        return;
    }
    case VK_RIGHT: {
        if (isKeyHeld(VK_SHIFT)) return;
        if (selected) {
            if (start != -1) SetSelection(end, end);
            return;
        }
        const int from = std::clamp(start, 0, length());
        const int to = static_cast<int>(CharNext(text + from) - text);
        SetSelection(to, to);
        return;
    }
    default:
        if (!isSwallowedEditKey(nChar)) Default();
    }
}

void CFormulaEditCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    // The control handles the release first, so that the selection it leaves is the one recorded.
    CEdit::OnLButtonUp(nFlags, point);
    recordSelection();
}

void CFormulaEditCtrl::OnChange() {
    CString window;
    GetWindowText(window);
    m_formula = window.str();
    recordSelection();
}
