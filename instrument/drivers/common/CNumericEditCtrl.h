#pragma once
// CNumericEditCtrl: a dialog field that holds a decimal number. It keeps its own copy of the text (the value
// text), takes only characters after which it can still become a plain number in the user's notation
// (digits, one decimal separator, at most the set decimals, a sign in front when allowed; grid/NumberEntry.h),
// and checks the range when the focus leaves it. Indexes count a double-byte character as one character. Each form has its own check:
// - Application, Varo30: float range (default FLT_MIN..FLT_MAX, so 0 is below it until a range is set); the
//   field shows the range prompt 61715 of the module that uses it, sends 19990 and takes the focus back.
// - Varo20: as Varo30, with a whole-number range setter.
// - Varo40: double range (default DBL_MIN..DBL_MAX); a refused value is reported to the parent (1527 with the
//   id of the window getting the focus, then 19990), which warns; the text stays as typed.
// Leaving towards the parent, the grandparent or either one's Cancel button is never reported.

#include <string>

#include "mfc/CEdit.h"

class CNumericEditCtrl : public CEdit {
public:
    enum class Family { Application, Varo40, Varo30, Varo20 };
    static constexpr UINT WM_VALUE_REFUSED = 1527;
    static constexpr UINT WM_RANGE_REPORTED = 19990;
    static constexpr UINT IDP_REAL_RANGE = 61715;

    explicit CNumericEditCtrl(Family family = Family::Application);

    void SetRange(const float& minimum, const float& maximum);
    void SetRange(const double& minimum, const double& maximum);
    void SetRange(const int& minimum, const int& maximum);
    void GetRange(double& minimum, double& maximum) const;
    void SetDecimals(const int& decimals) { m_nDecimals = decimals; }
    void GetDecimals(int& decimals) const { decimals = m_nDecimals; }
    void GetText(CString& text) const { text = CString(m_text); }
    void SetText(const CString& text);
    static CString MakeValueFormat(const int& decimals, bool withLabel);
    // The character rule: whether text may go in at position (over the selection when it starts there).
    bool IsAcceptable(int position, const CString& text, bool separatorCheckOff) const;
    // Inserts into the value text at the character index (-1: the value text is emptied first and the text
    // inserted at 0); answers the character index reached.
    int InsertText(const CString& text, int index);
    // Deletes the characters from start up to, not including, end; nothing when end is negative.
    void DeleteChars(int end, int start);
    int GetCharCount() const;
    void RefreshWindowText();
    void SetSelection(int start, int end, bool noScroll = false);

    bool m_bSignAllowed = false;
    bool m_bShowRangeMessage = true;
    bool m_bSkipRangeCheck = false;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnChange();

    DECLARE_MESSAGE_MAP()

private:
    void recordSelection();
    // The byte where the character index starts in text, a double-byte character counting once.
    static std::size_t byteOffsetIn(const std::string& text, int index);
    // The value text without the characters start..end (the edit's selection).
    std::string withoutRange(int start, int end) const;
    void deleteAndPlace(int end, int start);
    bool isSilentDestination(CWnd* pNewWnd) const;
    // The number in the user's notation, and back; the process locale is left alone.
    double parseValue() const;
    std::string formatValue(double value) const;

    Family m_family;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    std::string m_text;
    int m_nPendingLead = 0;
    BYTE m_cLeadByte = 0;
    int m_nDecimals = 0;
    double m_dMinimum;
    double m_dMaximum;
};
