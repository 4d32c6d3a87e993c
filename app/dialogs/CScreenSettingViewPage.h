#pragma once
// One layout sheet's page of the screen settings (the sheet shows one for each sheet, each under its own
// title): two colours and one option.

#include "CScreenSettingPage.h"

class CScreenSettingViewPage : public CScreenSettingPage {
public:
    enum { IDD = 2201 };

    explicit CScreenSettingViewPage(UINT nIDCaption = 0);

    void SetColor2202(const COLORREF& colour) { m_crColor2202 = colour; }
    void SetColor2204(const COLORREF& colour) { m_crColor2204 = colour; }
    COLORREF GetColor2202() const { return m_crColor2202; }
    COLORREF GetColor2204() const { return m_crColor2204; }
    void SetCheck2203(const int& check) { m_nCheck2203 = check; }
    int GetCheck2203() const { return m_nCheck2203; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    COLORREF m_crColor2202 = RGB(255, 255, 255);
    COLORREF m_crColor2204 = 0;
    int m_nCheck2203 = 0;
};
