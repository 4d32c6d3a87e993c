#pragma once
// CNumericEditCtrl: a dialog field that holds a decimal number. It keeps its own copy of the text, takes only
// characters that keep it a plain number in the user's notation (digits, one decimal separator, at most the
// set decimals, a sign in front when allowed), and checks the range when the focus leaves it. Each instrument
// family has its own form of that check:
// - Varo40: double range (default DBL_MIN..DBL_MAX); a refused value is reported to the parent (1527 with the
//   id of the window getting the focus, then 19990), which warns; the text stays as typed.
// - Varo30: float range (default FLT_MIN..FLT_MAX); the field shows the range prompt itself, sends 19990 and
//   takes the focus back.
// - Varo20: as Varo30, with a whole-number range setter.
// Leaving towards the parent, the grandparent or either one's Cancel button is never reported.

#include <string>

#include "mfc/CEdit.h"

class CNumericEditCtrl : public CEdit {
public:
    enum class Family { Varo40, Varo30, Varo20 };
    static constexpr UINT WM_VALUE_REFUSED = 1527;
    static constexpr UINT WM_RANGE_REPORTED = 19990;
    static constexpr UINT IDP_REAL_RANGE = 61715;

    explicit CNumericEditCtrl(Family family = Family::Varo30);

    void SetRange(const float& minimum, const float& maximum);
    void SetRange(const double& minimum, const double& maximum);
    void SetRange(const int& minimum, const int& maximum);
    void GetRange(double& minimum, double& maximum) const;
    void SetDecimals(const int& decimals) { m_nDecimals = decimals; }
    void GetDecimals(int& decimals) const { decimals = m_nDecimals; }
    void GetText(CString& text) const { text = CString(m_text); }
    void SetText(const CString& text);
    static CString MakeValueFormat(const int& decimals, bool withLabel);
    // The character rule: whether text may go in at position.
    bool IsAcceptable(int position, const std::string& text, bool separatorCheckOff) const;

    bool m_bSignAllowed = false;
    bool m_bShowRangeMessage = true;
    bool m_bSkipRangeCheck = false;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnChange();

    DECLARE_MESSAGE_MAP()

private:
    void recordSelection();
    void setSelection(int start, int end);
    void refreshWindowText();
    void removeAndPlace(int end, int start);
    bool isSilentDestination(CWnd* pNewWnd) const;
    // The number in the user's notation, and back; the process locale is left alone.
    double parseValue() const;
    std::string formatValue(double value) const;

    Family m_family;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    std::string m_text;
    int m_nPendingLead = 0;
    int m_nDecimals = 0;
    double m_dMinimum;
    double m_dMaximum;
};
