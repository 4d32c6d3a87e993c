#pragma once
// The page of how pass/fail judgements look: the text and background colours of judged values, and the
// pass and fail texts with their own text and background colours. The opener sets the ten values before
// the sheet runs and reads them back after OK; a colour picked in a well only reaches this page.

#include <array>

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CString.h"

class CJudgeSettingDlg : public CPropertyPage {
public:
    enum { IDD = 1501 };

    CJudgeSettingDlg();

    void SetPassValueTextColor(const COLORREF& colour) { m_crPassValueText = colour; }
    void SetFailValueTextColor(const COLORREF& colour) { m_crFailValueText = colour; }
    void SetPassValueBackColor(const COLORREF& colour) { m_crPassValueBack = colour; }
    void SetFailValueBackColor(const COLORREF& colour) { m_crFailValueBack = colour; }
    void SetPassCaptionTextColor(const COLORREF& colour) { m_crPassCaptionText = colour; }
    void SetFailCaptionTextColor(const COLORREF& colour) { m_crFailCaptionText = colour; }
    void SetPassCaptionBackColor(const COLORREF& colour) { m_crPassCaptionBack = colour; }
    void SetFailCaptionBackColor(const COLORREF& colour) { m_crFailCaptionBack = colour; }
    void SetPassCaption(const CString& text) { m_strPassCaption = text; }
    void SetFailCaption(const CString& text) { m_strFailCaption = text; }

    COLORREF GetPassValueTextColor() const { return m_crPassValueText; }
    COLORREF GetFailValueTextColor() const { return m_crFailValueText; }
    COLORREF GetPassValueBackColor() const { return m_crPassValueBack; }
    COLORREF GetFailValueBackColor() const { return m_crFailValueBack; }
    COLORREF GetPassCaptionTextColor() const { return m_crPassCaptionText; }
    COLORREF GetFailCaptionTextColor() const { return m_crFailCaptionText; }
    COLORREF GetPassCaptionBackColor() const { return m_crPassCaptionBack; }
    COLORREF GetFailCaptionBackColor() const { return m_crFailCaptionBack; }
    CString GetPassCaption() const { return m_strPassCaption; }
    CString GetFailCaption() const { return m_strFailCaption; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The colour field a well's control id stands for; null for any other id.
    COLORREF* ColorOf(UINT nID);

    std::array<SECWellButton, 8> m_wells;
    COLORREF m_crPassValueText = 0;
    COLORREF m_crFailValueText = 0;
    COLORREF m_crPassValueBack = 0;
    COLORREF m_crFailValueBack = 0;
    COLORREF m_crPassCaptionText = 0;
    COLORREF m_crFailCaptionText = 0;
    COLORREF m_crPassCaptionBack = 0;
    COLORREF m_crFailCaptionBack = 0;
    CString m_strPassCaption;
    CString m_strFailCaption;
};
