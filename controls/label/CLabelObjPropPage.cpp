/*
 * Moves the label's settings between the page's fields and its dialog controls, and hands them to
 * the control on Apply. The text, check boxes and frame width travel through DoDataExchange;
 * colours are stored as soon as a well reports them, and the alignment is filled and read by hand.
 * Edits by the user mark the page modified, while m_pageWrites keeps the page's own writes from
 * doing so.
 */
#include "CLabelObjPropPage.h"

#include "CLabelCtrl.h"
#include "LabelIds.h"
#include "framework/FontButton.h"
#include "framework/PageWrite.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

namespace label {

namespace {

constexpr int kAlignmentCount = 3;

}  // namespace

BEGIN_MESSAGE_MAP(CLabelObjPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_TRANSPARENT, OnTransparent)
    ON_BN_CLICKED(IDC_NO_FRAME, OnNoFrame)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_HIDE_NAME, IDC_HIDE_NAME, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_TEXT, IDC_TEXT, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FRAME_WIDTH, IDC_FRAME_WIDTH, OnModifiedBy)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_ALIGNMENT, IDC_ALIGNMENT, OnModifiedBy)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CLabelObjPropPage::CLabelObjPropPage(CLabelCtrl* ctrl) : CPropertyPage(IDD_LABEL_OBJ_PAGE), control(ctrl) {}

BOOL CLabelObjPropPage::OnInitDialog() {
    const graphfw::PageWrite writing(m_pageWrites, true);
    CPropertyPage::OnInitDialog();
    // The base call above has already run the first exchange, so the edit holds its text before it
    // is subclassed.
    m_widthEdit.SubclassDlgItem(IDC_FRAME_WIDTH, this);
    m_textWell.Attach(IDC_TEXT_COLOR, this, stringColor);
    m_backWell.Attach(IDC_BACK_COLOR, this, bkColor);
    m_frameWell.Attach(IDC_FRAME_COLOR, this, frameColor);
    // UDM_SETRANGE takes the upper limit in the low word and the lower in the high word, hence
    // maximum first: 10 and 1 pack to 0x0001000A.
    SendDlgItemMessage(IDC_FRAME_WIDTH_SPIN, UDM_SETRANGE, 0, MAKELONG(kMaxFrameWidth, kMinFrameWidth));
    if (numericalMode) SendDlgItemMessage(IDC_TEXT, EM_SETREADONLY, TRUE, 0);

    auto* alignments = static_cast<CComboBox*>(GetDlgItem(IDC_ALIGNMENT));
    for (int i = 0; i < kAlignmentCount; ++i) {
        CString name;
        name.LoadString(IDS_ALIGN_CENTER + static_cast<UINT>(i));
        alignments->AddString(name);
    }
    // The list index is the TextAlign value itself. A stored value outside 0 to 2 selects nothing;
    // OnApply then reads back -1, which OnDraw centres.
    alignments->SetCurSel(textAlign);

    m_backWell.EnableWindow(noneFill == 0);
    m_frameWell.EnableWindow(noneFrame == 0);
    if (!numericalMode) GetDlgItem(IDC_HIDE_NAME)->EnableWindow(FALSE);
    return TRUE;
}

void CLabelObjPropPage::DoDataExchange(CDataExchange* pDX) {
    const graphfw::PageWrite writing(m_pageWrites, !pDX->m_bSaveAndValidate);
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, text);
    DDX_Check(pDX, IDC_TRANSPARENT, noneFill);
    DDX_Check(pDX, IDC_NO_FRAME, noneFrame);
    DDX_Check(pDX, IDC_HIDE_NAME, hideName);
    DDX_Text(pDX, IDC_FRAME_WIDTH, frameSize);
    // The range check must directly follow the exchange of its own field, since a failure returns
    // the focus to the control exchanged last.
    DDV_MinMaxLong(pDX, frameSize, kMinFrameWidth, kMaxFrameWidth);
}

void CLabelObjPropPage::OnTransparent() {
    m_backWell.EnableWindow(IsDlgButtonChecked(IDC_TRANSPARENT) == BST_UNCHECKED);
    SetModified();
}

void CLabelObjPropPage::OnNoFrame() {
    m_frameWell.EnableWindow(IsDlgButtonChecked(IDC_NO_FRAME) == BST_UNCHECKED);
    SetModified();
}

void CLabelObjPropPage::OnFont() {
    // A false answer leaves fontChosen as it was, so an earlier choice on this page still counts.
    if (graphfw::chooseScreenFont(this, logFont, pointSize)) fontChosen = true;
}

void CLabelObjPropPage::OnModifiedBy(UINT) {
    if (m_pageWrites == 0) SetModified();
}

LRESULT CLabelObjPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    switch (static_cast<int>(wParam)) {
    case IDC_TEXT_COLOR: stringColor = colour; break;
    case IDC_BACK_COLOR: bkColor = colour; break;
    case IDC_FRAME_COLOR: frameColor = colour; break;
    default: return 0;
    }
    SetModified();
    return 0;
}

BOOL CLabelObjPropPage::OnApply() {
    // A page that has no window keeps the textAlign that showProperty gave it.
    if (m_hWnd != nullptr) {
        const auto* alignments = static_cast<CComboBox*>(GetDlgItem(IDC_ALIGNMENT));
        textAlign = alignments->GetCurSel();
    }
    control->applyPage(*this);
    return CPropertyPage::OnApply();
}

}  // namespace label
