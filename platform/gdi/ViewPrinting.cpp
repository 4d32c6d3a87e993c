// The print job of a view (the CView members that print): the print dialog or the default printer, then
// OnBeginPrinting, per page OnPrepareDC and OnPrint, OnEndPrinting, on the printer (a PDF file); and the
// start of its print preview (gdi/PrintPreview.h).

#include <algorithm>

#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "gdi/PrintPages.h"
#include "gdi/PrintPreview.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDocument.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"

namespace {

// Page numbers are WORDs, so a job that never says it is done still ends.
constexpr UINT kLastPossiblePage = 0xFFFF;

// The default of MFC's CView::OnPrepareDC, set before the view's own: a job of unknown length prints its
// first page and then stops unless the view says otherwise.
void presetContinue(CPrintInfo& info) {
    info.m_bContinuePrinting = info.GetMaxPage() != 0xFFFF || info.m_nCurPage == 1;
}

CString documentTitle(const CView& view) {
    const CDocument* document = view.GetDocument();
    return document ? document->GetTitle() : CString();
}

}  // namespace

namespace gdi::detail {

bool preparePrintPage(CView& view, CDC& dc, CPrintInfo& info) {
    presetContinue(info);
    view.OnPrepareDC(&dc, &info);
    if (!info.m_bContinuePrinting) return false;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
    return true;
}

}  // namespace gdi::detail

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
        const bool more = gdi::detail::preparePrintPage(*this, dc, info);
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
    // The application's main frame shows the preview; a view of no application, its own frame.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr) frame = GetParentFrame();
    if (frame != nullptr) CPreviewView::Open(this, frame);
}
