// What the screen shows of the main window on a desktop after a person's actions: a modal dialog closed over
// the document's panel (the focus back in its tree), the About box closed, the main window maximised and
// restored and moved by the window manager, the print preview closed, the document window restored from
// maximised and tiled, a graph inserted into the layout while the list panel is hidden. After each, the
// screen shows what the main window paints afresh from its own state: nothing of the old picture stays,
// nothing hidden shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CLumetraView.h"
#include "CSplashWnd.h"
#include "CTreeListDlg.h"
#include "ScreenDriver.h"
#include "WindowManager.h"
#include "XScreen.h"
#include "win32/Focus.h"
#include "win32/MenuBar.h"

namespace repaint_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

class RepaintOnScreen : public AppOnScreen {
protected:
    // On a desktop: the window manager frames the main window from its start.
    void SetUp() override {
        m_manager = std::make_unique<testing_support::WindowManager>();
        ASSERT_TRUE(m_manager->running()) << m_manager->error();
        AppOnScreen::SetUp();
    }
    void TearDown() override {
        AppOnScreen::TearDown();
        m_manager.reset();
    }
    // A click on the window manager's maximise (or restore) button of the main window: openbox with its
    // standard settings puts it second from the right end of the title bar, 14 pixels wide, 2 from the
    // close button, which is 3 from the edge.
    void ClickMaximiseButton() {
        const unsigned long id = std::stoul(window);
        const QMargins frame = testing_support::WindowManager::frameOf(id);
        const QRect outer = testing_support::shownWindow(id).geometry.marginsAdded(frame);
        const auto clicked = testing_support::runTool({"xdotool", "mousemove", std::to_string(outer.right() - 3 - 14 - 2 - 7),
                                                       std::to_string(outer.top() + frame.top() / 2), "click", "1"});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }
    std::unique_ptr<testing_support::WindowManager> m_manager;
    CChildFrame* ActiveFrame() const { return dynamic_cast<CChildFrame*>(main->MDIGetActive()); }
    // Keys that open a window of the title, and the key that closes it again once it shows.
    void OpenAndClose(const std::vector<std::string>& keys, const std::string& title, const std::string& closeKey) {
        app_on_screen::KeyWhenShown close(title, closeKey);
        Press(keys);
        ASSERT_EQ(waitForStep("\"" + title + "\" to open and close",
                              [&] { return close.done() && app_on_screen::shownWindowTitled(title) == nullptr; }),
                  "");
    }
};

TEST_F(RepaintOnScreen, AfterEachActionTheScreenShowsWhatTheWindowPaintsAfresh) {
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    CChildFrame* frame = ActiveFrame();
    ASSERT_NE(frame, nullptr);
    SettledPicture();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"observer-dialog-closed",
         [&] {
             CTreeCtrl& tree = frame->GetTreeList().GetTreeCtrl();
             CRect label;
             ASSERT_TRUE(tree.GetItemRect(tree.GetSelectedItem(), &label, TRUE));
             CPoint at = label.CenterPoint();
             tree.ClientToScreen(&at);
             ClickAt(at);
             ASSERT_EQ(waitForStep("the tree to take the focus", [&] { return ::GetFocus() == tree.m_hWnd; }), "");
             SettledPicture();
             // Colour Items shares the "i": it highlights the first, Enter picks it.
             OpenAndClose({"alt+s", "i", "Return"}, "Observer and Illuminant", "Escape");
             EXPECT_EQ(waitForStep("the focus back in the tree", [&] { return ::GetFocus() == tree.m_hWnd; }), "");
         }},
        {"about-closed",
         [&] { OpenAndCloseAboutBox(); }},
        {"main-maximised-and-restored",
         [&] {
             ClickMaximiseButton();
             ASSERT_EQ(waitForStep("the main window maximised", [&] { return main->IsZoomed() != FALSE; }), "");
             SettledPicture();
             ClickMaximiseButton();
             ASSERT_EQ(waitForStep("the main window restored", [&] { return !main->IsZoomed(); }), "");
         }},
        {"main-moved",
         [&] {
             const QRect before = testing_support::shownWindow(std::stoul(window)).geometry;
             testing_support::runTool({"xdotool", "windowmove", window, std::to_string(before.x() + 37), std::to_string(before.y() + 23)});
             ASSERT_EQ(waitForStep("the main window moved", [&] { return testing_support::shownWindow(std::stoul(window)).geometry.topLeft() != before.topLeft(); }), "");
         }},
        {"preview-closed",
         [&] { OpenAndClosePreview(); }},
        {"document-restored",
         [&] {
             ASSERT_TRUE(frame->IsZoomed());
             const RECT button = win32::menuBarLayout(main->m_hWnd).restore;
             ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
             ASSERT_EQ(waitForStep("the document window to be restored", [&] { return !frame->IsZoomed(); }), "");
         }},
        {"documents-tiled", [&] { Press({"alt+w", "t"}); }},
        {"graph-inserted-panel-hidden",
         [&] {
             Press({"alt+v", "l"});
             ASSERT_EQ(waitForStep("the list panel to hide", [&] { return !frame->GetTreeList().IsWindowVisible(); }), "");
             CLumetraView* view = frame->GetSheetView(0);
             CRect client;
             view->GetClientRect(&client);
             view->ClientToScreen(&client);
             // The chromaticity diagram, the component list's third entry.
             ASSERT_NE(InsertByMouse(*view, 2, RECT{client.left + 40, client.top + 40, client.left + 200, client.top + 160}), nullptr);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        if (HasFatalFailure()) return;
        EXPECT_EQ(OwnPictureDiffers(ScreenRectOf(main->m_hWnd), std::string("repaint-") + step.name), 0)
            << "the screen does not show what the window paints (" << app_on_screen::buildFolder() << "/repaint-"
            << step.name << "-*.png)";
    }
}

}  // namespace repaint_screen
