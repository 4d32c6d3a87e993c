// Whether the instrument and measuring commands can be chosen, asked through the document's update
// handlers as a menu asks them.

#include <gtest/gtest.h>

#include "InstrumentCommandsTestSupport.h"
#include "mfc/CCmdUI.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace instrument_update_test_file {

namespace {

using namespace instrument_test;
using InstrumentUpdate = InstrumentCommandTest;

}  // namespace

// Each row sets up its own control and document, asks for one command and tears both down, so its
// rule is tested apart from the rows before it.
TEST_F(InstrumentUpdate, EachCommandIsEnabledExactlyWhenItsRuleHolds) {
    struct Case {
        const char* what;
        UINT command;
        bool connected, demo;
        // Measurement type and multi-point count of the document. Five points turn 10305 off for
        // targets but leave 10306 on for samples.
        int kind, points;
        bool targetsCurrent, selected;
        // What the driver claims to offer; uploading targets isn't varied and stays on.
        bool remote, uploadSamples, setWhite;
        bool enabled;
    };
    // Rows are filled by position. A refusal is best read against its neighbour: "measure" and
    // "measure without a connection" differ just in connected, which turns the answer from true to
    // false.
    const Case cases[] = {
        {"measure", 10305, true, false, 2, 1, true, false, true, true, false, true},
        {"measure without a connection", 10305, false, false, 2, 1, true, false, true, true, false, false},
        {"measure targets with five points", 10305, true, false, 2, 5, true, false, true, true, false, false},
        {"measure samples with five points", 10306, true, false, 2, 5, false, false, true, true, false, true},
        {"measure selected of kind 4", 10319, true, false, 4, 1, true, true, true, true, false, true},
        {"measure selected of kind 2", 10319, true, false, 2, 1, true, true, true, true, false, false},
        {"measure selected without a selection", 10319, true, false, 4, 1, true, false, true, true, false, false},
        {"manual average", 10308, true, false, 2, 1, true, false, true, true, false, true},
        {"manual average with five points", 10309, true, false, 2, 5, false, false, true, true, false, false},
        {"calibration", 10304, true, false, 2, 1, true, false, true, true, false, true},
        {"calibration in demonstration", 10304, true, true, 2, 1, true, false, true, true, false, false},
        {"remote 10314", 10314, true, false, 3, 5, true, false, true, true, false, true},
        {"remote 10314 without remote", 10314, true, false, 2, 1, true, false, false, true, false, false},
        {"remote 10315", 10315, true, false, 2, 1, true, false, true, true, false, true},
        {"remote 10315 of kind 3", 10315, true, false, 3, 1, true, false, true, true, false, false},
        {"upload targets", 10310, true, false, 2, 1, true, false, true, true, false, true},
        {"upload targets with five points", 10310, true, false, 2, 5, true, false, true, true, false, false},
        {"upload samples the instrument cannot", 10311, true, false, 2, 1, true, false, true, false, false, false},
        {"download a selected target", 10312, true, false, 2, 1, true, true, true, true, false, true},
        {"download without a selection", 10312, true, false, 2, 1, true, false, true, true, false, false},
        {"download of kind 3", 10312, true, false, 3, 1, true, true, true, true, false, false},
        {"white-calibration data", 10316, true, false, 2, 1, true, false, true, true, true, true},
        {"white-calibration data not offered", 10316, true, false, 2, 1, true, false, true, true, false, false},
        {"spectrum of a colour-value entry", 10417, true, false, 2, 1, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferStrategy& driver = UseTransferInstrument();
        // Overwrites the capabilities set in the driver's constructor, so a row gets what it
        // lists.
        driver.instrumentCapability.setRemoteEnable(c.remote);
        driver.instrumentCapability.setUploadData(true, c.uploadSamples);
        driver.calibrationCapability.setSetWhite(c.setWhite);
        // Has to follow UseTransferInstrument, which sets the connection to true; the other way
        // round, the row without a connection would be tested as connected.
        app->m_bConnected = c.connected;
        app->m_bDemoMode = c.demo;
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetMeasurementType(c.kind);
        document->SetMultiPoint(c.points);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
        // The entry has three colour values and no spectrum, which is why 10417 is expected to be
        // off even with the entry selected.
        MeasData data;
        data.values = {40.0, 42.0, 45.0};
        document->SetNewDataName("Red", "");
        document->AddMeasurements(1, {data}, ColourFormat(), 12);
        // A new entry may arrive selected.
        document->SelectRows(c.selected ? std::vector<int>{1} : std::vector<int>{}, true);
        // The entry is added and selected while the targets are current, so the switch to the
        // samples comes last.
        if (!c.targetsCurrent) {
            ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        }

        CCmdUI update;
        update.m_nID = c.command;
        // DoUpdate returns false if no handler answers, and the FALSE argument keeps it from
        // disabling such a command itself, so a missing handler fails here instead of passing as a
        // disabled command.
        ASSERT_TRUE(update.DoUpdate(document, FALSE));
        EXPECT_EQ(update.m_bEnabled != FALSE, c.enabled);
        // The order matters: the documents close while the control still exists, then the
        // application drops its pointer, and then the control is destroyed. Resetting it first
        // would leave m_pDevolux dangling.
        app->CloseAllDocuments(TRUE);
        app->m_pDevolux = nullptr;
        control.reset();
    }
}

}  // namespace instrument_update_test_file
