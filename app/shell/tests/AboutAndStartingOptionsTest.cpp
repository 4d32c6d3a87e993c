// About and the starting options as commands of the application: the main frame's creation shows the
// splash window, About reuses it or shows its own with the close button, and the starting options go to
// the profile only on OK.

#include <gtest/gtest.h>

#include "CSplashWnd.h"
#include "CStartingOptionDlg.h"
#include "DocumentTestSupport.h"
#include "mfc/AfxOperator.h"
#include "ui/ScriptedOperator.h"

namespace {

// Sends commands to the main window as a menu would, while a scripted operator answers the dialogs
// they open.
class AppCommandTest : public document_test::DocumentTest {
protected:
    // The base set-up runs first, so the scripted operator is the one in force when a test begins.
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&scripted);
    }
    // The splash window and its enabled flag are reached through static calls and outlast a single
    // test, so both are reset here; otherwise the next test could start with the splash enabled.
    void TearDown() override {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(FALSE);
        DocumentTest::TearDown();
    }
    void Command(UINT id) { main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    static bool CloseButtonShown() {
        CWnd* close = CSplashWnd::GetSplashWnd()->GetDlgItem(static_cast<int>(CSplashWnd::kCloseId));
        return close != nullptr && close->IsWindowVisible();
    }
    ui::ScriptedOperator scripted;
};

TEST_F(AppCommandTest, FrameCreationShowsTheSplashAndAboutReusesIt) {
    Command(CSplashWnd::kAboutCommand);
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr) << "nothing before start-up enables it";

    // Enabling must come before LoadFrame, because the splash is expected to appear while the
    // frame is being created.
    CSplashWnd::EnableSplashScreen();
    auto* starting = new CMainFrame;
    ASSERT_TRUE(starting->LoadFrame(0));
    CSplashWnd* splash = CSplashWnd::GetSplashWnd();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(CloseButtonShown());
    // About must find the start-up window and keep it, so the pointer is compared, not just
    // checked for null.
    Command(CSplashWnd::kAboutCommand);
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), splash) << "no second window";
    CSplashWnd::HideSplashScreen();
    starting->DestroyWindow();

    // With the start-up splash hidden, About has to show a window of its own, and only this one
    // has the close button.
    Command(CSplashWnd::kAboutCommand);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_TRUE(CloseButtonShown());
}

TEST_F(AppCommandTest, StartingOptionsAreWrittenOnOkOnly) {
    app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 1);
    app->WriteProfileInt(CLumetraApp::kSection, "AutoConnect", 1);
    app->WriteProfileInt(CLumetraApp::kSection, "ViewSideways", 0);
    // The first opening changes a choice and then cancels, so the profile must still hold the 1
    // and 1 written above.
    scripted.onDialog(CStartingOptionDlg::IDD).click(CStartingOptionDlg::kWithoutInstrumentId).click(IDCANCEL);
    Command(CStartingOptionDlg::kCommand);
    // The default of -1 cannot equal the expected value, so a missing profile entry fails the
    // check as well.
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "ConnectFlag", -1), 1u);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "AutoConnect", -1), 1u);

    // The second opening confirms with OK. Choosing to work without an instrument must clear
    // AutoConnect along with ConnectFlag, and the second button of the view group must store
    // ViewSideways as 1.
    scripted.onDialog(CStartingOptionDlg::IDD)
        .click(CStartingOptionDlg::kWithoutInstrumentId)
        .click(CStartingOptionDlg::kViewGroupId + 1)
        .click(IDOK);
    Command(CStartingOptionDlg::kCommand);
    // One opening for each of the two commands; the empty problem list then shows that the
    // operator had nothing to report about its script.
    EXPECT_EQ(scripted.openings(CStartingOptionDlg::IDD), 2);
    EXPECT_TRUE(scripted.problems().empty());
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "ConnectFlag", -1), 0u);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "AutoConnect", -1), 0u);
    EXPECT_EQ(app->GetProfileInt(CLumetraApp::kSection, "ViewSideways", -1), 1u);
}

}  // namespace
