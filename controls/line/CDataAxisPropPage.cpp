#include "CDataAxisPropPage.h"

#include "CZoLineGraphCtrl.h"
#include "ZoLineGraphIds.h"
#include "framework/AxisPageCheck.h"
#include "framework/PageWrite.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zolinegraph {

namespace {

constexpr graphfw::AxisEditIds kNumberEdits{IDC_MIN, IDC_MAX, IDC_MAJOR, IDC_MINOR};
constexpr graphfw::AxisEditIds kAutoBoxes{IDC_AUTO_MIN, IDC_AUTO_MAX, IDC_AUTO_MAJOR, IDC_AUTO_MINOR};

}  // namespace

BEGIN_MESSAGE_MAP(CDataAxisPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AUTO_MIN, IDC_AUTO_MINOR, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MIN, IDC_MINOR, OnNumberChanged)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CDataAxisPropPage::CDataAxisPropPage(CZoLineGraphCtrl* ctrl, const CString& title)
    : CPropertyPage(IDD_DATA_AXIS_PAGE), control(ctrl), tabTitle(title) {
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = tabTitle.GetString();
}

BOOL CDataAxisPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Every box takes a sign, the units too.
    boxes.attach(*this, kNumberEdits, decimals, true, scale, true);
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    labelWell.Attach(IDC_DATA_LABEL_COLOR, this, labelColor);
    return TRUE;
}

// No accepted range for the limits: leaving the page checks them.
void CDataAxisPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // What the page shows of its own values is no change by the person.
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_AUTO_MIN, scale.autoMin);
    DDX_Check(pDX, IDC_AUTO_MAX, scale.autoMax);
    DDX_Check(pDX, IDC_AUTO_MAJOR, scale.autoMajor);
    DDX_Check(pDX, IDC_AUTO_MINOR, scale.autoMinor);
    graphfw::DDX_UserFloat(pDX, IDC_MIN, scale.min);
    graphfw::DDX_UserFloat(pDX, IDC_MAX, scale.max);
    graphfw::DDX_UserFloat(pDX, IDC_MAJOR, scale.major);
    graphfw::DDX_UserFloat(pDX, IDC_MINOR, scale.minor);
}

BOOL CDataAxisPropPage::OnKillActive() {
    if (!CPropertyPage::OnKillActive()) return FALSE;
    const graphfw::AxisCheckTexts texts{IDS_EXCHANGE_LIMITS, IDS_EQUAL_LIMITS, GetCaption()};
    return graphfw::checkAxisScaleOnLeave(*this, scale, decimals, kNumberEdits, texts,
                                          [](CWnd& page, const graphfw::AxisPageScale& swapped) {
                                              static_cast<CDataAxisPropPage&>(page).boxes.showLimits(swapped);
                                          })
               ? TRUE
               : FALSE;
}

// The control writes the range it computed back into `scale`; the boxes show it in their windows as well,
// so that no later exchange takes the numbers from before the apply.
BOOL CDataAxisPropPage::OnApply() {
    control->applyPage(kDataAxisPage);
    if (m_hWnd != nullptr) boxes.show(scale);
    return CPropertyPage::OnApply();
}

void CDataAxisPropPage::OnNumberChanged(UINT id) {
    if (pageWrites > 0) return;
    if (const int autoBox = boxes.autoBoxClearedBy(static_cast<int>(id), kAutoBoxes); autoBox != 0) {
        CheckDlgButton(autoBox, BST_UNCHECKED);
        SetModified();
    }
}

void CDataAxisPropPage::OnModifiedBy(UINT) {
    if (pageWrites == 0) SetModified();
}

void CDataAxisPropPage::OnFont() { captionFont.choose(*this); }

LRESULT CDataAxisPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    if (wParam == IDC_AXIS_COLOR) axisColor = colour;
    if (wParam == IDC_DATA_LABEL_COLOR) labelColor = colour;
    SetModified();
    return 0;
}

}  // namespace zolinegraph
