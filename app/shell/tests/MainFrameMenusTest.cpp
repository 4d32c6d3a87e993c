// The main window's menus: every command of both menu bars has a handler and every toolbar button a menu
// entry, the bar follows the document windows as they open and close, the update handlers grey and
// check the entries, the user's key texts replace the resource's keys, and the File and Window menus
// list the recent files and the open document windows.

#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxRes.h"
#include "mfc/CMenu.h"

namespace main_frame_menus_file {

using document_test::AnswerOperator;
using document_test::DocumentTest;

// Walks the main frame's menus as a person would and checks what each pop-up offers. A bar item
// opened through the fixture ends in the operator's popupMenu, which stores the offered entries
// and answers with a queued pick, and the test then reads the stored entries. That store holds
// just the latest pop-up, so a menu has to be opened again after any change of state. Handler and
// toolbar checks instead flatten the menu handle the bar shows into id and text pairs. Edit,
// Measurement and Window are on the bar only while a document is open, so tests that need them
// create one first.
struct MenuEntry {
    UINT id;
    std::string text;
};

// Every command of the menu and its pop-ups, in order.
void CollectEntries(HMENU menu, std::vector<MenuEntry>& entries) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        // The pop-up test has to come before the separator test: for an item with a submenu
        // GetMenuState puts the submenu's item count in the high byte, so a pop-up of 8 entries
        // gives 0x0800, the value of MF_SEPARATOR, and would be skipped. The title of a pop-up is
        // not recorded, only the commands below it.
        if (HMENU popup = ::GetSubMenu(menu, i)) {
            CollectEntries(popup, entries);
            continue;
        }
        if (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
        char text[256] = {};
        ::GetMenuString(menu, static_cast<UINT>(i), text, static_cast<int>(sizeof text), MF_BYPOSITION);
        // The text goes in raw, with the ampersand of its letter and, after a tab, its key, as in
        // "&New...\tCtrl+N"; comparisons must either include both or strip them.
        entries.push_back({::GetMenuItemID(menu, i), text});
    }
}

// Answers pop-up menus with the queued picks and keeps what each one offered.
class MenuOperator : public AnswerOperator {
public:
    UINT popupMenu(const AfxPopupMenuRequest& request) override {
        offered = request.items;
        // Each pop-up uses up one pick. With the queue empty the answer is 0, which stands for no
        // command chosen, so a test that only looks at a menu queues nothing.
        if (picks.empty()) return 0;
        const UINT pick = picks.front();
        picks.erase(picks.begin());
        return pick;
    }
    // The pointer leads into offered and is valid only until the next pop-up replaces that vector.
    // Null means the menu did not offer the command, which several tests expect.
    const AfxPopupMenuItem* Offered(UINT id) const {
        for (const AfxPopupMenuItem& item : offered)
            if (item.id == id) return &item;
        return nullptr;
    }
    std::vector<AfxPopupMenuItem> offered;
    std::vector<UINT> picks;
};

class MainFrameMenusTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&menus);
    }
    std::vector<MenuEntry> ShownEntries() const {
        std::vector<MenuEntry> entries;
        // Without a shown menu the list stays empty; callers need a size check, or their loops
        // would pass without testing anything.
        if (HMENU shown = main->GetMenuBar()->ShownMenu()) CollectEntries(shown, entries);
        return entries;
    }
    std::vector<std::string> BarTexts() const {
        std::vector<std::string> texts;
        for (const CString& text : main->GetMenuBar()->GetItemTexts()) texts.emplace_back(text.GetString());
        return texts;
    }
    // Opens the pop-up of the bar item with this text, as a click on it does.
    void Open(const std::string& title) {
        const std::vector<std::string> texts = BarTexts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == title) {
                // TrackItem takes the position on the bar, which shifts when the bar changes:
                // "&View" is item 1 without a document and item 2 with one. Looking the title up
                // at each call keeps the tests independent of that.
                main->GetMenuBar()->TrackItem(static_cast<int>(i));
                return;
            }
        }
        // This failure does not stop the test, and offered still holds the previous pop-up, so
        // checks that follow it may report on the wrong menu.
        ADD_FAILURE() << "no menu " << title;
    }
    // With a non-null handler info MFC's routing only looks for a handler and reports whether
    // there is one, without running it. That lets the tests probe every command without opening
    // dialogs or closing the application.
    bool Handled(UINT id) {
        AFX_CMDHANDLERINFO info;
        return main->OnCmdMsg(id, CN_COMMAND, nullptr, &info) != FALSE;
    }
    MenuOperator menus;
};

const std::vector<std::string> kNoDocumentBar = {"&File", "&View", "&Instrument", "&Settings", "&Help"};
const std::vector<std::string> kDocumentBar = {"&File",     "&Edit",     "&View",   "&Instrument",
                                               "&Measurement", "&Settings", "&Window", "&Help"};

TEST_F(MainFrameMenusTest, EveryCommandOfBothMenusHasAHandler) {
    // Shows that the probe can answer no; if it accepted any id, the loops below would prove
    // nothing.
    EXPECT_FALSE(Handled(12345)) << "an id no target knows";
    const std::vector<MenuEntry> without = ShownEntries();
    ASSERT_GT(without.size(), 10u);
    for (const MenuEntry& entry : without) EXPECT_TRUE(Handled(entry.id)) << "menu 128: " << entry.id << " " << entry.text;

    ASSERT_NE(NewDocument(), nullptr);
    // The menu is collected again because opening the document has put the other bar in place.
    const std::vector<MenuEntry> with = ShownEntries();
    ASSERT_GT(with.size(), without.size());
    for (const MenuEntry& entry : with) EXPECT_TRUE(Handled(entry.id)) << "menu 10000: " << entry.id << " " << entry.text;
}

TEST_F(MainFrameMenusTest, EveryToolbarButtonHasAMenuEntry) {
    ASSERT_NE(NewDocument(), nullptr);
    std::vector<MenuEntry> entries = ShownEntries();
    std::vector<UINT> buttons;
    for (UINT set : {10900u, 10902u, 10904u, 10906u, 10908u, 10916u}) {
        UINT title = 0;
        std::vector<UINT> ids;
        ASSERT_TRUE(main->m_pControlBarManager->GetButtonSet(set, title, ids)) << set;
        buttons.insert(buttons.end(), ids.begin(), ids.end());
    }
    SECCustomToolBar* standard = main->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(standard, nullptr);
    // The standard toolbar is read from the live bar, item by item, while the other buttons come
    // from the manager's button sets.
    for (int i = 0; i < standard->GetBtnCount(); ++i) buttons.push_back(standard->GetItemID(i));
    // Of the pair Connect/Disconnect the menu shows one at a time; the resource holds both.
    entries.push_back({10302, "Disconnect"});
    for (UINT button : buttons) {
        // Separators, and the group combo, which is a list rather than a command.
        if (button == 0 || button == 10416) continue;
        bool found = false;
        for (const MenuEntry& entry : entries) found = found || entry.id == button;
        EXPECT_TRUE(found) << "toolbar button " << button << " is in no menu";
    }
}

TEST_F(MainFrameMenusTest, TheBarSwitchesMenusAsDocumentWindowsOpenAndClose) {
    EXPECT_EQ(BarTexts(), kNoDocumentBar);
    CLumetraDoc* first = NewDocument();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BarTexts(), kDocumentBar);
    CLumetraDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    // Closing the second of two documents must leave the document bar in place; only closing the
    // last one brings the short bar back.
    second->OnCloseDocument();
    EXPECT_EQ(BarTexts(), kDocumentBar) << "one document is still open";
    first->OnCloseDocument();
    EXPECT_EQ(BarTexts(), kNoDocumentBar);
}

TEST_F(MainFrameMenusTest, UpdateHandlersGreyAndCheckTheEntries) {
    ASSERT_NE(NewDocument(), nullptr);
    Open("&Instrument");
    // Only the entry of the pair that fits the connection remains.
    ASSERT_NE(menus.Offered(10301), nullptr);
    EXPECT_EQ(menus.Offered(10302), nullptr);
    ASSERT_NE(menus.Offered(10303), nullptr);
    EXPECT_FALSE(menus.Offered(10303)->enabled) << "instrument settings need a connection";

    main->ShowStatusWindow(true);
    Open("&View");
    ASSERT_NE(menus.Offered(10202), nullptr);
    EXPECT_TRUE(menus.Offered(10202)->checked);
    // The entry is checked in both states, so a mark that is simply always set would fail here.
    main->ShowStatusWindow(false);
    Open("&View");
    EXPECT_FALSE(menus.Offered(10202)->checked);

    Open("&Edit");
    ASSERT_NE(menus.Offered(10415), nullptr);
    EXPECT_FALSE(menus.Offered(10415)->enabled) << "no group is current";
}

TEST_F(MainFrameMenusTest, EntriesShowTheKeptKeyTexts) {
    struct Case {
        UINT id;
        const char* kept;  // null: never written
        const char* text;
    };
    const Case cases[] = {
        {57600, nullptr, "&New...\tCtrl+N"},
        {57607, nullptr, "&Print...\tCtrl+P"},
        {10304, nullptr, "&Calibration...\tF2"},
        {10305, "Ctrl+M", "&Measure: Target in All Targets, Else Sample\tCtrl+M"},
        {57603, "", "&Save"},
        {10411, "Alt+D", "Data Propert&ies...\tAlt+D"},
    };
    // The first start wrote the program's keys; these stand for what the shortcut-key dialog kept since.
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.id);
        // A null case is only read: the default "---" would come back if the first start had
        // written nothing. An empty kept text is a value of its own and leaves the entry without a
        // key, so 57603 reads just "&Save".
        if (c.kept != nullptr) app->WriteProfileString("MyShortCut", name.c_str(), c.kept);
        else EXPECT_NE(app->GetProfileString("MyShortCut", name.c_str(), "---"), "---") << c.id;
    }
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(CMainFrame::kDocumentMenu));
    // Works on a freshly loaded menu, after the profile has been written, so the result depends on
    // the kept texts and not on when the frame last built its bar.
    CMainFrame::ApplyShortcutTexts(menu.m_hMenu);
    std::vector<MenuEntry> entries;
    CollectEntries(menu.m_hMenu, entries);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Stays empty if the id is not in the menu, and the comparison below then fails.
        std::string text;
        for (const MenuEntry& entry : entries)
            if (entry.id == c.id) text = entry.text;
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(MainFrameMenusTest, NoTwoEntriesOfAMenuReadTheSame) {
    // What a person reads: the text without its key and without the mark of its letter.
    const auto readable = [](std::string text) {
        // Without a tab find gives npos and substr keeps the whole text. "&New...\tCtrl+N" becomes
        // "New...".
        text = text.substr(0, text.find('\t'));
        std::erase(text, '&');
        return text;
    };
    for (const UINT id : {CMainFrame::kNoDocumentMenu, CMainFrame::kDocumentMenu}) {
        CMenu bar;
        ASSERT_TRUE(bar.LoadMenu(id));
        for (int i = 0; i < ::GetMenuItemCount(bar.m_hMenu); ++i) {
            std::vector<MenuEntry> entries;
            // Entries are gathered per top-level menu, its nested pop-ups included, so the same
            // wording may appear under two different bar items.
            CollectEntries(::GetSubMenu(bar.m_hMenu, i), entries);
            for (std::size_t a = 0; a < entries.size(); ++a)
                for (std::size_t b = a + 1; b < entries.size(); ++b)
                    EXPECT_NE(readable(entries[a].text), readable(entries[b].text))
                        << "menu " << id << ": " << entries[a].id << " and " << entries[b].id;
        }
    }
}

TEST_F(MainFrameMenusTest, TheFileMenuListsTheRecentFiles) {
    app->LoadStdProfileSettings(4);
    Open("&File");
    ASSERT_NE(menus.Offered(ID_FILE_MRU_FILE1), nullptr);
    // With no recent file the first place holds a greyed placeholder under the same id that the
    // newest file takes later.
    EXPECT_EQ(menus.Offered(ID_FILE_MRU_FILE1)->text, "Recent File");
    EXPECT_FALSE(menus.Offered(ID_FILE_MRU_FILE1)->enabled);

    const std::string older = (Home().path() / "older.lmd").string();
    const std::string newer = (Home().path() / "newer.lmd").string();
    app->AddToRecentFileList(older.c_str());
    app->AddToRecentFileList(newer.c_str());
    Open("&File");
    ASSERT_NE(menus.Offered(ID_FILE_MRU_FILE1 + 1), nullptr);
    // The file added last comes first and the numbering follows the list, so newer is "&1" and
    // older moves to "&2".
    EXPECT_EQ(menus.Offered(ID_FILE_MRU_FILE1)->text, ("&1 " + newer).c_str());
    EXPECT_EQ(menus.Offered(ID_FILE_MRU_FILE1 + 1)->text, ("&2 " + older).c_str());
    EXPECT_TRUE(menus.Offered(ID_FILE_MRU_FILE1)->enabled);
    EXPECT_EQ(menus.Offered(ID_FILE_MRU_FILE1 + 2), nullptr);
}

TEST_F(MainFrameMenusTest, TheWindowMenuListsTheOpenDocumentsAndActivatesOne) {
    CLumetraDoc* first = NewDocument();
    CLumetraDoc* second = NewDocument();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Queued before the menu opens, as the pick is taken while it is shown. The entries are stored
    // before the pick takes effect, which is why the second window is still checked below although
    // the first is active afterwards.
    menus.picks = {CMainFrame::kFirstDocumentWindow};
    Open("&Window");
    const AfxPopupMenuItem* one = menus.Offered(CMainFrame::kFirstDocumentWindow);
    const AfxPopupMenuItem* two = menus.Offered(CMainFrame::kFirstDocumentWindow + 1);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->text, CString("&1 ") + first->GetTitle());
    EXPECT_EQ(two->text, CString("&2 ") + second->GetTitle());
    EXPECT_FALSE(one->checked);
    EXPECT_TRUE(two->checked) << "the active window";
    EXPECT_EQ(menus.Offered(CMainFrame::kFirstDocumentWindow + 2), nullptr);
    EXPECT_EQ(ActiveDocument(), first) << "the pick activated the first window";

    // Entries of closed windows go the next time the menu opens.
    second->OnCloseDocument();
    // The queue is empty by now, so this opening only refreshes the entries; one and two point
    // into the replaced list and must not be used after it.
    Open("&Window");
    EXPECT_NE(menus.Offered(CMainFrame::kFirstDocumentWindow), nullptr);
    EXPECT_EQ(menus.Offered(CMainFrame::kFirstDocumentWindow + 1), nullptr);
}

}  // namespace main_frame_menus_file
