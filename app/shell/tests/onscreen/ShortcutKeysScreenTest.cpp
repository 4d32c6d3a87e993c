// Keys the person assigned in Settings > Shortcut Keys act on their first press after a dialog, a menu or
// the print preview has closed, as the program's own keys do, and from the moment the dialog that assigned
// them closed with OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "win32/Dialogs.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

namespace shortcut_keys_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

constexpr UINT kNewCommand = 57600;
constexpr UINT kPrintPreviewCommand = 57609;
constexpr UINT kStatusWindowCommand = 10202;

class ShortcutKeysOnScreen : public AppOnScreen {
protected:
    // The person's table as the Shortcut Keys dialog keeps it: F9 previews, Ctrl+Shift+Y shows or hides the
    // instrument status window, Ctrl+N stays File New.
    void BeforeStart() override {
        AppOnScreen::BeforeStart();
        const struct {
            const char* key;
            UINT command;
        } table[] = {{"F9", kPrintPreviewCommand}, {"Ctrl+Shift+Y", kStatusWindowCommand}, {"Ctrl+N", kNewCommand}};
        int n = 0;
        for (const auto& entry : table) {
            app->WriteProfileString(CMainFrame::kShortcutTableSection, ("Key" + std::to_string(n)).c_str(), entry.key);
            app->WriteProfileInt(CMainFrame::kShortcutTableSection, ("Command" + std::to_string(n)).c_str(),
                                 static_cast<int>(entry.command));
            ++n;
        }
        app->WriteProfileInt(CMainFrame::kShortcutTableSection, "Count", n);
    }
};

TEST_F(ShortcutKeysOnScreen, AnAssignedKeyActsOnItsFirstPressAfterADialogAMenuAndThePreview) {
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"a dialog closed",
         [&] {
             const app_on_screen::KeyWhenShown close("Observer and Illuminant", "Escape");
             // Colour Items shares the "i": it highlights the first, Enter picks it.
             Press({"alt+s", "i", "Return"});
             ASSERT_EQ(waitForStep("the dialog to open and close",
                                   [&] { return close.done() && app_on_screen::shownWindowTitled("Observer and Illuminant") == nullptr; }),
                       "");
         }},
        {"a menu closed",
         [&] {
             Press({"alt+f", "Escape", "Escape"});
             ASSERT_EQ(waitForStep("the menu to close", [] { return app_on_screen::shownWindowOfClass("#32768") == nullptr; }), "");
         }},
        {"the preview closed", [&] { OpenAndClosePreview({"alt+f", "v"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const bool shown = main->IsStatusWindowVisible();
        Press({"ctrl+shift+y"});
        EXPECT_EQ(waitForStep("Ctrl+Shift+Y to show or hide the status window", [&] { return main->IsStatusWindowVisible() != shown; }), "");
        OpenAndClosePreview({"F9"});
    }
}

// The item of the list box that holds the command as its data; -1 when none does.
int itemOf(HWND list, UINT command) {
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (static_cast<UINT>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == command) return i;
    }
    return -1;
}

// The keys of the dialog's list as it shows them.
std::vector<std::string> shownKeys(HWND list) {
    std::vector<std::string> keys;
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < static_cast<LRESULT>(sizeof text))
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        keys.emplace_back(text);
    }
    return keys;
}

TEST_F(ShortcutKeysOnScreen, AKeyAssignedOrRemovedInTheDialogActsAsSoonAsOkClosesIt) {
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    constexpr int kCommands = 20521, kKeys = 20522, kNewKey = 20523;
    const auto dialog = [] { return app_on_screen::shownWindowTitled("Keyboard Shortcuts"); };
    const auto item = [&](int id) { return GetDlgItem(dialog(), id); };
    const auto chosenCommand = [&] {
        const HWND list = item(kCommands);
        const auto at = SendMessage(list, LB_GETCURSEL, 0, 0);
        return at < 0 ? 0u : static_cast<UINT>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(at), 0));
    };
    // Down from the list's first command to the command's.
    const auto downTo = [&](UINT command) {
        std::vector<std::string> keys = {"alt+c", "Home"};
        keys.insert(keys.end(), static_cast<std::size_t>(std::max(itemOf(item(kCommands), command), 0)), "Down");
        return keys;
    };
    app_on_screen::KeySteps* hands = nullptr;
    // The person gives the status window Ctrl+Shift+Y and takes F9 from the preview, then OK.
    app_on_screen::KeySteps steps(std::vector<app_on_screen::KeySteps::Step>{
        {[&] { return dialog() != nullptr && GetFocus() == item(kCommands); }, [&] { hands->press(downTo(kStatusWindowCommand)); }},
        {[&] { return chosenCommand() == kStatusWindowCommand; }, [&] { hands->press({"alt+n"}); }},
        {[&] { return GetFocus() == item(kNewKey); }, [&] { hands->hand(app_on_screen::typedToFocus("Ctrl+Shift+Y")); }},
        {[&] { return GetWindowTextLength(item(kNewKey)) == 12; }, [&] { hands->press({"alt+a"}); }},
        {[&] { return shownKeys(item(kKeys)) == std::vector<std::string>{"Ctrl+Shift+Y"}; }, [&] { hands->press(downTo(kPrintPreviewCommand)); }},
        {[&] { return chosenCommand() == kPrintPreviewCommand && shownKeys(item(kKeys)) == std::vector<std::string>{"F9"}; },
         [&] { hands->press({"alt+k", "Down"}); }},
        {[&] { return SendMessage(item(kKeys), LB_GETCURSEL, 0, 0) == 0; }, [&] { hands->press({"alt+r"}); }},
        {[&] { return shownKeys(item(kKeys)).empty(); }, [&] { hands->press({"alt+n", "Return"}); }},
    });
    hands = &steps;
    // The program says the menus show the new keys after a restart.
    const app_on_screen::KeyWhenShown later(AfxGetApp()->m_pszAppName, "Return");
    Press({"alt+s", "h"});
    ASSERT_EQ(waitForStep("the dialog worked and closed with OK", [&] { return steps.done() && dialog() == nullptr; }), "");
    ASSERT_EQ(waitForStep("the message about the menus", [&] { return later.done(); }), "");

    // The new key acts at once.
    const bool shown = main->IsStatusWindowVisible();
    Press({"ctrl+shift+y"});
    ASSERT_EQ(waitForStep("Ctrl+Shift+Y to show or hide the status window", [&] { return main->IsStatusWindowVisible() != shown; }), "");
    // The removed one no longer does: the key after it, which a preview would not let through, is taken.
    Press({"F9", "ctrl+shift+y"});
    ASSERT_EQ(waitForStep("F9, then Ctrl+Shift+Y", [&] { return main->IsStatusWindowVisible() == shown || main->IsPreviewMode(); }), "");
    EXPECT_FALSE(main->IsPreviewMode()) << "F9 still opens the preview";
    if (main->IsPreviewMode()) Press({"Escape"});
}

}  // namespace shortcut_keys_screen
