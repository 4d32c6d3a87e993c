// The print preview's view: the previewed view's job, its page pictures, the zoom and the frame's preview
// mode.

#include <algorithm>
#include <cmath>

#include "gdi/CPrintInfo.h"
#include "win32/MulDiv.h"
#include "gdi/Pictures.h"
#include "gdi/PrintPages.h"
#include "gdi/PrintPreview.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The page's outline and the shadow it casts on the grey.
constexpr int kPageShadow = 3;

}  // namespace

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView() = default;

CPreviewView* CPreviewView::Open(CView* pPrintView, CFrameWnd* pFrame) {
    if (pPrintView == nullptr || pFrame == nullptr || pFrame->m_hWnd == nullptr || pFrame->IsPreviewMode()) return nullptr;
    auto* preview = new CPreviewView;
    if (!preview->Start(pPrintView, pFrame)) {
        // A view whose window was made deletes itself with it.
        if (preview->m_hWnd != nullptr) {
            preview->DestroyWindow();
        } else {
            delete preview;
        }
        return nullptr;
    }
    return preview;
}

BOOL CPreviewView::Start(CView* pPrintView, CFrameWnd* pFrame) {
    m_pInfo = std::make_unique<CPrintInfo>();
    m_pInfo->m_bPreview = TRUE;
    if (!pPrintView->OnPreparePrinting(m_pInfo.get()) || m_pInfo->m_pPD->m_pd.hDC == nullptr) return FALSE;
    // The printer stays the device the pages are laid out for; they are drawn at the screen's resolution.
    m_printer.Attach(m_pInfo->m_pPD->m_pd.hDC);
    m_pInfo->m_pPD->m_pd.hDC = nullptr;
    m_printer.m_bPrinting = TRUE;
    {
        CClientDC screen(nullptr);
        m_screenDpiX = screen.GetDeviceCaps(LOGPIXELSX);
        m_screenDpiY = screen.GetDeviceCaps(LOGPIXELSY);
    }
    m_pageSize.cx = MulDiv(m_printer.GetDeviceCaps(PHYSICALWIDTH), m_screenDpiX, m_printer.GetDeviceCaps(LOGPIXELSX));
    m_pageSize.cy = MulDiv(m_printer.GetDeviceCaps(PHYSICALHEIGHT), m_screenDpiY, m_printer.GetDeviceCaps(LOGPIXELSY));
    m_pPrintView = pPrintView;
    m_pFrame = pFrame;
    pPrintView->OnBeginPrinting(&m_printer, m_pInfo.get());
    const UINT maxPage = m_pInfo->GetMaxPage();
    if (maxPage != 0xFFFF) m_nLastPage = std::max(maxPage, m_pInfo->GetMinPage());
    m_nCurrentPage = std::max(m_pInfo->GetMinPage(), 1U);
    if (!RenderPage(m_nCurrentPage)) {
        pPrintView->OnEndPrinting(&m_printer, m_pInfo.get());
        m_ended = true;
        return FALSE;
    }

    m_state.pPrintView = pPrintView;
    m_state.close = [this] { Close(); };
    pFrame->OnSetPreviewMode(TRUE, &m_state);
    CRect client;
    pFrame->GetClientRect(&client);
    if (!m_bar.Create(pFrame) ||
        !CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(0, CPreviewBar::kHeight, client.Width(), client.Height()),
                pFrame, AFX_IDW_PANE_FIRST)) {
        EndPreview();
        return FALSE;
    }
    pFrame->SetActiveView(this, FALSE);
    pFrame->RecalcPreviewLayout();
    UpdateScrollSizes();
    UpdateBar();
    SetFocus();
    return TRUE;
}

BOOL CPreviewView::RenderPage(UINT nPage) {
    if (m_nLastPage != 0 && nPage > m_nLastPage) return FALSE;
    // Drawing a page at the printer's resolution takes a while; the person sees that the command was taken.
    CWaitCursor wait;
    // The page is drawn as the printer takes it, at the printer's resolution (the view laid its job out
    // for the printer), and then reduced to the screen's.
    const int dpi = m_printer.GetDeviceCaps(LOGPIXELSX);
    CDC printed;
    if (!printed.Attach(gdi::createPageDC(m_printer.GetDeviceCaps(PHYSICALWIDTH), m_printer.GetDeviceCaps(PHYSICALHEIGHT), dpi)))
        return FALSE;
    printed.m_bPrinting = TRUE;
    m_pInfo->m_nCurPage = nPage;
    const int saved = printed.SaveDC();
    if (!gdi::detail::preparePrintPage(*m_pPrintView, printed, *m_pInfo)) {
        // The view ended its job before this page: the one before was the last.
        m_nLastPage = std::max(nPage - 1, 1U);
        return FALSE;
    }
    m_pPrintView->OnPrint(&printed, m_pInfo.get());
    printed.RestoreDC(saved);
    CDC page;
    if (!page.Attach(gdi::createPageDC(m_pageSize.cx, m_pageSize.cy, m_screenDpiX))) return FALSE;
    const QImage reduced = gdi::imageOfDC(printed.m_hDC)
                               .scaled(m_pageSize.cx, m_pageSize.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    // A top-down picture of 32-bit pixels, as the image holds them.
    BITMAPINFO picture{};
    picture.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    picture.bmiHeader.biWidth = reduced.width();
    picture.bmiHeader.biHeight = -reduced.height();
    picture.bmiHeader.biPlanes = 1;
    picture.bmiHeader.biBitCount = 32;
    picture.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(page.m_hDC, 0, 0, reduced.width(), reduced.height(), 0, 0, reduced.width(), reduced.height(), reduced.constBits(),
                    &picture, DIB_RGB_COLORS, SRCCOPY);
    m_page.DeleteDC();
    m_page.Attach(page.Detach());
    m_nCurrentPage = nPage;
    return TRUE;
}

QImage CPreviewView::GetPagePicture() const { return m_page.m_hDC != nullptr ? gdi::imageOfDC(m_page.m_hDC) : QImage(); }

void CPreviewView::ShowPage(UINT nPage) {
    if (nPage < 1 || nPage == m_nCurrentPage || !RenderPage(nPage)) {
        UpdateBar();
        return;
    }
    ScrollToPosition(CPoint(0, 0));
    Invalidate(TRUE);
    UpdateBar();
}

double CPreviewView::Scale() const {
    if (m_nZoomState == ZOOM_IN || m_pageSize.cx <= 0 || m_pageSize.cy <= 0) return 1.0;
    CRect client;
    GetClientRect(&client);
    const double fitX = static_cast<double>(client.Width() - 2 * kMargin) / m_pageSize.cx;
    const double fitY = static_cast<double>(client.Height() - 2 * kMargin) / m_pageSize.cy;
    // Zoomed out never reaches pixel for pixel: where the whole page fits the window even then (a landscape
    // page on a large screen), Zoom Out still shows it smaller, and Zoom In larger again.
    const double fit = std::clamp(std::min(fitX, fitY), 0.05, kMostZoomedOut);
    return m_nZoomState == ZOOM_OUT ? fit : (fit + 1.0) / 2.0;
}

CRect CPreviewView::PagePlace() const {
    const double scale = Scale();
    const int width = std::max(1, static_cast<int>(std::lround(m_pageSize.cx * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(m_pageSize.cy * scale)));
    CRect client;
    GetClientRect(&client);
    // A page smaller than the window stands in its middle.
    const int left = std::max(kMargin, (client.Width() - width) / 2);
    const int top = std::max(kMargin, (client.Height() - height) / 2);
    return CRect(left, top, left + width, top + height);
}

CRect CPreviewView::GetPageRect() const {
    CRect place = PagePlace();
    const CPoint scrolled = GetDeviceScrollPosition();
    place.OffsetRect(-scrolled.x, -scrolled.y);
    return place;
}

void CPreviewView::UpdateScrollSizes() {
    if (m_hWnd == nullptr) return;
    const CRect place = PagePlace();
    SetScrollSizes(MM_TEXT, CSize(place.right + kMargin, place.bottom + kMargin));
}

void CPreviewView::UpdateBar() {
    if (m_bar.m_hWnd == nullptr) return;
    m_bar.EnableButton(AFX_ID_PREVIEW_NEXT, m_nLastPage == 0 || m_nCurrentPage < m_nLastPage);
    m_bar.EnableButton(AFX_ID_PREVIEW_PREV, m_nCurrentPage > 1);
    m_bar.EnableButton(AFX_ID_PREVIEW_ZOOMIN, m_nZoomState < ZOOM_IN);
    m_bar.EnableButton(AFX_ID_PREVIEW_ZOOMOUT, m_nZoomState > ZOOM_OUT);
}

void CPreviewView::SetZoomState(int nState, CPoint anchor) {
    nState = std::clamp(nState, static_cast<int>(ZOOM_OUT), static_cast<int>(ZOOM_IN));
    if (nState == m_nZoomState) return;
    // The page point under the anchor, as a share of the page.
    const CRect before = GetPageRect();
    const double shareX = before.Width() > 0 ? static_cast<double>(anchor.x - before.left) / before.Width() : 0.0;
    const double shareY = before.Height() > 0 ? static_cast<double>(anchor.y - before.top) / before.Height() : 0.0;
    m_nZoomState = nState;
    UpdateScrollSizes();
    const CRect place = PagePlace();
    const int x = place.left + static_cast<int>(std::lround(shareX * place.Width())) - anchor.x;
    const int y = place.top + static_cast<int>(std::lround(shareY * place.Height())) - anchor.y;
    ScrollToPosition(CPoint(std::max(x, 0), std::max(y, 0)));
    Invalidate(TRUE);
    UpdateBar();
}

// The buttons keep the page's top-left corner where it is: the page is read from its top.
void CPreviewView::OnZoomIn() { SetZoomState(m_nZoomState + 1, GetPageRect().TopLeft()); }

void CPreviewView::OnZoomOut() { SetZoomState(m_nZoomState - 1, GetPageRect().TopLeft()); }

void CPreviewView::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    // A click zooms in on the point; fully zoomed in, it shows the whole page again.
    if (!GetPageRect().PtInRect(point)) return;
    SetZoomState(m_nZoomState == ZOOM_IN ? ZOOM_OUT : m_nZoomState + 1, point);
}

void CPreviewView::OnNextPage() { ShowPage(m_nCurrentPage + 1); }

void CPreviewView::OnPrevPage() {
    if (m_nCurrentPage > 1) ShowPage(m_nCurrentPage - 1);
}

void CPreviewView::OnPreviewClose() { Close(); }

void CPreviewView::OnPreviewPrint() {
    CFrameWnd* frame = m_pFrame;
    Close();
    // The frame prints as its print command does (it may choose what to print).
    if (frame != nullptr && frame->m_hWnd != nullptr) frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::EndPreview() {
    if (m_ended) return;
    m_ended = true;
    m_state.close = nullptr;
    // A previewed view that is going has done with its job.
    if (m_state.pPrintView == nullptr) m_pPrintView = nullptr;
    if (m_pPrintView != nullptr) m_pPrintView->OnEndPrinting(&m_printer, m_pInfo.get());
    if (m_bar.m_hWnd != nullptr) m_bar.DestroyWindow();
    if (m_pFrame != nullptr && m_pFrame->GetPreviewState() == &m_state) {
        if (m_pFrame->GetActiveView() == this) m_pFrame->SetActiveView(nullptr, FALSE);
        m_pFrame->OnSetPreviewMode(FALSE, &m_state);
        // The person goes on where they were: the control that had the keys before the preview has them again,
        // else the previewed view.
        const HWND before = m_state.hWndFocusOld;
        if (before && ::IsWindow(before) && ::IsWindowVisible(before) && ::IsWindowEnabled(before)) ::SetFocus(before);
        else if (CView* view = m_state.pViewActiveOld ? m_state.pViewActiveOld : m_pPrintView; view && view->m_hWnd) view->SetFocus();
    }
}

void CPreviewView::Close() {
    EndPreview();
    if (m_hWnd != nullptr) DestroyWindow();
}

void CPreviewView::OnDestroy() {
    // A frame that goes with its preview still ends the job.
    EndPreview();
    CScrollView::OnDestroy();
}

BOOL CPreviewView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && pMsg->hwnd == m_hWnd) {
        // After this message: the window goes with the preview.
        if (m_pFrame != nullptr) m_pFrame->PostMessage(WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, 0), 0);
        return TRUE;
    }
    // The page takes no characters: a letter, with Alt or alone, is one of the bar's buttons.
    if (pMsg->hwnd == m_hWnd && m_bar.m_hWnd != nullptr && m_bar.PressMnemonic(pMsg)) return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}

void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CScrollView::OnSize(nType, cx, cy);
    UpdateScrollSizes();
}

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }

void CPreviewView::OnDraw(CDC* pDC) {
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->FillSolidRect(&clip, ::GetSysColor(COLOR_APPWORKSPACE));
    if (m_page.m_hDC == nullptr) return;
    const CRect place = PagePlace();
    pDC->FillSolidRect(place.left + kPageShadow, place.bottom, place.Width(), kPageShadow, RGB(0, 0, 0));
    pDC->FillSolidRect(place.right, place.top + kPageShadow, kPageShadow, place.Height(), RGB(0, 0, 0));
    if (place.Width() == m_pageSize.cx && place.Height() == m_pageSize.cy) {
        pDC->BitBlt(place.left, place.top, place.Width(), place.Height(), &m_page, 0, 0, SRCCOPY);
        return;
    }
    const int mode = pDC->SetStretchBltMode(HALFTONE);
    pDC->StretchBlt(place.left, place.top, place.Width(), place.Height(), &m_page, 0, 0, m_pageSize.cx, m_pageSize.cy, SRCCOPY);
    pDC->SetStretchBltMode(mode);
}
