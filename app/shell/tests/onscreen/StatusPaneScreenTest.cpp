// The main window's status bar on a screen of the test's own, with the application started in this process
// as lumetra starts it: the mode pane names the type of the document on show.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <QImage>
#include <QRect>

#include "AppOnScreen.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "ScreenDriver.h"

namespace status_pane_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeyWhenShown;

// The mode pane's indicator.
constexpr UINT kModePane = 12330;

class StatusPaneOnScreen : public AppOnScreen {
protected:
    // The dark (text) pixels of the mode pane as the screen shows it.
    int ModePaneInk() {
        SECStatusBar& bar = main->GetStatusBar();
        RECT pane{};
        EXPECT_TRUE(bar.GetItemRect(bar.CommandToIndex(kModePane), &pane));
        POINT origin{pane.left, pane.top};
        ::ClientToScreen(bar.m_hWnd, &origin);
        const RECT screen{origin.x + 2, origin.y + 2, origin.x + (pane.right - pane.left) - 2, origin.y + (pane.bottom - pane.top) - 2};
        const QImage shown = SettledPicture();
        const QRect area = InPicture(screen) & shown.rect();
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) ink += qGray(shown.pixel(x, y)) < 96 ? 1 : 0;
        return ink;
    }
};

TEST_F(StatusPaneOnScreen, TheModePaneNamesTheTypeOfADocumentOpenedAgain) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr) << "File New made no document";
    // "Light source : 1" against the "-" of no document.
    const int named = ModePaneInk();
    const std::string path = (home.path() / "again.lmd").string();
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    Press({"alt+f", "c"});
    ASSERT_TRUE(testing_support::pumpUntil([&] { return ActiveDocument() == nullptr; })) << "File Close left the document";
    const int none = ModePaneInk();
    EXPECT_LT(none * 4, named) << "the pane names a type without a document";
    {
        KeyWhenShown open("Open", "Return", path);
        Press({"ctrl+o"});
        ASSERT_TRUE(testing_support::pumpUntil([&] { return open.done() && ActiveDocument() != nullptr; }))
            << "File Open did not open " << path;
    }
    int ink = 0;
    EXPECT_EQ(testing_support::waitForStep("the mode pane to name the type of the document opened again",
                                           [&] { return (ink = ModePaneInk()) == named; }, std::chrono::seconds(30)),
              "")
        << "the pane shows " << ink << " dark pixels, " << named << " when it names the type";
}

}  // namespace status_pane_screen
