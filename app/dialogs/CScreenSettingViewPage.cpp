/*
 * Hands two colour fields to the base class's wells and exchanges one check box through DDX; OK is
 * left to the base class.
 */
#include "CScreenSettingViewPage.h"

#include "mfc/CDataExchange.h"

CScreenSettingViewPage::CScreenSettingViewPage(UINT nIDCaption) : CScreenSettingPage(IDD, nIDCaption) {
    AddWell(2202, m_crColor2202);
    AddWell(2204, m_crColor2204);
}

void CScreenSettingViewPage::DoDataExchange(CDataExchange* pDX) {
    CScreenSettingPage::DoDataExchange(pDX);
    DDX_Check(pDX, 2203, m_nCheck2203);
}
