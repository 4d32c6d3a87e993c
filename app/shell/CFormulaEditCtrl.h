#pragma once
// CFormulaEditCtrl: the edit in which a user formula is written, mostly by inserting item tokens at the caret.
// It keeps its own copy of the text and makes every edit itself, so that the item names of the user's
// language, double-byte characters, are never split: positions are the window's byte positions, and each
// operation moves them to whole characters. Double-byte characters cannot be typed.

#include <string>

#include "mfc/CEdit.h"

class CFormulaEditCtrl : public CEdit {
public:
    void GetSelection(int& start, int& end) const;
    int GetTextLength(const CString& text) const;
    // Inserts at position, moved back to the start of the character it falls in (-1: the formula is emptied
    // first and the text inserted at 0); answers the number of characters in front of the insertion.
    int InsertText(const CString& text, int position);
    // Deletes from start (moved back to the start of its character) to end (moved past its character);
    // nothing when end is negative. Answers where the deletion started (0 when nothing was done).
    int DeleteChars(int end, int start);
    void SetSelection(int start, int end, bool noScroll = false);
    void RefreshWindowText();

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnChange();

    DECLARE_MESSAGE_MAP()

private:
    void recordSelection();
    int length() const { return static_cast<int>(m_formula.size()); }
    // The start of the character that holds the byte at position (the length at and after the end).
    int characterStart(int position) const;
    // Position when it is a character's start, else the end of the character that holds it.
    int characterEnd(int position) const;
    void deleteAndPlace(int end, int start);

    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    std::string m_formula;
    int m_nPendingLead = 0;
    BYTE m_cLeadByte = 0;
};
