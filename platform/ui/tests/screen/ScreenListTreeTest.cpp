// List boxes, a list view with its header and a tree view on the screen, worked as a person works them: each
// gesture of ListTreeFixture.h's tables is made on the display with xdotool, becomes the messages the
// headless tests post, and the dialog receives the same notifications; after each table the screen shows
// what the window's own picture shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ListTreeFixture.h"
#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "ui/ScreenSession.h"
#include "win32/Cursors.h"

namespace screen_list_tree {

using namespace list_tree_test;

std::string number(LONG n) { return std::to_string(n); }

std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

class ScreenListTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(kDialog));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
        windowId = screen_test::windowIdOf(dialog.m_hWnd);
        window = std::to_string(windowId);
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // The point of the dialog's native window (xdotool's --window coordinates) over the control's point.
    POINT onWindow(int control, POINT at) const {
        const HWND hwnd = ::GetDlgItem(dialog.m_hWnd, control);
        ::ClientToScreen(hwnd, &at);
        RECT frame{};
        ::GetWindowRect(dialog.m_hWnd, &frame);
        return POINT{at.x - frame.left, at.y - frame.top + ui::detail::ScreenSession::menuBarHeight(dialog.m_hWnd)};
    }

    std::vector<std::string> xdotool(const Gesture& g) const {
        const POINT at = onWindow(g.control, gesturePoint(dialog.m_hWnd, g));
        std::vector<std::string> command = {"xdotool", "mousemove", "--window", window, number(at.x), number(at.y)};
        const auto add = [&command](std::initializer_list<std::string> words) { command.insert(command.end(), words); };
        switch (g.act) {
        case Act::Click:
        case Act::ClickButton:
        case Act::ClickTitle: add({"click", "1"}); break;
        case Act::ShiftClick: add({"keydown", "shift", "click", "1", "keyup", "shift"}); break;
        case Act::CtrlClick: add({"keydown", "ctrl", "click", "1", "keyup", "ctrl"}); break;
        case Act::DoubleClick: add({"click", "--repeat", "2", "--delay", "80", "1"}); break;
        case Act::RightClick: add({"click", "3"}); break;
        // Button 5 turns the wheel towards the person, 4 away.
        case Act::WheelDown: add({"click", "--repeat", number(g.amount), "5"}); break;
        case Act::WheelUp: add({"click", "--repeat", number(g.amount), "4"}); break;
        case Act::Key: return {"xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers", g.keyName};
        case Act::DragDivider:
            add({"mousedown", "1", "mousemove", "--window", window, number(at.x + g.amount), number(at.y), "mouseup", "1"});
            break;
        }
        return command;
    }

    void run(const std::vector<Case>& cases, const std::string& name) {
        int step = 0;
        for (const Case& c : cases) {
            ++step;
            SCOPED_TRACE("case " + std::to_string(step));
            // Apart by more than a double-click's time, so that two cases' clicks stay two clicks.
            testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(600));
            dialog.m_log.clear();
            const auto done = testing_support::runTool(xdotool(c.gesture));
            ASSERT_EQ(done.status, 0) << done.output;
            const bool arrived = testing_support::pumpUntil([&] {
                return dialog.m_log.size() >= c.notifications.size() && shows(dialog.m_hWnd, c.gesture.control) == c.shows;
            });
            if (!arrived) {
                const std::string shot = buildFolder() + "/" + name + "-case" + std::to_string(step) + ".png";
                testing_support::screenshot(windowId).save(QString::fromStdString(shot));
                ADD_FAILURE() << "case " << step << ": the control did not come to show \"" << c.shows << "\"; screenshot " << shot;
            }
            EXPECT_EQ(dialog.m_log, c.notifications);
            EXPECT_EQ(shows(dialog.m_hWnd, c.gesture.control), c.shows);
        }
        EXPECT_EQ(testing_support::waitForPicture(windowId, gdi::renderWindow(dialog.m_hWnd), name), 0);
    }

    CListTreeDlg dialog;
    unsigned long windowId = 0;
    std::string window;
};

TEST_F(ScreenListTree, ListBoxesAnswerClicksKeysAndTheWheel) { run(listBoxCases(), "list-boxes"); }

TEST_F(ScreenListTree, TheListViewAndItsHeaderAnswerTheMouseAndKeys) { run(listViewCases(), "list-view"); }

TEST_F(ScreenListTree, TheTreeViewAnswerClicksButtonsKeysAndTheWheel) { run(treeCases(), "tree-view"); }

// Over a divider of the list view's header the pointer becomes the sizing arrows.
TEST_F(ScreenListTree, TheHeadersDividerShowsTheSizingCursor) {
    Gesture divider{Act::DragDivider, kListView, 0};
    const POINT at = onWindow(kListView, gesturePoint(dialog.m_hWnd, divider));
    const auto moved = testing_support::runTool({"xdotool", "mousemove", "--window", window, number(at.x), number(at.y)});
    ASSERT_EQ(moved.status, 0) << moved.output;
    const HCURSOR sizing = LoadCursor(nullptr, IDC_SIZEWE);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return GetCursor() == sizing; }))
        << "the cursor over the divider is " << win32::cursorId(GetCursor());
}

}  // namespace screen_list_tree
