/*
 * Edits a shape's line width, colours and fill through public members that ShowShapePropertySheet
 * fills before the sheet opens. The data exchange moves the width and the no-fill check, while the
 * colour wells report by message and are stored at once. OnApply calls ApplyShapePage, which reads
 * the members back through the shape's m_pRectPage, so that pointer must be set while the sheet
 * runs.
 */
#include "CRectObjPropPage.h"

#include "CDrawRect.h"
#include "LayoutPageLimits.h"
#include "ShapePropertySheet.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

BEGIN_MESSAGE_MAP(CRectObjPropPage, CPropertyPage)
    ON_BN_CLICKED(CRectObjPropPage::kNoFillCheck, OnNoFill)
    ON_EN_CHANGE(CRectObjPropPage::kWidthEdit, OnChangeWidth)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CRectObjPropPage::CRectObjPropPage(CDrawRect* pOwner) : CPropertyPage(IDD), m_pOwner(pOwner) {}

void CRectObjPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kWidthEdit, m_nWidth);
    // Must directly follow the width's DDX_Text, because a failed check goes back to the control
    // exchanged last.
    DDV_MinMaxInt(pDX, m_nWidth, layout_pages::kMinLineWidth, layout_pages::kMaxLineWidth);
    DDX_Check(pDX, kNoFillCheck, m_bNoFill);
}

BOOL CRectObjPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_widthEdit.SubclassDlgItem(kWidthEdit, this);
    // UDM_SETRANGE takes the upper limit in the low word and the lower one in the high word, hence
    // 10 before 1.
    SendDlgItemMessage(kWidthSpin, UDM_SETRANGE, 0, MAKELONG(layout_pages::kMaxLineWidth, layout_pages::kMinLineWidth));
    m_fillColorWell.Attach(kFillColorWell, this, m_fillColor);
    m_lineColorWell.Attach(kLineColorWell, this, m_lineColor);
    m_fillColorWell.EnableWindow(m_bNoFill == 0);
    return TRUE;
}

void CRectObjPropPage::OnNoFill() {
    // Reads the check box itself, since m_bNoFill only changes at the next data exchange.
    m_fillColorWell.EnableWindow(IsDlgButtonChecked(kNoFillCheck) == BST_UNCHECKED);
    SetModified();
}

void CRectObjPropPage::OnChangeWidth() { SetModified(); }

LRESULT CRectObjPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == kLineColorWell) m_lineColor = static_cast<COLORREF>(lParam);
    if (static_cast<int>(wParam) == kFillColorWell) m_fillColor = static_cast<COLORREF>(lParam);
    SetModified();
    return 0;
}

BOOL CRectObjPropPage::OnApply() {
    if (m_pOwner != nullptr) ApplyShapePage(*m_pOwner);
    return CPropertyPage::OnApply();
}
