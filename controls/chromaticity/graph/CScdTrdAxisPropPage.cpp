/*
 * Edits the centres, half width, units and look of the plane through values that the page holds
 * between the control and the dialog. OnInitDialog prepares the number edits and shows the values,
 * DoDataExchange takes them back and checks them, and OnApply lets the control apply the pages and
 * then shows the numbers it settled on. The counter pageWrites separates the page's own writes
 * from the user's typing, which clears the matching Auto box.
 */
#include "CScdTrdAxisPropPage.h"

#include <algorithm>
#include <cmath>

#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/AxisNumberBoxes.h"
#include "framework/FontButton.h"
#include "framework/PageWrite.h"
#include "framework/RoundToDecimals.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zovaroxygraph {

namespace {

// The number edits in the order of the page's boxes, and the Auto box that typing into each clears.
struct NumberEdit {
    int id;
    int autoBox;
};
// The order must match that of numbers and of the values given to showNumbers, as all three share
// one index. Both centres name the same Auto box, so typing into either sets the pair by hand.
constexpr std::array<NumberEdit, 5> kPlaneNumberEdits{{{IDC_SCD_CENTER, IDC_AUTO_CENTER},
                                                  {IDC_TRD_CENTER, IDC_AUTO_CENTER},
                                                  {IDC_RANGE_MAX, IDC_AUTO_RANGE},
                                                  {IDC_MAJOR, IDC_AUTO_UNIT_MAJOR},
                                                  {IDC_MINOR, IDC_AUTO_UNIT_MINOR}}};

}  // namespace

BEGIN_MESSAGE_MAP(CScdTrdAxisPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AUTO_CENTER, IDC_AUTO_UNIT_MINOR, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MAJOR, IDC_MINOR, OnNumberChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SCD_CENTER, IDC_TRD_CENTER, OnNumberChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_RANGE_MAX, IDC_RANGE_MAX, OnNumberChanged)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CScdTrdAxisPropPage::CScdTrdAxisPropPage(ZoVaroXYGraphCtrl* ctrl)
    : CPropertyPage(IDD_SCDTRD_AXIS_PAGE), control(ctrl) {}

BOOL CScdTrdAxisPropPage::OnInitDialog() {
    // The base call already runs DoDataExchange and fills the edits, before they are subclassed
    // and know their decimals. That is why the numbers are shown again at the end.
    CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_SCD_NAME, scdName);
    SetDlgItemText(IDC_TRD_NAME, trdName);
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    captionWell.Attach(IDC_LABEL_COLOR, this, captionColor);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // An edit that already has a window is not subclassed a second time.
        if (numbers[i].m_hWnd == nullptr) numbers[i].SubclassDlgItem(static_cast<UINT>(kPlaneNumberEdits[i].id), this);
        // The centres may lie below 0; the units take one decimal more than the plane's scale.
        numbers[i].SetSignAllowed(i < 2);
        // With decimals at 2, the centres and half width take two decimals and the units three.
        numbers[i].SetDecimals(i < 3 ? decimals : decimals + 1);
    }
    showNumbers({scdCenter, trdCenter, rangeMax, major, minor});
    return TRUE;
}

void CScdTrdAxisPropPage::showNumbers(const std::array<float, 5>& values) {
    // Setting an edit's text raises EN_CHANGE. While this object lives OnNumberChanged ignores it,
    // so showing a number does not clear its Auto box.
    const graphfw::PageWrite writing(pageWrites, true);
    for (std::size_t i = 0; i < numbers.size(); ++i) graphfw::showNumberIn(numbers[i], values[i]);
}

void CScdTrdAxisPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    // The Auto flags are read before the numbers, because they decide which numbers are checked
    // below.
    DDX_Check(pDX, IDC_AUTO_UNIT_MAJOR, autoMajor);
    DDX_Check(pDX, IDC_AUTO_UNIT_MINOR, autoMinor);
    DDX_Check(pDX, IDC_AUTO_CENTER, autoCenter);
    DDX_Check(pDX, IDC_AUTO_RANGE, autoRangeMax);
    graphfw::DDX_UserFloat(pDX, IDC_SCD_CENTER, scdCenter);
    // Each check follows the exchange of its own edit, since a failed check puts the focus on the
    // control exchanged last.
    if (autoCenter == 0) DDV_MinMaxFloat(pDX, scdCenter, centerBounds.first, centerBounds.second);
    graphfw::DDX_UserFloat(pDX, IDC_TRD_CENTER, trdCenter);
    if (autoCenter == 0) DDV_MinMaxFloat(pDX, trdCenter, centerBounds.first, centerBounds.second);
    graphfw::DDX_UserFloat(pDX, IDC_RANGE_MAX, rangeMax);
    if (autoRangeMax == 0) DDV_MinMaxFloat(pDX, rangeMax, rangeBounds.first, rangeBounds.second);
    graphfw::DDX_UserFloat(pDX, IDC_MAJOR, major);
    // The half width has to be read by now, as the limits of both units derive from it.
    checkUnit(pDX, major, autoMajor);
    graphfw::DDX_UserFloat(pDX, IDC_MINOR, minor);
    checkUnit(pDX, minor, autoMinor);
}

void CScdTrdAxisPropPage::checkUnit(CDataExchange* pDX, float unit, int isAuto) {
    // With an automatic half width the limits are not final, so a unit other than 0 passes
    // unchecked. A 0 goes on and fails, as the least unit is above 0.
    if (isAuto != 0 || (autoRangeMax != 0 && unit != 0.0f)) return;
    const float smallest = static_cast<float>(std::pow(10.0, -(decimals + 1)));
    // With decimals at 2, a half width of 10 allows units from 0.2 to 20. At 0.01 the 2 % round to
    // 0, so the smallest step, 0.001, takes over.
    const float least = std::max(graphfw::RoundToDecimals(0.02f * rangeMax, decimals + 1), smallest);
    DDV_MinMaxFloat(pDX, unit, least, 2.0f * rangeMax);
}

BOOL CScdTrdAxisPropPage::OnApply() {
    control->ApplyPropertyPages();
    // The control may have placed and scaled the plane anew: its numbers are shown as they are. The page's
    // own values follow the edits when it is next left.
    if (m_hWnd != nullptr) {
        showNumbers({control->m_scdItemCenter, control->m_trdItemCenter, control->m_scdTrdItemRangeMax,
                     control->m_scdTrdItemMajorUnit, control->m_scdTrdItemMinorUnit});
    }
    return CPropertyPage::OnApply();
}

void CScdTrdAxisPropPage::OnNumberChanged(UINT id) {
    if (pageWrites > 0) return;
    const auto edit = std::find_if(kPlaneNumberEdits.begin(), kPlaneNumberEdits.end(),
                                   [id](const NumberEdit& e) { return e.id == static_cast<int>(id); });
    if (edit == kPlaneNumberEdits.end()) return;
    CheckDlgButton(edit->autoBox, BST_UNCHECKED);
    SetModified();
}

void CScdTrdAxisPropPage::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

void CScdTrdAxisPropPage::OnFont() {
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = 1;
}

LRESULT CScdTrdAxisPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_AXIS_COLOR, &axisColor}, {IDC_LABEL_COLOR, &captionColor}}))
        SetModified();
    return 0;
}

}  // namespace zovaroxygraph
