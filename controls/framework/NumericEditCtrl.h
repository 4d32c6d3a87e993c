#pragma once
// The number entry box of the graph controls' property pages. It subclasses a dialog edit and lets through
// only what can still form a decimal number in the user's notation (grid/NumberEntry.h): digits, one decimal
// separator with at most `decimals` digits after it, and, where allowed, a sign in front. It keeps its own copy of the text and
// edits it itself, so every typed change is tested before it reaches the window; ranges are the pages'
// business. Positions count characters, a double-byte character counting once.

#include <string>

#include "mfc/CEdit.h"
#include "mfc/CString.h"

namespace graphfw {

class CNumericEditCtrl : public CEdit {
public:
    CNumericEditCtrl() = default;

    void SetDecimals(int value) { decimals = value; }
    void SetSignAllowed(bool value) { signAllowed = value; }
    // Replaces the box's own text and puts the caret at 0; the window text is left as it is.
    void ReplaceText(const CString& text);
    int GetCharCount() const;
    // Inserts at the character position (-1: the text is emptied first and the insert goes to 0); answers
    // the position.
    int InsertText(const CString& text, int pos);
    // Deletes the characters between the two positions; a negative first position deletes nothing.
    void DeleteChars(int a, int b);
    void SetSelection(int start, int end, bool noScroll);
    // Writes the box's text into the window and marks the edit modified.
    void RefreshWindowText();
    // Whether the text may go in at pos; separatorReplaced: a separator typed over a selection that
    // holds the only one.
    bool IsAcceptable(int pos, const CString& text, bool separatorReplaced) const;

    const std::string& GetValueText() const { return valueText; }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnChange();

    DECLARE_MESSAGE_MAP()

private:
    void rememberSelection();
    void moveCaret(int pos);
    // The byte where the character position starts in text, a double-byte character counting once.
    static std::size_t byteOffsetIn(const std::string& text, int pos);
    // The box's text without the characters from start to end.
    std::string withoutRange(int start, int end) const;

    int selStart = 0;
    int selEnd = 0;
    std::string valueText;
    int leadPending = 0;
    char leadByte = 0;
    bool signAllowed = false;
    int decimals = 0;
};

}  // namespace graphfw
