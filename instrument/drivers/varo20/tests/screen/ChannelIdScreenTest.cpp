// A calibration channel's ID edited on the screen: the person double-clicks the channel's row of the
// editor, presses Shift+Insert in the ID field while the desktop's clipboard holds text (put there by
// another program), and Enter. The field takes no paste, so what it shows is what the body is given.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "Varo20OnScreen.h"
#include "gdi/Pictures.h"
#include "screen/ClipboardText.h"
#include "win32/CommonControls.h"
#include "win32/Cursors.h"
#include "win32/Dialogs.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace {

using namespace varo20_screen;

constexpr int kList = 1202;
constexpr int kIdField = 1502;
constexpr int kChannel = 6;

// A point of the top-level window in xdotool's --window coordinates.
std::vector<std::string> inWindow(HWND top, POINT onScreen) {
    RECT frame{};
    GetWindowRect(top, &frame);
    return {std::to_string(onScreen.x - frame.left), std::to_string(onScreen.y - frame.top)};
}

// The mouse is moved to a corner of the window; once the program has seen it there and has nothing left
// in its queue, it has handled every key pressed before.
std::string settle(HWND top, const std::string& step) {
    const std::string window = std::to_string(windowIdOf(top));
    const auto moved = testing_support::runTool({"xdotool", "mousemove", "--window", window, "3", "3"});
    if (moved.status != 0)
        return moved.output;
    RECT frame{};
    GetWindowRect(top, &frame);
    return testing_support::waitForStep(step, [&] {
        POINT at{};
        GetCursorPos(&at);
        MSG msg;
        return at.x == frame.left + 3 && at.y == frame.top + 3 && !PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    });
}

}  // namespace

using Varo20ChannelIdOnScreen = Varo20OnScreen;

TEST_F(Varo20ChannelIdOnScreen, ShiftInsertPastesNothingIntoTheIdSoTheBodyGetsWhatTheFieldShows) {
    {
        auto lock = body().lockModel();
        body().model().channels[kChannel].id = "       AB";
    }
    // The editor puts the channel in use back when it ends.
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    const std::string clipboardFile = std::string(folder != nullptr ? folder : ".") + "/varo20-clipboard.txt";
    std::ofstream(clipboardFile) << "PASTED";

    std::string failure;
    std::string shownBefore;
    std::string shownAfter;
    long difference = -1;
    const char* idTitle = "Edit Id(CH06)";
    // In the ID dialog, whose loop runs inside the editor's handling of the double click.
    testing_support::WhenReady idPerson([&] { return shownWindowTitled(idTitle) != nullptr; }, [&] {
        const HWND dialog = shownWindowTitled(idTitle);
        shownBefore = itemText(dialog, kIdField);
        // Another program of the desktop holds the clipboard's text.
        const auto copied = testing_support::runTool({"xclip", "-i", "-selection", "clipboard", clipboardFile});
        if (copied.status != 0 || !testing_support::pumpUntil([] { return testing_support::clipboardText() == "PASTED"; }))
            failure = "the clipboard does not hold the other program's text: " + copied.output;
        // The keys go to the window that has the focus: the dialog, with the field focused.
        const auto pasted = testing_support::runTool({"xdotool", "key", "--clearmodifiers", "shift+Insert"});
        if (pasted.status != 0)
            failure += pasted.output;
        failure += settle(dialog, "Shift+Insert handled");
        shownAfter = itemText(dialog, kIdField);
        difference = testing_support::waitForPicture(windowIdOf(dialog), gdi::renderWindow(dialog), "varo20-edit-id");
        testing_support::runTool({"xdotool", "key", "Return"});
        if (!testing_support::pumpUntil([dialog] { return ended(dialog); })) {
            failure += " Enter did not close the ID dialog;";
            EndDialog(dialog, IDCANCEL);
        }
    });
    // In the editor: a double click on the channel's row, then Escape once the ID is written.
    testing_support::WhenReady editorPerson([] { return shownWindowTitled("User Calibration") != nullptr; }, [&] {
        const HWND editor = shownWindowTitled("User Calibration");
        const HWND list = GetDlgItem(editor, kList);
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessage(list, LVM_GETITEMRECT, kChannel, reinterpret_cast<LPARAM>(&row));
        POINT at{row.left + 10, (row.top + row.bottom) / 2};
        ClientToScreen(list, &at);
        const std::vector<std::string> spot = inWindow(editor, at);
        const std::string window = std::to_string(windowIdOf(editor));
        const auto clicked = testing_support::runTool(
            {"xdotool", "mousemove", "--window", window, spot[0], spot[1], "click", "--repeat", "2", "--delay", "80", "1"});
        if (clicked.status != 0)
            failure += clicked.output;
        testing_support::pumpUntil([&] { return idPerson.done() && shownWindowTitled(idTitle) == nullptr; });
        testing_support::runTool({"xdotool", "key", "Escape"});
        if (!testing_support::pumpUntil([editor] { return ended(editor); })) {
            failure += " Escape did not close the editor;";
            EndDialog(editor, IDCANCEL);
        }
    });

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    ASSERT_TRUE(editorPerson.done()) << "the editor was never shown";
    ASSERT_TRUE(idPerson.done()) << "the ID dialog was never shown";
    EXPECT_EQ(failure, "");
    EXPECT_EQ(shownBefore, "AB");
    EXPECT_EQ(shownAfter, "AB") << "the field shows what it will not hand on";
    EXPECT_EQ(difference, 0) << "the screen does not show the dialog's picture";
    std::vector<std::string> written;
    for (const std::string& command : commands())
        if (command.starts_with("CIS"))
            written.push_back(command);
    EXPECT_EQ(written, std::vector<std::string>{"CIS,06,       AB"});
}
