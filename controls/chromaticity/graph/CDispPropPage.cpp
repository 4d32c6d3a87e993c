/*
 * Carries the page's check boxes and colours between its members and its controls. Check boxes
 * travel through DoDataExchange, while a colour is stored as soon as its well reports a change.
 * User edits enable Apply, which hands over to the graph control.
 */
#include "CDispPropPage.h"

#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zovaroxygraph {

// Each range takes in every id between its ends, so renumbering the resource ids changes which
// boxes report here.
BEGIN_MESSAGE_MAP(CDispPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_GRID, IDC_SHOW_BRIGHT_BAR, OnModifiedBy)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_ALL_DATA, IDC_SHOW_ALL_DATA, OnModifiedBy)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_BLACK_BODY, IDC_SHOW_DOMI_WAVE, OnModifiedBy)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CDispPropPage::CDispPropPage(ZoVaroXYGraphCtrl* ctrl) : CPropertyPage(IDD_DISPLAY_PAGE), control(ctrl) {}

BOOL CDispPropPage::OnInitDialog() {
    // The base call runs DoDataExchange towards the controls, so the boxes are filled before any
    // of them is hidden.
    CPropertyPage::OnInitDialog();
    targetWell.Attach(IDC_TARGET_COLOR, this, targetColor);
    sampleWell.Attach(IDC_SAMPLE_COLOR, this, sampleColor);
    nonActWell.Attach(IDC_NON_ACT_COLOR, this, nonActColor);
    const auto show = [this](int id, bool shown) {
        if (CWnd* box = GetDlgItem(id)) box->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(IDC_SHOW_TEMP_IMAGE, showTempImageBox != 0);
    show(IDC_SHOW_BRIGHT_BAR, showBrightBarBox != 0);
    show(IDC_SHOW_BLACK_BODY, locusRowsHidden == 0);
    show(IDC_SHOW_DOMI_WAVE, locusRowsHidden == 0);
    return TRUE;
}

void CDispPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Active only while members are written to the controls. It has to outlive the DDX calls, so
    // that notifications they cause are not taken for user edits.
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_SHOW_GRID, hasGrid);
    DDX_Check(pDX, IDC_SHOW_TEMP_IMAGE, hasTempImage);
    DDX_Check(pDX, IDC_SHOW_BRIGHT_BAR, hasBrightBar);
    DDX_Check(pDX, IDC_SHOW_ALL_DATA, allData);
    DDX_Check(pDX, IDC_SHOW_BLACK_BODY, hasBlackBodyLocus);
    DDX_Check(pDX, IDC_SHOW_DOMI_WAVE, hasDominantWavelength);
}

BOOL CDispPropPage::OnApply() {
    // The members are current here, since the sheet has the active page read its controls in
    // OnKillActive before it applies.
    control->ApplyPropertyPages();
    return CPropertyPage::OnApply();
}

void CDispPropPage::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

LRESULT CDispPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam,
                                 {{IDC_TARGET_COLOR, &targetColor},
                                  {IDC_SAMPLE_COLOR, &sampleColor},
                                  {IDC_NON_ACT_COLOR, &nonActColor}}))
        SetModified();
    return 0;
}

}  // namespace zovaroxygraph
