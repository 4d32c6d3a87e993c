#pragma once
// Print preview, as MFC's CView::OnFilePrintPreview shows it: the application's main frame (or the view's
// own frame when there is no main frame) puts its menu, bars and views aside and shows a bar of buttons
// (CPreviewBar) along its top and the preview view (CPreviewView) below it. The view draws the page the
// previewed view prints, through the same OnPrepareDC and OnPrint as printing, into a picture of the page at
// the screen's resolution (white paper of the printer's size and orientation), and shows that picture scaled
// to the window (zoomed out), halfway, or pixel for pixel (zoomed in). Its commands come from the bar's
// buttons through the frame: Print (the preview closes and the frame prints), Next Page, Prev Page, Zoom In,
// Zoom Out and Close, each also by its underlined letter, with Alt or alone; Escape closes too, and a click
// on the page zooms in (at the most, out again).

#include <memory>

#include <QImage>

#include "gdi/CDC.h"
#include "gdi/CScrollView.h"
#include "mfc/CButton.h"
#include "mfc/CFrameWnd.h"

class CPrintInfo;

// The preview's bar of buttons; each button's command goes to the frame.
class CPreviewBar : public CWnd {
public:
    static constexpr int kHeight = 30;

    BOOL Create(CFrameWnd* pFrame);
    // The button of the command; null when the bar has none.
    CButton* GetButton(UINT nID);
    void EnableButton(UINT nID, BOOL bEnable);
    // A letter typed with Alt (WM_SYSCHAR), or alone (WM_CHAR) where the focus takes no characters, presses
    // the button whose text underlines it; FALSE when no button has the letter.
    BOOL PressMnemonic(const MSG* pMsg);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kButtons = 6;
    CButton m_buttons[kButtons];
};

class CPreviewView : public CScrollView {
    DECLARE_DYNAMIC(CPreviewView)
public:
    enum ZoomState { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };
    // Grey space around the page, in pixels.
    static constexpr int kMargin = 8;
    // The largest scale of the zoomed-out page, as a share of pixel for pixel.
    static constexpr double kMostZoomedOut = 2.0 / 3.0;

    // Opens the preview of the view in the frame: its job is prepared (OnPreparePrinting, then
    // OnBeginPrinting with the printer's device context) and its first page shown, zoomed out. Null when the
    // view cancelled the job or the frame cannot show a preview (it shows one already).
    static CPreviewView* Open(CView* pPrintView, CFrameWnd* pFrame);

    ~CPreviewView() override;

    CView* GetPrintView() const { return m_pPrintView; }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    int GetZoomState() const { return m_nZoomState; }
    CPreviewBar& GetBar() { return m_bar; }
    // The current page as the job printed it, at the screen's resolution.
    QImage GetPagePicture() const;
    // Where the page is shown, in the window's client coordinates.
    CRect GetPageRect() const;

    // Ends the preview: the job ends (OnEndPrinting), the frame gets back what it put aside and this window
    // goes (the object with it).
    void Close();

    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CPreviewView();

    void OnPreviewClose();
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnZoomIn();
    void OnZoomOut();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    BOOL Start(CView* pPrintView, CFrameWnd* pFrame);
    // Draws page n of the job into the page picture; FALSE when the job has no such page.
    BOOL RenderPage(UINT nPage);
    void ShowPage(UINT nPage);
    // The zoom state, keeping the page point under `anchor` (client coordinates) where it was.
    void SetZoomState(int nState, CPoint anchor);
    double Scale() const;
    // The page's place in the scrolled picture of the view.
    CRect PagePlace() const;
    void UpdateScrollSizes();
    void UpdateBar();
    // Ends the job and gives the frame back what it put aside; the window stays.
    void EndPreview();

    CView* m_pPrintView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<CPrintInfo> m_pInfo;
    CDC m_printer;
    CDC m_page;
    CSize m_pageSize;
    int m_screenDpiX = 96;
    int m_screenDpiY = 96;
    UINT m_nCurrentPage = 1;
    // 0 while the job's end is not known.
    UINT m_nLastPage = 0;
    int m_nZoomState = ZOOM_OUT;
    CPrintPreviewState m_state;
    CPreviewBar m_bar;
    bool m_ended = false;
};
