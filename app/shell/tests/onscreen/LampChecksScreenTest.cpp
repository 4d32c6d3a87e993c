// A display lab's checks of lamps against tolerances on a screen, worked as a person works: the limits
// typed into the tolerance dialogs, columns added, and the verdicts read from the grid as it shows them;
// the lamps selected stay selected through the commands that reload the grid, and the grid shows what the
// records hold after Data Properties and Rename Group. Keys and text go to the window that has the focus.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CCreateFolderDlg.h"
#include "CSelectColorSpaceItemDlg.h"
#include "CSortItemDlg.h"
#include "CTabDataPropertyDlg.h"
#include "CGridCategoryWnd.h"
#include "CLumetraView.h"
#include "CTreeListDlg.h"
#include "../TreeEntryItem.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "MeasData.h"
#include "MeasureStrings.h"
#include "OptionalTolerancePolygon.h"
#include "enumBANK.h"
#include "ScreenDriver.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxMessageBox.h"
#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "mfc/CFileDialog.h"
#include "ui/GridInput.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

namespace lamp_checks_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeySteps;
using app_on_screen::clickAtPoint;
using app_on_screen::clickOn;
using app_on_screen::keysToFocus;
using app_on_screen::typedToFocus;
using testing_support::waitForStep;

constexpr int kNameItem = 1000;
constexpr int kCommentItem = 1001;
constexpr int kJudgementItem = 1002;
constexpr int kGroupItem = 1004;
// The column of optional tolerance (polygon slot) 0.
constexpr int kFirstPolygonItem = 1011;
constexpr int kX = 11302;
constexpr int kItemY = 11303;
constexpr int kColourTemperature = 12161;
constexpr int kDx = -11302;
// The tolerance dialogs' grid and its columns.
constexpr int kToleranceGrid = 1203;
constexpr ROWCOL kUseColumn = 1;
constexpr ROWCOL kUpperColumn = 2;
constexpr ROWCOL kLowerColumn = 3;
constexpr const char* kSelectItems = "Select Items";
// The tree's entries of the lists.
constexpr int kAllTargetsEntry = -6;
constexpr int kGroupEntry = 2;
constexpr COLORREF kPassBackground = RGB(50, 100, 50);
constexpr COLORREF kFailBackground = RGB(150, 40, 40);

// A lamp as the demonstration instrument measures one, by its tristimulus values (luminance 208.5 cd/m²
// at the chromaticity x, y), taken into the document's current list as a measurement is.
void MeasureLamp(CLumetraDoc& doc, bool target, const char* name, double x, double y) {
    constexpr double kLuminance = 208.5;
    MeasData lamp;
    PropertyMap group;
    group.id = 2010;
    lamp.properties = {group};
    lamp.values = {x / y * kLuminance, kLuminance, (1.0 - x - y) / y * kLuminance};
    FormatMap format;
    format.type = 2;
    format.amount = 3;
    doc.SetNewDataName(name, CString());
    doc.AddMeasurements(target ? 1 : 0, {lamp}, format, MeasureCommands::kMeasuredKind);
}

// The grid cell or dialog control on the screen.
RECT OnScreen(HWND window, const RECT& client) {
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    ClientToScreen(window, &corners[0]);
    ClientToScreen(window, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A light-source document of lamps: the targets T1, T2 and T3 and the group G1 of the lamps A and B,
// compared with T1. The lists show the document's columns and the Judgement.
class LampChecks : public AppOnScreen {
protected:
    // The lamps of the group: A inside the limits a display lab types for x (0.3320 to 0.3340), B outside.
    static constexpr double kXofA = 0.3330;
    static constexpr double kXofB = 0.3345;
    static constexpr double kY = 0.3572;

    void SetUp() override {
        AppOnScreen::SetUp();
        if (HasFatalFailure()) return;
        // The person clicks into the main window and makes a new document by its keys.
        RECT client{};
        main->GetClientRect(&client);
        main->ClientToScreen(&client);
        ClickAt(POINT{client.right - 40, client.bottom - 60});
        keysToFocus("ctrl+n")->wait();
        ASSERT_EQ(waitForStep("File New to make a document", [&] { return (doc = ActiveDocument()) != nullptr; }), "");
        // The lamps are measured as the demonstration instrument measures, as light sources.
        doc->SetMeasurementType(BANK_NORMAL);
        CSerializeData& settings = doc->GetSerializeData();
        // The lists show dx and the Judgement besides the template's columns, whose default limits the
        // targets take; dx comes with its own.
        std::vector<ItemMap> items = settings.GetItemList();
        items.push_back({kDx, "dx", 4, 8});
        // The Judgement next to the names, where the grid shows it without scrolling.
        items.insert(items.begin() + 1, ItemMap{kJudgementItem, "Judgement", -1, -1});
        settings.AddMissingDefaultTolerance(kDx);
        settings.SetItemList(items);
        CListManager& lists = doc->GetListManager();
        lists.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
        for (const char* target : {"T1", "T2", "T3"}) MeasureLamp(*doc, true, target, 0.3329, kY);
        lists.CreateList("G1");
        lists.SetCurrentList("G1", 1);
        CString name = "T1";
        lists.SetCurrentTarget(1, name);
        MeasureLamp(*doc, false, "A", kXofA, kY);
        MeasureLamp(*doc, false, "B", kXofB, kY);
        CTreeListDlg& panel = Panel();
        panel.GetTreeCtrl().DeleteAllItems();
        panel.AttachDocument(doc);
        ShowList("G1", kGroupEntry);
    }

    CTreeListDlg& Panel() const { return CChildFrame::FrameOf(doc)->GetTreeList(); }
    CMyGridWnd& Grid() const {
        CTreeListDlg& panel = Panel();
        return panel.ShowsListGrid() ? static_cast<CMyGridWnd&>(panel.GetListGrid()) : panel.GetCategoryGrid();
    }
    void ShowList(const char* key, int entry) {
        ASSERT_TRUE(doc->SelectListByName(key));
        ASSERT_EQ(waitForStep(std::string("the list ") + key + " on show", [&] { return Panel().GetCurrentEntry() == entry; }), "");
        SettledPicture();
    }
    // The grid column of an item, 0 when the lists do not show it.
    ROWCOL Column(int code) const {
        const std::vector<ItemMap>& items = doc->GetSerializeData().GetItemList();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].id == code) return static_cast<ROWCOL>(i + 1);
        return 0;
    }
    // The grid row of the n-th lamp (from 1) of the list on show.
    ROWCOL LampRow(int n) const { return Grid().GetEntryRow(1) + static_cast<ROWCOL>(n - 1); }
    RECT CellOnScreen(CGXGridWnd& grid, ROWCOL row, ROWCOL col) const {
        RECT cell{};
        EXPECT_TRUE(ui::findCell(grid, row, col, cell)) << row << ", " << col;
        return OnScreen(grid.m_hWnd, cell);
    }
    // The verdict the grid shows for a lamp: its Judgement cell's text, and the colour that fills the cell.
    struct Verdict {
        std::string text;
        bool passColoured = false;
        bool failColoured = false;
        bool operator==(const Verdict&) const = default;
        friend void PrintTo(const Verdict& v, std::ostream* os) {
            *os << "{\"" << v.text << "\"" << (v.passColoured ? ", pass colours" : "") << (v.failColoured ? ", fail colours" : "") << "}";
        }
    };
    Verdict VerdictOf(const QImage& shown, int lamp) {
        const ROWCOL row = LampRow(lamp);
        const ROWCOL col = Column(kJudgementItem);
        const QRect cell = InPicture(CellOnScreen(Grid(), row, col));
        const int half = cell.width() * cell.height() / 2;
        return Verdict{Grid().GetValueRowCol(row, col).str(),
                       app_on_screen::pixelsOf(shown, cell, app_on_screen::rgbOf(kPassBackground)) > half,
                       app_on_screen::pixelsOf(shown, cell, app_on_screen::rgbOf(kFailBackground)) > half};
    }
    // The lamps' verdicts once the screen shows the grid as the program last painted it; the lamps are not
    // selected, so that their cells show their own colours.
    std::vector<Verdict> Verdicts() {
        const QImage shown = SettledPicture();
        return {VerdictOf(shown, 1), VerdictOf(shown, 2)};
    }
    std::string XShown(int lamp) const { return Grid().GetValueRowCol(LampRow(lamp), Column(kX)).str(); }

    // A dialog of the program as it shows, by its title.
    static HWND Dialog(const char* title) { return app_on_screen::shownWindowTitled(title); }
    static CGXGridWnd* GridOf(HWND dialog, int id) {
        return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    }
    // The row of the tolerance grid that names the item; 0 when none does.
    static ROWCOL RowNamed(CGXGridWnd& grid, const char* name) {
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
            if (grid.GetValueRowCol(row, 0) == name) return row;
        return 0;
    }
    // The steps of a click on a cell of a dialog's grid and of typing into it, each once the one before
    // has been taken.
    std::vector<KeySteps::Step> TypeInCell(const char* title, int gridId, const char* rowName, ROWCOL col,
                                           std::string text) {
        auto grid = [title, gridId] { return GridOf(Dialog(title), gridId); };
        auto row = [grid, rowName] { return RowNamed(*grid(), rowName); };
        return {
            {[grid, row] { return grid() != nullptr && row() != 0; },
             [=, this] { m_keys->hand(clickAtPoint(Dialog(title), Middle(CellOnScreen(*grid(), row(), col)))); }},
            {[=] {
                 ROWCOL r = 0;
                 ROWCOL c = 0;
                 return grid() != nullptr && grid()->GetCurrentCell(r, c) && r == row() && c == col;
             },
             [=, this] { m_keys->hand(typedToFocus(text)); }},
            {[=] {
                 CString typed;
                 CGXControl* control = grid() != nullptr ? grid()->GetCurrentCellControl() : nullptr;
                 return control != nullptr && control->GetCurrentText(typed) && typed.str() == text;
             },
             [] {}},
        };
    }
    // Runs the steps from the loop of what the keys open; true when every step acted and the dialog went.
    bool Work(const char* keys, const char* title, std::vector<KeySteps::Step> steps) {
        for (KeySteps::Step& step : steps) step.taken = Watching(step.taken);
        // A menu or a dialog that never gets as far is closed by Escape after a while: their loops hold the
        // test's thread, whose wait cannot end before they do.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        m_keys = std::make_unique<KeySteps>(std::move(steps));
        app_on_screen::WhenReady stuck([&] { return !m_keys->done() && std::chrono::steady_clock::now() > giveUp; },
                                       [] { keysToFocus("Escape Escape Escape")->wait(); });
        keysToFocus(keys)->wait();
        const std::string failed = waitForStep(std::string("the person's steps in ") + title,
                                               [&] { return m_keys->done() && Dialog(title) == nullptr; });
        std::string said;
        for (const std::string& text : Said()) said += " \"" + text + "\"";
        EXPECT_EQ(failed, "") << "the person's step " << m_keys->reached() << " never came; the message boxes said:" << said;
        m_keys.reset();
        return failed.empty();
    }
    static void Append(std::vector<KeySteps::Step>& steps, std::vector<KeySteps::Step> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    }
    KeySteps::Step ClickButton(const char* title, int id) {
        return {[title, id] { return Dialog(title) != nullptr && IsWindowEnabled(GetDlgItem(Dialog(title), id)); },
                [this, title, id] { m_keys->hand(clickOn(Dialog(title), GetDlgItem(Dialog(title), id))); }};
    }

    // The person's click on the header of the n-th lamp's row in the list on show (which selects the row),
    // with a key held.
    void ClickRow(int n, const char* held = nullptr) { ClickGridRow(LampRow(n), held); }
    // The same on a row of the grid: 1 in a group's grid is its target's row.
    void ClickGridRow(ROWCOL row, const char* held = nullptr) {
        const POINT at = OnMainWindow(Middle(CellOnScreen(Grid(), row, 0)));
        std::vector<std::string> command = {"xdotool"};
        if (held != nullptr) command.insert(command.end(), {"keydown", held});
        command.insert(command.end(), {"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y), "click", "1"});
        if (held != nullptr) command.insert(command.end(), {"keyup", held});
        const auto clicked = testing_support::runTool(command);
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }
    // The names of the entries the document has selected.
    std::vector<std::string> Selected() const {
        CListManager::EntryList selected;
        doc->GetSelectedItems(selected);
        return list_test::Names(&selected);
    }
    // The n-th lamp's name cell shows it selected: the highlight fills most of it.
    bool RowShownSelected(int n) {
        const QRect cell = InPicture(CellOnScreen(Grid(), LampRow(n), Column(kNameItem)));
        return app_on_screen::pixelsOf(SettledPicture(), cell, app_on_screen::rgbOf(GetSysColor(COLOR_HIGHLIGHT))) >
               cell.width() * cell.height() / 2;
    }
    // The group's target row is among the rows the grid has selected (it keeps the target's own colours).
    bool TargetRowSelected() const {
        CRowColArray rows;
        Grid().GetSelectedRows(rows, TRUE);
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            if (rows[i] == 1) return true;
        return false;
    }
    // File › Load Template with the name of a template of the program typed into its dialog.
    bool LoadTemplate(const char* name) {
        constexpr const char* kOpen = "Open";
        const auto nameBox = [] { return GetDlgItem(Dialog(kOpen), edt1); };
        return Work("alt+f l", kOpen,
                    {{[&] { return Dialog(kOpen) != nullptr && GetFocus() == nameBox(); },
                      [this, name] { m_keys->hand(typedToFocus(name)); }},
                     {[&, name] { return GetWindowTextLength(nameBox()) == static_cast<int>(std::strlen(name)); },
                      [this] { m_keys->hand(keysToFocus("Return")); }}});
    }
    // The tolerance entry of an item in the target's record.
    ToleranceEntry HeldBy(const char* target, int code) const {
        ToleranceEntry entry{};
        ItemComposite* found = list_test::EntryNamed(doc->GetListManager().GetAllTargetList(), target);
        EXPECT_NE(found, nullptr) << target;
        if (found == nullptr) return entry;
        found->First();
        EXPECT_TRUE(found->CurrentItem()->GetToleranceEntry(code, entry)) << target << " holds no limit of " << code;
        return entry;
    }
    // The limit of an item as the tolerance dialog of the title stores it: T1's, or the first bank's default.
    ToleranceEntry HeldAfter(const char* title, int code) const {
        if (std::strcmp(title, "Default Tolerance") != 0) return HeldBy("T1", code);
        ToleranceEntry entry{};
        EXPECT_TRUE(doc->GetSerializeData().GetDefaultTolerance(0, code, entry)) << "no default limit of " << code;
        return entry;
    }
    // What the message boxes shown said.
    static std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords()) texts.push_back(record.text.str());
        return texts;
    }
    // A message box in the person's way is answered with Return (what it said stays in the records), so
    // that a step waits for the dialog, not for an answer.
    std::function<bool()> Watching(std::function<bool()> taken) {
        return [this, taken] {
            if (app_on_screen::shownWindowTitled("Lumetra") != nullptr) {
                m_keys->hand(keysToFocus("Return"));
                return false;
            }
            return !taken || taken();
        };
    }
    // Settings › Colour Items: Comment chosen among the data columns and added, OK.
    std::vector<KeySteps::Step> AddComment() {
        auto list = [] { return GetDlgItem(Dialog(kSelectItems), CSelectColorSpaceItemDlg::kAvailableList); };
        auto comment = [list] {
            return static_cast<int>(SendMessage(list(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>("Comment")));
        };
        return {
            {[list, comment] { return Dialog(kSelectItems) != nullptr && list() != nullptr && comment() >= 0; },
             [this, list, comment] {
                 RECT item{};
                 SendMessage(list(), LB_GETITEMRECT, static_cast<WPARAM>(comment()), reinterpret_cast<LPARAM>(&item));
                 m_keys->hand(clickAtPoint(Dialog(kSelectItems), Middle(OnScreen(list(), item))));
             }},
            {[list, comment] { return SendMessage(list(), LB_GETSEL, static_cast<WPARAM>(comment()), 0) > 0; }, [] {}},
            ClickButton(kSelectItems, CSelectColorSpaceItemDlg::kAddButton),
            {[] {
                 const HWND chosen = GetDlgItem(Dialog(kSelectItems), CSelectColorSpaceItemDlg::kChosenList);
                 return SendMessage(chosen, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Comment")) >= 0;
             },
             [] {}},
            ClickButton(kSelectItems, IDOK),
        };
    }
    // A click on the check box of the item's row of a tolerance dialog.
    KeySteps::Step TickRow(const char* title, const char* rowName) {
        auto grid = [title] { return GridOf(Dialog(title), kToleranceGrid); };
        return {[grid, rowName] { return grid() != nullptr && RowNamed(*grid(), rowName) != 0; },
                [this, grid, title, rowName] {
                    m_keys->hand(clickAtPoint(Dialog(title), Middle(CellOnScreen(*grid(), RowNamed(*grid(), rowName), kUseColumn))));
                }};
    }
    std::vector<KeySteps::Step> TickAndTypeXLimits();
    void SetXLimitsOfT1();

    CLumetraDoc* doc = nullptr;
    std::unique_ptr<KeySteps> m_keys;
};

// All targets, T1 clicked, Settings › Tolerance; then the group of the lamps compared with it on show.
void LampChecks::SetXLimitsOfT1() {
    ShowList(CListManager::kAllTargets, kAllTargetsEntry);
    ClickRow(1);
    ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
    ASSERT_TRUE(Work("alt+s t", "Tolerance Setting", TickAndTypeXLimits()));
    ShowList("G1", kGroupEntry);
}

// In the tolerance dialog: x ticked, upper limit 0.3340 and lower 0.3320 typed, OK.
std::vector<KeySteps::Step> LampChecks::TickAndTypeXLimits() {
    constexpr const char* kTitle = "Tolerance Setting";
    std::vector<KeySteps::Step> steps = {TickRow(kTitle, "x")};
    Append(steps, TypeInCell(kTitle, kToleranceGrid, "x", kUpperColumn, "0.3340"));
    Append(steps, TypeInCell(kTitle, kToleranceGrid, "x", kLowerColumn, "0.3320"));
    steps.push_back(ClickButton(kTitle, IDOK));
    return steps;
}

TEST_F(LampChecks, LimitsOfXTypedWithFourDecimalsPassTheLampInsideAndFailTheOneOutside) {
    SetXLimitsOfT1();
    if (HasFatalFailure()) return;

    const ToleranceEntry x = HeldBy("T1", kX);
    EXPECT_FLOAT_EQ(x.upper, 0.334f);
    EXPECT_FLOAT_EQ(x.lower, 0.332f);
    EXPECT_TRUE(x.enabled);
    // A at x 0.3330 passes, B at 0.3345 fails: read once the lamps are not selected.
    ClickGridRow(1);
    EXPECT_EQ(Verdicts(), (std::vector<Verdict>{{"Pass", true, false}, {"Fail", false, true}}));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(LampChecks, ColumnsAddedAfterTheLimitsKeepTheLimitsAndTheirVerdicts) {
    // T1's colour temperature ticked, 5450 K to 5600 K: A at 5493 K passes, B at 5433 K fails.
    ShowList(CListManager::kAllTargets, kAllTargetsEntry);
    ClickRow(1);
    ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
    constexpr const char* kTitle = "Tolerance Setting";
    std::vector<KeySteps::Step> steps = {TickRow(kTitle, "Tcp")};
    Append(steps, TypeInCell(kTitle, kToleranceGrid, "Tcp", kUpperColumn, "5600"));
    Append(steps, TypeInCell(kTitle, kToleranceGrid, "Tcp", kLowerColumn, "5450"));
    steps.push_back(ClickButton(kTitle, IDOK));
    ASSERT_TRUE(Work("alt+s t", kTitle, steps));
    ShowList("G1", kGroupEntry);
    ClickGridRow(1);
    ASSERT_EQ(Verdicts(), (std::vector<Verdict>{{"Pass", true, false}, {"Fail", false, true}}));

    // Settings › Colour Items (its letter is Observer and Illuminant's too: the second press reaches it):
    // the Comment column added to the document's columns.
    ASSERT_TRUE(Work("alt+s i i Return", kSelectItems, AddComment()));

    ASSERT_NE(Column(kCommentItem), 0u) << "the column was not added";
    EXPECT_TRUE(HeldBy("T1", kColourTemperature).enabled) << "the limit of Tcp is gone";
    ClickGridRow(1);
    EXPECT_EQ(Verdicts(), (std::vector<Verdict>{{"Pass", true, false}, {"Fail", false, true}}));
}

TEST_F(LampChecks, ALampNothingJudgesShowsNoVerdictAndAPolygonOfTheDocumentPassesEveryLampInside) {
    // Optional tolerance 1 shown as well; lamps measured into No target and into G2, compared with T2,
    // none of whose limits is ticked.
    CSerializeData& settings = doc->GetSerializeData();
    std::vector<ItemMap> items = settings.GetItemList();
    items.insert(items.begin() + 2, ItemMap{kFirstPolygonItem, "Optional tolerance 1", -1, -1});
    settings.SetItemList(items);
    CListManager& lists = doc->GetListManager();
    lists.SetCurrentList(CListManager::kNoList, 1);
    MeasureLamp(*doc, false, "N", kXofA, kY);
    lists.CreateList("G2");
    lists.SetCurrentList("G2", 3);
    CString name = "T2";
    lists.SetCurrentTarget(2, name);
    MeasureLamp(*doc, false, "C", kXofA, kY);
    Panel().GetTreeCtrl().DeleteAllItems();
    Panel().AttachDocument(doc);
    struct Case {
        const char* list;
        int entry;
    };
    const Case cases[] = {{CListManager::kNoList, 1}, {"G2", 3}};
    // The polygon slot 0 holds none: its column judges nothing; neither does anything else.
    const auto shown = [&](const char* judgement) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.list) + (std::strcmp(judgement, "-") == 0 ? "" : ", a polygon in slot 3"));
            ShowList(c.list, c.entry);
            // A click below the lamp, so that its cells show their own colours.
            ClickGridRow(LampRow(1) + 1);
            const Verdict verdict = VerdictOf(SettledPicture(), 1);
            EXPECT_EQ(verdict.text, judgement);
            EXPECT_EQ(verdict.passColoured, std::strcmp(judgement, "Pass") == 0);
            EXPECT_FALSE(verdict.failColoured);
            EXPECT_EQ(Grid().GetValueRowCol(LampRow(1), Column(kFirstPolygonItem)).str(), "-");
        }
    };
    shown("-");

    // A triangle around the lamps in slot 3 for group 1, as the polygon editor makes it by default, which a
    // single bank's records take as theirs: the lamps pass, target or not, limits or not.
    OptionalTolerancePolygon around;
    around.name = "lamps";
    around.inUse = 1;
    around.groupFlags = 1;
    around.points = {{0.30, 0.30, 0}, {0.40, 0.30, 0}, {0.35, 0.42, 0}};
    settings.SetOptionalTolerance(doc->GetObserver(), 2, around);
    shown("Pass");
}

TEST_F(LampChecks, DefaultToleranceOpensWithTheGridsCurrentCellShownAndTheFirstArrowMovesIt) {
    // With one bank the bank choice is disabled, and the dialog opens with the focus in its grid: the first
    // cell, Y's "Use", is current before any key, and the first Down and Right move from it. Escape then
    // leaves the dialog.
    constexpr const char* kTitle = "Default Tolerance";
    auto grid = [] { return GridOf(Dialog(kTitle), kToleranceGrid); };
    std::vector<std::string> currents;
    auto current = [grid] {
        ROWCOL r = 0;
        ROWCOL col = 0;
        return grid()->GetCurrentCell(r, col) ? std::to_string(r) + "," + std::to_string(col) : std::string("none");
    };
    const auto press = [&, this](const char* key) {
        currents.push_back(current());
        m_keys->hand(keysToFocus(key));
    };
    const std::vector<KeySteps::Step> steps = {
        {[grid] { return grid() != nullptr && GetFocus() == grid()->m_hWnd; }, [&] { press("Down"); }},
        {[&] { return current() != currents.back(); }, [&] { press("Right"); }},
        {[&] { return current() != currents.back(); }, [&] { press("Escape"); }},
    };
    const bool worked = Work("alt+s d", kTitle, steps);
    EXPECT_EQ(currents, (std::vector<std::string>{"1,1", "2,1", "2,2"}));
    EXPECT_TRUE(worked);
}

TEST_F(LampChecks, ALimitTypedAtItsBoundIsTakenInBothToleranceDialogs) {
    // dx's lower limit may be -0.0010 at most; typed so, with the upper one, in each dialog.
    struct Case {
        const char* keys;
        const char* title;
    };
    const Case cases[] = {{"alt+s t", "Tolerance Setting"}, {"alt+s d", "Default Tolerance"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The per-target dialog is the selected target's.
        ShowList(CListManager::kAllTargets, kAllTargetsEntry);
        ClickRow(1);
        ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
        AfxClearMessageBoxRecords();
        std::vector<KeySteps::Step> steps = TypeInCell(c.title, kToleranceGrid, "dx", kLowerColumn, "-0.0010");
        Append(steps, TypeInCell(c.title, kToleranceGrid, "dx", kUpperColumn, "0.0050"));
        steps.push_back(ClickButton(c.title, IDOK));
        ASSERT_TRUE(Work(c.keys, c.title, steps));

        EXPECT_EQ(Said(), std::vector<std::string>{}) << "the bound was refused";
        const ToleranceEntry dx = HeldAfter(c.title, kDx);
        EXPECT_FLOAT_EQ(dx.lower, -0.001f);
        EXPECT_FLOAT_EQ(dx.upper, 0.005f);
    }
}

TEST_F(LampChecks, ALimitRefusedKeepsTheLimitsTypedBeforeAndAfterIt) {
    // T1's dx: upper 0.0050 typed, then the lower limit "-0.0005", beyond its bound -0.0010. The click on
    // the colour temperature's upper limit brings the message, which Return answers; the refused cell, set
    // to its bound, is the current one again, and a second click reaches the colour temperature's cell.
    ShowList(CListManager::kAllTargets, kAllTargetsEntry);
    ClickRow(1);
    ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
    AfxClearMessageBoxRecords();
    constexpr const char* kTitle = "Tolerance Setting";
    std::vector<KeySteps::Step> steps = TypeInCell(kTitle, kToleranceGrid, "dx", kUpperColumn, "0.0050");
    Append(steps, TypeInCell(kTitle, kToleranceGrid, "dx", kLowerColumn, "-0.0005"));
    std::vector<KeySteps::Step> tcp = TypeInCell(kTitle, kToleranceGrid, "Tcp", kUpperColumn, "5600");
    steps.push_back(tcp.front());
    steps.push_back({[title = kTitle] {
                         CGXGridWnd* grid = GridOf(Dialog(title), kToleranceGrid);
                         ROWCOL r = 0;
                         ROWCOL c = 0;
                         return !Said().empty() && grid != nullptr && grid->GetCurrentCell(r, c) &&
                                r == RowNamed(*grid, "dx") && c == kLowerColumn;
                     },
                     [] {}});
    Append(steps, tcp);
    steps.push_back(ClickButton(kTitle, IDOK));
    ASSERT_TRUE(Work("alt+s t", kTitle, steps));

    // The message names the limit typed, the lower one, and the bound it was set to.
    EXPECT_EQ(Said(), std::vector<std::string>{"Input numbers from -0.2000 to -0.0010.\nThe lower limit is set to -0.0010, the largest it may be."});
    const ToleranceEntry dx = HeldBy("T1", kDx);
    EXPECT_FLOAT_EQ(dx.upper, 0.005f);
    EXPECT_FLOAT_EQ(dx.lower, -0.001f);
    EXPECT_FLOAT_EQ(HeldBy("T1", kColourTemperature).upper, 5600.0f);
}

TEST_F(LampChecks, OneClickOnAUseBoxWhileALimitIsTypedTicksItAndKeepsTheLimit) {
    // In each tolerance dialog a limit is typed, and while its cell is still being edited y's "Use" box is
    // clicked once; then OK. A limit taken ends its edit and the box is ticked by that click. A limit beyond
    // its bound (dx's lower one at most -0.0010) is refused: the message, answered by Return, keeps the
    // refused cell current and the click ticks nothing.
    struct Case {
        const char* keys;
        const char* title;
        const char* row;
        ROWCOL col;
        const char* typed;
        bool refused;
        float stored;
    };
    // The refused limits first: a box ticked stays ticked for the cases after it.
    const Case cases[] = {
        {"alt+s t", "Tolerance Setting", "dx", kLowerColumn, "-0.0005", true, -0.001f},
        {"alt+s d", "Default Tolerance", "dx", kLowerColumn, "-0.0005", true, -0.001f},
        {"alt+s t", "Tolerance Setting", "x", kUpperColumn, "0.3345", false, 0.3345f},
        {"alt+s d", "Default Tolerance", "x", kUpperColumn, "0.3345", false, 0.3345f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + ", " + c.row + " " + c.typed);
        ShowList(CListManager::kAllTargets, kAllTargetsEntry);
        ClickRow(1);
        ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
        ASSERT_FALSE(HeldAfter(c.title, kItemY).enabled) << "y's box is ticked before the click";
        AfxClearMessageBoxRecords();
        auto grid = [&c] { return GridOf(Dialog(c.title), kToleranceGrid); };
        auto currentIs = [grid](const char* rowName, ROWCOL col) {
            ROWCOL r = 0;
            ROWCOL cc = 0;
            return grid() != nullptr && grid()->GetCurrentCell(r, cc) && r == RowNamed(*grid(), rowName) && cc == col;
        };
        std::vector<KeySteps::Step> steps = TypeInCell(c.title, kToleranceGrid, c.row, c.col, c.typed);
        steps.push_back(TickRow(c.title, "y"));
        // The click has been taken: y's box is current and ticked, or the typed cell is current again and
        // edited no longer.
        steps.push_back({[&] {
                             if (grid() == nullptr) return false;
                             const bool ticked = grid()->GetValueRowCol(RowNamed(*grid(), "y"), kUseColumn) == "1";
                             return (currentIs("y", kUseColumn) && ticked) ||
                                    (currentIs(c.row, c.col) && !grid()->IsActiveCurrentCell() && (!c.refused || !Said().empty()));
                         },
                         [] {}});
        steps.push_back(ClickButton(c.title, IDOK));
        ASSERT_TRUE(Work(c.keys, c.title, steps));

        EXPECT_EQ(HeldAfter(c.title, kItemY).enabled, !c.refused) << "the one click on y's box";
        EXPECT_EQ(Said().size(), c.refused ? 1u : 0u);
        const ToleranceEntry limit = HeldAfter(c.title, c.row == std::string("x") ? kX : kDx);
        EXPECT_FLOAT_EQ(c.col == kUpperColumn ? limit.upper : limit.lower, c.stored) << "the typed limit";
    }
}

TEST_F(LampChecks, ReturnInANumberCellStoresItAndReturnWithNoCellEditedPressesOk) {
    // A number typed into a cell of each tolerance dialog, then Return: the dialog stays, the cell holds the
    // number and is edited no longer. A second Return, with no cell being edited, is OK.
    struct Case {
        const char* keys;
        const char* title;
        int grid;
        const char* row;
        ROWCOL col;
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {"alt+s t", "Tolerance Setting", kToleranceGrid, "dx", kUpperColumn, "0.004", 0.004},
        {"alt+s d", "Default Tolerance", kToleranceGrid, "dx", kUpperColumn, "0.004", 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ShowList(CListManager::kAllTargets, kAllTargetsEntry);
        ClickRow(1);
        ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
        bool closedByTheFirstReturn = false;
        auto grid = [&c] { return GridOf(Dialog(c.title), c.grid); };
        std::vector<KeySteps::Step> steps = TypeInCell(c.title, c.grid, c.row, c.col, c.typed);
        steps.push_back({nullptr, [this] { m_keys->hand(keysToFocus("Return")); }});
        steps.push_back({[&] {
                             if (Dialog(c.title) == nullptr) return closedByTheFirstReturn = true;
                             CGXGridWnd* shown = grid();
                             if (shown == nullptr || shown->IsActiveCurrentCell()) return false;
                             const auto stored = grid::parseStoredNumber(shown->GetValueRowCol(RowNamed(*shown, c.row), c.col).str());
                             return stored && std::abs(*stored - c.stored) < 1e-9;
                         },
                         [&] {
                             if (closedByTheFirstReturn) return;
                             m_keys->hand(keysToFocus("Return"));
                         }});
        ASSERT_TRUE(Work(c.keys, c.title, steps));

        EXPECT_FALSE(closedByTheFirstReturn) << "Return in the cell ended the dialog";
        const ToleranceEntry dx = HeldAfter(c.title, kDx);
        EXPECT_FLOAT_EQ(dx.upper, 0.004f) << "the second Return was not OK";
    }
}

TEST_F(LampChecks, AfterReturnInACellCancelAndEscapeCancelTheDialogAndOkIsOk) {
    // In each dialog with a grid of numbers: a number typed into a cell, Return (the cell holds it and is
    // edited no longer), then the dialog closed by a click on Cancel, by Escape or by a click on OK; or
    // Escape while the cell is still being edited, which the dialog takes before the grid. Only OK keeps the
    // number: the tolerance dialogs' limit, or the spectral target (its name asked and taken with Return)
    // whose spectrum starts at 380 nm with the number.
    constexpr const char* kSpectral = "Spectral Target Input";
    constexpr int kSpectrumGrid = 1203;
    constexpr ROWCOL kValueColumn = 1;
    CListManager& lists = doc->GetListManager();
    // The number the document holds where the dialog would put it; none when no target was added.
    const auto heldUpperOfDx = [this]() -> std::optional<double> { return HeldBy("T1", kDx).upper; };
    const auto heldDefaultUpperOfDx = [this]() -> std::optional<double> {
        ToleranceEntry dx{};
        if (!doc->GetSerializeData().GetDefaultTolerance(0, kDx, dx)) return std::nullopt;
        return dx.upper;
    };
    const auto heldByAnAddedTarget = [&lists]() -> std::optional<double> {
        CListManager::EntryList* targets = lists.GetAllTargetList();
        if (list_test::Names(targets).size() <= 3) return std::nullopt;
        ItemComposite* added = list_test::EntryNamed(targets, list_test::Names(targets).back().c_str());
        added->First();
        const std::vector<double>& spectrum = added->CurrentItem()->GetSpectralData();
        if (spectrum.empty()) return std::nullopt;
        return spectrum.front();
    };
    struct Case {
        const char* keys;
        const char* title;
        int grid;
        const char* row;
        ROWCOL col;
        const char* typed;
        double stored;
        std::function<std::optional<double>()> held;
    };
    const Case dialogs[] = {
        {"alt+s t", "Tolerance Setting", kToleranceGrid, "dx", kUpperColumn, "0.004", 0.004, heldUpperOfDx},
        {"alt+s d", "Default Tolerance", kToleranceGrid, "dx", kUpperColumn, "0.004", 0.004, heldDefaultUpperOfDx},
        {"alt+m g", kSpectral, kSpectrumGrid, "380", kValueColumn, "0.002", 0.002, heldByAnAddedTarget},
    };
    enum class Closing { CancelClicked, Escape, OkClicked, EscapeWhileEditing };
    const std::pair<Closing, const char*> closings[] = {{Closing::CancelClicked, "Cancel clicked"},
                                                        {Closing::Escape, "Escape"},
                                                        {Closing::OkClicked, "OK clicked"},
                                                        {Closing::EscapeWhileEditing, "Escape while editing"}};
    for (const Case& c : dialogs) {
        for (const auto& [closing, closingName] : closings) {
            SCOPED_TRACE(std::string(c.title) + ", " + closingName);
            ShowList(CListManager::kAllTargets, kAllTargetsEntry);
            ClickRow(1);
            ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
            const std::optional<double> before = c.held();
            auto grid = [&c] { return GridOf(Dialog(c.title), c.grid); };
            std::vector<KeySteps::Step> steps = TypeInCell(c.title, c.grid, c.row, c.col, c.typed);
            const bool escape = closing == Closing::Escape || closing == Closing::EscapeWhileEditing;
            KeySteps::Step close = escape ? KeySteps::Step{nullptr, [this] { m_keys->hand(keysToFocus("Escape")); }}
                                          : ClickButton(c.title, closing == Closing::OkClicked ? IDOK : IDCANCEL);
            if (closing != Closing::EscapeWhileEditing) {
                steps.push_back({nullptr, [this] { m_keys->hand(keysToFocus("Return")); }});
                // The cell holds the number and is edited no longer before the dialog is closed.
                close.taken = [grid, &c, ready = close.taken] {
                    CGXGridWnd* shown = grid();
                    if (shown == nullptr || shown->IsActiveCurrentCell()) return false;
                    const auto stored = grid::parseStoredNumber(shown->GetValueRowCol(RowNamed(*shown, c.row), c.col).str());
                    return stored && std::abs(*stored - c.stored) < 1e-9 && (!ready || ready());
                };
            }
            steps.push_back(close);
            // A new target's name is asked for once the spectral dialog has gone: Return takes the name offered.
            bool named = false;
            app_on_screen::WhenReady naming([] { return Dialog("Name and Comment") != nullptr; },
                                            [&named] {
                                                named = true;
                                                keysToFocus("Return")->wait();
                                            });
            ASSERT_TRUE(Work(c.keys, c.title, steps));

            const bool ok = closing == Closing::OkClicked;
            const std::optional<double> held = c.held();
            if (ok) {
                ASSERT_TRUE(held.has_value());
                EXPECT_NEAR(*held, c.stored, 1e-7) << "OK did not keep the number";
            } else {
                EXPECT_EQ(held, before) << "the dialog was closed as by OK";
            }
            if (std::strcmp(c.title, kSpectral) == 0) {
                EXPECT_EQ(named, ok) << "a new target's name was asked for";
            }
        }
    }
}

TEST_F(LampChecks, ALimitTypedPastTheOtherLimitIsRefusedNamingBothAndEveryEditStays) {
    // T1's x: upper 0.3340 and lower 0.3320 typed, then one of them typed past the other and the colour
    // temperature's upper limit clicked. The message names both limits; Return answers it; the cell typed in
    // stays current with its text, which the person mends (two digits taken back, two typed), and the colour
    // temperature's limit is typed after it.
    struct Case {
        ROWCOL col;
        const char* wrong;
        const char* mend;
        const char* said;
        float upper;
        float lower;
    };
    const Case cases[] = {
        {kUpperColumn, "0.3300", "50", "Input numbers of at least 0.3320.\nThe upper limit 0.3300 is below the lower limit 0.3320.",
         0.335f, 0.332f},
        {kLowerColumn, "0.3350", "10", "Input numbers of at most 0.3340.\nThe lower limit 0.3350 is above the upper limit 0.3340.",
         0.334f, 0.331f},
    };
    constexpr const char* kTitle = "Tolerance Setting";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong);
        ShowList(CListManager::kAllTargets, kAllTargetsEntry);
        ClickRow(1);
        ASSERT_EQ(waitForStep("T1 selected", [&] { return Selected() == std::vector<std::string>{"T1"}; }), "");
        AfxClearMessageBoxRecords();
        auto grid = [] { return GridOf(Dialog(kTitle), kToleranceGrid); };
        auto typedNow = [grid] {
            CString typed;
            CGXControl* control = grid() != nullptr ? grid()->GetCurrentCellControl() : nullptr;
            if (control != nullptr) control->GetCurrentText(typed);
            return typed.str();
        };
        // The column of the case first, so that the click back into it leaves the other one.
        const ROWCOL other = c.col == kUpperColumn ? kLowerColumn : kUpperColumn;
        std::vector<KeySteps::Step> steps = TypeInCell(kTitle, kToleranceGrid, "x", c.col, c.col == kUpperColumn ? "0.3340" : "0.3320");
        Append(steps, TypeInCell(kTitle, kToleranceGrid, "x", other, other == kUpperColumn ? "0.3340" : "0.3320"));
        Append(steps, TypeInCell(kTitle, kToleranceGrid, "x", c.col, c.wrong));
        std::vector<KeySteps::Step> tcp = TypeInCell(kTitle, kToleranceGrid, "Tcp", kUpperColumn, "5600");
        steps.push_back(tcp.front());
        steps.push_back({[&] {
                             ROWCOL r = 0;
                             ROWCOL col = 0;
                             return !Said().empty() && grid() != nullptr && grid()->GetCurrentCell(r, col) &&
                                    r == RowNamed(*grid(), "x") && col == c.col && grid()->IsActiveCurrentCell() &&
                                    typedNow() == c.wrong;
                         },
                         [this] { m_keys->hand(keysToFocus("BackSpace BackSpace")); }});
        steps.push_back({[&] { return typedNow() == std::string(c.wrong).substr(0, 4); },
                         [this, &c] { m_keys->hand(typedToFocus(c.mend)); }});
        steps.push_back({[&] { return typedNow() == std::string(c.wrong).substr(0, 4) + c.mend; }, [] {}});
        Append(steps, tcp);
        steps.push_back(ClickButton(kTitle, IDOK));
        ASSERT_TRUE(Work("alt+s t", kTitle, steps));

        EXPECT_EQ(Said(), std::vector<std::string>{c.said});
        const ToleranceEntry x = HeldBy("T1", kX);
        EXPECT_FLOAT_EQ(x.upper, c.upper);
        EXPECT_FLOAT_EQ(x.lower, c.lower);
        EXPECT_FLOAT_EQ(HeldBy("T1", kColourTemperature).upper, 5600.0f);
    }
}

TEST_F(LampChecks, TheLampSelectedStaysSelectedThroughTheCommandsThatReloadTheGrid) {
    struct Case {
        const char* command;
        const char* list;
        int entry;        // the tree's entry of the list
        int row;  // the lamp's data row, from 1; 0: the group's target row
        const char* lamp;
        std::function<bool()> run;
        int rowAfter;
    };
    const std::vector<Case> cases = {
        {"Tolerance, OK", CListManager::kAllTargets, kAllTargetsEntry, 1, "T1",
         [this] { return Work("alt+s t", "Tolerance Setting", {ClickButton("Tolerance Setting", IDOK)}); }, 1},
        // B moves up to the first row.
        {"Sort, descending by name", "G1", kGroupEntry, 2, "B",
         [this] {
             return Work("alt+e o", "Sort", {ClickButton("Sort", CSortItemDlg::kOrderSecondRadio), ClickButton("Sort", IDOK)});
         },
         1},
        // B, above A since the sort, is not the last lamp: a load selects A.
        {"Colour Items, Comment added", "G1", kGroupEntry, 1, "B",
         [this] { return Work("alt+s i i Return", kSelectItems, AddComment()); }, 1},
        {"Data Properties, OK", "G1", kGroupEntry, 1, "B",
         [this] { return Work("alt+e i", "Data Properties", {ClickButton("Data Properties", IDOK)}); }, 1},
        // Row 0: the group's target row, chosen by its header; no lamp is selected with it.
        {"Colour Items, Comment added, the target's row chosen", "G1", kGroupEntry, 0, "",
         [this] { return Work("alt+s i i Return", kSelectItems, AddComment()); }, 0},
        {"Load Template", "G1", kGroupEntry, 1, "B", [this] { return LoadTemplate("Normal.ctp"); }, 1},
        {"Load Template, the target's row chosen", "G1", kGroupEntry, 0, "",
         [this] { return LoadTemplate("Normal.ctp"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::vector<std::string> lamps = *c.lamp != '\0' ? std::vector<std::string>{c.lamp} : std::vector<std::string>{};
        ShowList(c.list, c.entry);
        if (c.row > 0) {
            ClickRow(c.row);
        } else {
            ClickGridRow(1);
        }
        const auto chosen = [&](int row) { return row > 0 ? RowShownSelected(row) : TargetRowSelected(); };
        ASSERT_EQ(waitForStep("the row chosen", [&] { return Selected() == lamps && chosen(c.row); }), "");
        ASSERT_TRUE(c.run());

        EXPECT_EQ(Selected(), lamps);
        EXPECT_TRUE(chosen(c.rowAfter)) << "the row is not selected";
    }
}

TEST_F(LampChecks, TheGridShowsTheNameSavedOnAStepOfDataPropertiesAndTheRenamedGroup) {
    // Both lamps selected; in Data Properties "z" is added to A's name, Next, Cancel.
    ClickRow(1);
    ASSERT_EQ(waitForStep("the first lamp selected", [&] { return Selected() == std::vector<std::string>{"A"}; }), "");
    ClickRow(2, "shift");
    ASSERT_EQ(waitForStep("both lamps selected", [&] { return Selected().size() == 2; }), "");
    constexpr const char* kProperties = "Data Properties";
    auto name = [] {
        auto* dialog = dynamic_cast<CTabDataPropertyDlg*>(CWnd::FromHandlePermanent(Dialog(kProperties)));
        return dialog != nullptr ? dialog->GetTabCtrl().DataPage().GetDlgItem(CTabDataPageDlg::kNameEdit)->m_hWnd : nullptr;
    };
    ASSERT_TRUE(Work("alt+e i", kProperties,
                     {{[&] { return Dialog(kProperties) != nullptr && name() != nullptr; },
                       [&] { m_keys->hand(clickOn(Dialog(kProperties), name())); }},
                      {[&] { return GetFocus() == name(); }, [&] { m_keys->hand(keysToFocus("End z")); }},
                      {[&] { return GetWindowTextLength(name()) == 2; }, [] {}},
                      ClickButton(kProperties, CTabDataPropertyDlg::kNextButton),
                      {[&] { return GetWindowTextLength(name()) == 1; }, [] {}},
                      ClickButton(kProperties, IDCANCEL)}));

    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()), (std::vector<std::string>{"Az", "B"}));
    EXPECT_EQ(Grid().GetValueRowCol(LampRow(1), Column(kNameItem)).str(), "Az");

    // Edit › Rename Group: the group becomes "Lamps"; the Group column says so, A stays selected.
    ClickRow(1);
    ASSERT_EQ(waitForStep("the first lamp selected", [&] { return Selected() == std::vector<std::string>{"Az"}; }), "");
    constexpr const char* kGroupName = "Group Name";
    ASSERT_TRUE(Work("alt+e n", kGroupName,
                     {{[&] { return Dialog(kGroupName) != nullptr && GetFocus() == GetDlgItem(Dialog(kGroupName), CCreateFolderDlg::kNameEdit); },
                       [&] { m_keys->hand(keysToFocus("End shift+Home")); }},
                      {[&] {
                           const HWND edit = GetDlgItem(Dialog(kGroupName), CCreateFolderDlg::kNameEdit);
                           return (SendMessage(edit, EM_GETSEL, 0, 0) >> 16) == 2;
                       },
                       [&] { m_keys->hand(typedToFocus("lamps")); }},
                      {[&] { return GetWindowTextLength(GetDlgItem(Dialog(kGroupName), CCreateFolderDlg::kNameEdit)) == 5; },
                       [&] { m_keys->hand(keysToFocus("Return")); }}}));

    EXPECT_EQ(Grid().GetValueRowCol(LampRow(1), Column(kGroupItem)).str(), "lamps");
    EXPECT_EQ(Selected(), std::vector<std::string>{"Az"});
    EXPECT_TRUE(RowShownSelected(1));
}

// Deleting every lamp of the group, while other samples stay in the document, leaves the graphs showing the
// group as it now is: what showing the emptied group again shows, without the lamps.
TEST_F(LampChecks, DeletingEveryLampOfTheGroupTakesThemOffTheGraphs) {
    // A lamp of no target as well: the document keeps samples after the group's are gone.
    CListManager& lists = doc->GetListManager();
    lists.SetCurrentList(CListManager::kNoList, 1);
    MeasureLamp(*doc, false, "N", kXofA, kY);
    Panel().GetTreeCtrl().DeleteAllItems();
    Panel().AttachDocument(doc);
    const RECT layout = ScreenRectOf(CChildFrame::FrameOf(doc)->GetSheetView(0)->m_hWnd);
    ShowList("G1", kGroupEntry);
    ClickRow(1);
    ClickRow(2, "shift");
    ASSERT_EQ(waitForStep("both lamps selected", [&] { return Selected().size() == 2; }), "");
    const QImage lamps = SettledPicture().copy(InPicture(layout));
    {
        app_on_screen::KeyWhenShown yes(AfxGetApp()->m_pszAppName, "alt+y");
        Press({"Delete"});
        ASSERT_EQ(waitForStep("the lamps deleted",
                              [&] { return yes.done() && doc->GetListManager().GetEntryCount("G1") == 0; }),
                  "");
    }
    const QImage deleted = SettledPicture().copy(InPicture(layout));
    // The emptied group shown again by a click on it in the tree, from another list.
    ShowList(CListManager::kAllTargets, kAllTargetsEntry);
    CTreeCtrl& tree = Panel().GetTreeCtrl();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(shell_test::treeItemOfEntry(tree, kGroupEntry), &label, TRUE));
    CPoint at = label.CenterPoint();
    tree.ClientToScreen(&at);
    ClickAt(at);
    ASSERT_EQ(waitForStep("the emptied group on show", [&] { return Panel().GetCurrentEntry() == kGroupEntry; }), "");
    const QImage shownAgain = SettledPicture().copy(InPicture(layout));
    ASSERT_GT(testing_support::differingPixels(shownAgain, lamps, "group-with-lamps"), 0) << "the graphs never showed the lamps";
    EXPECT_EQ(testing_support::differingPixels(shownAgain, deleted, "group-emptied"), 0)
        << "the graphs still show the deleted lamps (group-emptied-*.png)";
}

}  // namespace lamp_checks_screen
