#pragma once
// CTitlePpg: the "Title" page of the trend graph's sheet (dialog 207): whether the title shows, its text,
// font and colour.

#include "ChronolaPageValues.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CTitlePpg : public CPropertyPage, public TitlePageValues {
public:
    explicit CTitlePpg(CChronolaCtrl* control);

    CChronolaCtrl* control;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnModifiedBy(UINT id);
    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton titleWell;
    int pageWrites = 0;
};

}  // namespace chronola
