/*
 * Edits the width, style and colour of a line and passes them to the owning shape on apply. The
 * caller fills the public members before the page opens. Width goes through the data exchange,
 * colour arrives by message from the colour well, and the style is read from the combo box. Only a
 * solid line may have a width other than 1, so the style also controls the width field.
 */
#include "CLineObjPropPage.h"

#include "CDrawRect.h"
#include "LayoutPageLimits.h"
#include "ShapePropertySheet.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"

BEGIN_MESSAGE_MAP(CLineObjPropPage, CPropertyPage)
    ON_CBN_SELCHANGE(CLineObjPropPage::kStyleCombo, OnSelchangeStyle)
    ON_EN_CHANGE(CLineObjPropPage::kWidthEdit, OnChangeWidth)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CLineObjPropPage::CLineObjPropPage(CDrawRect* pOwner) : CPropertyPage(IDD), m_pOwner(pOwner) {}

void CLineObjPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kWidthEdit, m_nWidth);
    // The range check must directly follow the exchange of the same field, so that a failure puts
    // the focus back there. It makes UpdateData fail in OnApply.
    DDV_MinMaxInt(pDX, m_nWidth, layout_pages::kMinLineWidth, layout_pages::kMaxLineWidth);
}

BOOL CLineObjPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_lineColorWell.Attach(kLineColorWell, this, m_lineColor);
    m_widthEdit.SubclassDlgItem(kWidthEdit, this);
    // UDM_SETRANGE takes the upper limit in the low word, hence the maximum comes first.
    SendDlgItemMessage(kWidthSpin, UDM_SETRANGE, 0, MAKELONG(layout_pages::kMaxLineWidth, layout_pages::kMinLineWidth));
    m_styleCombo.SubclassDlgItem(kStyleCombo, this);
    for (int style = 0; style < kStyleCount; ++style) {
        CString name;
        name.LoadString(kFirstStyleText + static_cast<UINT>(style));
        const int index = m_styleCombo.AddString(name);
        m_styleCombo.SetItemData(index, static_cast<DWORD_PTR>(style));
        if (style == m_nPenStyle) m_styleCombo.SetCurSel(index);
    }
    m_widthEdit.EnableWindow(m_nPenStyle == PS_SOLID);
    return TRUE;
}

int CLineObjPropPage::SelectedStyle() const {
    const int selected = m_styleCombo.GetCurSel();
    return selected >= 0 ? static_cast<int>(m_styleCombo.GetItemData(selected)) : m_nPenStyle;
}

void CLineObjPropPage::OnSelchangeStyle() {
    // The width is read from the field because m_nWidth still holds the value of the last
    // exchange. An empty field reads as 0 and is put back to 1 too.
    const int width = static_cast<int>(GetDlgItemInt(kWidthEdit));
    const bool solid = SelectedStyle() == PS_SOLID;
    if (!solid && width != 1) {
        AfxMessageBox(kWidthResetText, MB_OK);
        SetDlgItemText(kWidthEdit, "1");
    }
    m_widthEdit.EnableWindow(solid);
    SetModified();
}

void CLineObjPropPage::OnChangeWidth() { SetModified(); }

LRESULT CLineObjPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == kLineColorWell) {
        m_lineColor = static_cast<COLORREF>(lParam);
        SetModified();
    }
    return 0;
}

BOOL CLineObjPropPage::OnApply() {
    // An invalid width stops here, before the style is stored or the owner is touched.
    if (!UpdateData(TRUE)) return FALSE;
    // The style is not part of DoDataExchange and has to be fetched before the owner is updated.
    m_nPenStyle = SelectedStyle();
    if (m_pOwner != nullptr) ApplyShapePage(*m_pOwner);
    return CPropertyPage::OnApply();
}
