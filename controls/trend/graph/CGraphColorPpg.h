#pragma once
// CGraphColorPpg: the "Miscellaneous" page of the trend graph's sheet (dialog 104): the colours of the
// background, the plot area, its border and the gridlines; the background and the plot area may instead be
// transparent, which takes their colour wells away.

#include "ChronolaPageValues.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CGraphColorPpg : public CPropertyPage, public ColorPageValues {
public:
    explicit CGraphColorPpg(CChronolaCtrl* control);

    CChronolaCtrl* control;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnTransparent(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // A well is usable exactly while its "Transparent" box is not ticked.
    void enableWells();

    SECWellButton backWell;
    SECWellButton plotAreaWell;
    SECWellButton plotFrameWell;
    SECWellButton gridWell;
};

}  // namespace chronola
