#pragma once
// The option sheet's list page: copying with the header, whole-row selection, rows and columns
// exchanged, saving the list's text, and the brightness unit (0 cd/m2, 1 ft-L).

#include "mfc/CPropertyPage.h"

class COptionListPage : public CPropertyPage {
public:
    enum { IDD = 5401 };
    static constexpr int kAddHeaderCheck = 5402;
    static constexpr int kRowSelectCheck = 5403;
    static constexpr int kCandelaRadio = 5404;
    static constexpr int kFootLambertRadio = 5405;
    static constexpr int kReplaceRowColCheck = 5406;
    static constexpr int kSaveTextCheck = 5407;
    // The resource library's language; the ft-L unit is not offered in the Japanese one.
    static constexpr UINT kLanguage = 12340;

    COptionListPage();

    // Set by the options command before the sheet runs.
    int m_nAddHeader = 0;
    int m_nRowSelect = 0;
    int m_nReplaceRowCol = 0;
    int m_nSaveTextFromList = 0;
    int m_nBrightnessUnit = 0;

    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickedOption();

    DECLARE_MESSAGE_MAP()
};
