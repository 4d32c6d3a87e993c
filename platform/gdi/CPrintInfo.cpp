/*
 * Prepares the print dialog a job starts with and works out the pages to print, keeping a range
 * chosen in the dialog within the job's minimum and maximum.
 */
#include "gdi/CPrintInfo.h"

#include <algorithm>

#include "gdi/DeviceContext.h"

CPrintInfo::CPrintInfo()
    : m_ownedDialog(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)),
      m_pPD(m_ownedDialog.get()) {
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() {
    if (m_pPD && m_pPD->m_pd.hDC) {
        ::DeleteDC(m_pPD->m_pd.hDC);
        m_pPD->m_pd.hDC = nullptr;
    }
}

// With a chosen range starting at 2 and a minimum of 5, the result is 5.
UINT CPrintInfo::GetFromPage() const {
    if (m_pPD->PrintRange()) return std::max<UINT>(m_pPD->m_pd.nFromPage, GetMinPage());
    return GetMinPage();
}

UINT CPrintInfo::GetToPage() const {
    if (m_pPD->PrintRange()) return std::min<UINT>(m_pPD->m_pd.nToPage, GetMaxPage());
    return GetMaxPage();
}
