// Load Template on a screen of the test's own with a person's keys and mouse: the graphs the template brings
// show the document's lists at once, the current entry marked, as the graphs they replace did, whether the
// entry was made current by the opening or by a click. A document loading the template saved from its own
// layout looks on the screen as it did before.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include <QImage>

#include "../screen/MeasuredDocument.h"
#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CListManager.h"
#include "CLumetraView.h"
#include "CMyGridWnd.h"
#include "CTreeListDlg.h"
#include "ScreenDriver.h"
#include "ui/GridInput.h"
#include "win32/Capture.h"

namespace template_graphs_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

class TemplateGraphsOnScreen : public AppOnScreen {
protected:
    // Made before the program starts: one program at a time works in the data folder.
    void BeforeStart() override {
        AppOnScreen::BeforeStart();
        m_made = shell_test::makeMeasuredDocument(home.path() / "make.txt", m_document, 4) &&
                 std::filesystem::exists(m_document);
    }

    const std::filesystem::path m_document = home.path() / "lamps.lmd";
    bool m_made = false;
};

TEST_F(TemplateGraphsOnScreen, TheLayoutOfItsOwnTemplateShowsTheCurrentEntryAsBefore) {
    ASSERT_TRUE(m_made);
    // The program's template folder, "Lumetra" and "Template" beside its folder, here one of the test's.
    app->m_strProgramFolder = (home.path() / "install" / "bin").string().c_str() + CString("/");
    std::filesystem::create_directories(home.path() / "install" / "Lumetra" / "Template");

    // File, Open: the document's path typed into the dialog, then Return.
    const app_on_screen::KeyWhenShown typePath("Open", "Return", m_document.string());
    Press({"ctrl+o"});
    CLumetraDoc* doc = nullptr;
    ASSERT_EQ(waitForStep("the document to open",
                          [&] {
                              doc = ActiveDocument();
                              return doc != nullptr && std::filesystem::path(doc->GetPathName().GetString()) == m_document;
                          }),
              "");
    CChildFrame* child = CChildFrame::FrameOf(doc);
    ASSERT_NE(child, nullptr);

    // File, Save as Template: the proposed name in the template folder, taken with Return.
    const CString title = doc->GetTitle();
    const std::string name = std::string(title.Left(title.ReverseFind('.')).GetString()) + ".ctp";
    const std::filesystem::path saved = home.path() / "install" / "Lumetra" / "Template" / name;
    {
        const app_on_screen::KeyWhenShown take("Save As", "Return");
        Press({"alt+f", "t"});
        ASSERT_EQ(waitForStep("Save as Template to write the template",
                              [&] { return take.done() && std::filesystem::exists(saved) && GetCapture() == nullptr; }),
                  "");
    }

    struct Case {
        const char* current;
        int clickedRow;  // 0: none
    };
    const Case cases[] = {
        {"the last entry, as the opening left it", 0},
        {"the second entry, clicked", 2},
    };
    CTreeListDlg& panel = child->GetTreeList();
    CMyGridWnd& grid = panel.ShowsListGrid() ? static_cast<CMyGridWnd&>(panel.GetListGrid()) : panel.GetCategoryGrid();
    const RECT layout = ScreenRectOf(child->GetSheetView(0)->m_hWnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // A click on a row's entry number makes that entry current; the graphs mark it.
        if (c.clickedRow > 0) {
            RECT cell{};
            ASSERT_TRUE(ui::findCell(grid, static_cast<DWORD>(c.clickedRow), 0, cell));
            POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
            grid.ClientToScreen(&at);
            ClickAt(at);
            ASSERT_EQ(waitForStep("the clicked entry current",
                                  [&] {
                                      CListManager::EntryList selected;
                                      doc->GetSelectedItems(selected);
                                      const auto entry = std::next(doc->GetCurrentSampleList()->begin(), c.clickedRow - 1);
                                      return selected.size() == 1 && selected.front() == *entry && GetCapture() == nullptr;
                                  }),
                      "");
        }
        const QImage before = SettledPicture().copy(InPicture(layout));

        // File, Load Template: its name typed, then Return; the layout's objects are the template's.
        const CDrawObj* const first = doc->GetSheetObjects(0).GetHead();
        {
            const app_on_screen::KeyWhenShown load("Open", "Return", name);
            Press({"alt+f", "l"});
            ASSERT_EQ(waitForStep("Load Template to replace the layout's objects",
                                  [&] {
                                      return load.done() && app_on_screen::shownWindowTitled("Open") == nullptr &&
                                             !doc->GetSheetObjects(0).IsEmpty() && doc->GetSheetObjects(0).GetHead() != first;
                                  }),
                      "");
        }
        const QImage after = SettledPicture().copy(InPicture(layout));
        EXPECT_EQ(testing_support::differingPixels(before, after, "template-graphs-" + std::to_string(c.clickedRow)), 0)
            << "the layout changed with its own template (template-graphs-*.png)";
    }
}

}  // namespace template_graphs_screen
