// Printing a document through the program's own main frame and layout views: one page of the printer's
// paper turned by the page set-up, the sheet the print mode names drawn as the layout picture shows it,
// the header and footer dated at the time of the print, the list panel's pages in print mode 2, and the
// page set-up sheet. poppler reads the PDF back; ImageMagick compares its page with the layout picture.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>

#include "CBaseData.h"
#include "CDrawRect.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "LayoutPicture.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"
#include "gdi/Pictures.h"
#include "gdi/PrintPreview.h"
#include "mfc/AfxRes.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"

namespace {

using document_test::DocumentTest;
using testing_support::ProgramOutput;

// The Letter paper of the PDF printer at 96 dots per inch, and the 8.5 x 10.98 inch page the layout
// takes from it (whole millimetres).
constexpr int kPageWidthPixels = 816;
constexpr int kLayoutHeightPixels = 1054;

class LayoutPrintTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&scripted);
        // 5 March 2027, 10:20:30 local time.
        clock.setWallTime(static_cast<LONGLONG>(CTime(2027, 3, 5, 10, 20, 30).GetTime()) * 1000);
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        CSerializeData& settings = doc->GetSerializeData();
        settings.SetEditMode(false);
        settings.SetPrintHeader(false);
        settings.SetPrintFooter(false);
    }

    // File Print sent to the main window, answered with a new file of the data folder.
    std::string Print() {
        const std::string pdf = (Home() / ("print" + std::to_string(++m_prints) + ".pdf")).string();
        scripted.answerPrintDialog(pdf);
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        return pdf;
    }
    static std::string PdfInfo(const std::string& pdf, const std::string& field) {
        const std::string info = ProgramOutput("pdfinfo '" + pdf + "'");
        const std::size_t at = info.find(field + ":");
        if (at == std::string::npos) return {};
        const std::size_t value = info.find_first_not_of(' ', at + field.size() + 1);
        return info.substr(value, info.find('\n', value) - value);
    }
    // Page 1 rasterised without smoothing at 96 dots per inch, cut to the layout's height.
    std::string Rasterised(const std::string& pdf, const std::string& name) {
        std::string stem = Kept(name);
        stem.resize(stem.size() - 4);
        ProgramOutput("pdftoppm -r 96 -aa no -aaVector no -f 1 -l 1 -singlefile -W " + std::to_string(kPageWidthPixels) +
                      " -H " + std::to_string(kLayoutHeightPixels) + " -png '" + pdf + "' '" + stem + "'");
        return stem + ".png";
    }
    // Pixels of `other` that differ from `picture` by more than a tenth, away from the picture's colour
    // edges: the two rasterisers may place an edge one pixel apart, nothing more.
    static double DifferingAwayFromEdges(const std::string& picture, const std::string& other) {
        const std::string answer = ProgramOutput(
            "compare -fuzz 10% '" + picture + "' '" + other + "' -compose src -highlight-color white -lowlight-color black png:- | "
            "convert png:- -colorspace gray \\( '" + picture + "' -morphology Edge Square:1 -colorspace gray -threshold 0 -negate \\) "
            "-compose multiply -composite -format '%[fx:round(mean*w*h)]' info:");
        return answer.empty() ? -1 : std::stod(answer);
    }
    std::string PageText(const std::string& pdf, int page, const std::string& area = "") {
        return ProgramOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + area + " '" + pdf + "' -");
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Pictures stay beside the test program for a person to look at.
    static std::string Kept(const std::string& name) {
        const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
        return std::string(folder != nullptr ? folder : ".") + "/layout-print-" + name + ".png";
    }

    // Samples "S001" to the count into the current list, shown in the document's list panel.
    CTreeListDlg& AddSamplesToPanel(int count) {
        CListManager& lists = doc->GetListManager();
        for (int i = 1; i <= count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "S%03d", i);
            list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, name);
        }
        CTreeListDlg& panel = CChildFrame::FrameOf(doc)->GetTreeList();
        panel.GetTreeCtrl().DeleteAllItems();
        panel.AttachDocument(doc);
        panel.ReloadGrid();
        return panel;
    }

    static CDrawRect* Shape(const CRect& position, int shape, COLORREF fill, int penWidth = 1) {
        auto* object = new CDrawRect(position);
        object->SetShape(shape);
        object->SetFillColor(fill);
        object->SetPenWidth(penWidth);
        return object;
    }

    win32::ManualClock clock{100000};
    win32::ScopedClock useClock{clock};
    ui::ScriptedOperator scripted;
    CLumetraDoc* doc = nullptr;

private:
    int m_prints = 0;
};

TEST_F(LayoutPrintTest, OnePageOfThePaperTurnedByThePageSetup) {
    doc->AddDrawObject(Shape(CRect(100, -100, 700, -2000), CDrawRect::rectangle, RGB(200, 200, 255)), 0);
    struct Case {
        bool landscape;
        const char* size;
    };
    const Case cases[] = {{false, "612 x 792 pts (letter)"}, {true, "792 x 612 pts (letter)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        doc->GetSerializeData().SetPrintOption(c.landscape);
        const std::string pdf = Print();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // An object reaching past the page still prints one page.
        EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
        EXPECT_EQ(PdfInfo(pdf, "Page size"), c.size);
    }
}

TEST_F(LayoutPrintTest, ADocumentPrintsInItsOwnOrientationWhateverWasOpenedAfterIt) {
    doc->GetSerializeData().SetPrintOption(true);
    doc->UpdatePageSize();
    // A portrait document opened later turns the application's printer back.
    ASSERT_NE(NewDocument(), nullptr);
    CChildFrame::FrameOf(doc)->MDIActivate();
    ASSERT_EQ(ActiveDocument(), doc);
    EXPECT_EQ(PdfInfo(Print(), "Page size"), "792 x 612 pts (letter)");
}

TEST_F(LayoutPrintTest, EachLayoutPrintModePrintsItsSheetAsTheLayoutPictureShowsIt) {
    // Edges on multiples of 25 units lie on whole pixels at 96 and at 600 dots per inch: positions, and pens
    // of 50 units drawn inside the position (GDI pulls the outline in by half the pen).
    constexpr int kPen = 50;
    doc->AddDrawObject(Shape(CRect(100, -100, 400, -300), CDrawRect::rectangle, RGB(255, 0, 0), kPen), 0);
    doc->AddDrawObject(Shape(CRect(500, -200, 800, -350), CDrawRect::rectangle, RGB(0, 0, 255), kPen), 0);
    doc->AddDrawObject(Shape(CRect(100, -700, 600, -700), CDrawRect::line, RGB(0, 0, 0), kPen), 0);
    doc->AddDrawObject(Shape(CRect(200, -400, 700, -900), CDrawRect::rectangle, RGB(0, 160, 0), kPen), 1);
    doc->AddDrawObject(Shape(CRect(50, -950, 800, -1050), CDrawRect::rectangle, RGB(255, 255, 0), kPen), 1);
    std::string pictures[2];
    for (int sheet : {0, 1}) {
        pictures[sheet] = Kept("sheet" + std::to_string(sheet));
        ASSERT_TRUE(LayoutPicture(*doc, sheet, 96, pictures[sheet]));
    }
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        doc->GetSerializeData().SetPrintMode(mode);
        CView* const shown = CChildFrame::FrameOf(doc)->GetActiveView();
        const std::string printed = Rasterised(Print(), "printed" + std::to_string(mode));
        ASSERT_TRUE(std::filesystem::exists(printed));
        // The print takes the sheet its mode names (the pictures below), and the document window shows again
        // the sheet the person was on once it is done.
        EXPECT_EQ(CChildFrame::FrameOf(doc)->GetActiveView(), shown);
        EXPECT_EQ(DifferingAwayFromEdges(pictures[mode], printed), 0.0);
        EXPECT_GT(DifferingAwayFromEdges(pictures[1 - mode], printed), 10000.0);

        // The preview shows the same page, and no other.
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        auto* preview = dynamic_cast<CPreviewView*>(main->GetActiveView());
        ASSERT_NE(preview, nullptr);
        const std::string previewed = Kept("preview" + std::to_string(mode));
        ASSERT_TRUE(gdi::savePng(preview->GetPagePicture().copy(0, 0, kPageWidthPixels, kLayoutHeightPixels), previewed));
        EXPECT_EQ(DifferingAwayFromEdges(pictures[mode], previewed), 0.0);
        main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(preview->GetCurrentPage(), 1u);
        main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
}

TEST_F(LayoutPrintTest, HeaderAndFooterTakeTheDateAndTimeOfThePrint) {
    CSerializeData& settings = doc->GetSerializeData();
    settings.SetPrintHeader(true);
    settings.SetPrintHeaderText("$Y-$M-$D");
    settings.SetPrintFooter(true);
    settings.SetPrintFooterText("Printed at $h:$m:$s");
    const std::string pdf = Print();
    // The header in the top inch of the page, the footer in the bottom inch (points of 1/72 inch).
    EXPECT_TRUE(Has(PageText(pdf, 1, "-x 0 -y 0 -W 612 -H 72"), "2027-03-05"));
    EXPECT_TRUE(Has(PageText(pdf, 1, "-x 0 -y 720 -W 612 -H 72"), "Printed at 10:20:30"));
    EXPECT_FALSE(Has(PageText(pdf, 1, "-x 0 -y 72 -W 612 -H 648"), "2027"));

    settings.SetPrintHeader(false);
    settings.SetPrintFooter(false);
    EXPECT_EQ(PageText(Print(), 1).find_first_not_of("\n\f "), std::string::npos) << "nothing but the layout";
}

TEST_F(LayoutPrintTest, PrintModeTwoPrintsTheListPanelsGridOnSeveralPages) {
    doc->GetListManager().SetCurrentList(CListManager::kNoList, 1);
    CTreeListDlg& panel = AddSamplesToPanel(120);
    doc->AddDrawObject(Shape(CRect(100, -100, 400, -300), CDrawRect::rectangle, RGB(255, 0, 0)), 0);
    doc->GetSerializeData().SetPrintMode(CLumetraView::kPrintModeList);

    const std::string pdf = Print();
    const int pages = std::stoi(PdfInfo(pdf, "Pages"));
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(Has(PageText(pdf, 1), "S001"));
    EXPECT_FALSE(Has(PageText(pdf, 1), "S120"));
    EXPECT_TRUE(Has(PageText(pdf, pages), "S120"));
    // Printing ended: the panel is no longer set up for it.
    EXPECT_EQ(panel.GetPrintState(), CTreeListDlg::kNotPrinting);

    // The preview goes through the same pages: the first, the next, and on to the last.
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    auto* preview = dynamic_cast<CPreviewView*>(main->GetActiveView());
    ASSERT_NE(preview, nullptr);
    const QImage first = preview->GetPagePicture();
    gdi::savePng(first, Kept("list-preview1"));
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    gdi::savePng(preview->GetPagePicture(), Kept("list-preview2"));
    EXPECT_NE(preview->GetPagePicture(), first);
    for (int page = 3; page <= pages + 1; ++page) main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), static_cast<UINT>(pages));
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(preview->GetCurrentPage(), static_cast<UINT>(pages - 1));
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(panel.GetPrintState(), CTreeListDlg::kNotPrinting);
}

// A group of 17 samples printed as the list on landscape Letter paper (8.5 inches high, 1 inch margins):
// its rows (19 pixels of 96 per inch, 3.4 inches) and the item headers fit down the first page, with the
// header and the footer; the columns take the pages across.
TEST_F(LayoutPrintTest, ALandscapeListPageHoldsSeventeenRowsDown) {
    CListManager& lists = doc->GetListManager();
    lists.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "T1");
    ASSERT_TRUE(lists.CreateList("G"));
    lists.SetCurrentList("G", 2);
    CString target = "T1";
    lists.SetCurrentTarget(1, target);
    AddSamplesToPanel(17);
    CSerializeData& settings = doc->GetSerializeData();
    settings.SetPrintMode(CLumetraView::kPrintModeList);
    settings.SetPrintOption(true);
    settings.SetPrintHeader(true);
    settings.SetPrintHeaderText("Header");
    settings.SetPrintFooter(true);
    settings.SetPrintFooterText("Footer");

    const std::string pdf = Print();
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "792 x 612 pts (letter)");
    const int pages = std::stoi(PdfInfo(pdf, "Pages"));
    const std::string first = PageText(pdf, 1);
    EXPECT_TRUE(Has(first, "S001")) << first;
    EXPECT_TRUE(Has(first, "S017")) << "the first page ends before the group's last row\n" << first;
    EXPECT_TRUE(Has(first, "Header")) << first;
    EXPECT_TRUE(Has(first, "Footer")) << first;
    // One page down: the last page holds the last row too.
    EXPECT_TRUE(Has(PageText(pdf, pages), "S017")) << PageText(pdf, pages);
}

TEST_F(LayoutPrintTest, ThePageSetupSheetStoresWhatIsChosenOnOk) {
    constexpr UINT kSheet = CLumetraView::kPageSetupTitle;
    constexpr int kLandscape = 1808;
    constexpr int kListMode = 1809;
    constexpr int kHeaderCheck = 1802;
    constexpr int kHeaderText = 1810;
    CSerializeData& settings = doc->GetSerializeData();
    const CSize portrait = doc->GetPageSize();
    bool hasApply = true;
    bool hasHelp = true;
    scripted.onDialog(kSheet)
        .call("buttons",
              [&](HWND sheet) {
                  hasApply = ui::findControl(sheet, static_cast<int>(ID_APPLY_NOW)) != nullptr;
                  hasHelp = ui::findControl(sheet, IDHELP) != nullptr;
                  return true;
              })
        .click(kLandscape)
        .click(kListMode)
        .tick(kHeaderCheck)
        .setText(kHeaderText, "Sheet of $Y")
        .click(IDOK);
    CLumetraView* view = CChildFrame::FrameOf(doc)->GetSheetView(0);
    view->SendMessage(WM_COMMAND, CLumetraView::kPageSetup);
    EXPECT_FALSE(hasApply);
    EXPECT_FALSE(hasHelp);
    EXPECT_TRUE(settings.GetPrintOption());
    EXPECT_EQ(settings.GetPrintMode(), CLumetraView::kPrintModeList);
    EXPECT_TRUE(settings.IsPrintHeader());
    EXPECT_EQ(settings.GetPrintHeaderText(), "Sheet of $Y");
    // The page follows the turned paper.
    EXPECT_EQ(doc->GetPageSize(), CSize(portrait.cy, portrait.cx));

    scripted.onDialog(kSheet).setText(kHeaderText, "Changed").click(IDCANCEL);
    view->SendMessage(WM_COMMAND, CLumetraView::kPageSetup);
    EXPECT_EQ(settings.GetPrintHeaderText(), "Sheet of $Y");
    EXPECT_TRUE(settings.GetPrintOption());
}

}  // namespace
