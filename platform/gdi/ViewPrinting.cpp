// The print job of a view (the CView members that print): the print dialog or the default printer, then
// OnBeginPrinting, per page OnPrepareDC and OnPrint, OnEndPrinting; on the printer (a PDF file) or on
// pictures of the pages for print preview.

#include <algorithm>
#include <vector>

#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "gdi/MulDiv.h"
#include "gdi/Pictures.h"
#include "gdi/PrintPreview.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDocument.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"

namespace {

// Page numbers are WORDs, so a job that never says it is done still ends.
constexpr UINT kLastPossiblePage = 0xFFFF;

thread_local std::vector<QImage> t_lastPreview;

// The default of MFC's CView::OnPrepareDC, set before the view's own: a job of unknown length prints its
// first page and then stops unless the view says otherwise.
void presetContinue(CPrintInfo& info) {
    info.m_bContinuePrinting = info.GetMaxPage() != 0xFFFF || info.m_nCurPage == 1;
}

// OnPrepareDC, then the page rectangle; false when the view ends the job here.
bool preparePage(CView& view, CDC& dc, CPrintInfo& info) {
    presetContinue(info);
    view.OnPrepareDC(&dc, &info);
    if (!info.m_bContinuePrinting) return false;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
    return true;
}

CString documentTitle(const CView& view) {
    const CDocument* document = view.GetDocument();
    return document ? document->GetTitle() : CString();
}

}  // namespace

namespace gdi {

std::vector<QImage> lastPrintPreview() { return t_lastPreview; }

}  // namespace gdi

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (!pInfo) return FALSE;
    CPrintDialog& dialog = *pInfo->m_pPD;
    CWinApp* app = AfxGetApp();
    const bool noDialog = pInfo->m_bPreview || pInfo->m_bDirect ||
                          (pInfo->m_bDocObject && !(pInfo->m_dwFlags & PRINTFLAG_PROMPTUSER));
    if (noDialog) {
        if (!dialog.m_pd.hDC) {
            if (app) app->GetPrinterDeviceDefaults(&dialog.m_pd);
            // A direct job still needs a file to print to.
            if (!pInfo->m_bPreview && dialog.GetPortName().IsEmpty()) dialog.SetPortName(CPrintDialog::GetDefaultOutputPath());
            if (!dialog.CreatePrinterDC()) return FALSE;
        }
    } else {
        dialog.m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        dialog.m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
        const INT_PTR answer = app ? app->DoPrintDialog(&dialog) : dialog.DoModal();
        if (answer != IDOK) return FALSE;
        if (!dialog.CreatePrinterDC()) return FALSE;
    }
    pInfo->m_nNumPreviewPages = 1;
    return TRUE;
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC) return;
    const CString output = info.m_pPD->GetPortName();
    CDC dc;
    dc.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = nullptr;
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);

    const CString title = documentTitle(*this);
    DOCINFO docInfo;
    docInfo.lpszDocName = title.GetString();
    docInfo.lpszOutput = output.IsEmpty() ? nullptr : output.GetString();
    const int job = dc.StartDoc(&docInfo);
    if (job == SP_ERROR) {
        OnEndPrinting(&dc, &info);
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    info.m_nJobNumber = static_cast<UINT>(job);

    bool failed = false;
    const UINT last = std::min(info.GetToPage(), kLastPossiblePage);
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        const int saved = dc.SaveDC();
        const bool more = preparePage(*this, dc, info);
        if (more) {
            if (dc.StartPage() < 0) {
                failed = true;
            } else {
                OnPrint(&dc, &info);
                failed = dc.EndPage() < 0;
            }
        }
        dc.RestoreDC(saved);
        if (!more || failed) break;
    }
    OnEndPrinting(&dc, &info);
    if (failed || dc.EndDoc() < 0) {
        dc.AbortDoc();
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CView::OnFilePrintPreview() {
    t_lastPreview.clear();
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC) return;
    // The printer stays as the device the pages are laid out for; they are drawn at the screen's resolution.
    CDC printer;
    printer.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = nullptr;
    CClientDC screen(nullptr);
    const int screenDpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int screenDpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const int width = MulDiv(printer.GetDeviceCaps(PHYSICALWIDTH), screenDpiX, printer.GetDeviceCaps(LOGPIXELSX));
    const int height = MulDiv(printer.GetDeviceCaps(PHYSICALHEIGHT), screenDpiY, printer.GetDeviceCaps(LOGPIXELSY));

    printer.m_bPrinting = TRUE;
    OnBeginPrinting(&printer, &info);
    std::vector<QImage> pages;
    const UINT last = std::min(info.GetToPage(), kLastPossiblePage);
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        CDC page;
        if (!page.Attach(gdi::createPageDC(width, height, screenDpiX))) break;
        page.m_bPrinting = TRUE;
        if (!preparePage(*this, page, info)) break;
        OnPrint(&page, &info);
        pages.push_back(gdi::imageOfDC(page.m_hDC));
    }
    OnEndPrinting(&printer, &info);
    info.m_nNumPreviewPages = static_cast<UINT>(pages.size());
    t_lastPreview = std::move(pages);
}
