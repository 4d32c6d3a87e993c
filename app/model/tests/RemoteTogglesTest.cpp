// The two remote toggles (10314 and 10315): at most one is on, the other command takes over a running
// remote measurement, and the second toggle switches itself off for a document that cannot use it.

#include <gtest/gtest.h>

#include "InstrumentCommandsTestSupport.h"
#include "mfc/CCmdUI.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace remote_toggles_test_file {

namespace {

using namespace instrument_test;
using RemoteToggles = InstrumentCommandTest;

// The table rows fill this by position, so {true, false, true} means 10314 on, 10315 off and the
// measurement running. The defaulted equality lets one expectation cover all three flags.
struct Flags {
    bool a, b, r;  // toggle of 10314, toggle of 10315, remote measurement running
    bool operator==(const Flags&) const = default;
};

}  // namespace

// Every row starts from its own driver and document, sets the flags directly, sends one command to
// the main window and compares flags, driver counts and status log. In the takeover rows both
// counts stay 0: the running measurement changes hands without the driver being started or stopped
// again.
TEST_F(RemoteToggles, PressingAToggleFollowsTheFlagsAndTheDriver) {
    struct Case {
        const char* what;
        UINT command;
        Flags before;
        // The driver's answer to a start. With 0 the toggle goes on; with the 10 of the refused
        // row the start is counted but all three flags stay false.
        int startResult;
        Flags after;
        int starts, quits;
    };
    const Case cases[] = {
        {"10314 starts", 10314, {false, false, false}, 0, {true, false, true}, 1, 0},
        {"10314 refused by the driver", 10314, {false, false, false}, 10, {false, false, false}, 1, 0},
        {"10314 pressed again stops", 10314, {true, false, true}, 0, {false, false, false}, 0, 1},
        {"10314 on but not running starts again", 10314, {true, false, false}, 0, {true, false, true}, 1, 0},
        {"10314 takes over from 10315", 10314, {false, true, true}, 0, {true, false, true}, 0, 0},
        {"10315 starts", 10315, {false, false, false}, 0, {false, true, true}, 1, 0},
        {"10315 pressed again stops", 10315, {false, true, true}, 0, {false, false, false}, 0, 1},
        {"10315 takes over from 10314", 10315, {true, false, true}, 0, {false, true, true}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferStrategy& driver = UseTransferInstrument();
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetMeasurementType(2);
        // A row that begins with a running measurement starts a real one through the control, so
        // that the control and the driver agree with the flag set below.
        if (c.before.r) {
            ASSERT_EQ(control->remoteMeasure(), 0);
        }
        // The preparing start must succeed and must not be counted, so the count is cleared and
        // the row's answer set only after it.
        driver.remoteStarts = 0;
        driver.startResult = c.startResult;
        app->m_bRemote10314 = c.before.a;
        app->m_bRemote10315 = c.before.b;
        app->m_bRemoteRunning = c.before.r;

        main->SendMessage(WM_COMMAND, c.command, 0);

        EXPECT_EQ((Flags{app->m_bRemote10314, app->m_bRemote10315, app->m_bRemoteRunning}), c.after);
        EXPECT_EQ(driver.remoteStarts, c.starts);
        EXPECT_EQ(driver.remoteQuits, c.quits);
        ASSERT_TRUE(main->GetStatusLog().remote.has_value());
        EXPECT_EQ(main->GetStatusLog().remote->command, static_cast<int>(c.command));
        // The log carries the new state of the toggle that was pressed, so a refused start is
        // logged as off.
        EXPECT_EQ(main->GetStatusLog().remote->on, c.command == 10314 ? c.after.a : c.after.b);
        // The rows share one fixture. The documents are closed while the control still exists, and
        // the application's pointer is cleared before the control is released.
        app->CloseAllDocuments(TRUE);
        app->m_pDevolux = nullptr;
        control.reset();
    }
}

// The update handler does more than set the menu item: in its second pass, with five points, it
// also clears the application's flags and quits the driver.
TEST_F(RemoteToggles, TheSecondToggleSwitchesItselfOffForAMultiPointDocument) {
    TransferStrategy& driver = UseTransferInstrument();
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    main->SendMessage(WM_COMMAND, 10315, 0);
    ASSERT_TRUE(app->m_bRemote10315);

    CCmdUI update;
    update.m_nID = 10315;
    // This first pass shows the item enabled and checked, so the change seen later comes from the
    // point count alone.
    ASSERT_TRUE(update.DoUpdate(document, FALSE));
    EXPECT_TRUE(update.m_bEnabled);
    EXPECT_EQ(update.m_nCheck, 1);

    // Five points cannot measure remotely: the handler stops the driver, then disables and clears the mark.
    document->SetMultiPoint(5);
    CCmdUI again;
    again.m_nID = 10315;
    ASSERT_TRUE(again.DoUpdate(document, FALSE));
    EXPECT_FALSE(again.m_bEnabled);
    EXPECT_EQ(again.m_nCheck, 0);
    EXPECT_FALSE(app->m_bRemote10315);
    EXPECT_FALSE(app->m_bRemoteRunning);
    EXPECT_EQ(driver.remoteQuits, 1);
}

TEST_F(RemoteToggles, ActivatingAKindThreeDocumentQuitsTheRemoteMeasurement) {
    TransferStrategy& driver = UseTransferInstrument();
    CLumetraDoc* first = NewDocument();
    ASSERT_NE(first, nullptr);
    first->SetMeasurementType(2);
    main->SendMessage(WM_COMMAND, 10315, 0);
    ASSERT_TRUE(app->m_bRemoteRunning);

    CLumetraDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    second->SetMeasurementType(3);
    // Called directly in place of a window activation, and after the type is set, since the
    // expectations rest on the sync meeting a document of type 3.
    second->SyncRemoteMeasure();

    EXPECT_EQ(driver.remoteQuits, 1);
    EXPECT_FALSE(app->m_bRemote10315);
    EXPECT_FALSE(app->m_bRemoteRunning);
    // The control is asked too, so that its own state and the application's flags cannot drift
    // apart unnoticed.
    EXPECT_FALSE(control->isRemoteMeasure());
}

}  // namespace remote_toggles_test_file
