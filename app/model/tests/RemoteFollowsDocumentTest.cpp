// The remote measurement of the second toggle follows the active document: a driver that counts its
// remote calls stands for the instrument.

#include <gtest/gtest.h>

#include "MeasuringTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace remote_follows_document_test_file {

namespace {

using namespace measuring_test;
using RemoteFollowsDocument = MeasuringTest;

}  // namespace

TEST_F(RemoteFollowsDocument, SecondToggleRunsOnlyForOnePointDocumentsOfKindTwo) {
    struct Case {
        const char* what;
        int kind;
        int points;
        bool toggle;         // 10315 on, the remote measurement marked running
        bool driverRunning;  // the instrument control's remote measurement runs
        int quitResult;
        int starts, quits;
        bool toggleAfter, runningAfter;
    };
    const Case cases[] = {
        {"kind 0 does nothing", 0, 1, true, true, 0, 0, 0, true, true},
        {"kind 3 with the toggle on quits", 3, 1, true, true, 0, 0, 1, false, false},
        {"a refused quit keeps both flags", 3, 1, true, true, 10, 0, 1, true, true},
        {"five points quit", 2, 5, true, true, 0, 0, 1, false, false},
        {"kind 3 with the toggle off", 3, 1, false, false, 0, 0, 0, false, false},
        {"kind 2 restarts a stopped measurement", 2, 1, true, false, 0, 1, 0, true, true},
        {"kind 2 keeps a running one", 2, 1, true, true, 0, 0, 0, true, true},
        {"kind 2 stops one of no toggle", 2, 1, false, true, 0, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingStrategy& driver = UseCountingInstrument();
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetMeasurementType(c.kind);
        document->SetMultiPoint(c.points);
        if (c.driverRunning) {
            ASSERT_EQ(control->remoteMeasure(), 0);
        }
        driver.remoteStarts = 0;
        driver.quitResult = c.quitResult;
        app->m_bRemote10315 = c.toggle;
        app->m_bRemoteRunning = c.toggle;

        document->SyncRemoteMeasure();

        EXPECT_EQ(driver.remoteStarts, c.starts);
        EXPECT_EQ(driver.remoteQuits, c.quits);
        EXPECT_EQ(app->m_bRemote10315, c.toggleAfter);
        EXPECT_EQ(app->m_bRemoteRunning, c.runningAfter);
        if (c.kind != 0) {
            ASSERT_TRUE(main->GetStatusLog().remote.has_value());
            EXPECT_EQ(main->GetStatusLog().remote->on, c.toggleAfter);
            EXPECT_EQ(main->GetStatusLog().remote->command, 10315);
        }
        app->CloseAllDocuments(TRUE);
        app->m_pDevolux = nullptr;
        control.reset();
    }
}

}  // namespace remote_follows_document_test_file
