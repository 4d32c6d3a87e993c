/*
 * Lets the user edit what a spectral graph shows, working on plain fields and not on the control
 * itself. OnInitDialog and DoDataExchange carry the fields into the dialog, and edits come back
 * through DoDataExchange, OnColorChanged and OnApply, which then calls the control. pageWrites
 * keeps the page's own filling from counting as a user's edit.
 */
#include "framework/WavelengthDisplayPage.h"

#include "framework/GraphControl.h"
#include "framework/SpectralPageIds.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace graphfw::spectralpage {

namespace {

// Circle, square, cross, none: the image and the index of each mark.
constexpr int kMarkCount = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CWavelengthDisplayPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_GRID, IDC_SHOW_COLOR_BAR, OnModifiedBy)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_ALL_DATA, IDC_SHOW_ALL_DATA, OnModifiedBy)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_PEAK, IDC_SHOW_PEAK, OnModifiedBy)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_TARGET_MARK, IDC_SAMPLE_MARK, OnModifiedBy)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_DATA_FORMAT, IDC_DATA_FORMAT, OnModifiedBy)
ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CWavelengthDisplayPage::CWavelengthDisplayPage(CGraphControl* ctrl, std::span<const GraphModeItem> modeItems, bool withPeak)
    : CPropertyPage(IDD_DISPLAY_PAGE), control(ctrl), modes(modeItems), offersPeak(withPeak) {}

BOOL CWavelengthDisplayPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The base call above has already filled the check boxes under DoDataExchange's own guard;
    // this one covers the wells and lists filled below.
    const PageWrite writing(pageWrites, true);
    targetWell.Attach(IDC_TARGET_COLOR, this, targetColor);
    sampleWell.Attach(IDC_SAMPLE_COLOR, this, sampleColor);
    nonSelectedWell.Attach(IDC_NON_SELECTED_COLOR, this, nonSelectedColor);
    // Must exist before fillMarks hands it to both combos. They share this one list without owning
    // it, so it has to outlive their use of it.
    images.Create(IDB_MARKS, kMarkImageWidth, 0, kMarkMaskColor);
    fillMarks(targetMarks, IDC_TARGET_MARK, targetMark);
    fillMarks(sampleMarks, IDC_SAMPLE_MARK, sampleMark);

    CComboBox* formats = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_FORMAT));
    for (const GraphModeItem& item : modes) {
        CString text;
        text.LoadString(item.text);
        const int index = formats->AddString(text);
        // The mode is kept as item data because a row's position need not equal its mode. If
        // graphMode is not among the modes, no row is selected.
        formats->SetItemData(index, static_cast<DWORD_PTR>(item.mode));
        if (item.mode == graphMode)
            formats->SetCurSel(index);
    }
    return TRUE;
}

void CWavelengthDisplayPage::fillMarks(CComboBoxEx& combo, int id, int mark) {
    combo.SubclassDlgItem(static_cast<UINT>(id), this);
    combo.SetImageList(&images);
    for (int i = 0; i < kMarkCount; ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        // Row, image and mark number are the same i, so SetCurSel and GetCurSel work directly in
        // mark numbers: row 3 is "none".
        item.iItem = i;
        item.pszText = const_cast<char*>("");
        item.iImage = i;
        item.iSelectedImage = i;
        combo.InsertItem(&item);
    }
    combo.SetCurSel(mark);
}

void CWavelengthDisplayPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    const PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_SHOW_GRID, hasGrid);
    DDX_Check(pDX, IDC_SHOW_DELTA, hasRefDiff);
    DDX_Check(pDX, IDC_SHOW_COLOR_BAR, hasColorBar);
    if (offersPeak)
        DDX_Check(pDX, IDC_SHOW_PEAK, hasPeakWavelength);
    DDX_Check(pDX, IDC_SHOW_ALL_DATA, allData);
}

BOOL CWavelengthDisplayPage::OnApply() {
    // A page without a window has no lists to read; its fields then go to the control as they
    // stand.
    if (m_hWnd != nullptr) {
        targetMark = targetMarks.GetCurSel();
        sampleMark = sampleMarks.GetCurSel();
        const CComboBox* formats = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_FORMAT));
        // GetCurSel gives -1 when no row is selected, and graphMode then keeps its value.
        if (const int selected = formats->GetCurSel(); selected >= 0) {
            graphMode = static_cast<short>(formats->GetItemData(selected));
        }
    }
    // Comes after the reads above, so that the fields hold the new selections when the control is
    // called.
    control->applyPage(kDisplayPage);
    return CPropertyPage::OnApply();
}

void CWavelengthDisplayPage::OnModifiedBy(UINT) {
    if (pageWrites == 0)
        SetModified();
}

LRESULT CWavelengthDisplayPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    if (wParam == IDC_TARGET_COLOR)
        targetColor = colour;
    if (wParam == IDC_SAMPLE_COLOR)
        sampleColor = colour;
    if (wParam == IDC_NON_SELECTED_COLOR)
        nonSelectedColor = colour;
    SetModified();
    return 0;
}

}  // namespace graphfw::spectralpage
