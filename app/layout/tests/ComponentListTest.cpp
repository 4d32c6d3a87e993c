// The object toolbar's component list: which sections of COMDEF.INI become entries and what they hold, the
// buttons of the entries whose bitmaps load, the tooltips and the component commands without a handler.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CDrawObjToolBar.h"
#include "DataPushTestSupport.h"
#include "mfc/CMenu.h"
#include "win32/ToolTips.h"

namespace {

namespace fs = std::filesystem;
using layout_test::CheckProbe;

// A shipped button image, copied into the fixtures.
const fs::path kButtonImage = fs::path(LUMETRA_SOURCE_ROOT) / "data" / "comdef" / "trend.bmp";

// The parent folders are made first because a stream does not create them; binary mode keeps the
// line ends as given.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Each test writes a component list into its own folder under the fixture's home and builds its
// own toolbar from it, so no list is shared between tests.
class ComponentListTest : public layout_test::DataPushTest {
protected:
    // A component list in a folder of its own; returns the folder.
    fs::path Folder(const std::string& name, const std::string& list) {
        const fs::path folder = Home() / name;
        fs::create_directories(folder);
        // An empty text writes no file at all, which gives the case of a folder without a
        // COMDEF.INI.
        if (!list.empty()) WriteFile(folder / "COMDEF.INI", list);
        return folder;
    }
    static std::vector<std::string> MenuTexts(const CDrawObjToolBar& bar) {
        std::vector<std::string> texts;
        for (int i = 0; i < bar.GetEntryCount(); ++i) texts.emplace_back(static_cast<const char*>(bar.GetMenuText(i)));
        return texts;
    }
};

// A missing section and an empty PROGID both end the list, so COM-4 is not reached in either case
// even though it is complete. A missing MNSTR does not end it; the entry just has an empty menu
// text.
TEST_F(ComponentListTest, SectionsAreReadUpToTheFirstWithoutAProgId) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> menu;
        int colorId;  // of the second entry
        int intfId;
    };
    // Numbers are read as far as they make sense: " -1100x" gives -1100, "+3" gives 3 and "abc"
    // gives 0.
    const Case cases[] = {
        {"sections 1, 2 and 4",
         "[COM-1]\nPROGID=A.One.1\nMNSTR=One\n[COM-2]\nPROGID=A.Two.1\nMNSTR=Two\nCOLORID=1300\nINTFID=10\n"
         "[COM-4]\nPROGID=A.Four.1\nMNSTR=Four\n",
         {"One", "Two"}, 1300, 10},
        {"an empty PROGID",
         "[COM-1]\nPROGID=A.One.1\nMNSTR=One\n[COM-2]\nPROGID=A.Two.1\nCOLORID=abc\nINTFID=12\n"
         "[COM-3]\nPROGID=\nMNSTR=Three\n[COM-4]\nPROGID=A.Four.1\n",
         {"One", ""}, 0, 12},
        {"signs and trailing text", "[COM-1]\nPROGID=A.One.1\n[COM-2]\nPROGID=B.Two.1\nCOLORID= -1100x\nINTFID=+3\n",
         {"", ""}, -1100, 3},
        {"no list", "", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawObjToolBar bar(Folder(c.name, c.list).c_str());
        EXPECT_EQ(MenuTexts(bar), c.menu);
        if (bar.GetEntryCount() < 2) continue;
        bar.SetCurrentIndex(1);
        // No case expects -1, so a getter that returned TRUE without setting its argument would be
        // noticed.
        int colorId = -1;
        int intfId = -1;
        EXPECT_TRUE(bar.GetColorId(colorId));
        EXPECT_TRUE(bar.GetIntfId(intfId));
        EXPECT_EQ(colorId, c.colorId);
        EXPECT_EQ(intfId, c.intfId);
    }
}

TEST_F(ComponentListTest, OnlyEntriesWhoseBitmapLoadsGetACheckButton) {
    // A program folder far longer than the 255 characters a path once had room for.
    std::string deep = "deep";
    // Each round adds 14 characters, so the name alone comes to 4 + 30 * 14 = 424, before the home
    // folder in front of it.
    for (int i = 0; i < 30; ++i) deep += "/folder-of-ten";
    const fs::path folder = Folder(deep,
                                   "[COM-1]\nPROGID=A.One.1\nBMPFILE=pictures\\one.bmp\nMNSTR=One\n"
                                   "[COM-2]\nPROGID=A.Two.1\nBMPFILE=pictures\\missing.bmp\nMNSTR=Two\n"
                                   "[COM-3]\nPROGID=A.Three.1\nBMPFILE=pictures\\one.bmp\nMNSTR=Three\n");
    ASSERT_GT(folder.string().size(), 300U);
    // The list names the picture with a backslash, while the file is created here through the path
    // library; the bar has to bring the two together.
    fs::create_directories(folder / "pictures");
    fs::copy_file(kButtonImage, folder / "pictures" / "one.bmp");
    CDrawObjToolBar bar(folder.c_str());
    ASSERT_TRUE(bar.CreateEx(main));
    bar.AddObjectButtons();

    ASSERT_EQ(bar.GetButtonCount(), 2);
    EXPECT_EQ(bar.GetImageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TBBUTTON button;
        ASSERT_TRUE(bar.GetButton(i, &button));
        // The command follows the entry and the image follows the button. Entry 1 has no bitmap,
        // so entry 2 keeps its command 51101 + 2 = 51103 but takes image 1.
        EXPECT_EQ(button.idCommand, i == 0 ? 51101 : 51103);
        EXPECT_EQ(button.iBitmap, i);
        EXPECT_EQ(button.fsStyle, TBSTYLE_CHECK);
        EXPECT_EQ(button.fsState, TBSTATE_ENABLED);
    }
    // The entry without a button keeps its menu text.
    EXPECT_EQ(bar.GetEntryCount(), 3);
    EXPECT_EQ(bar.GetMenuText(1), "Two");
}

TEST_F(ComponentListTest, ObjectButtonsFollowTheToolbarsOwnTools) {
    const fs::path folder = Folder("after the tools", "[COM-1]\nPROGID=A.One.1\nBMPFILE=one.bmp\n");
    fs::copy_file(kButtonImage, folder / "one.bmp");
    CDrawObjToolBar bar(folder.c_str());
    ASSERT_TRUE(bar.CreateEx(main));
    // The separator takes a place among the buttons but has no image. The object button therefore
    // comes to button index 4 and image index 3, and 51002 sits at index 3.
    const UINT tools[] = {51000, ID_SEPARATOR, 51001, 51002};
    ASSERT_TRUE(bar.LoadBitmap(10703));
    ASSERT_TRUE(bar.SetButtons(tools, 4));
    bar.AddObjectButtons();

    EXPECT_EQ(bar.GetImageCount(), 4);
    ASSERT_EQ(bar.GetButtonCount(), 5);
    TBBUTTON button;
    ASSERT_TRUE(bar.GetButton(4, &button));
    EXPECT_EQ(button.idCommand, 51101);
    EXPECT_EQ(button.iBitmap, 3);
    EXPECT_EQ(bar.CommandToIndex(51002), 3);
}

TEST_F(ComponentListTest, TooltipsOfEntriesShowTheMenuTextAndTheHelpInTheStatusBar) {
    // The list adds an "x" as the 64th character; the tooltip must come back without it.
    const std::string longMenu(63, 'm');
    CDrawObjToolBar bar(Folder("tips", "[COM-1]\nPROGID=A.One.1\nMNSTR=" + longMenu + "x\nHELPTEXT=Inserts the first one\n").c_str());
    ASSERT_TRUE(bar.CreateEx(main));
    struct Case {
        UINT id;
        UINT flags;
        bool handled;
        std::string tip;
    };
    // The notification is taken when the id belongs to an entry and TTF_CENTERTIP is set. The last
    // row has the right id but not the flag, and 51102 is one past the single entry.
    const Case cases[] = {
        {51101, TTF_CENTERTIP, true, longMenu},  // the value as read: 63 characters
        {51000, TTF_CENTERTIP, false, ""},       // a base button: the frame's business
        {51102, TTF_CENTERTIP, false, ""},       // no such entry
        {51101, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The first case leaves its help text in the pane, so the text is put back before each
        // case; otherwise the unhandled ones could not show that they left it alone.
        main->SetStatusText("before");
        NMTTDISPINFO info;
        info.hdr.hwndFrom = bar.m_hWnd;
        info.hdr.idFrom = c.id;
        info.hdr.code = TTN_NEEDTEXT;
        info.uFlags = c.flags;
        std::strcpy(info.szText, "old");
        LRESULT result = -1;
        // The handler is called directly rather than by a sent message, so that its return value
        // tells whether the bar took the notification or left it to others.
        const BOOL handled = bar.OnWndMsg(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&info), &result);
        EXPECT_EQ(handled != FALSE, c.handled);
        EXPECT_EQ(info.szText, c.handled ? c.tip : std::string("old"));
        EXPECT_EQ(main->GetPaneText(0), c.handled ? "Inserts the first one" : "before");
    }
}

// Buttons are made for all 22 entries, but commands are handled for twenty: 51101 to 51120. Entry
// 21 has the id 51121 and must come out disabled.
TEST_F(ComponentListTest, EntriesBeyondTheTwentiethHaveNoCommand) {
    std::string list;
    for (int n = 1; n <= 22; ++n) {
        list += "[COM-" + std::to_string(n) + "]\nPROGID=A.Entry." + std::to_string(n) + "\nBMPFILE=one.bmp\n";
    }
    const fs::path folder = Folder("many", list);
    fs::copy_file(kButtonImage, folder / "one.bmp");
    CDrawObjToolBar bar(folder.c_str());
    ASSERT_TRUE(bar.CreateEx(main));
    bar.AddObjectButtons();
    ASSERT_EQ(bar.GetButtonCount(), 22);
    doc->GetSerializeData().SetEditMode(true);
    // TRUE asks for buttons without a command handler to be disabled, which is what turns off the
    // last two.
    bar.OnUpdateCmdUI(main, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(51101));
    EXPECT_TRUE(bar.IsButtonEnabled(51120));
    EXPECT_FALSE(bar.IsButtonEnabled(51121));
    EXPECT_FALSE(bar.IsButtonEnabled(51122));
    // The checked button follows the current entry while the component tool is chosen.
    view->SendMessage(WM_COMMAND, 51105, 0);
    // The command went to the view and not through the bar, so a second update pass is needed to
    // bring the check mark over.
    bar.OnUpdateCmdUI(main, TRUE);
    EXPECT_TRUE(bar.IsButtonChecked(51105));
    EXPECT_FALSE(bar.IsButtonChecked(51101));
    // This class has no TearDown of its own to restore the tool, so the test ends on a base tool's
    // command and does not leave the component tool chosen.
    view->SendMessage(WM_COMMAND, 51000, 0);
}

TEST_F(ComponentListTest, EachEntryGetsAMenuItemAfterTheToolsOfTheSixthMenu) {
    CDrawObjToolBar bar(Folder("menus", "[COM-1]\nPROGID=A.One.1\nMNSTR=&Spectral\n[COM-2]\nPROGID=A.Two.1\nMNSTR=&Trend\n").c_str());
    CMenu menuBar;
    ASSERT_TRUE(menuBar.CreateMenu());
    std::vector<std::unique_ptr<CMenu>> menus;
    for (int i = 0; i < 6; ++i) {
        auto& popup = menus.emplace_back(std::make_unique<CMenu>());
        ASSERT_TRUE(popup->CreatePopupMenu());
        // Menu i gets the ids 100 * i + 1 to 100 * i + 5, so the sixth one holds 501 to 505 and a
        // misplaced item is easy to tell.
        for (UINT id = 1; id <= 5; ++id) popup->AppendMenu(MF_STRING, 100 * static_cast<UINT>(i) + id, "item");
        // Detach hands the menu over to the bar. Without it both the wrapper and the bar would
        // destroy the same popup.
        menuBar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup->Detach()), "menu");
    }
    ASSERT_TRUE(CLumetraView::InsertObjectMenuItems(menuBar, bar));

    CMenu* tools = menuBar.GetSubMenu(5);
    ASSERT_NE(tools, nullptr);
    // The entries go in after the fourth item in the order of the list, and the former last item,
    // 505, stays last.
    const std::vector<UINT> expected{501, 502, 503, 504, 51101, 51102, 505};
    std::vector<UINT> ids;
    for (UINT i = 0; i < tools->GetMenuItemCount(); ++i) ids.push_back(tools->GetMenuItemID(static_cast<int>(i)));
    EXPECT_EQ(ids, expected);
    CString text;
    tools->GetMenuString(51102, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Trend");
    // The neighbouring menu keeps its five items, so the insertion touched the sixth menu and not
    // the fifth.
    EXPECT_EQ(menuBar.GetSubMenu(4)->GetMenuItemCount(), 5U);

    // A menu bar without a sixth menu is left alone.
    CMenu shortBar;
    ASSERT_TRUE(shortBar.CreateMenu());
    EXPECT_FALSE(CLumetraView::InsertObjectMenuItems(shortBar, bar));
    // Destroying the bar also destroys the six popups attached to it; the wrappers in the vector
    // are empty by now.
    menuBar.DestroyMenu();
    shortBar.DestroyMenu();
}

}  // namespace
