// The remote measurement of the second toggle follows the active document: a driver that counts its
// remote calls stands for the instrument.

#include <gtest/gtest.h>

#include "MeasuringTestSupport.h"
#include "mfc/CCmdUI.h"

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

// The first toggle's remote measurement serves every document: a document activated with it on leaves the
// driver, the toggle and its tick as they are, so that pressing 10314 again ends it.
TEST_F(RemoteFollowsDocument, FirstToggleRunsOnThroughAnActivatedDocumentAndEndsAtTheNextPress) {
    struct Case {
        const char* what;
        int kind;
        int points;
    };
    const Case cases[] = {
        {"a one-point document of kind 2", 2, 1},
        {"a document of kind 3", 3, 1},
        {"a five-point document", 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingStrategy& driver = UseCountingInstrument();
        CLumetraDoc* first = NewDocument();
        ASSERT_NE(first, nullptr);
        first->SetMeasurementType(2);
        main->SendMessage(WM_COMMAND, 10314, 0);
        ASSERT_TRUE(control->isRemoteMeasure());
        ASSERT_TRUE(app->m_bRemote10314);
        CLumetraDoc* other = NewDocument();
        ASSERT_NE(other, nullptr);
        other->SetMeasurementType(c.kind);
        other->SetMultiPoint(c.points);

        other->SyncRemoteMeasure();
        const auto tick = [other] {
            CCmdUI update;
            update.m_nID = 10314;
            update.DoUpdate(other, FALSE);
            return update.m_nCheck;
        };

        EXPECT_EQ(driver.remoteStarts, 1);
        EXPECT_EQ(driver.remoteQuits, 0);
        EXPECT_TRUE(control->isRemoteMeasure());
        EXPECT_TRUE(app->m_bRemote10314);
        EXPECT_TRUE(app->m_bRemoteRunning);
        EXPECT_EQ(tick(), 1) << "the tick follows the toggle";
        ASSERT_TRUE(main->GetStatusLog().remote.has_value());
        EXPECT_TRUE(main->GetStatusLog().remote->on);
        EXPECT_EQ(main->GetStatusLog().remote->command, 10314);

        main->SendMessage(WM_COMMAND, 10314, 0);

        EXPECT_EQ(driver.remoteStarts, 1) << "the press to stop started it again";
        EXPECT_EQ(driver.remoteQuits, 1);
        EXPECT_FALSE(control->isRemoteMeasure());
        EXPECT_FALSE(app->m_bRemote10314);
        EXPECT_FALSE(app->m_bRemoteRunning);
        EXPECT_EQ(tick(), 0);
        app->CloseAllDocuments(TRUE);
        app->m_pDevolux = nullptr;
        control.reset();
    }
}

}  // namespace remote_follows_document_test_file
