// The toolkit's menu bar: the menu of the frame's state shown as its items, a pop-up opened by the person
// and the picked command sent to the frame.

#include <gtest/gtest.h>

#include <vector>

#include "CommandFrame.h"
#include "grid/SECMDIFrameWnd.h"
#include "mfc/AfxOperator.h"
#include "mfc/CCmdUI.h"
#include "mfc/CMDIChildWnd.h"
#include "ui/ScriptedOperator.h"
#include "win32/Menus.h"

namespace {

using testing_support::CommandFrame;

// "File" with New and Open, then "Help" with About; the document menu has "Edit" with Copy in between.
HMENU MakeMenu(bool document) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 57600, "&New");
    AppendMenu(file, MF_STRING, 57601, "&Open...");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    if (document) {
        HMENU edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING, 57634, "&Copy");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    }
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, 57664, "&About");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

class MenuBarTest : public testing::Test {
protected:
    void SetUp() override {
        AfxSetOperator(&person);
        frame = new CommandFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        bar.SetFrame(frame);
        bar.SetMenu(0, MakeMenu(false));
        bar.SetMenu(1, MakeMenu(true));
    }
    void TearDown() override {
        frame->DestroyWindow();
        AfxSetOperator(nullptr);
    }
    ui::ScriptedOperator person;
    CommandFrame* frame = nullptr;
    SECMDIMenuBar bar;
};

TEST_F(MenuBarTest, TheMenuOfTheFramesStateIsShownAndItsPickGoesToTheFrame) {
    EXPECT_EQ(bar.GetItemTexts(), (std::vector<CString>{"&File", "&Help"}));
    person.pickMenuItem(57601);
    EXPECT_EQ(bar.TrackItem(0), 57601u);
    EXPECT_EQ(frame->commands, std::vector<UINT>{57601});

    // A document window makes the document menu the shown one.
    auto* child = new CMDIChildWnd;
    ASSERT_TRUE(child->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, frame));
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(bar.GetItemTexts(), (std::vector<CString>{"&File", "&Edit", "&Help"}));
    person.pickMenuItem(57634);
    EXPECT_EQ(bar.TrackItem(1), 57634u);
    EXPECT_EQ(frame->commands, (std::vector<UINT>{57601, 57634}));
    EXPECT_TRUE(person.problems().empty());
    child->DestroyWindow();
}

TEST_F(MenuBarTest, NothingIsSentWhenNothingIsPickedOrThereIsNoPopup) {
    // No pick given: the person closes the pop-up.
    EXPECT_EQ(bar.TrackItem(1), 0u);
    EXPECT_EQ(bar.TrackItem(5), 0u);
    EXPECT_EQ(bar.TrackItem(-1), 0u);
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_TRUE(person.problems().empty());
    // A state without a menu has no items.
    SECMenuBar empty;
    EXPECT_TRUE(empty.GetItemTexts().empty());
}

}  // namespace
