/*
 * Exchanges one check box with its field; OnOK fetches the state from the control before the base
 * class's OnOK runs.
 */
#include "CScreenSettingTotalPage.h"

#include "mfc/CDataExchange.h"

CScreenSettingTotalPage::CScreenSettingTotalPage() : CScreenSettingPage(IDD, 0) {}

void CScreenSettingTotalPage::DoDataExchange(CDataExchange* pDX) {
    CScreenSettingPage::DoDataExchange(pDX);
    DDX_Check(pDX, kCheck, m_nCheck2103);
}

void CScreenSettingTotalPage::OnOK() {
    UpdateData(TRUE);
    CScreenSettingPage::OnOK();
}
