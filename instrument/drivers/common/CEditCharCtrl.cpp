/*
 * Edits a byte string and mirrors it into the window. The key and character handlers first read
 * the window's selection, then change m_text through insertText or deleteChars, push it out with
 * updateWindowText and place the caret last. OnChar filters what is typed, while OnKeyDown does
 * deletion and caret moves. Positions are byte offsets, which the edits move to character
 * boundaries so that a double-byte character is not split.
 */
#include "CEditCharCtrl.h"

#include "SwallowedKeys.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "win32/ClipboardMessages.h"
#include "win32/CodePage.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

bool isLead(char ch) { return IsDBCSLeadByte(static_cast<BYTE>(ch)) != FALSE; }

}  // namespace

CEditCharCtrl::CEditCharCtrl(CharSet restrictedSet) : m_charSet(restrictedSet) {}

BEGIN_MESSAGE_MAP(CEditCharCtrl, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_COPY, OnClipboard)
    ON_MESSAGE(WM_PASTE, OnClipboard)
    ON_MESSAGE(WM_CUT, OnClipboard)
END_MESSAGE_MAP()

bool CEditCharCtrl::isAllowedChar(CharSet set, unsigned char ch) {
    if (ch < 0x20 || ch > 0x7E) return false;
    if (set == CharSet::Varo20) return true;
    switch (ch) {
    case '!':
    case '#':
    case '$':
    case '\\':
    case '|':
    case '}':
    case '~': return false;
    default: return true;
    }
}

void CEditCharCtrl::setText(const CString& text) {
    m_text = text.str();
    updateWindowText();
    setSel(0, 0);
}

void CEditCharCtrl::setSel(int start, int end, bool noScroll) {
    SetSel(start, end, noScroll ? TRUE : FALSE);
    m_nSelStart = start;
    m_nSelEnd = end;
}

void CEditCharCtrl::updateWindowText() {
    SetWindowText(m_text.c_str());
    // Setting the window text clears the edit's modified flag, so it is raised again afterwards.
    SetModify(TRUE);
}

// Walks from the start of the text, because a trail byte cannot be told from an ordinary character
// by itself. With a double-byte character followed by "A", position 1 gives 0 and position 2 stays
// 2.
int CEditCharCtrl::boundaryAtOrBefore(int position) const {
    const int size = getTextLength();
    if (position <= 0) return 0;
    if (position > size) position = size;
    int i = 0;
    while (i < position) {
        const int step = nextBoundary(i) - i;
        if (i + step > position) break;
        i += step;
    }
    return i;
}

int CEditCharCtrl::nextBoundary(int position) const {
    const int size = getTextLength();
    if (position >= size) return size;
    // A lead byte at the very end counts as one byte, so the result does not pass the end of the
    // text.
    const bool pair = isLead(m_text[static_cast<std::size_t>(position)]) && position + 1 < size;
    return position + (pair ? 2 : 1);
}

int CEditCharCtrl::insertText(const std::string& text, int position) {
    if (position == -1) {
        m_text.clear();
        position = 0;
    }
    const int at = boundaryAtOrBefore(position);
    m_text.insert(static_cast<std::size_t>(at), text);
    int characters = 0;
    for (int i = 0; i < at; i = nextBoundary(i)) ++characters;
    return characters;
}

int CEditCharCtrl::deleteChars(int end, int start) {
    if (end < 0) return 0;
    int from = boundaryAtOrBefore(start);
    int to = boundaryAtOrBefore(end);
    // The ends may come in either order; the lower one is where the caret belongs afterwards.
    if (to < from) std::swap(from, to);
    m_text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    return from;
}

bool CEditCharCtrl::canInsertChar(int start) const {
    if (start < 0) return false;
    if (getTextLength() < m_nLimit) return true;
    // A full text still takes a character that replaces a selection. This reads the remembered
    // selection, so rememberSelection must have run first. With the initial limit of 0 nothing can
    // be typed into an empty edit.
    return m_nSelStart != m_nSelEnd;
}

void CEditCharCtrl::rememberSelection() { GetSel(m_nSelStart, m_nSelEnd); }

void CEditCharCtrl::OnChar(UINT nChar, UINT, UINT) {
    // OnKeyDown has already done the deletion for Backspace; passing the character on would delete
    // a second time.
    if (nChar == VK_BACK) return;
    rememberSelection();
    const auto ch = static_cast<unsigned char>(nChar & 0xFF);
    // A double-byte character cannot be typed: its lead byte is held and dropped with its trail byte.
    if (m_nPendingDbcs != 0) {
        m_nPendingDbcs = 0;
        m_leadByte = 0;
        return;
    }
    if (isLead(static_cast<char>(ch))) {
        m_nPendingDbcs = 1;
        m_leadByte = static_cast<char>(ch);
        return;
    }
    // Control characters, which include Enter, Escape and the Control+letter codes, stop here.
    if (ch < 0x20) return;
    if (m_bRestricted && !isAllowedChar(m_charSet, ch)) return;
    if (m_nSelStart > m_nSelEnd || m_nSelStart == -1) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    if (!canInsertChar(m_nSelStart)) return;
    int at = m_nSelStart;
    if (m_nSelStart != m_nSelEnd) at = deleteChars(m_nSelEnd, m_nSelStart);
    at = boundaryAtOrBefore(at);
    insertText(std::string(1, static_cast<char>(ch)), at);
    updateWindowText();
    setSel(at + 1, at + 1);
}

void CEditCharCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    rememberSelection();
    const int start = m_nSelStart;
    const int end = m_nSelEnd;
    const bool selected = start != end;
    // The text changes first and the caret is set last, because replacing the window text moves
    // the caret.
    const auto removeAndPlace = [this](int to, int from) {
        const int at = deleteChars(to, from);
        updateWindowText();
        setSel(at, at);
    };
    switch (nChar) {
    case VK_BACK:
        if (selected)
            removeAndPlace(end, start);
        else if (start > 0)
            removeAndPlace(start, boundaryAtOrBefore(start - 1));
        return;
    case VK_DELETE:
        if (selected)
            removeAndPlace(end, start);
        else if (start < getTextLength())
            removeAndPlace(nextBoundary(start), start);
        return;
    case VK_LEFT:
        if (selected)
            setSel(start == -1 ? 0 : start, start == -1 ? 0 : start);
        else {
            // Stepping back one byte may land inside a double-byte character; the boundary search
            // then moves on to its lead byte.
            const int to = start > 0 ? boundaryAtOrBefore(start - 1) : 0;
            setSel(to, to);
        }
        return;
    case VK_RIGHT:
        if (selected) {
            if (start != -1) setSel(end, end);
        } else {
            const int to = start < getTextLength() ? nextBoundary(start) : getTextLength();
            setSel(to, to);
        }
        return;
    default:
        if (!isSwallowedEditKey(nChar)) Default();
    }
}

void CEditCharCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    // The base class runs first so that the selection made with the mouse is complete when it is
    // read.
    CEdit::OnLButtonUp(nFlags, point);
    rememberSelection();
}
