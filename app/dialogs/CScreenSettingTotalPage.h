/*
 * Holds one check state that DDX shows when the page opens and OnOK reads back, so the setter has
 * to be called before opening.
 */
#pragma once
// The general page of the screen settings: one option.

#include "CScreenSettingPage.h"

class CScreenSettingTotalPage : public CScreenSettingPage {
public:
    enum { IDD = 2101 };
    static constexpr int kCheck = 2103;

    CScreenSettingTotalPage();

    void SetCheck2103(const int& check) { m_nCheck2103 = check; }
    int GetCheck2103() const { return m_nCheck2103; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    int m_nCheck2103 = 0;
};
