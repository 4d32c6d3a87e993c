// The list panel's rows on a screen of the test's own, worked with a person's mouse and keys: Edit Copy of
// selected cells puts them on the desktop's clipboard as text, as another program (xclip) reads it, with
// and without the header cells; rows dragged from a group's grid onto another group of the tree move there
// and are there when the saved document opens again; a drag that ends where nothing takes the rows leaves
// a pending Copy as it was, so that Paste copies.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CListManager.h"
#include "CTreeListDlg.h"
#include "ListManagerTestSupport.h"
#include "../TreeEntryItem.h"
#include "ScreenDriver.h"
#include "gdi/SystemMetrics.h"
#include "ui/GridInput.h"
#include "ui/ScreenWindow.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"

namespace list_transfer_screen {

using app_on_screen::AppOnScreen;
using testing_support::runTool;
using testing_support::waitForStep;

class ListTransferOnScreen : public AppOnScreen {
protected:
    // File New by its keys.
    void SetUp() override {
        AppOnScreen::SetUp();
        if (HasFatalFailure()) return;
        doc = NewDocumentByKeys();
        ASSERT_NE(doc, nullptr);
    }
    CTreeListDlg& Panel(CLumetraDoc* document) { return CChildFrame::FrameOf(document)->GetTreeList(); }
    // The document's lists made anew in its tree, the entry shown.
    void ShowLists(CLumetraDoc* document) {
        Panel(document).GetTreeCtrl().DeleteAllItems();
        Panel(document).AttachDocument(document);
        Panel(document).ReloadGrid();
        SettledPicture();
    }
    // The middle of a grid cell, or of a tree item's label, on the screen.
    POINT CellOnScreen(CMyGridWnd& grid, ROWCOL row, ROWCOL col) {
        RECT cell{};
        EXPECT_TRUE(ui::findCell(grid, row, col, cell)) << row << ", " << col;
        POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        grid.ClientToScreen(&at);
        return at;
    }
    POINT ItemOnScreen(CLumetraDoc* document, int entry) {
        CTreeCtrl& tree = Panel(document).GetTreeCtrl();
        CRect label;
        EXPECT_TRUE(tree.GetItemRect(shell_test::treeItemOfEntry(tree, entry), &label, TRUE)) << "no tree item " << entry;
        CPoint at = label.CenterPoint();
        tree.ClientToScreen(&at);
        return at;
    }
    // A click of the left button with a key ("ctrl", "shift") held.
    void ClickWith(const char* key, POINT screen) {
        const POINT at = OnMainWindow(screen);
        const auto clicked = runTool({"xdotool", "mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y),
                                      "keydown", key, "click", "1", "keyup", key});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }
    void CtrlClickAt(POINT screen) { ClickWith("ctrl", screen); }
    // A press here, the hand's way through the points, and the release at the last, as one hand moves:
    // the program takes a drag in a loop of its own until the release, so the hand goes on while this
    // thread lets the program work.
    void DragThrough(POINT from, const std::vector<POINT>& way) {
        const auto at = [&](POINT screen) {
            const POINT on = OnMainWindow(screen);
            return std::vector<std::string>{"mousemove", "--window", window, std::to_string(on.x), std::to_string(on.y),
                                            "sleep", "0.2"};
        };
        std::vector<std::string> hand = {"xdotool"};
        for (const std::string& step : at(from)) hand.push_back(step);
        hand.insert(hand.end(), {"mousedown", "1", "sleep", "0.2"});
        for (const POINT& point : way)
            for (const std::string& step : at(point)) hand.push_back(step);
        hand.insert(hand.end(), {"mouseup", "1"});
        testing_support::RunningTool moving(hand);
        ASSERT_TRUE(moving.running());
        ASSERT_EQ(waitForStep("the hand to let go", [&] { return moving.ended() && GetCapture() == nullptr; }), "");
        EXPECT_EQ(moving.wait(), 0);
    }
    static std::vector<std::string> Group(CLumetraDoc* document, const char* name) {
        int number = 0;
        CString target;
        CString list;
        return list_test::Names(document->GetListManager().GetListForKey(name, number, target, list));
    }
    CLumetraDoc* doc = nullptr;
};

// Three samples with the columns name, colour (a swatch without text) and comment, in the list of no
// target, shown in its grid.
class CopyOnScreen : public ListTransferOnScreen {
protected:
    void SetUp() override {
        ListTransferOnScreen::SetUp();
        if (HasFatalFailure()) return;
        std::vector<ItemMap> items(3);
        const std::pair<int, const char*> columns[] = {{1000, "Name"}, {1007, "Colour"}, {1001, "Comment"}};
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].id = columns[i].first;
            items[i].name = columns[i].second;
        }
        doc->GetSerializeData().SetItemList(items);
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), CListManager::kNoList, {"s1", "s2", "s3"});
        ShowLists(doc);
    }
    CMyGridWnd& Grid() { return Panel(doc).GetCategoryGrid(); }
};

TEST_F(CopyOnScreen, EditCopyPutsTheSelectedCellsOnTheDesktopsClipboard) {
    CMyGridWnd& grid = Grid();
    ASSERT_EQ(Panel(doc).GetCurrentEntry(), 1);
    // The selections a person makes: rows 2 and 3 dragged over from the name to the comment; the entry
    // numbers of rows 1 and 3 (Ctrl adds the second); the name and the comment of row 2 with Ctrl (the
    // colour between them stays out).
    const auto block = [&] { DragThrough(CellOnScreen(grid, 2, 1), {CellOnScreen(grid, 3, 3)}); };
    const auto twoRows = [&] {
        ClickAt(CellOnScreen(grid, 1, 0));
        CtrlClickAt(CellOnScreen(grid, 3, 0));
    };
    const auto twoCells = [&] {
        CtrlClickAt(CellOnScreen(grid, 2, 1));
        CtrlClickAt(CellOnScreen(grid, 2, 3));
    };
    struct Selection {
        const char* what;
        std::function<void()> make;
        int ranges;
        std::array<const char*, 2> texts;  // without and with the header cells
    };
    const Selection selections[] = {
        {"one block", block, 1,
         {"s2\t\tc-s2\r\ns3\t\tc-s3\r\n", "\tName\tColour\tComment\r\n       2 \ts2\t\tc-s2\r\n       3 \ts3\t\tc-s3\r\n"}},
        {"two rows apart", twoRows, 2,
         {"s1\t\tc-s1\r\ns3\t\tc-s3\r\n", "\tName\tColour\tComment\r\n       1 \ts1\t\tc-s1\r\n       3 \ts3\t\tc-s3\r\n"}},
        {"two cells of one row", twoCells, 2, {"s2\tc-s2\r\n", "\tName\tComment\r\n       2 \ts2\tc-s2\r\n"}},
    };
    for (const Selection& s : selections) {
        for (const int header : {0, 1}) {
            SCOPED_TRACE(std::string(s.what) + ", header option " + std::to_string(header));
            app->WriteProfileInt(CLumetraApp::kSection, "OptionAddHeaderCK", header);
            grid.DeselectAll();
            SettledPicture();
            s.make();
            ASSERT_EQ(waitForStep("the selection of " + std::string(s.what),
                                  [&] {
                                      CGXRangeList ranges;
                                      grid.GetSelectedRanges(ranges);
                                      return ranges.GetCount() == s.ranges && GetCapture() == nullptr;
                                  }),
                      "");
            Press({"ctrl+c"});
            const std::string expected = s.texts[static_cast<std::size_t>(header)];
            std::string pasted;
            EXPECT_EQ(waitForStep("xclip to read the copied cells",
                                  [&] {
                                      pasted = runTool({"xclip", "-o", "-selection", "clipboard"}).output;
                                      return pasted == expected;
                                  }),
                      "")
                << "xclip read [" << pasted << "]";
        }
    }
}

// Two groups of samples, the first on show.
class DragOnScreen : public ListTransferOnScreen {
protected:
    void SetUp() override {
        ListTransferOnScreen::SetUp();
        if (HasFatalFailure()) return;
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), "G1", {"a1", "a2"});
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), "G2", {"b1"});
        ShowLists(doc);
        ClickAt(ItemOnScreen(doc, 2));
        ASSERT_EQ(waitForStep("the first group on show", [&] { return Panel(doc).GetCurrentEntry() == 2; }), "");
        SettledPicture();
    }
    CMyGridWnd& Grid() { return Panel(doc).GetCategoryGrid(); }
    // Where a drag of the first row begins: on its entry number, away from where the click that selected it
    // went, as a hand comes back to it (a press there soon after would be a double click).
    POINT PressPoint() {
        RECT cell{};
        EXPECT_TRUE(ui::findCell(Grid(), 1, 0, cell));
        POINT at{cell.left + 4, (cell.top + cell.bottom) / 2};
        Grid().ClientToScreen(&at);
        return at;
    }
    // A click on the entry number of the grid's first row selects that entry (a load selects the last).
    void SelectFirstRow() {
        ClickAt(CellOnScreen(Grid(), 1, 0));
        ASSERT_EQ(waitForStep("the first row selected",
                              [&] {
                                  CListManager::EntryList selected;
                                  doc->GetSelectedItems(selected);
                                  return list_test::Names(&selected) == std::vector<std::string>{"a1"} && GetCapture() == nullptr;
                              }),
                  "");
    }
};

TEST_F(DragOnScreen, RowsDroppedOnAnotherGroupAreThereAndStayAfterSavingAndOpeningAgain) {
    SelectFirstRow();
    const POINT row = PressPoint();
    const POINT group = ItemOnScreen(doc, 3);
    DragThrough(row, {POINT{row.x, row.y + 30}, POINT{(row.x + group.x) / 2, (row.y + group.y) / 2}, group});
    ASSERT_EQ(waitForStep("the row moved onto the second group",
                          [&] { return Group(doc, "G2") == std::vector<std::string>{"b1", "a1"}; }),
              "")
        << "G1: " << Group(doc, "G1").size() << " G2: " << Group(doc, "G2").size();
    EXPECT_EQ(Group(doc, "G1"), std::vector<std::string>{"a2"});
    EXPECT_FALSE(app->HasTransferSource());

    const std::string path = (home.path() / "moved.lmd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    doc->OnCloseDocument();
    // The template's graphs are controls this program does not link: the opening says so, and the person
    // takes note.
    const app_on_screen::WhenReady noted([] { return app_on_screen::shownWindowOfClass("#32770") != nullptr; },
                                         [] { testing_support::pressKeys({"Return"}); });
    auto* reopened = dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Group(reopened, "G1"), std::vector<std::string>{"a2"});
    // The file keeps the records in the order they were measured; the group lists them so.
    EXPECT_EQ(Group(reopened, "G2"), (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(DragOnScreen, ACopyThenADragEndingNowhereAndPasteCopiesTheRows) {
    SelectFirstRow();
    Press({"ctrl+c"});
    ASSERT_EQ(waitForStep("Edit Copy", [&] { return app->HasTransferSource(); }), "");
    ASSERT_EQ(app->GetDataTransfer().m_copyFlag, 1);
    // Pressed on the row's entry number and moved away, let go over the grid's cells: nothing takes the rows.
    const POINT row = PressPoint();
    const POINT cells = CellOnScreen(Grid(), 2, 2);
    // While the drag lasts the transfer is the drag's own, a move of the row.
    bool dragged = false;
    const app_on_screen::WhenReady during([&] { return GetCapture() != nullptr && app->GetDataTransfer().m_copyFlag == 0; },
                                          [&] { dragged = true; });
    DragThrough(row, {POINT{row.x + 10, row.y + 10}, cells});
    EXPECT_TRUE(dragged) << "the press and the move did not drag the row";
    ASSERT_EQ(waitForStep("the drag to end",
                          [&] {
                              POINT mouse{};
                              GetCursorPos(&mouse);
                              return mouse.x == cells.x && mouse.y == cells.y && GetCapture() == nullptr;
                          }),
              "");
    SettledPicture();
    EXPECT_EQ(app->GetDataTransfer().m_copyFlag, 1) << "the pending copy became a move";
    EXPECT_EQ(Group(doc, "G1"), (std::vector<std::string>{"a1", "a2"}));

    // All targets, then Edit Paste: the sample becomes a target as a copy, and the group keeps it.
    ClickAt(ItemOnScreen(doc, CTreeListDlg::kAllTargets));
    ASSERT_EQ(waitForStep("all targets on show", [&] { return Panel(doc).GetCurrentEntry() == CTreeListDlg::kAllTargets; }), "");
    Press({"ctrl+v"});
    ASSERT_EQ(waitForStep("Edit Paste", [&] { return !app->HasTransferSource(); }), "");
    EXPECT_EQ(list_test::Names(doc->GetAllTargetList()), std::vector<std::string>{"a1"});
    EXPECT_EQ(Group(doc, "G1"), (std::vector<std::string>{"a1", "a2"})) << "copied, not moved";
}

// Groups of nine and of two samples, the first on show.
class DragOntoGroupOnScreen : public ListTransferOnScreen {
protected:
    void SetUp() override {
        ListTransferOnScreen::SetUp();
        if (HasFatalFailure()) return;
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), "G1",
                             {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), "G2", {"b1", "b2"});
        ShowLists(doc);
        ClickAt(ItemOnScreen(doc, kFirstGroup));
        ASSERT_EQ(waitForStep("the first group on show", [&] { return Panel(doc).GetCurrentEntry() == kFirstGroup; }), "");
        SettledPicture();
    }
    // Where the label of the group's tree item lies in the main window's picture.
    QRect LabelInPicture(int entry) {
        CTreeCtrl& tree = Panel(doc).GetTreeCtrl();
        return AppOnScreen::LabelInPicture(tree, shell_test::treeItemOfEntry(tree, entry));
    }
    // The tree's label shows its item selected: on the highlight, or on the button face without the focus.
    static bool ShownSelected(const QImage& shown, const QRect& label) {
        const int half = label.width() * label.height() / 2;
        return app_on_screen::pixelsOf(shown, label, app_on_screen::rgbOf(GetSysColor(COLOR_HIGHLIGHT))) > half ||
               app_on_screen::pixelsOf(shown, label, app_on_screen::rgbOf(GetSysColor(COLOR_3DFACE))) > half;
    }
    // The tree item of the no-target list comes first; the groups follow.
    static constexpr int kFirstGroup = 2;
    static constexpr int kSecondGroup = 3;
};

TEST_F(DragOntoGroupOnScreen, AfterTheDropTheTreeShowsTheCountsAndTheGroupTheGridShows) {
    CMyGridWnd& grid = Panel(doc).GetCategoryGrid();
    // The load selected the last row; Shift and a click on the entry number of the row above add that one.
    ClickWith("shift", CellOnScreen(grid, 8, 0));
    ASSERT_EQ(waitForStep("the first group's last two rows selected",
                          [&] {
                              CListManager::EntryList selected;
                              doc->GetSelectedItems(selected);
                              return list_test::Names(&selected) == std::vector<std::string>{"a8", "a9"} &&
                                     GetCapture() == nullptr;
                          }),
              "");
    RECT cell{};
    ASSERT_TRUE(ui::findCell(grid, 9, 0, cell));
    POINT row{cell.left + 4, (cell.top + cell.bottom) / 2};
    grid.ClientToScreen(&row);
    const POINT group = ItemOnScreen(doc, kSecondGroup);
    DragThrough(row, {POINT{row.x, row.y + 30}, POINT{(row.x + group.x) / 2, (row.y + group.y) / 2}, group});
    ASSERT_EQ(waitForStep("the rows moved onto the second group", [&] { return Group(doc, "G2").size() == 4u; }), "");

    // The tree says what the grid shows: the second group, current, with its four samples, and the first
    // with seven.
    const QImage shown = SettledPicture();
    ASSERT_FALSE(shown.isNull());
    shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/drop-onto-group.png"));
    CTreeCtrl& tree = Panel(doc).GetTreeCtrl();
    EXPECT_TRUE(app_on_screen::showsText(shown, LabelInPicture(kFirstGroup), "G1 : 7", tree.m_hWnd))
        << "the first group's label does not read \"G1 : 7\" (see drop-onto-group.png)";
    EXPECT_TRUE(app_on_screen::showsText(shown, LabelInPicture(kSecondGroup), "G2 : 4", tree.m_hWnd))
        << "the second group's label does not read \"G2 : 4\" (see drop-onto-group.png)";
    EXPECT_TRUE(ShownSelected(shown, LabelInPicture(kSecondGroup))) << "the second group is not shown selected";
    EXPECT_FALSE(ShownSelected(shown, LabelInPicture(kFirstGroup))) << "the first group is shown selected";
    EXPECT_EQ(Panel(doc).GetCurrentEntry(), kSecondGroup);
    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()), (std::vector<std::string>{"b1", "b2", "a8", "a9"}));

    // A click on the first group shows its seven samples.
    ClickAt(ItemOnScreen(doc, kFirstGroup));
    ASSERT_EQ(waitForStep("the first group on show again", [&] { return Panel(doc).GetCurrentEntry() == kFirstGroup; }), "");
    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()),
              (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6", "a7"}));
    const QImage again = SettledPicture();
    EXPECT_TRUE(ShownSelected(again, LabelInPicture(kFirstGroup)));
    EXPECT_TRUE(app_on_screen::showsText(again, LabelInPicture(kFirstGroup), "G1 : 7", tree.m_hWnd));
}

}  // namespace list_transfer_screen
