/*
 * Ties each colour well to a field of the derived page: opening the page shows the field's colour,
 * and SEC_WM_COLORCHANGED writes a picked colour back at once, without waiting for OK.
 */
#include "CScreenSettingPage.h"

#include "mfc/MessageMap.h"

BEGIN_MESSAGE_MAP(CScreenSettingPage, CPropertyPage)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CScreenSettingPage::CScreenSettingPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

// Keeps the field's address, so the field must live as long as the page.
void CScreenSettingPage::AddWell(int nID, COLORREF& colour) { m_wells.push_back({nID, &colour, std::make_unique<SECWellButton>()}); }

BOOL CScreenSettingPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (Well& well : m_wells) well.button->Attach(static_cast<UINT>(well.id), this, *well.colour);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CScreenSettingPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    for (Well& well : m_wells) {
        if (well.id == static_cast<int>(wParam)) *well.colour = static_cast<COLORREF>(lParam);
    }
    return 0;
}
