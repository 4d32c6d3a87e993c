#pragma once
// CEditCharCtrl: a single-line edit for short texts the instrument stores (a calibration ID, a data name). It
// keeps its own copy of the text and does every edit itself; the window only shows that copy. The length is
// limited in bytes, double-byte characters cannot be typed (but are kept whole when set), the clipboard is
// shut out, and the characters can be restricted to a set the instrument accepts.

#include <string>

#include "mfc/CEdit.h"

class CEditCharCtrl : public CEdit {
public:
    // The restricted set of each instrument family: Varo40 takes space, '"', '%'..'[' and ']'..'{';
    // Varo20 takes every printable ASCII character.
    enum class CharSet { Varo40, Varo20 };

    explicit CEditCharCtrl(CharSet restrictedSet = CharSet::Varo40);

    void setLimit(int limit) { m_nLimit = limit; }
    void setRestricted(bool restricted) { m_bRestricted = restricted; }
    void setText(const CString& text);
    CString getText() const { return CString(m_text); }
    int getTextLength() const { return static_cast<int>(m_text.size()); }
    void setSel(int start, int end, bool noScroll = false);
    // Inserts at the character boundary at or before position (-1 empties the text first and inserts at 0);
    // answers the number of characters in front of the insertion point.
    int insertText(const std::string& text, int position);
    // Deletes start..end (both moved to character boundaries); answers where the deletion started.
    int deleteChars(int end, int start);
    bool canInsertChar(int start) const;
    void updateWindowText();

    // Whether the character may be typed with the restricted set on, for the given family.
    static bool isAllowedChar(CharSet set, unsigned char ch);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnClipboard(WPARAM, LPARAM) { return 0; }

    DECLARE_MESSAGE_MAP()

private:
    int boundaryAtOrBefore(int position) const;
    int nextBoundary(int position) const;
    void rememberSelection();

    CharSet m_charSet;
    int m_nLimit = 0;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    std::string m_text;
    int m_nPendingDbcs = 0;
    char m_leadByte = 0;
    bool m_bRestricted = false;
};
