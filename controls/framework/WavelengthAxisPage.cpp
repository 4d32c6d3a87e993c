/*
 * Carries one axis' settings between the page's public fields and its dialog controls. Opening the
 * page fills the controls from the fields, leaving it reads them back and checks the limits, and
 * applying hands the page to the graph control and then fetches the scale that control settled on.
 * New scales and formats can also come in from outside, before the window exists or while it is
 * open. A counter of the page's own writes keeps the notifications they cause from marking the
 * page modified.
 */
#include "framework/WavelengthAxisPage.h"

#include "framework/GraphControl.h"
#include "framework/SpectralPageIds.h"
#include "framework/FontButton.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace graphfw::spectralpage {

namespace {

constexpr AxisEditIds kNumberEdits{IDC_MIN, IDC_MAX, IDC_MAJOR, IDC_MINOR};
constexpr AxisEditIds kAutoBoxes{IDC_AUTO_MIN, IDC_AUTO_MAX, IDC_AUTO_MAJOR, IDC_AUTO_MINOR};

}  // namespace

// The ranges rely on consecutive ids: 208 to 211 are the Auto boxes and 212 to 215 the number
// edits, so a control given an id in between would be routed here too.
BEGIN_MESSAGE_MAP(CWavelengthAxisPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_AUTO_MIN, IDC_AUTO_MINOR, OnModifiedBy)
ON_CONTROL_RANGE(EN_CHANGE, IDC_MIN, IDC_MINOR, OnNumberChanged)
ON_CONTROL_RANGE(EN_CHANGE, IDC_CAPTION, IDC_CAPTION, OnModifiedBy)
ON_BN_CLICKED(IDC_FONT, OnFont)
ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CWavelengthAxisPage::CWavelengthAxisPage(CGraphControl* ctrl, int axisKind, ScaleOf appliedScale)
    : CPropertyPage(IDD_AXIS_PAGE), control(ctrl), kind(axisKind), scaleOf(std::move(appliedScale)) {}

BOOL CWavelengthAxisPage::OnInitDialog() {
    // The base class fills the controls through DoDataExchange, so the fields must be set before
    // the dialog opens.
    CPropertyPage::OnInitDialog();
    boxes.attach(*this, kNumberEdits, decimals, signAllowed, scale);
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    labelWell.Attach(IDC_LABEL_COLOR, this, labelColor);
    if (CWnd* edit = GetDlgItem(IDC_CAPTION))
        edit->SendMessage(EM_SETREADONLY, captionReadOnly ? TRUE : FALSE, 0);
    return TRUE;
}

void CWavelengthAxisPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // What the page shows of its own values is no change by the person.
    const PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    // The Auto boxes are exchanged before the numbers because, on saving, their fresh state
    // decides whether a limit is checked against its range.
    DDX_Check(pDX, IDC_AUTO_MIN, scale.autoMin);
    DDX_Check(pDX, IDC_AUTO_MAX, scale.autoMax);
    DDX_Check(pDX, IDC_AUTO_MAJOR, scale.autoMajor);
    DDX_Check(pDX, IDC_AUTO_MINOR, scale.autoMinor);
    DDX_UserFloat(pDX, IDC_MIN, scale.min);
    if (!scale.autoMin)
        DDV_MinMaxFloat(pDX, scale.min, minRange.first, minRange.second);
    DDX_UserFloat(pDX, IDC_MAX, scale.max);
    if (!scale.autoMax)
        DDV_MinMaxFloat(pDX, scale.max, maxRange.first, maxRange.second);
    DDX_UserFloat(pDX, IDC_MAJOR, scale.major);
    DDX_UserFloat(pDX, IDC_MINOR, scale.minor);
    DDX_Text(pDX, IDC_CAPTION, caption);
}

BOOL CWavelengthAxisPage::OnKillActive() {
    // The base class reads the controls into the fields, so the check below sees what was just
    // typed; answering FALSE keeps the page in front.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    const AxisCheckTexts texts{IDS_EXCHANGE_LIMITS, IDS_EQUAL_LIMITS, GetCaption()};
    return checkAxisScaleOnLeave(*this, scale, decimals, kNumberEdits, texts,
                                 [](CWnd& page, const AxisPageScale& swapped) {
                                     static_cast<CWavelengthAxisPage&>(page).boxes.showLimits(swapped);
                                 })
               ? TRUE
               : FALSE;
}

BOOL CWavelengthAxisPage::OnApply() {
    // The kind is shifted by one to give the page number: axis 0 is applied as page 1. The scale
    // must be fetched after this call, or the old numbers would be shown again.
    control->applyPage(kind + kFirstAxisPage);
    // The control may have computed the scale anew.
    const AxisPageScale applied = scaleOf(kind);
    // Only the four numbers are taken over; the Auto flags stay as the page has them.
    scale.min = applied.min;
    scale.max = applied.max;
    scale.major = applied.major;
    scale.minor = applied.minor;
    if (m_hWnd != nullptr)
        boxes.show(scale);
    return CPropertyPage::OnApply();
}

void CWavelengthAxisPage::showScale(const AxisPageScale& newScale) {
    scale = newScale;
    // Without a window the stored scale is enough, as the controls are filled from it when the
    // dialog opens.
    if (m_hWnd == nullptr)
        return;
    for (const auto& [box, value] :
         {std::pair{IDC_AUTO_MIN, scale.autoMin}, std::pair{IDC_AUTO_MAX, scale.autoMax},
          std::pair{IDC_AUTO_MAJOR, scale.autoMajor}, std::pair{IDC_AUTO_MINOR, scale.autoMinor}}) {
        CheckDlgButton(box, value ? BST_CHECKED : BST_UNCHECKED);
    }
    boxes.show(scale);
}

void CWavelengthAxisPage::takeFormat(const CString& newCaption, int newDecimals) {
    caption = newCaption;
    decimals = newDecimals;
    if (m_hWnd == nullptr)
        return;
    // Setting the caption raises EN_CHANGE, which OnModifiedBy would otherwise take for a person's
    // edit.
    const PageWrite writing(pageWrites, true);
    SetDlgItemText(IDC_CAPTION, caption);
    boxes.setDecimals(decimals);
}

void CWavelengthAxisPage::takeFormat(const CString& newCaption, int newDecimals, std::pair<float, float> limits) {
    // Both ranges are replaced before the format is shown, and the minimum and maximum share the
    // same limits.
    minRange = limits;
    maxRange = limits;
    takeFormat(newCaption, newDecimals);
}

void CWavelengthAxisPage::OnNumberChanged(UINT id) {
    if (pageWrites > 0)
        return;
    // An edited number switches off the Auto box named by the answer; 0 means there is none to
    // clear, and the page is not marked modified.
    if (const int autoBox = boxes.autoBoxClearedBy(static_cast<int>(id), kAutoBoxes); autoBox != 0) {
        CheckDlgButton(autoBox, BST_UNCHECKED);
        SetModified();
    }
}

void CWavelengthAxisPage::OnModifiedBy(UINT) {
    if (pageWrites == 0)
        SetModified();
}

void CWavelengthAxisPage::OnFont() {
    int tenths = 0;
    if (!chooseScreenFont(this, font, tenths))
        return;
    // The size comes in tenths of a point and is cut to whole points: 120 gives 12, and 105 gives
    // 10.
    fontSize = tenths / 10;
    fontChanged = TRUE;
    SetModified();
}

LRESULT CWavelengthAxisPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    // The message carries the colour well's control id in wParam and the new colour in lParam.
    const auto colour = static_cast<COLORREF>(lParam);
    if (wParam == IDC_AXIS_COLOR)
        axisColor = colour;
    if (wParam == IDC_LABEL_COLOR)
        labelColor = colour;
    SetModified();
    return 0;
}

}  // namespace graphfw::spectralpage
