// Printing of a grid window: the pages are laid out when printing begins and drawn one by one.

#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "grid/CGXGridWnd.h"
#include "grid/GridPrinting.h"

// The layout is made once against this DC and kept on the window until OnGridEndPrinting, so the
// page count and every printed page come from the same measurement.
void CGXGridWnd::OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == nullptr) return;
    m_pPrintLayout = std::make_shared<grid::detail::PrintLayout>(grid::detail::layOutPages(*this, pDC->m_hDC));
    if (pInfo != nullptr) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(m_pPrintLayout->pageCount());
    }
}

void CGXGridWnd::OnGridPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == nullptr) return;
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    // Page numbers start at 1, so with 3 pages page 4 clears the flag and ends the job. Without a
    // layout the flag stays as it was.
    if (pInfo != nullptr && m_pPrintLayout) pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= m_pPrintLayout->pageCount();
}

void CGXGridWnd::OnGridPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == nullptr || pInfo == nullptr) return;
    // Printing without a begin call lays out the pages at the first page; the null info leaves the
    // page range unset.
    if (!m_pPrintLayout) OnGridBeginPrinting(pDC, nullptr);
    grid::detail::printPage(*this, *m_pPrintLayout, pDC->m_hDC, pInfo->m_nCurPage);
}

void CGXGridWnd::OnGridEndPrinting(CDC*, CPrintInfo*) { m_pPrintLayout.reset(); }

UINT CGXGridWnd::GetPrintPageCount() const { return m_pPrintLayout ? m_pPrintLayout->pageCount() : 0; }
