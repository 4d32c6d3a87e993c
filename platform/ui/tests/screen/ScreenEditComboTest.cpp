// Edits, combo boxes, up-down controls and date and time pickers worked on the screen with the display's
// mouse and keys: each case of EditComboCases.h, as a person does it, leads to the notifications and the
// state that the headless test (../EditComboInputTest.cpp) gets from the messages, and the screen shows
// the window's own picture (the dropped list's too).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <sstream>

#include <QPainter>

#include "EditComboCases.h"
#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "mfc/CDialog.h"
#include "win32/Cursors.h"

namespace screen_edit_combo {

using namespace edit_combo;

std::string decimal(LONG n) { return std::to_string(n); }

// A file name made of the case's words.
std::string fileNameOf(const std::string& text) {
    std::string name;
    for (char ch : text) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '-';
    return name;
}

// What the display shows in the rectangle (screen coordinates), whichever windows are there.
QImage screenArea(const RECT& r) {
    const std::string geometry = decimal(r.right - r.left) + "x" + decimal(r.bottom - r.top) + "+" + decimal(r.left) + "+" + decimal(r.top);
    const auto shot = testing_support::runTool({"import", "-window", "root", "-crop", geometry, "+repage", "png:-"});
    QImage image;
    if (shot.status == 0) image.loadFromData(reinterpret_cast<const uchar*>(shot.output.data()), static_cast<int>(shot.output.size()), "PNG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Takes pictures of the area until one equals `expected` or the time is up; the difference of the last.
long waitForArea(const RECT& area, const QImage& expected, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    long difference = -1;
    do {
        difference = testing_support::differingPixels(expected, screenArea(area), name);
    } while (difference != 0 && std::chrono::steady_clock::now() < end);
    return difference;
}

// The dialog's picture with the dropped list's on top of it, where the list lies.
QImage dialogUnderList(HWND dialog, HWND list) {
    QImage picture = gdi::renderWindow(dialog);
    RECT under{};
    RECT over{};
    GetWindowRect(dialog, &under);
    GetWindowRect(list, &over);
    QPainter painter(&picture);
    painter.drawImage(QPoint(over.left - under.left, over.top - under.top), gdi::renderWindow(list));
    return picture;
}

// The person at the display, working the dialog with xdotool.
class ScreenPerson {
public:
    explicit ScreenPerson(HWND dialog) : m_dialog(dialog) {
        m_window = decimal(static_cast<LONG>(screen_test::windowIdOf(dialog)));
    }

    // Does the action and waits until the program has taken all of it.
    void act(const Action& action, const std::string& step) {
        switch (action.kind) {
        case Action::Kind::Click: run({"mousemove", "--window", m_window}, action.control, action.at, {"click", "1"}); break;
        case Action::Kind::ShiftClick:
            run({"keydown", "shift", "mousemove", "--window", m_window}, action.control, action.at,
                {"click", "1", "keyup", "shift"});
            break;
        case Action::Kind::DoubleClick:
            run({"mousemove", "--window", m_window}, action.control, action.at, {"click", "--repeat", "2", "--delay", "80", "1"});
            break;
        case Action::Kind::Drag:
            // The end is found once the press has taken effect: a combo box's list opens under it.
            run({"mousemove", "--window", m_window}, action.control, action.at, {"mousedown", "1"});
            settle(step + " (press)");
            run({"mousemove", "--window", m_window}, action.control, action.to, {"mouseup", "1"});
            break;
        case Action::Kind::Keys: {
            std::vector<std::string> argv = {"xdotool", "key", "--clearmodifiers"};
            std::istringstream names(action.text);
            for (std::string name; names >> name;) argv.push_back(name);
            tool(argv);
            break;
        }
        case Action::Kind::Type: tool({"xdotool", "type", "--delay", "30", action.text}); break;
        case Action::Kind::Wheel:
            run({"mousemove", "--window", m_window}, action.control, action.at,
                {"click", "--repeat", decimal(std::abs(action.notches)), "--delay", "50", action.notches > 0 ? "4" : "5"});
            break;
        }
        settle(step);
    }

private:
    void tool(const std::vector<std::string>& argv) {
        const auto done = testing_support::runTool(argv);
        ASSERT_EQ(done.status, 0) << done.output;
    }

    // xdotool's commands with the spot, in the dialog's native window, between them.
    void run(std::vector<std::string> before, int control, Spot spot, const std::vector<std::string>& after) {
        RECT frame{};
        GetWindowRect(m_dialog, &frame);
        const POINT at = screenPointOf(m_dialog, control, spot);
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), before.begin(), before.end());
        argv.push_back(decimal(at.x - frame.left));
        argv.push_back(decimal(at.y - frame.top));
        argv.insert(argv.end(), after.begin(), after.end());
        tool(argv);
    }

    // The mouse comes to rest in the dialog's corner (two places in turn): once the program has seen it
    // get there and has nothing left in its queue, it has handled everything done before.
    void settle(const std::string& step) {
        m_rest = !m_rest;
        const POINT rest{m_rest ? 2 : 3, 2};
        tool({"xdotool", "mousemove", "--window", m_window, decimal(rest.x), decimal(rest.y)});
        RECT frame{};
        GetWindowRect(m_dialog, &frame);
        const POINT expected{frame.left + rest.x, frame.top + rest.y};
        const std::string failure = testing_support::waitForStep(step, [&] {
            POINT p{};
            GetCursorPos(&p);
            MSG msg;
            return p.x == expected.x && p.y == expected.y && !PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
        });
        if (!failure.empty()) ADD_FAILURE() << failure;
    }

    HWND m_dialog;
    std::string m_window;
    bool m_rest = false;
};

class ScreenEditCombo : public testing::TestWithParam<Case> {};

TEST_P(ScreenEditCombo, ThePersonsMouseAndKeysLeadWhereTheMessagesLead) {
    const Case& c = GetParam();
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_EQ(testing_support::waitForStep("the dialog on the screen", [&] { return screen_test::isShown(dialog.m_hWnd); }), "");
    prepare(dialog.m_hWnd);
    setClipboard(kClipboardBefore);
    const unsigned long window = screen_test::windowIdOf(dialog.m_hWnd);
    const auto focused = testing_support::runTool({"xdotool", "windowfocus", "--sync", std::to_string(window)});
    ASSERT_EQ(focused.status, 0) << focused.output;
    NotificationLog log(dialog.m_hWnd);
    ScreenPerson person(dialog.m_hWnd);
    for (std::size_t i = 0; i < c.actions.size(); ++i) person.act(c.actions[i], std::string(c.name) + ", step " + std::to_string(i + 1));

    expectOutcome(dialog.m_hWnd, log, c);
    const std::string picture = fileNameOf(c.name);
    COMBOBOXINFO parts;
    if (GetComboBoxInfo(GetDlgItem(dialog.m_hWnd, c.control), &parts) && IsWindowVisible(parts.hwndList)) {
        const HWND list = parts.hwndList;
        ASSERT_EQ(testing_support::waitForStep("the dropped list on the screen", [&] { return screen_test::isShown(list); }), "");
        EXPECT_EQ(testing_support::waitForPicture(screen_test::windowIdOf(list), gdi::renderWindow(list), picture + "-list"), 0)
            << "the screen does not show the list's picture";
        // The list lies over the dialog, so the display shows both there.
        RECT area{};
        GetWindowRect(dialog.m_hWnd, &area);
        EXPECT_EQ(waitForArea(area, dialogUnderList(dialog.m_hWnd, list), picture), 0)
            << "the screen does not show the dialog under its list";
    } else {
        EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), picture), 0)
            << "the screen does not show the dialog's picture";
    }
    dialog.DestroyWindow();
}

std::string caseName(const testing::TestParamInfo<Case>& info) { return testNameOf(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Edit, ScreenEditCombo, testing::ValuesIn(editCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ComboBox, ScreenEditCombo, testing::ValuesIn(comboCases()), caseName);
INSTANTIATE_TEST_SUITE_P(UpDown, ScreenEditCombo, testing::ValuesIn(upDownCases()), caseName);
INSTANTIATE_TEST_SUITE_P(DateTime, ScreenEditCombo, testing::ValuesIn(dateTimeCases()), caseName);

}  // namespace screen_edit_combo
