// The data property dialog worked with the keys on a screen: its pages lie in the dialog, so Tab goes
// through the page's controls and on to Next, OK and Cancel; Enter is OK, which saves the entry and closes
// the dialog, and Escape is Cancel, wherever on the data page the focus is; Ctrl+Tab and Ctrl+PgDn turn its
// pages wherever the focus is, and the arrows do on the tab strip a click has given the focus, showing the
// page its tab's click shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CTabDataPropertyDlg.h"
#include "CTreeListDlg.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "ScreenDriver.h"
#include "gdi/SystemMetrics.h"
#include "ui/GridInput.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"

namespace data_property_keys_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeySteps;
using app_on_screen::clickOn;
using app_on_screen::WhenReady;
using testing_support::RunningTool;

constexpr const char* kTitle = "Data Properties";

std::string idOf(HWND top) { return std::to_string(app_on_screen::screenWindowOf(top)->winId()); }

// The person's keys and typing go to the window that has the focus.
std::unique_ptr<RunningTool> keys(const std::vector<std::string>& strokes) {
    return std::make_unique<RunningTool>(testing_support::personKeys(strokes));
}

std::unique_ptr<RunningTool> typed(const std::string& text) {
    return std::make_unique<RunningTool>(testing_support::personTyping(text));
}

class DataPropertyKeys : public AppOnScreen {
protected:
    // Two samples, both selected in the list of all samples: Next is on, Previous off.
    void TwoSelectedSamples() {
        doc = NewDocumentByKeys();
        ASSERT_NE(doc, nullptr);
        CListManager& lists = doc->GetListManager();
        for (const char* name : {"First", "Second"}) list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, name);
        lists.SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
        lists.SelectRows(false, {1, 2});
    }
    std::string FirstName() const {
        const CListManager::EntryList* samples = doc->GetListManager().GetAllSampleList();
        return samples && !samples->empty() ? std::string(samples->front()->GetFirstName().GetString()) : std::string();
    }
    // The dialog runs as the program runs it while the person's steps act from its loop.
    INT_PTR Run(KeySteps& steps) {
        CTabDataPropertyDlg dialog(doc, main);
        m_dialog = &dialog;
        const INT_PTR result = dialog.DoModal();
        m_dialog = nullptr;
        EXPECT_TRUE(steps.done()) << "the person's step " << steps.reached() << " never came; the screen then: "
                                   << testing_support::screenAtFailure("data property keys");
        return result;
    }
    HWND Dialog() const { return app_on_screen::shownWindowTitled(kTitle); }
    // The dialog run here, or the one the program opened.
    HWND NameEdit() const {
        CTabDataPropertyDlg* dialog =
            m_dialog != nullptr ? m_dialog : dynamic_cast<CTabDataPropertyDlg*>(CWnd::FromHandlePermanent(Dialog()));
        return dialog != nullptr ? dialog->GetTabCtrl().DataPage().GetDlgItem(CTabDataPageDlg::kNameEdit)->m_hWnd : nullptr;
    }

    CLumetraDoc* doc = nullptr;
    CTabDataPropertyDlg* m_dialog = nullptr;
    std::unique_ptr<KeySteps> m_keys;
};

TEST_F(DataPropertyKeys, TabGoesThroughTheDataPageAndOnToTheDialogsButtons) {
    TwoSelectedSamples();
    // Round the dialog once: the person presses Tab until the focus is back where it started.
    app_on_screen::TabRound round;
    const auto steps = round.steps([&] { return Dialog() != nullptr; }, 40,
                                   [this](const std::vector<std::string>& pressed) { m_keys->hand(keys(pressed)); });
    m_keys = std::make_unique<KeySteps>(steps);

    EXPECT_EQ(Run(*m_keys), IDCANCEL);

    EXPECT_TRUE(round.cycled()) << "Tab did not come round";
    const std::vector<int>& reached = round.reached();
    const std::set<int> stops(reached.begin(), reached.end());
    for (const int id : {CTabDataPageDlg::kNameEdit, CTabDataPageDlg::kCommentEdit, CTabDataPropertyDlg::kNextButton, IDOK, IDCANCEL})
        EXPECT_EQ(stops.count(id), 1u) << "Tab never reached " << id;
    // A disabled button and the hidden pages' controls are no stops.
    EXPECT_EQ(stops.count(CTabDataPropertyDlg::kPreviousButton), 0u);
    EXPECT_EQ(stops.count(1131), 0u) << "a control of the hidden instrument page";
    EXPECT_EQ(reached.size(), stops.size()) << "a stop reached twice in one round";
}

TEST_F(DataPropertyKeys, EnterInTheNameSavesTheEntryAndClosesEscapeDropsTheName) {
    struct Case {
        const char* key;
        INT_PTR result;
        const char* typed;
        const char* name;  // the first entry's afterwards
    };
    const Case cases[] = {{"Return", IDOK, "Renamed", "Renamed"}, {"Escape", IDCANCEL, "Dropped", "Renamed"}};
    TwoSelectedSamples();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        m_keys = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
            {[&] { return Dialog() != nullptr; }, [&] { m_keys->hand(clickOn(Dialog(), NameEdit())); }},
            {[&] { return GetFocus() == NameEdit(); },
             [&] {
                 SetWindowText(NameEdit(), "");
                 m_keys->hand(typed(c.typed));
             }},
            {[&] { return GetWindowTextLength(NameEdit()) == static_cast<int>(std::strlen(c.typed)); },
             [&] { m_keys->hand(keys({c.key})); }},
        });

        EXPECT_EQ(Run(*m_keys), c.result);

        EXPECT_EQ(FirstName(), c.name);
    }
}

// A group of three samples on show in its grid.
class DataPropertySelection : public DataPropertyKeys {
protected:
    void SetUp() override {
        DataPropertyKeys::SetUp();
        if (HasFatalFailure()) return;
        doc = NewDocumentByKeys();
        ASSERT_NE(doc, nullptr);
        list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), "G1", {"s1", "s2", "s3"});
        CTreeListDlg& panel = Panel();
        panel.GetTreeCtrl().DeleteAllItems();
        panel.AttachDocument(doc);
        ASSERT_TRUE(doc->SelectListByName("G1"));
        ASSERT_EQ(testing_support::waitForStep("the group on show", [&] { return panel.GetCurrentEntry() == 2; }), "");
        SettledPicture();
    }
    CTreeListDlg& Panel() const { return CChildFrame::FrameOf(doc)->GetTreeList(); }
    CMyGridWnd& Grid() const { return Panel().GetCategoryGrid(); }
    // The grid's cell on the screen, and where it lies in the main window's picture.
    RECT CellOnScreen(ROWCOL row, ROWCOL col) const {
        RECT cell{};
        EXPECT_TRUE(ui::findCell(Grid(), row, col, cell)) << row << ", " << col;
        POINT corners[2] = {{cell.left, cell.top}, {cell.right, cell.bottom}};
        Grid().ClientToScreen(&corners[0]);
        Grid().ClientToScreen(&corners[1]);
        return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    // The row's name cell shows it selected: the highlight fills most of it.
    bool RowShownSelected(const QImage& shown, ROWCOL row) const {
        const QRect cell = InPicture(CellOnScreen(row, 1));
        return app_on_screen::pixelsOf(shown, cell, app_on_screen::rgbOf(GetSysColor(COLOR_HIGHLIGHT))) >
               cell.width() * cell.height() / 2;
    }
    std::vector<std::string> Selected() const {
        CListManager::EntryList selected;
        doc->GetSelectedItems(selected);
        return list_test::Names(&selected);
    }
};

TEST_F(DataPropertySelection, TheRowRenamedInDataPropertiesStaysSelected) {
    const RECT second = CellOnScreen(2, 0);
    ClickAt(POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
    ASSERT_EQ(testing_support::waitForStep("the second row selected",
                                           [&] { return Selected() == std::vector<std::string>{"s2"}; }),
              "");
    ASSERT_TRUE(RowShownSelected(SettledPicture(), 2));

    // Edit, Data Properties; in the dialog the name replaced by a new one, and Enter.
    m_keys = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
        {[&] { return Dialog() != nullptr; }, [&] { m_keys->hand(clickOn(Dialog(), NameEdit())); }},
        {[&] { return GetFocus() == NameEdit(); },
         [&] {
             m_keys->hand(keys({"End", "shift+Home"}));
         }},
        {[&] { return (SendMessage(NameEdit(), EM_GETSEL, 0, 0) >> 16) == 2; }, [&] { m_keys->hand(typed("Renamed")); }},
        {[&] { return GetWindowTextLength(NameEdit()) == 7; }, [&] { m_keys->hand(keys({"Return"})); }},
    });
    Press({"alt+e", "i"});
    ASSERT_EQ(testing_support::waitForStep("the dialog to take the name and close",
                                           [&] { return m_keys->done() && Dialog() == nullptr; }),
              "");

    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()), (std::vector<std::string>{"s1", "Renamed", "s3"}));
    EXPECT_EQ(Selected(), std::vector<std::string>{"Renamed"});
    const QImage shown = SettledPicture();
    ASSERT_FALSE(shown.isNull());
    shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/data-properties-selection.png"));
    EXPECT_TRUE(RowShownSelected(shown, 2)) << "the renamed row is not shown selected (see data-properties-selection.png)";
    EXPECT_FALSE(RowShownSelected(shown, 3)) << "the last row is shown selected";
}

TEST_F(DataPropertySelection, TheDialogOpensWithTheNameToTypeInto) {
    const RECT second = CellOnScreen(2, 0);
    ClickAt(POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
    ASSERT_EQ(testing_support::waitForStep("the second row selected",
                                           [&] { return Selected() == std::vector<std::string>{"s2"}; }),
              "");

    // Edit, Data Properties, and straight away the new name typed where the keys go, then Enter.
    int focusedAtOpen = 0;
    m_keys = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
        {[&] { return Dialog() != nullptr && IsChild(Dialog(), GetFocus()); },
         [&] {
             focusedAtOpen = GetDlgCtrlID(GetFocus());
             m_keys->hand(keys({"shift+t", "y", "p", "e", "d", "Return"}));
         }},
    });
    Press({"alt+e", "i"});
    ASSERT_EQ(testing_support::waitForStep("the dialog to close", [&] { return m_keys->done() && Dialog() == nullptr; }), "");

    EXPECT_EQ(focusedAtOpen, CTabDataPageDlg::kNameEdit) << "the dialog opened with the focus on control " << focusedAtOpen;
    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()), (std::vector<std::string>{"s1", "Typed", "s3"}));
}

// The pages turned by the person's keys and clicks, each way from a dialog opened afresh by Edit, Data
// Properties: each step waits for the page it turns to (shown, its tab current) and the focus it leaves,
// then reads from the screen which page shows, by the label only that page has.
class DataPropertyPages : public DataPropertySelection {
protected:
    enum class Focus { TabStrip, InPage };
    struct Turn {
        const char* keys;  // "click N": a click on tab N
        int page;
        Focus focus;
    };
    static constexpr const char* kPageLabels[] = {"Comment:", "Instrument Name", "Mark:"};
    // How long a step may take on a busy machine before its turn counts as missed.
    static constexpr std::chrono::seconds kStepLimit{45};

    CTabDataPropertyDlg* Shown() const { return dynamic_cast<CTabDataPropertyDlg*>(CWnd::FromHandlePermanent(Dialog())); }
    static CDialog& PageOf(CMyTabCtrl& tabs, int page) {
        if (page == 1) return tabs.InstrumentPage();
        if (page == 2) return tabs.PicturePage();
        return tabs.DataPage();
    }
    bool Reached(const Turn& turn) const {
        CTabDataPropertyDlg* dialog = Shown();
        if (dialog == nullptr) return false;
        CMyTabCtrl& tabs = dialog->GetTabCtrl();
        const HWND page = PageOf(tabs, turn.page).m_hWnd;
        const HWND focus = GetFocus();
        const bool focused = turn.focus == Focus::TabStrip ? focus == tabs.m_hWnd : IsChild(page, focus) != FALSE;
        return tabs.GetCurSel() == turn.page && tabs.GetVisiblePage() == turn.page && IsWindowVisible(page) && focused;
    }
    static HWND ChildWithText(HWND parent, const std::string& text) {
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            char shown[64] = {};
            GetWindowText(child, shown, sizeof shown);
            if (text == shown) return child;
        }
        return nullptr;
    }
    // What the dialog holds: its current tab, the page shown, the control with the focus.
    std::string Held() const {
        CTabDataPropertyDlg* dialog = Shown();
        if (dialog == nullptr) return "no dialog";
        CMyTabCtrl& tabs = dialog->GetTabCtrl();
        char focusClass[32] = {};
        GetClassName(GetFocus(), focusClass, sizeof focusClass);
        return "tab " + std::to_string(tabs.GetCurSel()) + " current, page " + std::to_string(tabs.GetVisiblePage()) +
               " shown, the focus on " + (GetFocus() == tabs.m_hWnd ? std::string("the tab strip") : focusClass);
    }
    // The pages whose label the picture of the dialog shows at its place.
    std::vector<int> PagesIn(const QImage& shown) const {
        const HWND top = Dialog();
        CMyTabCtrl& tabs = Shown()->GetTabCtrl();
        RECT frame{};
        GetWindowRect(top, &frame);
        std::vector<int> pages;
        for (int page = 0; page < 3; ++page) {
            const HWND label = ChildWithText(PageOf(tabs, page).m_hWnd, kPageLabels[page]);
            if (label == nullptr) continue;
            RECT r{};
            GetClientRect(label, &r);
            POINT origin{0, 0};
            ClientToScreen(label, &origin);
            const QRect area(origin.x - frame.left, origin.y - frame.top, r.right, r.bottom);
            // An area whose middle is of one colour holds no text, which a text written in that colour (the
            // ink showsText takes from the middle) would match.
            const QRect middle = area.adjusted(2, 2, -2, -2);
            const bool inked = !middle.isEmpty() && app_on_screen::pixelsOf(shown, middle, shown.pixel(middle.topLeft())) <
                                                        middle.width() * middle.height();
            if (inked && app_on_screen::showsText(shown, area, kPageLabels[page], label)) pages.push_back(page);
        }
        return pages;
    }
    // The pages the screen shows once the dialog has painted the page turned to (a page shown paints after
    // the turn); what it showed last when it does not come to show that page alone.
    std::vector<int> PagesOnScreen(int step, int page) const {
        const HWND top = Dialog();
        QImage shown;
        std::vector<int> pages;
        testing_support::waitForStep("the screen to show page " + std::to_string(page), [&] {
            if (testing_support::waitsForPaint(top)) return false;
            shown = testing_support::screenshot(std::stoul(idOf(top)));
            if (shown.isNull() || shown != testing_support::heldPicture(top)) return false;
            pages = PagesIn(shown);
            return pages == std::vector<int>{page};
        });
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/data-property-pages-" + std::to_string(step) + ".png"));
        return pages;
    }
    // The person's hand for a step: keys to the window with the focus, or a click on a tab.
    std::unique_ptr<RunningTool> Hand(const std::string& what) const {
        if (what.rfind("click ", 0) != 0) return keys({what});
        CMyTabCtrl& tabs = Shown()->GetTabCtrl();
        RECT tab{};
        tabs.GetItemRect(std::stoi(what.substr(6)), &tab);
        POINT centre{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
        ClientToScreen(tabs.m_hWnd, &centre);
        return app_on_screen::clickAtPoint(Dialog(), centre);
    }
    // Opens the dialog by Edit, Data Properties, types `name` (when given) where the focus is at the opening,
    // the entry's name, takes the turns and leaves by the key `leave`. The turns missed, each with what the
    // screen showed; a turn not reached in time ends the dialog with a click on Cancel.
    std::vector<std::string> TakeTurns(const std::string& name, const std::vector<Turn>& turns, const std::string& leave) {
        using Clock = std::chrono::steady_clock;
        std::vector<std::string> missed;
        bool timedOut = false;
        bool abandoned = false;
        // A step reading the screen pumps messages, which tick the steps again: none is taken meanwhile.
        bool reading = false;
        Clock::time_point deadline = Clock::now() + kStepLimit;
        const auto waitFor = [&](std::function<bool()> reached) -> std::function<bool()> {
            return [&, reached] {
                if (reading) return false;
                if (abandoned || reached()) return true;
                timedOut = Clock::now() > deadline;
                return timedOut;
            };
        };
        std::vector<KeySteps::Step> steps{
            {waitFor([this] { return Dialog() != nullptr && IsChild(Dialog(), GetFocus()); }),
             [&] {
                 if (!name.empty() && !timedOut) m_keys->hand(typed(name));
                 deadline = Clock::now() + kStepLimit;
             }},
        };
        const Turn* before = nullptr;
        for (std::size_t i = 0; i <= turns.size(); ++i) {
            std::function<bool()> reached = [&] {
                return name.empty() || GetWindowTextLength(NameEdit()) == static_cast<int>(name.size());
            };
            if (before != nullptr) reached = [this, before] { return Reached(*before); };
            const Turn* turn = i < turns.size() ? &turns[i] : nullptr;
            steps.push_back({waitFor(reached), [&, this, before, turn, i] {
                                 if (abandoned) return;
                                 const std::string what = before != nullptr ? before->keys : "the opening";
                                 if (timedOut) {
                                     reading = true;
                                     missed.push_back(what + ": not reached (" + Held() + "); " +
                                                      testing_support::screenAtFailure("data property pages"));
                                     reading = false;
                                     abandoned = true;
                                     // Cancel clicked: a page keeps the Escape sent to its own window.
                                     if (Dialog() != nullptr) m_keys->hand(clickOn(Dialog(), GetDlgItem(Dialog(), IDCANCEL)));
                                     return;
                                 }
                                 if (before != nullptr) {
                                     reading = true;
                                     const std::vector<int> onScreen = PagesOnScreen(static_cast<int>(i), before->page);
                                     reading = false;
                                     if (onScreen != std::vector<int>{before->page})
                                         missed.push_back(what + ": the screen shows pages " + testing::PrintToString(onScreen));
                                 }
                                 deadline = Clock::now() + kStepLimit;
                                 m_keys->hand(turn != nullptr ? Hand(turn->keys) : keys({leave}));
                             }});
            before = turn;
        }
        m_keys = std::make_unique<KeySteps>(steps);
        Press({"alt+e", "i"});
        EXPECT_EQ(testing_support::waitForStep("the dialog to close",
                                               [&] { return m_keys->done() && Dialog() == nullptr; }, std::chrono::seconds(600)),
                  "");
        // The steps hold this call's state.
        m_keys.reset();
        return missed;
    }
    void SecondRowSelected() {
        const RECT second = CellOnScreen(2, 0);
        ClickAt(POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
        ASSERT_EQ(testing_support::waitForStep("the second row selected",
                                               [&] { return Selected() == std::vector<std::string>{"s2"}; }),
                  "");
    }
};

TEST_F(DataPropertyPages, CtrlTabTurnsThePagesFromTheNameRoundAndBackKeepingTheNameTyped) {
    SecondRowSelected();
    const std::vector<Turn> turns = {
        {"ctrl+Tab", 1, Focus::TabStrip},  // the focus left on the hidden data page goes to the tab strip
        {"ctrl+Tab", 2, Focus::TabStrip},
        {"ctrl+Tab", 0, Focus::TabStrip},  // round from the last page to the first
        {"ctrl+shift+Tab", 2, Focus::TabStrip},
        {"ctrl+shift+Tab", 1, Focus::TabStrip},
        {"ctrl+shift+Tab", 0, Focus::TabStrip},
    };
    const std::vector<std::string> missed = TakeTurns("Typed", turns, "Return");

    EXPECT_EQ(missed, std::vector<std::string>{});
    EXPECT_EQ(list_test::Names(doc->GetCurrentSampleList()), (std::vector<std::string>{"s1", "Typed", "s3"}))
        << "the name typed before the turns was not kept";
}

TEST_F(DataPropertyPages, CtrlPgDnAndPgUpTurnThePagesFromInsideAPage) {
    SecondRowSelected();
    const std::vector<Turn> turns = {
        {"ctrl+Next", 1, Focus::TabStrip},
        {"Tab", 1, Focus::InPage},
        {"ctrl+Next", 2, Focus::TabStrip},  // from inside the instrument page
        {"ctrl+Prior", 1, Focus::TabStrip},
        {"ctrl+Prior", 0, Focus::TabStrip},
    };
    EXPECT_EQ(TakeTurns("", turns, "Escape"), std::vector<std::string>{});
}

TEST_F(DataPropertyPages, AClickedTabTakesTheFocusAndTheArrowsHomeAndEndTurnOn) {
    SecondRowSelected();
    const std::vector<Turn> turns = {
        {"click 1", 1, Focus::TabStrip},
        {"Right", 2, Focus::TabStrip},
        {"Right", 2, Focus::TabStrip},  // the row ends at its last tab
        {"Left", 1, Focus::TabStrip},
        {"Home", 0, Focus::TabStrip},
        {"End", 2, Focus::TabStrip},
        {"click 0", 0, Focus::TabStrip},
    };
    EXPECT_EQ(TakeTurns("", turns, "Escape"), std::vector<std::string>{});
}

}  // namespace data_property_keys_screen
