/*
 * Carries the value axis's settings between the inherited page values and the dialog, and has the
 * control take them up on Apply. The handlers share pageWrites: while it is not zero, as during
 * setup and loading, a change notification neither clears an Auto box nor marks the page modified.
 * Leaving the page exchanges the data first and then checks the scale. Applying ends with the
 * opposite flow, from the control back into the page.
 */
#include "CDataAxisPpg.h"

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/FontButton.h"
#include "framework/RoundToDecimals.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace chronola {

namespace {

// Both lists run minimum, maximum, major, minor, so an edit and its Auto box hold the same place.
constexpr graphfw::AxisEditIds kNumberEdits{IDC_MIN, IDC_MAX, IDC_MAJOR, IDC_MINOR};
constexpr graphfw::AxisEditIds kAutoBoxes{IDC_AUTO_MIN, IDC_AUTO_MAX, IDC_AUTO_MAJOR, IDC_AUTO_MINOR};

}  // namespace

// The ranges rely on consecutive ids, 210 to 213 for the Auto boxes and 214 to 217 for the number
// edits. Single controls are given as ranges of one because OnModifiedBy takes an id.
BEGIN_MESSAGE_MAP(CDataAxisPpg, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AUTO_MIN, IDC_AUTO_MINOR, OnModifiedBy)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SIGMA_RANGE, IDC_SIGMA_RANGE, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MIN, IDC_MINOR, OnNumberChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_DIVISIONS, IDC_DIVISIONS, OnModifiedBy)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CDataAxisPpg::CDataAxisPpg(CChronolaCtrl* ctrl) : CPropertyPage(IDD_VALUE_AXIS_PAGE), control(ctrl) {}

BOOL CDataAxisPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The base call has already loaded the controls through DoDataExchange, which holds its own
    // guard; this one covers the rest of the setup.
    const graphfw::PageWrite writing(pageWrites, true);
    // An edit that already holds a window is left alone, as MFC does not allow attaching it twice.
    if (divisionEdit.m_hWnd == nullptr) divisionEdit.SubclassDlgItem(IDC_DIVISIONS, this);
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    captionWell.Attach(IDC_CAPTION_COLOR, this, captionColor);
    boxes.attach(*this, kNumberEdits, decimals, true, scale);
    showDivisionWidth();
    return TRUE;
}

void CDataAxisPpg::showDivisionWidth() {
    // While either extreme is unknown the field keeps its text. With extremes 2 and 12 and 10 bins
    // it shows 1.
    if (dataMax == FLT_MAX || dataMin == FLT_MAX) return;
    // The width of the bins the statistics run makes, which divides into at least one.
    const float width = (dataMax - dataMin) / static_cast<float>(CChronolaCtrl::BinCount(divisions));
    SetDlgItemText(IDC_DIVISION_WIDTH, CString(graphfw::formatNumber("%g", width).c_str()));
}

void CDataAxisPpg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Only loading writes to the controls, so only then is the guard raised.
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    graphfw::DDX_AxisScale(pDX, kAutoBoxes, kNumberEdits, scale);
    DDX_Text(pDX, IDC_CAPTION, caption);
    DDX_Check(pDX, IDC_SIGMA_RANGE, sigmaRange);
    DDX_Text(pDX, IDC_DIVISIONS, divisions);
    // Has to follow the exchange of the same edit, because a failed check puts the focus on the
    // control exchanged last. It also aborts the exchange, which makes OnKillActive return FALSE.
    DDV_MinMaxInt(pDX, divisions, kFewestDivisions, kMostDivisions);
}

BOOL CDataAxisPpg::OnKillActive() {
    // The base call saves the controls into the members, so the check below sees the numbers just
    // typed. FALSE keeps the user on the page.
    if (!CPropertyPage::OnKillActive()) return FALSE;
    // The question is titled with the caption, the range prompt with the tab.
    return boxes.checkOnLeave(scale, decimals, {IDS_EXCHANGE_LIMITS, IDS_EQUAL_LIMITS, caption},
                              graphfw::AxisUnitRule::RoundedSpan, GetCaption())
               ? TRUE
               : FALSE;
}

BOOL CDataAxisPpg::OnApply() {
    control->ApplyPages();
    // The statistics run may have ranged the axis anew.
    scale.min = control->m_axisMin;
    scale.max = control->m_axisMax;
    scale.major = control->m_axisMajorUnit;
    scale.minor = control->m_axisMinorUnit;
    // Without a window only the members are brought up to date.
    if (m_hWnd != nullptr) {
        boxes.show(scale);
        showDivisionWidth();
    }
    return CPropertyPage::OnApply();
}

void CDataAxisPpg::OnNumberChanged(UINT id) {
    // A typed number overrides the automatic one: a change in edit 215, the maximum, concerns box
    // 211. The page is marked only when the call returns true.
    if (pageWrites == 0 && boxes.clearAutoBox(static_cast<int>(id), kAutoBoxes)) SetModified();
}

void CDataAxisPpg::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

void CDataAxisPpg::OnFont() {
    // Stays FALSE when no font was chosen, so a fresh choice can be told from the font the page
    // was opened with.
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = TRUE;
}

LRESULT CDataAxisPpg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_AXIS_COLOR, &axisColor}, {IDC_CAPTION_COLOR, &captionColor}}))
        SetModified();
    return 0;
}

}  // namespace chronola
