// A view printed through the print dialog into a PDF, read back by poppler's tools; and its print preview in
// its frame, page by page compared with the printed pages by ImageMagick, zoomed, closed.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GdiTestSupport.h"
#include "TempHome.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "gdi/Pictures.h"
#include "gdi/PrintPreview.h"
#include "gdi/Printing.h"
#include "mfc/AfxRes.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/VirtualKeys.h"

namespace {

using gdi_test::keptPath;
using gdi_test::pdfinfo;
using gdi_test::run;

// A view of three pages. Each page shows a red block one inch square whose place moves one inch to the
// right per page, and page N has N blue bars half an inch wide below it; drawn in 1/100 inch with the y axis
// up, so that the page looks the same at any resolution.
class CPagesView : public CView {
public:
    short m_orientation = DMORIENT_PORTRAIT;
    std::vector<std::string> m_calls;

    ~CPagesView() override {
        if (m_devMode) ::GlobalFree(m_devMode);
    }

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        m_calls.push_back("prepare printing");
        pInfo->SetMaxPage(3);
        // The settings of the job, as a view that picks the orientation gives them.
        DEVMODE mode = gdi::defaultPrinterDevMode();
        mode.dmOrientation = m_orientation;
        if (!m_devMode) m_devMode = ::GlobalAlloc(GMEM_MOVEABLE, sizeof mode);
        *static_cast<DEVMODE*>(::GlobalLock(m_devMode)) = mode;
        ::GlobalUnlock(m_devMode);
        pInfo->m_pPD->m_pd.hDevMode = m_devMode;
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("begin"); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(100, -100);
        pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_calls.push_back("page " + std::to_string(pInfo->m_nCurPage));
        const int page = static_cast<int>(pInfo->m_nCurPage);
        CBrush red(RGB(200, 0, 0));
        CRect block(100 * page, -100, 100 * page + 100, -200);
        pDC->FillRect(&block, &red);
        CBrush blue(RGB(0, 0, 200));
        for (int bar = 0; bar < page; ++bar) {
            CRect rect(100 + 100 * bar, -300, 150 + 100 * bar, -500);
            pDC->FillRect(&rect, &blue);
        }
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("end"); }

private:
    HGLOBAL m_devMode = nullptr;
    // File Print is the view's, as the program's views map it.
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPagesView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
END_MESSAGE_MAP()

class ViewPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "Pages", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { m_view.DestroyWindow(); }

    testing_support::TempHome m_home;
    ui::ScriptedOperator m_person;
    ui::ScopedOperator m_scope{m_person};
    // A view deletes itself when its window goes.
    CPagesView& m_view = *new CPagesView;
};

}  // namespace

TEST_F(ViewPrinting, ThreePagesBecomeAThreePagePdfOfLetterPaper) {
    struct Case {
        short orientation;
        const char* size;
    };
    for (const Case c : {Case{DMORIENT_PORTRAIT, "612 x 792 pts (letter)"}, Case{DMORIENT_LANDSCAPE, "792 x 612 pts (letter)"}}) {
        SCOPED_TRACE(c.orientation);
        const std::string path = (m_home / ("pages-" + std::to_string(c.orientation) + ".pdf")).string();
        m_view.m_orientation = c.orientation;
        m_view.m_calls.clear();
        m_person.answerPrintDialog(path);
        m_view.OnFilePrint();
        EXPECT_EQ(m_view.m_calls, (std::vector<std::string>{"prepare printing", "begin", "page 1", "page 2", "page 3", "end"}));
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(pdfinfo(path, "Pages"), "3");
        EXPECT_EQ(pdfinfo(path, "Page size"), c.size);
    }
}

TEST_F(ViewPrinting, CancelInThePrintDialogWritesNoFile) {
    m_person.answerPrintDialog("");
    m_view.OnFilePrint();
    EXPECT_EQ(m_view.m_calls, std::vector<std::string>{"prepare printing"});
    EXPECT_TRUE(std::filesystem::is_empty(m_home.path()));
}

TEST_F(ViewPrinting, TheDefaultOperatorPrintsToNumberedFilesInTheDataFolder) {
    ui::DefaultOperator batch;
    ui::ScopedOperator scope(batch);
    m_view.OnFilePrint();
    m_view.OnFilePrint();
    EXPECT_TRUE(std::filesystem::exists(m_home / "Print 001.pdf"));
    EXPECT_TRUE(std::filesystem::exists(m_home / "Print 002.pdf"));
    EXPECT_EQ(pdfinfo((m_home / "Print 002.pdf").string(), "Pages"), "3");
}

namespace {

// The view of three pages in a frame of its own, previewed there.
class ViewPreview : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.Create(nullptr, "Preview", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        ASSERT_TRUE(m_view.Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 640, 480), &m_frame, AFX_IDW_PANE_FIRST));
        m_frame.SetActiveView(&m_view, FALSE);
        m_frame.ShowWindow(SW_SHOW);
        m_frameWindow = m_frame.m_hWnd;
    }
    void TearDown() override {
        if (::IsWindow(m_frameWindow)) m_frame.DestroyWindow();
    }

    CPreviewView* Preview() const { return dynamic_cast<CPreviewView*>(m_frame.GetActiveView()); }
    void Command(UINT id) { m_frame.SendMessage(WM_COMMAND, id); }
    // The thread's messages, keys through the windows' own pre-translation as the program's loop does.
    static void Pump() {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) AfxDispatchMessage(&msg);
    }
    bool Enabled(UINT button) const {
        CPreviewView* preview = Preview();
        CButton* found = preview ? preview->GetBar().GetButton(button) : nullptr;
        return found && found->IsWindowEnabled();
    }

    testing_support::TempHome m_home;
    ui::ScriptedOperator m_person;
    ui::ScopedOperator m_scope{m_person};
    // The frame and the view delete themselves when their windows go.
    CFrameWnd& m_frame = *new CFrameWnd;
    CPagesView& m_view = *new CPagesView;
    HWND m_frameWindow = nullptr;
};

}  // namespace

TEST_F(ViewPreview, EachPageIsShownAsItIsPrinted) {
    const std::string pdf = (m_home / "pages.pdf").string();
    m_person.answerPrintDialog(pdf);
    m_view.OnFilePrint();
    m_view.m_calls.clear();

    m_view.OnFilePrintPreview();
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // The preview took the pane's place; the previewed view waits, hidden.
    EXPECT_EQ(m_frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), preview);
    EXPECT_FALSE(m_view.IsWindowVisible());
    EXPECT_TRUE(preview->GetBar().IsWindowVisible());
    EXPECT_EQ(m_view.m_calls, (std::vector<std::string>{"prepare printing", "begin", "page 1"}));

    // Page by page with Next Page, and back with Prev Page; the buttons show what can be done.
    for (const UINT page : {1U, 2U, 3U}) {
        SCOPED_TRACE(page);
        if (page > 1) Command(AFX_ID_PREVIEW_NEXT);
        ASSERT_EQ(preview->GetCurrentPage(), page);
        EXPECT_EQ(Enabled(AFX_ID_PREVIEW_NEXT), page < 3);
        EXPECT_EQ(Enabled(AFX_ID_PREVIEW_PREV), page > 1);
        const QImage shown = preview->GetPagePicture();
        // Letter paper at the screen's 96 dots per inch.
        EXPECT_EQ(shown.size(), QSize(816, 1056));
        const std::string picture = keptPath("view-preview-page" + std::to_string(page) + ".png");
        ASSERT_TRUE(gdi::savePng(shown, picture));
        const std::string printed = keptPath("view-printed-page" + std::to_string(page));
        run("pdftoppm -r 96 -aa no -aaVector no -f " + std::to_string(page) + " -l " + std::to_string(page) +
            " -singlefile -png '" + pdf + "' '" + printed + "'");
        ASSERT_TRUE(std::filesystem::exists(printed + ".png"));
        // Pixels that differ by more than the fuzz; the blocks lie on whole pixels, so only rasterising at
        // the edges may differ.
        const std::string differing = run("compare -metric AE -fuzz 10% '" + picture + "' '" + printed + ".png' null: 2>&1");
        EXPECT_LE(std::stod(differing), 40.0) << differing;
    }
    // Past the last page nothing changes.
    Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), 3u);
    Command(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
}

TEST_F(ViewPreview, ZoomShowsTheWholePageThenHalfwayThenPixelForPixel) {
    m_view.OnFilePrintPreview();
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    CRect client;
    preview->GetClientRect(&client);
    struct Step {
        UINT command;
        int state;
        bool zoomIn;
        bool zoomOut;
    };
    const Step steps[] = {
        {0, CPreviewView::ZOOM_OUT, true, false},
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_MIDDLE, true, true},
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_IN, false, true},
        {AFX_ID_PREVIEW_ZOOMIN, CPreviewView::ZOOM_IN, false, true},  // no further
        {AFX_ID_PREVIEW_ZOOMOUT, CPreviewView::ZOOM_MIDDLE, true, true},
        {AFX_ID_PREVIEW_ZOOMOUT, CPreviewView::ZOOM_OUT, true, false},
    };
    int lastHeight = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        if (step.command != 0) Command(step.command);
        EXPECT_EQ(preview->GetZoomState(), step.state);
        EXPECT_EQ(Enabled(AFX_ID_PREVIEW_ZOOMIN), step.zoomIn);
        EXPECT_EQ(Enabled(AFX_ID_PREVIEW_ZOOMOUT), step.zoomOut);
        const CRect page = preview->GetPageRect();
        if (step.state == CPreviewView::ZOOM_OUT) {
            // The whole page fits the window, its sides in the paper's proportion.
            EXPECT_TRUE(client.PtInRect(page.TopLeft()) && page.bottom <= client.bottom && page.right <= client.right);
            EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), 8.5 / 11, 0.01);
        } else if (step.state == CPreviewView::ZOOM_IN) {
            EXPECT_EQ(page.Size(), CSize(816, 1056));
        } else {
            EXPECT_GT(page.Height(), client.Height() / 2);
            EXPECT_LT(page.Height(), 1056);
        }
        lastHeight = page.Height();
    }
    EXPECT_GT(lastHeight, 0);
    // The window shows the page where the preview says it is: white paper with the first block red.
    const QImage shown = gdi::renderWindow(preview->m_hWnd);
    gdi::savePng(shown, keptPath("view-preview-window.png"));
    const CRect page = preview->GetPageRect();
    EXPECT_EQ(shown.pixel(page.left + 2, page.top + 2), qRgb(255, 255, 255));
    EXPECT_NE(shown.pixel(page.left - 2, page.top + 20), qRgb(255, 255, 255)) << "the grey around the page";
}

// A landscape letter page (1056 x 816 at the screen's 96 dots per inch) in a window that holds it whole
// pixel for pixel, opened fully zoomed in as the program opens its preview: each Zoom Out shows it smaller,
// and zoomed out the whole page still shows.
TEST_F(ViewPreview, ZoomOutShowsAPageSmallerEvenWhereItFitsPixelForPixel) {
    m_frame.MoveWindow(0, 0, 1500, 1100);
    m_view.m_orientation = DMORIENT_LANDSCAPE;
    m_view.OnFilePrintPreview();
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    Command(AFX_ID_PREVIEW_ZOOMIN);
    Command(AFX_ID_PREVIEW_ZOOMIN);
    ASSERT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_IN);
    CRect client;
    preview->GetClientRect(&client);
    ASSERT_GT(client.Width(), 1056 + 2 * CPreviewView::kMargin);
    ASSERT_GT(client.Height(), 816 + 2 * CPreviewView::kMargin);
    std::vector<CSize> sizes = {preview->GetPageRect().Size()};
    for (int out = 0; out < 2; ++out) {
        Command(AFX_ID_PREVIEW_ZOOMOUT);
        sizes.push_back(preview->GetPageRect().Size());
    }
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_OUT);
    EXPECT_EQ(sizes[0], CSize(1056, 816)) << "zoomed in is pixel for pixel";
    EXPECT_LT(sizes[1].cx, sizes[0].cx) << "the first Zoom Out changed nothing";
    EXPECT_LT(sizes[2].cx, sizes[1].cx) << "the second Zoom Out changed nothing";
    const CRect page = preview->GetPageRect();
    EXPECT_TRUE(client.PtInRect(page.TopLeft()) && page.bottom <= client.bottom && page.right <= client.right);
    EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), 11 / 8.5, 0.01);
}

TEST_F(ViewPreview, CloseAndEscapeGiveTheFrameItsViewBack) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        m_view.m_calls.clear();
        m_view.OnFilePrintPreview();
        CPreviewView* preview = Preview();
        ASSERT_NE(preview, nullptr);
        const HWND bar = preview->GetBar().m_hWnd;
        if (escape) {
            ASSERT_TRUE(ui::pressKey(preview->m_hWnd, VK_ESCAPE));
            Pump();
        } else {
            // The button's command reaches the frame after the click.
            ASSERT_TRUE(ui::click(preview->GetBar().GetButton(AFX_ID_PREVIEW_CLOSE)->m_hWnd));
            Pump();
        }
        EXPECT_EQ(m_frame.GetActiveView(), &m_view);
        EXPECT_EQ(m_frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), &m_view);
        EXPECT_TRUE(m_view.IsWindowVisible());
        EXPECT_FALSE(m_frame.IsPreviewMode());
        EXPECT_FALSE(::IsWindow(bar));
        EXPECT_EQ(m_view.m_calls.back(), "end");
    }
}

TEST_F(ViewPreview, PrintClosesThePreviewAndPrints) {
    // A frame without a print command of its own: the view's File Print prints.
    const std::string pdf = (m_home / "from-preview.pdf").string();
    m_view.OnFilePrintPreview();
    ASSERT_NE(Preview(), nullptr);
    m_view.m_calls.clear();
    m_person.answerPrintDialog(pdf);
    Command(AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(m_frame.GetActiveView(), &m_view);
    EXPECT_FALSE(m_frame.IsPreviewMode());
    // The preview's own job ends before the print's begins.
    EXPECT_EQ(m_view.m_calls,
              (std::vector<std::string>{"end", "prepare printing", "begin", "page 1", "page 2", "page 3", "end"}));
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the preview's Print printed nothing";
    EXPECT_EQ(pdfinfo(pdf, "Pages"), "3");
}

TEST_F(ViewPreview, APreviewedViewThatGoesEndsThePreview) {
    m_view.OnFilePrintPreview();
    ASSERT_NE(Preview(), nullptr);
    m_view.DestroyWindow();
    EXPECT_FALSE(m_frame.IsPreviewMode());
    EXPECT_EQ(m_frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), nullptr);
}
