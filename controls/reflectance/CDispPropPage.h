#pragma once
// CDispPropPage: the "Display" page of the reflectance graph's sheet (dialog 102): what is shown, the colours
// and mark symbols of target and samples, and the data format (Reflectance, K/S, Absorbance).

#include "framework/PageWrite.h"
#include "gdi/CImageList.h"
#include "grid/SECWellButton.h"
#include "mfc/CComboBoxEx.h"
#include "mfc/CPropertyPage.h"

namespace zospectralgraph {

class CZoSpecGraphCtrl;

class CDispPropPage : public CPropertyPage {
public:
    explicit CDispPropPage(CZoSpecGraphCtrl* control);

    CZoSpecGraphCtrl* control;
    COLORREF targetColor = 0;
    COLORREF sampleColor = 0;
    COLORREF nonSelectedColor = 0;
    BOOL hasGrid = FALSE;
    BOOL hasRefDiff = FALSE;
    BOOL hasColorBar = FALSE;
    BOOL allData = FALSE;
    int targetMark = 0;
    int sampleMark = 0;
    short graphMode = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnModifiedBy(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void fillMarks(CComboBoxEx& combo, int id, int mark);

    CImageList images;
    CComboBoxEx targetMarks;
    CComboBoxEx sampleMarks;
    SECWellButton targetWell;
    SECWellButton sampleWell;
    SECWellButton nonSelectedWell;
    int pageWrites = 0;
};

}  // namespace zospectralgraph
