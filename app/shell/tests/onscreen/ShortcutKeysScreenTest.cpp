// Keys the person assigned in Settings > Shortcut Keys act on their first press after a dialog, a menu or
// the print preview has closed, as the program's own keys do.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppOnScreen.h"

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

}  // namespace shortcut_keys_screen
