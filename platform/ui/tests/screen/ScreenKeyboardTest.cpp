// Keys on the screen: Tab moves the focus through a dialog in its order, a shortcut reaches the frame as
// its command, Alt with a mnemonic opens the menu bar's pop-up, a key let go while no window takes keys
// is up.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRgb>

#include "CommandFrame.h"
#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "mfc/CDialog.h"
#include "win32/Focus.h"
#include "win32/KernelLock.h"
#include "win32/KeyboardState.h"
#include "win32/MenuBar.h"
#include "win32/Menus.h"
#include "win32/NonClient.h"
#include "win32/Threads.h"
#include "win32/VirtualKeys.h"
#include "win32/WindowObject.h"

namespace {

constexpr UINT kFrameMenu = 800;
constexpr UINT kNewCommand = 801;
// A command the frame has only a shortcut for.
constexpr UINT kMeasureCommand = 802;

// The keys go to the window that has the focus, as a person's do.
testing_support::ToolResult pressKeys(const std::string& keys) { return testing_support::pressKeys({keys}); }

using testing_support::CommandFrame;

// The visible pop-up menu windows of the thread.
std::vector<HWND> openMenus() {
    std::vector<HWND> tops;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    std::vector<HWND> menus;
    for (HWND top : tops) {
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        if (std::string(name) == "#32768" && IsWindowVisible(top)) menus.push_back(top);
    }
    return menus;
}

TEST(ScreenKeyboard, TabMovesTheFocusThroughTheDialogInItsOrder) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(screen_test::kControlsDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    const auto focused = [] { return GetDlgCtrlID(GetFocus()); };
    ASSERT_EQ(focused(), 701);
    struct Case {
        const char* keys;
        int focus;
    };
    // The dialog's order: edit, Press, edit, Averaged, the list, OK, Cancel, and round again.
    const Case cases[] = {{"Tab", 702}, {"Tab", 703}, {"Tab", 704}, {"Tab", 705}, {"Tab", IDOK},
                          {"Tab", IDCANCEL}, {"Tab", 701}, {"shift+Tab", IDCANCEL}, {"shift+Tab", IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " to " + std::to_string(c.focus));
        const auto pressed = pressKeys(c.keys);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
        EXPECT_TRUE(testing_support::pumpUntil([&] { return focused() == c.focus; })) << focused();
    }
    dialog.DestroyWindow();
}

class ScreenFrame : public testing::Test {
protected:
    void SetUp() override {
        frame = new CommandFrame;
        frame->m_pMenuBar = &bar;
        ASSERT_TRUE(frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(50, 60, 650, 460)));
        bar.SetFrame(frame);
        bar.SetMenu(0, LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu)));
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    }
    void TearDown() override {
        frame->DestroyWindow();
        frame = nullptr;
    }

    // The frame's shortcut table: F3 alone, for the measure command.
    void MeasureOnF3() {
        SECShortcutTable table;
        ACCEL f3;
        f3.fVirt = FVIRTKEY;
        f3.key = static_cast<WORD>(VK_F3);
        table.Assign(f3, kMeasureCommand);
        frame->SetAccelTable(table);
    }

    SECMDIMenuBar bar;
    CommandFrame* frame = nullptr;
};

TEST_F(ScreenFrame, AShortcutReachesTheFrameAsItsCommand) {
    SECShortcutTable table;
    ACCEL ctrlN;
    ctrlN.fVirt = FVIRTKEY | FCONTROL;
    ctrlN.key = 'N';
    table.Assign(ctrlN, kNewCommand);
    frame->SetAccelTable(table);
    const auto pressed = pressKeys("ctrl+n");
    ASSERT_EQ(pressed.status, 0) << pressed.output;
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !frame->commands.empty(); }));
    EXPECT_EQ(frame->commands, std::vector<UINT>{kNewCommand});
}

TEST_F(ScreenFrame, AltFOpensTheFileMenuWhereTheMnemonicPicksItsCommand) {
    ASSERT_NE(GetMenu(frame->m_hWnd), nullptr) << "the toolkit's menu bar is not on the frame";
    long difference = -1;
    int picked = -1;
    // The menu runs a loop of its own, which takes the keys: the person presses N while it is open.
    screen_test::WhenReady person([] { return openMenus().size() == 1 && screen_test::isShown(openMenus().front()); },
                                  [&] {
                                      // The pop-up is a window of its own on the screen, showing its own picture.
                                      const HWND menu = openMenus().front();
                                      difference = testing_support::waitForPicture(screen_test::windowIdOf(menu),
                                                                                   gdi::renderWindow(menu), "file-menu");
                                      testing_support::RunningTool press({"xdotool", "key", "n"});
                                      picked = press.wait();
                                  });
    const auto opened = pressKeys("alt+f");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !frame->commands.empty() && openMenus().empty(); }));
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(difference, 0) << "the screen does not show the menu's picture";
    EXPECT_EQ(frame->commands, std::vector<UINT>{kNewCommand});
}

TEST_F(ScreenFrame, AShortcutStillActsAfterAMenuOpenedWithAlt) {
    // The menu's loop takes the release of Alt for itself: the next key must not be read as pressed with it.
    MeasureOnF3();
    screen_test::WhenReady person([] { return openMenus().size() == 1 && screen_test::isShown(openMenus().front()); },
                                  [] { testing_support::RunningTool({"xdotool", "key", "n"}).wait(); });
    const auto opened = pressKeys("alt+f");
    ASSERT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !frame->commands.empty() && openMenus().empty(); }));
    const auto pressed = pressKeys("F3");
    ASSERT_EQ(pressed.status, 0) << pressed.output;
    EXPECT_TRUE(testing_support::pumpUntil([&] { return frame->commands.size() == 2; }));
    EXPECT_EQ(frame->commands, (std::vector<UINT>{kNewCommand, kMeasureCommand}));
}

// The bar is plain again on the screen before the command its menu picked runs, as on Windows: a command
// that takes long (File Exit saving the program's state on a busy machine) does not leave a title shown open
// over a menu that has gone. Alt+F and X come as one stroke, as a quick person types them.
TEST_F(ScreenFrame, TheBarShowsNoTitleOpenWhileThePickedCommandRuns) {
    constexpr UINT kExitCommand = 803;
    const win32::MenuBarLayout layout = win32::menuBarLayout(frame->m_hWnd);
    ASSERT_FALSE(layout.items.empty());
    // Inside the File title, left of its text.
    const QPoint inFileTitle(static_cast<int>(layout.items.front().left - layout.bar.left) + 2, win32::kMenuBarHeight / 2);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    QRgb shownThen = 0;
    bool looked = false;
    frame->whileCommandRuns = [&](UINT) {
        const QImage shown = testing_support::screenshot(screen_test::windowIdOf(frame->m_hWnd));
        if (!shown.isNull() && shown.rect().contains(inFileTitle)) shownThen = shown.pixel(inFileTitle);
        looked = true;
    };
    const auto typed = testing_support::pressKeys({"alt+f", "x"});
    ASSERT_EQ(typed.status, 0) << typed.output;
    ASSERT_TRUE(testing_support::pumpUntil([&] { return looked && openMenus().empty(); }));
    EXPECT_EQ(frame->commands, std::vector<UINT>{kExitCommand});
    EXPECT_NE(shownThen, qRgb(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight))) << "File still shown open";
    EXPECT_EQ(shownThen, testing_support::screenshot(screen_test::windowIdOf(frame->m_hWnd)).pixel(inFileTitle))
        << "the bar then is not the bar after";
}

// Whether the screen shows item `index` of the open pop-up menu highlighted: its check column, left of its
// text, in the highlight's colour. Items stand 20 pixels high below the menu's 3-pixel frame.
bool shownHighlighted(HWND menu, int index) {
    const QImage shown = testing_support::screenshot(screen_test::windowIdOf(menu));
    const QPoint at(3 + 5, 3 + 20 * index + 10);
    if (shown.isNull() || !shown.rect().contains(at)) return false;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    return shown.pixel(at) == qRgb(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight));
}

TEST_F(ScreenFrame, AMnemonicTwoItemsShareMovesBetweenThemAndEnterPicksTheOneReached) {
    // The Edit menu: Copy, Paste, Cu&t, Select &Target...
    constexpr int kCut = 2;
    constexpr int kSelectTarget = 3;
    constexpr UINT kSelectTargetCommand = 814;
    const auto menu = [] { return openMenus().size() == 1 && screen_test::isShown(openMenus().front()) ? openMenus().front() : nullptr; };
    const auto press = [](const char* key) { testing_support::RunningTool({"xdotool", "key", key}).wait(); };
    // The menu's loop takes the keys: each is pressed once the screen shows what the one before did.
    screen_test::PersonSteps person({
        {"the Edit menu", [&] { return menu() != nullptr; }, [&] { press("t"); }},
        {"T to highlight Cut",
         [&] { return menu() && shownHighlighted(menu(), kCut) && !shownHighlighted(menu(), kSelectTarget); },
         [&] { press("t"); }},
        {"T again to move on to Select Target",
         [&] { return menu() && shownHighlighted(menu(), kSelectTarget) && !shownHighlighted(menu(), kCut); },
         [&] { press("Return"); }},
    });
    const auto opened = pressKeys("alt+e");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_TRUE(testing_support::pumpUntil([&] { return (person.done() || !person.failure().empty()) && openMenus().empty(); },
                                           std::chrono::seconds(120)));
    EXPECT_EQ(person.failure(), "");
    EXPECT_EQ(frame->commands, std::vector<UINT>{kSelectTargetCommand});
}

// As on Windows, a pop-up the menu bar opens by keys highlights its first item, so that Enter picks it; one a
// click opens highlights none. A letter two items share goes to the first of them in the menu's order first,
// the highlighted first item included.
TEST_F(ScreenFrame, AMenuOpenedByKeysHighlightsItsFirstItemAndOneOpenedByAClickNone) {
    constexpr UINT kSelectTargetCommand = 822;
    const auto menu = [] { return openMenus().size() == 1 && screen_test::isShown(openMenus().front()) ? openMenus().front() : nullptr; };
    const auto press = [](const char* key) { testing_support::RunningTool(testing_support::personKeys({key})).wait(); };
    const auto highlighted = [&](int item) { return menu() && shownHighlighted(menu(), item); };
    const auto none = [&] { return menu() && !shownHighlighted(menu(), 0) && !shownHighlighted(menu(), 1) && !shownHighlighted(menu(), 2); };
    struct Case {
        const char* what;
        std::function<testing_support::ToolResult()> open;
        std::vector<screen_test::PersonSteps::Step> steps;
        std::vector<UINT> commands;
    };
    // The bar's File title: a click on its middle.
    const auto clickFile = [&] {
        const std::string window = std::to_string(screen_test::windowIdOf(frame->m_hWnd));
        return testing_support::runTool({"xdotool", "mousemove", "--window", window, "20", std::to_string(win32::kMenuBarHeight / 2), "click", "1"});
    };
    const Case cases[] = {
        {"Alt+F, Enter", [] { return pressKeys("alt+f"); },
         {{"New highlighted", [&] { return highlighted(0); }, [&] { press("Return"); }}},
         {kNewCommand}},
        {"Alt+G, T, T, Enter", [] { return pressKeys("alt+g"); },
         {{"Take Over highlighted", [&] { return highlighted(0); }, [&] { press("t"); }},
          {"T on Take Over, the first with the letter", [&] { return highlighted(0) && !highlighted(1); }, [&] { press("t"); }},
          {"T again on Select Target", [&] { return highlighted(1) && !highlighted(0); }, [&] { press("Return"); }}},
         {kSelectTargetCommand}},
        {"a click on File, then Escape", clickFile,
         {{"no item highlighted", none, [&] { press("Escape"); }}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame->commands.clear();
        screen_test::PersonSteps person(c.steps);
        const auto opened = c.open();
        ASSERT_EQ(opened.status, 0) << opened.output;
        EXPECT_TRUE(testing_support::pumpUntil([&] { return (person.done() || !person.failure().empty()) && openMenus().empty(); },
                                               std::chrono::seconds(120)));
        EXPECT_EQ(person.failure(), "");
        EXPECT_EQ(frame->commands, c.commands);
    }
}

TEST_F(ScreenFrame, AKeyLetGoWhileNoWindowTakesKeysIsUpForTheKeysAfterIt) {
    // A shortcut's command that opens a modal dialog disables the frame; the person lets go of Ctrl before
    // the dialog has the focus. The next key is not read as pressed with Ctrl.
    MeasureOnF3();
    const auto held = testing_support::runTool({"xdotool", "keydown", "ctrl"});
    ASSERT_EQ(held.status, 0) << held.output;
    ASSERT_TRUE(testing_support::pumpUntil([] { return isKeyHeld(VK_CONTROL); }));
    frame->EnableWindow(FALSE);
    const auto letGo = testing_support::runTool({"xdotool", "keyup", "ctrl"});
    ASSERT_EQ(letGo.status, 0) << letGo.output;
    EXPECT_TRUE(testing_support::pumpUntil([] { return !isKeyHeld(VK_CONTROL); })) << "Ctrl stays held";
    frame->EnableWindow(TRUE);
    const auto pressed = pressKeys("F3");
    ASSERT_EQ(pressed.status, 0) << pressed.output;
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !frame->commands.empty(); }));
    EXPECT_EQ(frame->commands, std::vector<UINT>{kMeasureCommand});
}

}  // namespace
