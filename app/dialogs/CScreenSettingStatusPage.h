#pragma once
// The instrument status window's page of the screen settings: its colour.

#include "CScreenSettingPage.h"

class CScreenSettingStatusPage : public CScreenSettingPage {
public:
    enum { IDD = 2001 };

    CScreenSettingStatusPage();

    void SetColor2002(const COLORREF& colour) { m_crColor2002 = colour; }
    COLORREF GetColor2002() const { return m_crColor2002; }

private:
    COLORREF m_crColor2002 = RGB(255, 255, 255);
};
