/*
 * Lets the person choose the mark's symbol and size on copies held by the page, which reach the
 * control only through OnApply. Filling the controls raises the same change notices as typing
 * does, so the page counts its own writes in m_pageWrites and ignores notices while the count is
 * not zero.
 */
#include "ImagePropPage.h"

#include "CPictureViewCtrl.h"
#include "ImagoraIds.h"
#include "framework/PageWrite.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

namespace imagora {

namespace {

// Circle, diagonal cross, circle with a cross: image, selected image and overlay of each entry.
constexpr int kMarkCount = 3;

}  // namespace

BEGIN_MESSAGE_MAP(ImagePropPage, CPropertyPage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_MARKER, IDC_MARKER, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_MARK_SIZE, IDC_MARK_SIZE, OnModifiedBy)
END_MESSAGE_MAP()

ImagePropPage::ImagePropPage(CPictureViewCtrl* ctrl) : CPropertyPage(IDD_MARK_PAGE), control(ctrl) {}

BOOL ImagePropPage::OnInitDialog() {
    // Opened before the base call, which already fills the controls through DoDataExchange.
    const graphfw::PageWrite writing(m_pageWrites, true);
    CPropertyPage::OnInitDialog();
    m_images.Create(IDB_MARKS, kMarkImageWidth, 0, kMarkMaskColor);
    m_marks.SubclassDlgItem(IDC_MARKER, this);
    m_marks.SetImageList(&m_images);
    // Entry i shows image i and stands for mark id i, so the selection index can be used as markId
    // directly.
    for (int i = 0; i < kMarkCount; ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
        item.iItem = i;
        item.pszText = const_cast<char*>("");
        item.iImage = i;
        item.iSelectedImage = i;
        item.iOverlay = i;
        m_marks.InsertItem(&item);
    }
    m_marks.SetCurSel(markId);
    m_sizeEdit.SubclassDlgItem(IDC_MARK_SIZE, this);
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word.
    SendDlgItemMessage(IDC_MARK_SIZE_SPIN, UDM_SETRANGE, 0, MAKELONG(kMaxMarkSize, kMinMarkSize));
    return TRUE;
}

void ImagePropPage::DoDataExchange(CDataExchange* pDX) {
    const graphfw::PageWrite writing(m_pageWrites, !pDX->m_bSaveAndValidate);
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MARK_SIZE, markSize);
    DDV_MinMaxLong(pDX, markSize, kMinMarkSize, kMaxMarkSize);
}

void ImagePropPage::OnModifiedBy(UINT) {
    if (m_pageWrites == 0) SetModified();
}

BOOL ImagePropPage::OnApply() {
    // Without a window there is no list to ask, so markId keeps its value.
    if (m_hWnd != nullptr) markId = m_marks.GetCurSel();
    control->applyMarkPage(*this);
    return CPropertyPage::OnApply();
}

}  // namespace imagora
