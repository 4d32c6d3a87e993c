#pragma once
// CStatisticPropPage: the one page of the statistics-only sheet (dialog 205): the font and colour of the
// statistics texts and the background's colour.

#include "ChronolaPageValues.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CStatisticPropPage : public CPropertyPage, public StatisticsPageValues {
public:
    explicit CStatisticPropPage(CChronolaCtrl* control);

    CChronolaCtrl* control;

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton textWell;
    SECWellButton backWell;
};

}  // namespace chronola
