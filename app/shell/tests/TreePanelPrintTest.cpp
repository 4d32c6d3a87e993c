// The list panel prints the grid on show into a PDF through the printer's device context: the page
// header and footer of the document's page settings with the date and time filled in, only the rows in
// use, and printing set up again when the operator switches the tree to another grid between pages.
// poppler's pdftotext reads the pages back.

#include <QImage>

#include <cstring>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "win32/Clock.h"

namespace {

using document_test::DocumentTest;
using testing_support::ProgramOutput;

class TreePanelPrintTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // 14 December 2026, 07:05:09 local time.
        clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 12, 14, 7, 5, 9).GetTime()) * 1000);
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        panel = &CChildFrame::FrameOf(doc)->GetTreeList();
        CListManager& lists = doc->GetListManager();
        lists.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
        for (const char* target : {"TargetOne", "TargetTwo"})
            list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, target);
        lists.SetCurrentList(CListManager::kNoList, 1);
        for (const char* sample : {"SampleAlpha", "SampleBeta", "SampleGamma"})
            list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, sample);
        panel->GetTreeCtrl().DeleteAllItems();
        panel->AttachDocument(doc);
        panel->ReloadGrid();
        ASSERT_EQ(panel->GetCurrentEntry(), 1);

        CSerializeData& settings = doc->GetSerializeData();
        settings.SetPrintHeader(true);
        settings.SetPrintHeaderText("Printed $Y-$M-$D $h:$m:$s");
        settings.SetPrintFooter(true);
        settings.SetPrintFooterText("Footer of $D.$M.");
        output = (home / "panel.pdf").string();
    }

    // A print job on the PDF printer around the panel's steps; `betweenPages` runs after each page.
    void PrintPages(int pages, const std::function<void(int)>& betweenPages = {}, short orientation = DMORIENT_PORTRAIT) {
        CDC dc;
        DEVMODE mode = gdi::defaultPrinterDevMode();
        mode.dmOrientation = orientation;
        ASSERT_TRUE(dc.CreateDC(nullptr, gdi::kPrinterName, nullptr, &mode));
        dc.m_bPrinting = TRUE;
        CPrintInfo info;
        panel->BeginPrinting(&dc, &info);
        pageCount = info.GetMaxPage();
        DOCINFO doc;
        doc.lpszOutput = output.c_str();
        ASSERT_GT(dc.StartDoc(&doc), 0);
        for (int page = 1; page <= pages; ++page) {
            info.m_nCurPage = static_cast<UINT>(page);
            ASSERT_GT(dc.StartPage(), 0);
            panel->PrepareGridPrintDC(&dc, &info);
            panel->Print(&dc, &info);
            ASSERT_GT(dc.EndPage(), 0);
            if (betweenPages) betweenPages(page);
        }
        panel->EndPrinting(&dc, &info);
        ASSERT_GT(dc.EndDoc(), 0);
    }
    std::string PageText(int page) {
        return ProgramOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                             output + "' -");
    }
    struct Box {
        double xMin = 0;
        double yMin = 0;
        double yMax = 0;
    };
    // The first word's box on page 1, in points, as pdftotext finds it.
    Box WordBox(const std::string& word) {
        const std::string words = ProgramOutput("pdftotext -bbox -f 1 -l 1 '" + output + "' -");
        const std::size_t at = words.find(">" + word + "</word>");
        Box box;
        if (at == std::string::npos) return box;
        const std::size_t start = words.rfind("<word", at);
        const auto field = [&](const char* name) {
            const std::size_t quote = words.find(std::string(name) + "=\"", start) + std::strlen(name) + 2;
            return std::stod(words.substr(quote, words.find('"', quote) - quote));
        };
        box.xMin = field("xMin");
        box.yMin = field("yMin");
        box.yMax = field("yMax");
        return box;
    }
    // Page 1 at 72 dots per inch, so that a pixel is a point.
    QImage PagePicture() {
        const std::string stem = (home / "page").string();
        ProgramOutput("pdftoppm -r 72 -gray -f 1 -l 1 '" + output + "' '" + stem + "'");
        return QImage(QString::fromStdString(stem + "-1.pgm"));
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    win32::ManualClock clock{100000};
    win32::ScopedClock useClock{clock};
    testing_support::TempHome home{"lumetra-print"};
    CLumetraDoc* doc = nullptr;
    CTreeListDlg* panel = nullptr;
    std::string output;
    UINT pageCount = 0;
};

TEST(TreePanelPrintText, PlaceholdersTakeTheDateAndTime) {
    const CTime when(2026, 3, 4, 5, 6, 7);
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"$Y-$M-$D $h:$m:$s", "2026-03-04 05:06:07"},
        {"$M and $m differ", "03 and 06 differ"},
        {"$h$h $$Y", "0505 $2026"},
        {"No fields", "No fields"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CTreeListDlg::ExpandPrintText(c.text, when), c.printed);
    }
}

TEST_F(TreePanelPrintTest, AGroupPrintsWithTheHeaderDatedAndNoEmptyRows) {
    PrintPages(1);
    ASSERT_EQ(pageCount, 1u) << "three samples and the item headers fit one page";
    const std::string page = PageText(1);
    EXPECT_TRUE(Has(page, "Printed 2026-12-14 07:05:09")) << page;
    EXPECT_TRUE(Has(page, "Footer of 14.12.")) << page;
    for (const char* sample : {"SampleAlpha", "SampleBeta", "SampleGamma"}) EXPECT_TRUE(Has(page, sample)) << page;
    EXPECT_FALSE(Has(page, "TargetOne")) << "the group's grid, not the list of targets";

    // Empty rows carry no text but their cell lines: below the last sample the page is blank, while
    // between the item headers and the last sample the lines of the rows cross the name column.
    const Box last = WordBox("SampleGamma");
    const Box names = WordBox("Name");
    ASSERT_GT(last.yMax, names.yMax);
    const QImage picture = PagePicture();
    ASSERT_FALSE(picture.isNull());
    const int x = static_cast<int>(last.xMin) + 2;
    const auto darkPixels = [&](double from, double to) {
        int dark = 0;
        for (int y = static_cast<int>(from); y < static_cast<int>(to); ++y) dark += qGray(picture.pixel(x, y)) < 200;
        return dark;
    };
    EXPECT_GT(darkPixels(names.yMax, last.yMin), 0) << "the lines between the rows are seen";
    EXPECT_EQ(darkPixels(last.yMax + 8, last.yMax + 150), 0) << "no rows after the last sample";
    EXPECT_EQ(panel->GetPrintState(), CTreeListDlg::kNotPrinting);

    // After printing the empty rows at the end are on show again.
    CMyGridWnd& grid = panel->GetCategoryGrid();
    EXPECT_FALSE(grid.IsRowHidden(grid.GetRowCount()));
}

// A group of 40 samples on a landscape page (Letter, 8.5 inches high less 1 inch margins) with the header
// and the footer, whose text stands on the last of its ten lines at the page's foot: the rows fill the
// first page down to the footer's text, the blank lines above it taking no room from them. The last row
// of page 1 ends less than two rows (19 pixels of 96 per inch each, 28.5 points) above the footer.
TEST_F(TreePanelPrintTest, TheRowsFillALandscapePageDownToTheFooter) {
    CListManager& lists = doc->GetListManager();
    for (int n = 4; n <= 40; ++n) {
        const std::string name = "Sample" + std::to_string(n);
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, name.c_str());
    }
    panel->ReloadGrid();
    PrintPages(2, {}, DMORIENT_LANDSCAPE);
    EXPECT_EQ(pageCount, 2u) << "two pages down";
    const std::string first = PageText(1);
    EXPECT_TRUE(Has(first, "Footer of 14.12.")) << first;
    int last = 0;
    for (int n = 4; n <= 40; ++n)
        if (Has(first, "Sample" + std::to_string(n) + " ")) last = n;
    ASSERT_GT(last, 0) << first;
    const Box lastRow = WordBox("Sample" + std::to_string(last));
    const Box footer = WordBox("Footer");
    EXPECT_GT(footer.yMin, lastRow.yMax);
    EXPECT_LT(footer.yMin - lastRow.yMax, 28.5) << "the first page ends after Sample" << last << " far above the footer";
    EXPECT_TRUE(Has(PageText(2), "Sample" + std::to_string(last + 1) + " ")) << "the next row starts page 2";
}

TEST_F(TreePanelPrintTest, TheEmptyRowsAreHiddenWhilePrinting) {
    CMyGridWnd& grid = panel->GetCategoryGrid();
    const ROWCOL rows = grid.GetRowCount();
    ASSERT_GT(rows, CMyGridWnd::kEmptyRows);
    CDC dc;
    DEVMODE mode = gdi::defaultPrinterDevMode();
    ASSERT_TRUE(dc.CreateDC(nullptr, gdi::kPrinterName, nullptr, &mode));
    CPrintInfo info;
    panel->BeginPrinting(&dc, &info);
    EXPECT_EQ(panel->GetPrintState(), CTreeListDlg::kPrintingCategory);
    for (ROWCOL row = rows - CMyGridWnd::kEmptyRows + 1; row <= rows; ++row) ASSERT_TRUE(grid.IsRowHidden(row)) << row;
    EXPECT_FALSE(grid.IsRowHidden(rows - CMyGridWnd::kEmptyRows));
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, grid.GetFixedRowCount() + 1) << "the first row after the fixed rows is current";
    EXPECT_EQ(col, 0u);
    panel->EndPrinting(&dc, &info);
    EXPECT_FALSE(grid.IsRowHidden(rows));
}

TEST_F(TreePanelPrintTest, HeaderAndFooterAreLeftOutWhenTheirFlagsAreOff) {
    doc->GetSerializeData().SetPrintHeader(false);
    doc->GetSerializeData().SetPrintFooter(false);
    PrintPages(1);
    const std::string page = PageText(1);
    EXPECT_FALSE(Has(page, "Printed")) << page;
    EXPECT_FALSE(Has(page, "Footer")) << page;
    EXPECT_TRUE(Has(page, "SampleBeta")) << page;
}

TEST_F(TreePanelPrintTest, SwitchingToAllTargetsBetweenPagesSetsPrintingUpForTheListGrid) {
    // Enough targets for a second page of the list grid.
    CListManager& lists = doc->GetListManager();
    lists.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
    for (int n = 3; n <= 90; ++n) {
        const std::string name = "Target" + std::to_string(n);
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, name.c_str());
    }
    lists.SetCurrentList(CListManager::kNoList, 1);

    std::vector<int> statesAfterPages;
    PrintPages(2, [&](int page) {
        statesAfterPages.push_back(panel->GetPrintState());
        // The operator picks the list of all targets in the tree while the job runs.
        if (page == 1) {
            ASSERT_TRUE(panel->SelectGroup(CListManager::kAllTargets));
        }
    });
    EXPECT_EQ(statesAfterPages, (std::vector<int>{CTreeListDlg::kPrintingCategory, CTreeListDlg::kPrintingList}));
    const std::string first = PageText(1);
    const std::string second = PageText(2);
    EXPECT_TRUE(Has(first, "SampleAlpha")) << first;
    // The list grid's second page: some 45 rows fit a portrait page, so Target60 is on it (and was when the
    // footer's blank lines took ten of them).
    EXPECT_FALSE(Has(first, "Target60")) << first;
    EXPECT_TRUE(Has(second, "Target60")) << "the list grid's second page" << second;
    EXPECT_FALSE(Has(second, "SampleAlpha")) << second;
    EXPECT_TRUE(Has(second, "Printed 2026-12-14 07:05:09")) << second;
}

}  // namespace
