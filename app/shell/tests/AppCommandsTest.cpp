// The application's own commands on a plainly started program: the enable rules over the connection,
// demonstration mode and what the instrument offers; the instrument commands with their status texts and
// the lost instrument; the instrument status window's command; the connection menu entry.

#include <string>
#include <utility>
#include <vector>

#include "Devolux.h"
#include "mfc/CCmdUI.h"
#include "mfc/CMenu.h"
#include "PlainStartTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace app_commands_test_file {

namespace {

using namespace plain_test;

struct UpdateResult {
    bool enabled;
    int check;
};

// Starts the program for each test with AutoConnect at 0, so a test begins disconnected and calls
// Connect itself when it needs the instrument.
class AppCommandsTest : public PlainStartTest {
protected:
    void SetUp() override {
        PlainStartTest::SetUp();
        ASSERT_TRUE(Start({{"ConnectFlag", 1}, {"AutoConnect", 0}, {"WelcomeStartFlag", 1}}));
    }
    // The update of the command as the main window's menu runs it; check -1 when nothing set it.
    UpdateResult Update(UINT command) {
        // Runs the command's update without any menu entry behind it. The check mark is preset to
        // -1 so that a handler which clears it (0) can be told from one that never touches it. The
        // TRUE passed to DoUpdate disables a command that has no handler.
        CCmdUI update;
        update.m_nID = command;
        update.m_nCheck = -1;
        update.DoUpdate(Frame(), TRUE);
        return {update.m_bEnabled != FALSE, update.m_nCheck};
    }
    // A failed ASSERT leaves only this helper, not the calling test: the failure is recorded, but
    // the test's following lines still run.
    void Connect() {
        Command(CLumetraApp::kConnectCommand);
        ASSERT_TRUE(app->m_bConnected);
    }
    // The main window's menu: a bar of one pop-up with the entries.
    void SetFrameMenu(CMenu& bar, const char* title, const std::vector<std::pair<UINT, const char*>>& entries) {
        // The caller owns the bar and must keep it alive while it is the frame's menu, which is
        // why the tests set the menu to null before their bar goes out of scope. Detach gives the
        // pop-up's handle to the bar; without it the local CMenu would destroy the pop-up on
        // return.
        bar.CreateMenu();
        CMenu popup;
        popup.CreatePopupMenu();
        for (const auto& [command, caption] : entries) popup.AppendMenu(MF_STRING, command, caption);
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), title);
        Frame()->SetMenu(&bar);
    }
    // The captions of a pop-up's entries, "id:caption" each.
    static std::vector<std::string> Entries(CMenu* popup) {
        // Entries are read by position, since the updates under test change which ids the pop-up
        // holds. An entry reads like "57600:&New", with the tab and shortcut text kept in the
        // caption.
        std::vector<std::string> entries;
        for (UINT i = 0; i < popup->GetMenuItemCount(); ++i) {
            CString caption;
            popup->GetMenuString(i, caption, MF_BYPOSITION);
            entries.push_back(std::to_string(popup->GetMenuItemID(static_cast<int>(i))) + ":" + caption.str());
        }
        return entries;
    }
};

}  // namespace

// Checks five commands against every row of one table. Communication depends only on demonstration
// mode being off, settings also need a connection, and the last three each need their own
// capability flag on top of that.
TEST_F(AppCommandsTest, EnableRulesFollowTheConnectionDemoModeAndTheInstrumentsOffers) {
    struct Case {
        const char* what;
        bool connected;
        bool demo;
        bool setWhite;
        bool deleteData;
        bool option;
        // 10318 communication, 10303 settings, 10316 white data, 10313 delete data, 10317 option
        bool enabled[5];
    };
    // The five results stand in the order of the commands array below, which differs from the
    // order of the ids. In "connected, deletion only", for example, 10318, 10303 and 10313 are
    // enabled while 10316 and 10317 are not.
    const Case cases[] = {
        {"disconnected", false, false, true, true, true, {true, false, false, false, false}},
        {"connected, offers nothing", true, false, false, false, false, {true, true, false, false, false}},
        {"connected, offers everything", true, false, true, true, true, {true, true, true, true, true}},
        {"connected, white data only", true, false, true, false, false, {true, true, true, false, false}},
        {"connected, deletion only", true, false, false, true, false, {true, true, false, true, false}},
        {"connected, option only", true, false, false, false, true, {true, true, false, false, true}},
        {"demonstration, disconnected", false, true, true, true, true, {false, false, false, false, false}},
        {"demonstration, connected", true, true, true, true, true, {false, false, false, false, false}},
    };
    const UINT commands[5] = {10318, 10303, 10316, 10313, 10317};
    // The fake answers for the instrument from its connection on; the flags are then set as each case has them.
    Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Instrument()->calibrationCapability.setSetWhite(c.setWhite);
        Instrument()->instrumentCapability.setDeleteData(c.deleteData);
        Instrument()->instrumentCapability.setOptionEnable(c.option);
        // The two flags are set directly, so no connect or disconnect routine runs between cases
        // and combinations such as demonstration while connected can be tested.
        app->m_bConnected = c.connected;
        app->m_bDemoMode = c.demo;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(commands[i]);
            EXPECT_EQ(Update(commands[i]).enabled, c.enabled[i]);
        }
    }
}

// With no document open, a command may be enabled, disabled, or disabled with its check mark
// cleared. The last kind shows as check 0: 10201, 10314 and 10315 have handlers that set the mark
// even though the command is off, while -1 means the mark was left alone.
TEST_F(AppCommandsTest, TheOtherCommandsWithoutADocument) {
    struct Case {
        UINT command;
        bool enabled;
        int check;  // -1: left alone
    };
    const Case cases[] = {
        {57600, true, -1},  {57601, true, -1},  {57606, false, -1}, {57609, false, -1}, {10023, true, -1},
        {10201, false, 0},  {10208, true, -1},  {10304, false, -1}, {10306, false, -1}, {10309, false, -1},
        {10310, false, -1}, {10312, false, -1}, {10314, false, 0},  {10315, false, 0},  {10507, true, -1},
        {57664, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const UpdateResult result = Update(c.command);
        EXPECT_EQ(result.enabled, c.enabled);
        EXPECT_EQ(result.check, c.check);
    }
}

// Every operation is made to fail with 5, an ordinary failure. The command must call exactly its
// own operation, stay connected and leave an empty status text that is not marked as lost; the
// next test covers the result that does disconnect.
TEST_F(AppCommandsTest, InstrumentCommandsShowTheirStatusAndCallTheirOperation) {
    struct Case {
        UINT command;
        const char* operation;
    };
    const Case cases[] = {
        {10303, "setupInstrument"},
        {10313, "deleteInstrumentData"},
        {10316, "setupWhiteCalibrationData"},
        {10317, "doInstrumentOption"},
    };
    Connect();
    // The three capabilities are switched on because 10316, 10313 and 10317 are otherwise
    // disabled, as the rule table above shows.
    Instrument()->calibrationCapability.setSetWhite(true);
    Instrument()->instrumentCapability.setDeleteData(true);
    Instrument()->instrumentCapability.setOptionEnable(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Cleared for each case, so that the comparison below sees this command's call alone and
        // not those of the connection or earlier cases.
        Instrument()->calls.clear();
        Instrument()->results[c.operation] = 5;  // a failure the driver has reported itself
        Command(c.command);
        EXPECT_EQ(Instrument()->calls, std::vector<std::string>{c.operation});
        EXPECT_TRUE(app->m_bConnected) << "only a lost instrument disconnects";
        const auto& window = Frame()->GetStatusLog().window;
        ASSERT_TRUE(window.has_value());
        EXPECT_EQ(window->text, "");
        EXPECT_FALSE(window->lost);
    }
}

// Follows one menu place through connect, disconnect and a lost instrument. The pop-up starts with
// both entries, and each update must leave only the one that fits the connection, in the same
// first place and with the other entries untouched.
TEST_F(AppCommandsTest, AnInstrumentLostDuringACommandDisconnectsAndTheMenuOffersConnect) {
    // One pop-up of the main window's menu holds the pair, as the program's menu does.
    CMenu bar;
    SetFrameMenu(bar, "&Instrument",
                 {{10301, "&Connect\tF5"}, {10302, "&Disconnect\tShift+F5"}, {10303, "&Settings..."}});

    // Called for its effect on the menu, so the result is ignored: while disconnected, the update
    // removes 10302 and keeps 10301.
    Update(10301);
    CMenu* popup = Frame()->GetMenu()->GetSubMenu(0);
    EXPECT_EQ(Entries(popup), (std::vector<std::string>{"10301:&Connect\tF5", "10303:&Settings..."}));

    Connect();
    Update(10301);
    EXPECT_EQ(Entries(popup), (std::vector<std::string>{"10302:&Disconnect\tShift+F5", "10303:&Settings..."}));

    // Here -10 is the result that means the instrument is lost, unlike the 5 used above; it must
    // end the connection and mark the status window as lost.
    Instrument()->results["setupInstrument"] = -10;
    Command(10303);
    EXPECT_FALSE(app->m_bConnected);
    EXPECT_FALSE(app->m_bRemoteRunning);
    // Only a lower bound is checked, so the test does not depend on how often the disconnect path
    // calls the driver.
    EXPECT_GE(Instrument()->disconnects, 1);
    const auto& window = Frame()->GetStatusLog().window;
    ASSERT_TRUE(window.has_value());
    EXPECT_TRUE(window->lost);
    // The update runs for 10302 this time, although the entry must turn back into 10301: either
    // command of the pair has to bring the menu up to date.
    Update(10302);
    EXPECT_EQ(Entries(popup), (std::vector<std::string>{"10301:&Connect\tF5", "10303:&Settings..."}));
    Frame()->SetMenu(nullptr);
}

// The profile text for a command replaces the default shortcut after the tab. A missing entry
// gives the default, while an empty one means no shortcut, so the tab goes too: "&Disconnect"
// instead of "&Disconnect\tShift+F5".
TEST_F(AppCommandsTest, TheMenuCaptionCarriesTheUsersShortcutText) {
    struct Case {
        const char* what;
        const char* command;
        const char* text;  // null: never written
        bool disconnect;
        const char* caption;
    };
    const Case cases[] = {
        {"default connect", "10301", nullptr, false, "&Connect\tF5"},
        {"default disconnect", "10302", nullptr, true, "&Disconnect\tShift+F5"},
        {"own key", "10302", "Ctrl+P", true, "&Disconnect\tCtrl+P"},
        {"no key", "10302", "", true, "&Disconnect"},
        {"no key for connect", "10301", "", false, "&Connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing null removes the entry, so a default case does not pick up a text stored
        // earlier; writing "" keeps an entry that is empty.
        if (c.text != nullptr) app->WriteProfileString("MyShortCut", c.command, c.text);
        else app->WriteProfileString("MyShortCut", c.command, nullptr);
        EXPECT_EQ(app->ConnectMenuCaption(c.disconnect), c.caption);
    }
}

// This pop-up never held 10302, so although the program is connected, 10301 must not be swapped
// for it. The pop-up in the lost-instrument test also ends up with one entry of the pair, but it
// had both at its first update.
TEST_F(AppCommandsTest, AMenuWithoutThePairIsLeftAlone) {
    CMenu bar;
    SetFrameMenu(bar, "&File", {{57600, "&New"}, {10301, "&Connect\tF5"}});
    Connect();
    EXPECT_TRUE(Update(10301).enabled);
    EXPECT_EQ(Entries(Frame()->GetMenu()->GetSubMenu(0)),
              (std::vector<std::string>{"57600:&New", "10301:&Connect\tF5"}));
    Frame()->SetMenu(nullptr);
}

// The window is visible after a plain start, so the first command hides it. The command must stay
// enabled while the window is hidden, with its check at 0, or the window could not be brought back
// this way.
TEST_F(AppCommandsTest, TheStatusWindowCommandTogglesTheWindowAndItsCheckMark) {
    ASSERT_TRUE(Frame()->IsStatusWindowVisible());
    EXPECT_EQ(Update(10202).check, 1);
    Command(10202);
    EXPECT_FALSE(Frame()->IsStatusWindowVisible());
    const UpdateResult hidden = Update(10202);
    EXPECT_TRUE(hidden.enabled);
    EXPECT_EQ(hidden.check, 0);
    Command(10202);
    EXPECT_TRUE(Frame()->IsStatusWindowVisible());
}

}  // namespace app_commands_test_file
