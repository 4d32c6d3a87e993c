/*
 * Edits the first item's axis: its scale, colours and caption font. Numbers and Auto boxes pass
 * through DoDataExchange, are checked when the page is left, and are shown afresh after Apply with
 * what the control made of them. The pageWrites count separates the page's own writes from typing.
 */
#include "CFirstAxisPropPage.h"

#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/FontButton.h"
#include "framework/RoundToDecimals.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zovaroxygraph {

namespace {

// Both lists run minimum, maximum, major, minor, so an edit and its Auto box hold the same place.
constexpr graphfw::AxisEditIds kNumberEdits{IDC_MIN, IDC_MAX, IDC_MAJOR, IDC_MINOR};
constexpr graphfw::AxisEditIds kAutoBoxes{IDC_AUTO_MIN, IDC_AUTO_MAX, IDC_AUTO_MAJOR, IDC_AUTO_MINOR};

}  // namespace

BEGIN_MESSAGE_MAP(CFirstAxisPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AUTO_MIN, IDC_AUTO_MINOR, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MIN, IDC_MINOR, OnNumberChanged)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CFirstAxisPropPage::CFirstAxisPropPage(ZoVaroXYGraphCtrl* ctrl)
    : CPropertyPage(IDD_FIRST_AXIS_PAGE), control(ctrl) {}

BOOL CFirstAxisPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    boxes.attach(*this, kNumberEdits, decimals, false, scale);
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    captionWell.Attach(IDC_LABEL_COLOR, this, captionColor);
    return TRUE;
}

void CFirstAxisPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    graphfw::DDX_AxisScale(pDX, kAutoBoxes, kNumberEdits, scale);
    DDX_Text(pDX, IDC_CAPTION, caption);
}

BOOL CFirstAxisPropPage::OnKillActive() {
    // The base call reads the edits into scale, so it must come before the check of the limits.
    // Returning FALSE keeps the user on this page.
    if (!CPropertyPage::OnKillActive()) return FALSE;
    return boxes.checkOnLeave(scale, decimals, {IDS_EXCHANGE_LIMITS, IDS_EQUAL_LIMITS, GetCaption()}) ? TRUE : FALSE;
}

BOOL CFirstAxisPropPage::OnApply() {
    control->ApplyPropertyPages();
    // The control may have scaled the axis anew: its numbers are shown as the axis labels them. The page's
    // own values follow the edits when it is next left.
    graphfw::AxisPageScale applied = scale;
    applied.min = graphfw::RoundToDecimals(control->m_firstItemMin, decimals);
    applied.max = graphfw::RoundToDecimals(control->m_firstItemMax, decimals);
    // Units get one more decimal than the limits: with decimals 1, a major unit of 0.25 would
    // otherwise lose its last digit.
    applied.major = graphfw::RoundToDecimals(control->m_firstItemMajorUnit, decimals + 1);
    applied.minor = graphfw::RoundToDecimals(control->m_firstItemMinorUnit, decimals + 1);
    if (m_hWnd != nullptr) boxes.show(applied);
    return CPropertyPage::OnApply();
}

void CFirstAxisPropPage::OnNumberChanged(UINT id) {
    // Typing a number switches off its Auto box. EN_CHANGE also arrives when the page fills the
    // edits itself, and without the pageWrites test that would clear boxes the user had set.
    if (pageWrites == 0 && boxes.clearAutoBox(static_cast<int>(id), kAutoBoxes)) SetModified();
}

void CFirstAxisPropPage::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

void CFirstAxisPropPage::OnFont() {
    // The flag also tells which unit fontSize is in, so it is set only when a font was really
    // chosen.
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = 1;
}

LRESULT CFirstAxisPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_AXIS_COLOR, &axisColor}, {IDC_LABEL_COLOR, &captionColor}}))
        SetModified();
    return 0;
}

}  // namespace zovaroxygraph
