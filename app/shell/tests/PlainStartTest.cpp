// The start of the application as a person starts it: the connection the profile asks for, the welcome
// dialog, a document named on the command line, the auto-save timer, and the program's --plain switch.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramOutput.h"
#include "CLumetraDoc.h"
#include "CSelectDocumentDlg.h"
#include "CSplashWnd.h"
#include "PlainStartTestSupport.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxRes.h"
#include "mfc/CCmdUI.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace plain_start_test_file {

namespace {

using namespace plain_test;

// Must equal the default fallback of ProfileInt, which returns it for a name that was never
// written. That keeps a missing value apart from a stored 0.
constexpr int kAbsent = -12345;
constexpr UINT kFileNew = 57600;

}  // namespace

TEST_F(PlainStartTest, TheConnectionFollowsConnectFlagAndAutoConnect) {
    struct Case {
        const char* what;
        Profile profile;
        int connects;
        bool demo;
        int connectFlag;  // after the start
        int autoConnect;
    };
    // In the last case the flag 5 is neither 0 nor 1: the start stores 1 for it and resets
    // AutoConnect from 1 to 0, so nothing connects although the profile asked for it.
    const Case cases[] = {
        {"first start", {}, 0, false, 1, 0},
        {"without instrument wins over auto connect", {{"ConnectFlag", 0}, {"AutoConnect", 1}}, 0, true, 0, 1},
        {"instrument, auto connect", {{"ConnectFlag", 1}, {"AutoConnect", 1}}, 1, false, 1, 1},
        {"instrument, no auto connect", {{"ConnectFlag", 1}, {"AutoConnect", 0}}, 0, false, 1, 0},
        {"an odd flag is a first start", {{"ConnectFlag", 5}, {"AutoConnect", 1}}, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every start here ends the previous application and takes a new data folder, so no case
        // sees values stored by the one before.
        ASSERT_TRUE(Start(c.profile));
        // The fake is made when its driver is first asked for, so a start that never needs the
        // instrument may leave no instance; that counts as no connection.
        EXPECT_EQ(Instrument() != nullptr ? Instrument()->connects : 0, c.connects);
        EXPECT_EQ(app->m_bConnected, c.connects == 1);
        EXPECT_EQ(app->m_bDemoMode, c.demo);
        EXPECT_EQ(ProfileInt("ConnectFlag"), c.connectFlag);
        EXPECT_EQ(ProfileInt("AutoConnect"), c.autoConnect);
        EXPECT_TRUE(Frame()->IsWindowVisible());
        EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr) << "the splash window is gone after its second";
        EXPECT_EQ(app->GetActiveDocument(), nullptr) << "a plain start opens no document";
    }
}

TEST_F(PlainStartTest, TheHeaderOptionExistsAfterTheFirstStartAndKeepsAStoredZero) {
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(ProfileInt("OptionAddHeaderCK"), 1);
    // The stored 0 must survive, so the start may write its 1 only where the value is absent.
    ASSERT_TRUE(Start({{"OptionAddHeaderCK", 0}}));
    EXPECT_EQ(ProfileInt("OptionAddHeaderCK"), 0);
}

TEST_F(PlainStartTest, TheWelcomeDialogWritesItsChoicesOnlyOnOk) {
    // The answers are scripted before the start because the dialog opens and closes inside
    // InitInstance, before Start returns.
    person.onDialog(CSelectDocumentDlg::IDD)
        .tick(CSelectDocumentDlg::kWelcomeCheck)
        .click(CSelectDocumentDlg::kContrastRadio)
        .click(IDCANCEL);
    ASSERT_TRUE(Start({{"ConnectFlag", 0}}));
    EXPECT_EQ(person.openings(CSelectDocumentDlg::IDD), 1);
    EXPECT_EQ(ProfileInt("WelcomeStartFlag"), kAbsent);
    EXPECT_EQ(ProfileInt("DocumentType"), kAbsent);
    EXPECT_EQ(ProfileInt("Multi-Point"), kAbsent);

    person.onDialog(CSelectDocumentDlg::IDD)
        .tick(CSelectDocumentDlg::kWelcomeCheck)
        .click(CSelectDocumentDlg::kContrastRadio)
        .select(CSelectDocumentDlg::kPointCombo, 2)
        .click(IDOK);
    // The data folder is kept. The cancelled dialog stored no WelcomeStartFlag there, so the
    // dialog opens again, and what OK writes is still there for the third start.
    ASSERT_TRUE(Start({}, {}, true));
    EXPECT_EQ(person.openings(CSelectDocumentDlg::IDD), 2);
    EXPECT_EQ(ProfileInt("WelcomeStartFlag"), 1);
    EXPECT_EQ(ProfileInt("DocumentType"), 4) << "contrast";
    // The third entry of the combo, index 2, is stored as the value 9 and not as its index.
    EXPECT_EQ(ProfileInt("Multi-Point"), 9);
    EXPECT_EQ(app->GetActiveDocument(), nullptr) << "the dialog makes no document";

    // Nothing is scripted for this start: the flag stored by OK keeps the dialog away. The
    // operator lives as long as the test, so its openings add up over the starts and stay at 2.
    ASSERT_TRUE(Start({}, {}, true));
    EXPECT_EQ(person.openings(CSelectDocumentDlg::IDD), 2) << "not shown again";
    EXPECT_TRUE(person.problems().empty());
}

// The welcome dialog comes before the program was ever idle: while it is up, the main toolbar's buttons
// already show the states their update handlers give, so that the commands of an instrument that is not
// connected are not offered.
TEST_F(PlainStartTest, WhileTheWelcomeDialogIsUpTheToolbarShowsTheCommandsStates) {
    // The states are only recorded while the dialog is up and compared after the start, when the
    // idle updates could already have changed the buttons themselves.
    struct Seen {
        UINT command;
        bool enabled;
        bool handlerEnables;
    };
    std::vector<Seen> seen;
    person.onDialog(CSelectDocumentDlg::IDD)
        .call("look at the main toolbar",
              [&](HWND) {
                  CMainFrame* frame = Frame();
                  SECCustomToolBar* bar = frame != nullptr ? frame->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR) : nullptr;
                  for (int i = 0; bar != nullptr && i < bar->GetBtnCount(); ++i) {
                      const UINT command = bar->GetItemID(i);
                      // Entries with command 0 and buttons that hold a window of their own, such
                      // as a combo box, are passed over.
                      if (command == 0 || bar->GetButton(i)->GetWnd() != nullptr) continue;
                      CCmdUI state;
                      state.m_nID = command;
                      // Sends the command through the frame to its update handler, as an idle
                      // update would. TRUE disables a command that has no handler, so the answer
                      // is defined for those too.
                      state.DoUpdate(frame, TRUE);
                      seen.push_back({command, (bar->GetButton(i)->m_nState & TBSTATE_ENABLED) != 0, state.m_bEnabled != FALSE});
                  }
                  return bar != nullptr;
              })
        .click(IDCANCEL);
    // An instrument is chosen but not connected, and WelcomeStartFlag is left out so that the
    // dialog opens.
    ASSERT_TRUE(Start({{"ConnectFlag", 1}, {"AutoConnect", 0}}));
    ASSERT_EQ(person.openings(CSelectDocumentDlg::IDD), 1);
    EXPECT_TRUE(person.problems().empty());
    EXPECT_FALSE(app->m_bConnected);
    bool settingsSeen = false;
    for (const Seen& button : seen) {
        SCOPED_TRACE(button.command);
        EXPECT_EQ(button.enabled, button.handlerEnables);
        // Instrument Settings and Calibration need a connected instrument.
        if (button.command == 10303 || button.command == 10304) {
            EXPECT_FALSE(button.enabled);
            settingsSeen = true;
        }
    }
    // Without this check an empty list, or a toolbar lacking both commands, would pass the loop
    // unnoticed.
    EXPECT_TRUE(settingsSeen);
}

TEST_F(PlainStartTest, ADocumentNamedOnTheCommandLineIsOpened) {
    // The flag keeps the welcome dialog away, for which this test scripts no answer.
    const Profile profile = {{"ConnectFlag", 0}, {"WelcomeStartFlag", 1}};
    ASSERT_TRUE(Start(profile));
    EXPECT_NE(Frame()->GetExStyle() & 0x00000010, 0u) << "files may be dropped on the main window";
    Command(kFileNew);
    CLumetraDoc* made = app->GetActiveDocument();
    ASSERT_NE(made, nullptr);
    const std::string path = (Home() / "named.lmd").string();
    ASSERT_TRUE(made->OnSaveDocument(path.c_str()));

    // The data folder must be kept because the saved file lies in it. The start closes the first
    // application's documents, so the pointer made is not to be used from here on.
    ASSERT_TRUE(Start(profile, {path}, true));
    EXPECT_EQ(app->m_nOpenDocuments, 1);
    EXPECT_NE(Frame()->MDIGetActive(), nullptr);
    CLumetraDoc* opened = app->GetActiveDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), path.c_str());
    EXPECT_EQ(app->m_nOpenDocuments, 1);

    EXPECT_FALSE(Start(profile, {(Home() / "missing.lmd").string()}, true)) << "a file that cannot be opened ends the start";
}

TEST_F(PlainStartTest, AutoSaveOnStartsTheMainFramesTimer) {
    struct Case {
        const char* what;
        Profile profile;
        bool timer;
    };
    // The second case has a period but the flag 0 and gets no timer; the last has the flag alone
    // and gets one. The flag decides, not the period.
    const Case cases[] = {
        {"never set", {}, false},
        {"off", {{"OptionAutoSaveCK", 0}, {"OptionAutoSaveTime", 5}}, false},
        {"on", {{"OptionAutoSaveCK", 1}, {"OptionAutoSaveTime", 5}}, true},
        {"on, default period", {{"OptionAutoSaveCK", 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile = c.profile;
        // Added to each case so that neither the instrument nor the welcome dialog takes part in
        // the start.
        profile["ConnectFlag"] = 0;
        profile["WelcomeStartFlag"] = 1;
        ASSERT_TRUE(Start(profile));
        EXPECT_EQ(Frame()->IsAutoSaveTimerSet(), c.timer);
    }
}

// The program itself: a plain start opens the named document, runs its script on the running program
// and then ends.
TEST(PlainProgram, RunsItsScriptAfterOpeningTheNamedDocument) {
    testing_support::TempHome home("lumetra-plain-program");
    const std::string document = (home / "made.lmd").string();
    const auto script = [&](const std::string& name, const std::string& text) {
        const std::string path = (home / name).string();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to the program.
        std::ofstream(path) << text;
        return path;
    };
    const std::string make = script("make.txt", "OpenFile \"\" => -1\nSaveFileAs \"" + document + "\" => -1\n");
    const std::string count = script("count.txt", "GetListCount $n => -1\n");
    // The assignments before the program's name hold for that one command. The offscreen platform
    // lets Qt run without a display.
    const std::string program = std::string("LUMETRA_HOME=") + home.path().string() + " QT_QPA_PLATFORM=offscreen " +
                                LUMETRA_PROGRAM + " --plain ";
    std::string output;
    // This run must come first: it saves the document that the next one opens from its command
    // line.
    EXPECT_EQ(testing_support::RunProgram(program + "--script " + make, output), 0) << output;
    EXPECT_EQ(testing_support::RunProgram(program + document + " --script " + count, output), 0) << output;
}

}  // namespace plain_start_test_file
