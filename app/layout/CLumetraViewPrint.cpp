// Printing a layout page, or in print mode 2 the list panel's grid through the frame, with the page
// set-up's header and footer; and the page set-up sheet.

#include "CChildFrame.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CPageSettingPrintPage.h"
#include "CSerializeData.h"
#include "CTreeListDlg.h"
#include "SaveFolder.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "mfc/CPrintDialog.h"
#include "mfc/CPropertySheet.h"
#include "mfc/CTime.h"

namespace {

// Lines of text between the printable area's top and the header, and its bottom and the footer.
constexpr int kHeaderLines = 3;
constexpr int kFooterLines = 4;

// The page set-up text with "$Y" "$M" "$D" "$h" "$m" "$s" standing for the date and time now.
CString PrintedText(const CString& text) { return CTreeListDlg::ExpandPrintText(text, CTime::GetCurrentTime()); }

int LineHeight(CDC* pDC) {
    TEXTMETRIC metrics{};
    pDC->GetTextMetrics(&metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

void PrintCentred(CDC* pDC, const CRect& printable, int y, const CString& text) {
    const UINT align = pDC->SetTextAlign(TA_CENTER);
    pDC->TextOut((printable.left + printable.right) / 2, y, text);
    pDC->SetTextAlign(align);
}

}  // namespace

int CLumetraView::GetPrintMode() const {
    CLumetraDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetSerializeData().GetPrintMode() : 0;
}

void CLumetraView::DoFilePrint() {
    OnFilePrint();
    // The print dialog may have changed the application's printer.
    if (CLumetraDoc* doc = GetDocument()) doc->UpdatePageSize();
}

void CLumetraView::DoFilePrintPreview() { OnFilePrintPreview(); }

BOOL CLumetraView::OnPreparePrinting(CPrintInfo* pInfo) {
    // The application's printer takes the page set-up's orientation first; a job without a print dialog
    // then takes it as it is, and the print dialog starts from it.
    if (CLumetraDoc* doc = GetDocument()) doc->UpdatePageSize();
    // The file a job prints to is chosen starting where Open and Save As start.
    if (pInfo != nullptr && pInfo->m_pPD != nullptr) pInfo->m_pPD->SetOutputFolder(GetSaveFolder());
    return DoPreparePrinting(pInfo);
}

void CLumetraView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CChildFrame* frame = GetChildFrame();
    if (GetPrintMode() == kPrintModeList && frame != nullptr) {
        frame->BeginListPrinting(pDC, pInfo);
        m_listPrinting = true;
        return;
    }
    pInfo->SetMaxPage(1);
    RefreshScrollSizes();
}

void CLumetraView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CChildFrame* frame = GetChildFrame();
    if (m_listPrinting && frame != nullptr) {
        if (GetPrintMode() == kPrintModeList) return frame->PrintList(pDC, pInfo);
        // The print mode changed while the job ran: the layout is printed from here on.
        frame->EndListPrinting(pDC, pInfo);
        m_listPrinting = false;
    }
    CScrollView::OnPrint(pDC, pInfo);
    const CSerializeData& settings = GetDocument()->GetSerializeData();
    if (settings.IsPrintHeader()) PrintHeader(pDC, pInfo);
    if (settings.IsPrintFooter()) PrintFooter(pDC, pInfo);
}

void CLumetraView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Only list printing that was begun is ended.
    if (m_listPrinting) {
        if (CChildFrame* frame = GetChildFrame()) frame->EndListPrinting(pDC, pInfo);
        m_listPrinting = false;
    }
    CScrollView::OnEndPrinting(pDC, pInfo);
}

void CLumetraView::PrintHeader(CDC* pDC, CPrintInfo* pInfo) {
    const CRect& printable = pInfo->m_rectDraw;
    const int y = -(kHeaderLines * LineHeight(pDC) + printable.top + 1);
    PrintCentred(pDC, printable, y, PrintedText(GetDocument()->GetSerializeData().GetPrintHeaderText()));
}

void CLumetraView::PrintFooter(CDC* pDC, CPrintInfo* pInfo) {
    const CRect& printable = pInfo->m_rectDraw;
    const int y = kFooterLines * LineHeight(pDC) + printable.bottom - printable.top + 1;
    PrintCentred(pDC, printable, y, PrintedText(GetDocument()->GetSerializeData().GetPrintFooterText()));
}

void CLumetraView::OnPageSetup() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    CSerializeData& settings = doc->GetSerializeData();
    CPageSettingPrintPage page;
    page.SetHeader(settings.IsPrintHeader() ? 1 : 0);
    page.SetPrintMode(settings.GetPrintMode());
    page.SetFooter(settings.IsPrintFooter() ? 1 : 0);
    RECT margins{};
    margins.left = settings.GetPrintMarginLeft();
    margins.top = settings.GetPrintMarginTop();
    margins.right = settings.GetPrintMarginRight();
    margins.bottom = settings.GetPrintMarginBottom();
    page.SetMargins(margins);
    page.SetPrintOption(settings.GetPrintOption() ? 1 : 0);
    page.SetHeaderText(settings.GetPrintHeaderText());
    page.SetFooterText(settings.GetPrintFooterText());

    CPropertySheet sheet(kPageSetupTitle);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK) return;

    settings.SetPrintHeader(page.GetHeader() == 1);
    settings.SetPrintMode(page.GetPrintMode());
    settings.SetPrintFooter(page.GetFooter() == 1);
    margins = page.GetMargins();
    settings.SetPrintMarginLeft(margins.left);
    settings.SetPrintMarginTop(margins.top);
    settings.SetPrintMarginRight(margins.right);
    settings.SetPrintMarginBottom(margins.bottom);
    settings.SetPrintOption(page.GetPrintOption() == 1);
    settings.SetPrintHeaderText(page.GetHeaderText());
    settings.SetPrintFooterText(page.GetFooterText());
    doc->UpdatePageSize();
    doc->UpdateAllViews(nullptr, kHintAll, nullptr);
}
