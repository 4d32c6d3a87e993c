/*
 * Holds the display switches, mark size, plot type and two colours in the inherited page values
 * and passes them to the control on Apply. The plot type takes its own route: the list is filled
 * at setup and read in OnApply, outside the data exchange. Change notifications count as edits
 * only while pageWrites is zero, which keeps setup and loading from marking the page modified.
 */
#include "CShowPropertyPpg.h"

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/WellColours.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace chronola {

// The first range spans 206 to 209, so a new button given an id inside it would reach OnModifiedBy
// too.
BEGIN_MESSAGE_MAP(CShowPropertyPpg, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_GRID, IDC_SHOW_TARGET, OnModifiedBy)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_UPPER_LIMIT, IDC_SHOW_LOWER_LIMIT, OnModifiedBy)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_ALL_DATA, IDC_SHOW_ALL_DATA, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MARK_SIZE, IDC_MARK_SIZE, OnModifiedBy)
    ON_CBN_SELCHANGE(IDC_PLOT_TYPE, OnPlotTypeChanged)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CShowPropertyPpg::CShowPropertyPpg(CChronolaCtrl* ctrl) : CPropertyPage(IDD_DISPLAY_PAGE), control(ctrl) {}

BOOL CShowPropertyPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const graphfw::PageWrite writing(pageWrites, true);
    targetWell.Attach(IDC_TARGET_COLOR, this, targetColor);
    sampleWell.Attach(IDC_SAMPLE_COLOR, this, sampleColor);
    // The spin button stops at the same bounds, 0 and 5, that the exchange checks for typed text.
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MARK_SIZE_SPIN))) spin->SetRange(0, kLargestMarkSize);
    auto* plotTypes = static_cast<CComboBox*>(GetDlgItem(IDC_PLOT_TYPE));
    // The order gives the items their meaning: plotType is the list index, so the line plot must
    // come first to match kLinePlot, 0, and the bar plot gets 1.
    for (UINT text : {IDS_PLOT_LINE, IDS_PLOT_BAR}) {
        CString item;
        item.LoadString(text);
        plotTypes->AddString(item);
    }
    plotTypes->SetCurSel(plotType);
    // Called by hand, because selecting an item from code sends no selection notification.
    enableShowAllData();
    return TRUE;
}

void CShowPropertyPpg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Loading the mark size raises EN_CHANGE, which must not pass for an edit by the user.
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_SHOW_GRID, hasGrid);
    DDX_Check(pDX, IDC_SHOW_STATISTICS, hasStatistics);
    DDX_Check(pDX, IDC_SHOW_TARGET, hasTarget);
    DDX_Check(pDX, IDC_SHOW_UPPER_LIMIT, hasUpperLimit);
    DDX_Check(pDX, IDC_SHOW_LOWER_LIMIT, hasLowerLimit);
    DDX_Text(pDX, IDC_MARK_SIZE, markSize);
    DDV_MinMaxInt(pDX, markSize, 0, kLargestMarkSize);
    DDX_Check(pDX, IDC_SHOW_ALL_DATA, showAllData);
}

BOOL CShowPropertyPpg::OnApply() {
    // Must come before ApplyPages, or the control would be given the previous plot type. Without a
    // window there is no list to ask, and plotType keeps its value.
    if (m_hWnd != nullptr) plotType = static_cast<CComboBox*>(GetDlgItem(IDC_PLOT_TYPE))->GetCurSel();
    control->ApplyPages();
    return CPropertyPage::OnApply();
}

void CShowPropertyPpg::enableShowAllData() {
    const auto* plotTypes = static_cast<CComboBox*>(GetDlgItem(IDC_PLOT_TYPE));
    // Choosing the bar plot, index 1, only greys the box; its tick and showAllData survive a
    // return to the line plot.
    if (CWnd* box = GetDlgItem(IDC_SHOW_ALL_DATA)) box->EnableWindow(plotTypes->GetCurSel() == kLinePlot);
}

void CShowPropertyPpg::OnPlotTypeChanged() {
    enableShowAllData();
    // The box above follows the list in any case; only the modified mark depends on the guard.
    if (pageWrites == 0) SetModified();
}

void CShowPropertyPpg::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

LRESULT CShowPropertyPpg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_TARGET_COLOR, &targetColor}, {IDC_SAMPLE_COLOR, &sampleColor}}))
        SetModified();
    return 0;
}

}  // namespace chronola
