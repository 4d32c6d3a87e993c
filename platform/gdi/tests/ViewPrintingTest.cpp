// A view printed through the print dialog into a PDF, read back by poppler's tools, and its print preview
// compared with the printed page by ImageMagick.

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
#include "mfc/CView.h"
#include "ui/ScriptedOperator.h"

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
};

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

TEST_F(ViewPrinting, ThePreviewOfAPageMatchesThePrintedPage) {
    const std::string pdf = (m_home / "pages.pdf").string();
    m_person.answerPrintDialog(pdf);
    m_view.OnFilePrint();
    m_view.OnFilePrintPreview();
    const std::vector<QImage> pages = gdi::lastPrintPreview();
    ASSERT_EQ(pages.size(), 3u);
    // Letter paper at the screen's 96 dots per inch.
    EXPECT_EQ(pages[1].width(), 816);
    EXPECT_EQ(pages[1].height(), 1056);
    const std::string preview = keptPath("view-preview-page2.png");
    ASSERT_TRUE(gdi::savePng(pages[1], preview));

    const std::string printed = keptPath("view-printed-page2");
    run("pdftoppm -r 96 -aa no -aaVector no -f 2 -l 2 -singlefile -png '" + pdf + "' '" + printed + "'");
    ASSERT_TRUE(std::filesystem::exists(printed + ".png"));
    // Pixels that differ by more than the fuzz; the blocks lie on whole pixels, so only rasterising at the
    // edges may differ.
    const std::string differing = run("compare -metric AE -fuzz 10% '" + preview + "' '" + printed + ".png' null: 2>&1");
    EXPECT_LE(std::stod(differing), 40.0) << differing;
    // And the pages differ from each other: page 2 is not page 3.
    EXPECT_NE(pages[1], pages[2]);
}
