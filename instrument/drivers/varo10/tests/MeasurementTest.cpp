// Measuring: "MES" gives Lv, x, y and the driver returns X, Y, Z.

#include <optional>

#include "InstrumentState.h"
#include "SetupStatus.h"
#include "Varo10Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"

using instrumentkit::Fault;

namespace {

// A record the driver must either replace or leave alone.
std::vector<MeasuringData> oneOldRecord() {
    MeasuringData old;
    old.values = {1.0, 2.0, 3.0};
    return {old};
}

}  // namespace

TEST_F(Varo10Test, ALightSourceReadingComesBackAsXyzUnderACommaLocale) {
    // Without the German locale generated, the reading is checked under the C locale alone.
    CommaLocale comma;
    createStrategy();  // takes the user's conventions for its thread
    connect();
    sim().setScene(50.0, 0.3127, 0.3290);
    std::vector<MeasuringData> result = oneOldRecord();

    ASSERT_EQ(strategy().doMeasurement(result, progressWindow()), 0);

    EXPECT_EQ(commands(), std::vector<std::string>{"MES"});
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result[0].values.size(), 3u);
    // X = Y x / y and Z = Y (1 - x - y) / y give 47.52, 50.00, 54.45.
    EXPECT_NEAR(result[0].values[0], 47.52, 0.005);
    EXPECT_DOUBLE_EQ(result[0].values[1], 50.0);
    EXPECT_NEAR(result[0].values[2], 54.45, 0.005);
    const SetupStatus& header = result[0].status;
    EXPECT_EQ(header.getMeasurementMethod(), 3);
    EXPECT_EQ(header.getSpeed(), 2);
    EXPECT_EQ(header.getWarningId(), 0);
    EXPECT_EQ(header.getIlluminant01(), 0);   // uncorrected: no illuminant of its own
    EXPECT_NE(header.getMeasurementTime().GetTime(), 0);
    EXPECT_EQ(strategy().getSetupStatus()->getMeasurementTime(), header.getMeasurementTime());
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo10Test, AReadingBelowTheDisplayRangeIsKeptWithItsWarning) {
    connect();
    {
        auto lock = sim().lockModel();
        sim().model().measurementStatus = 13;
    }
    std::vector<MeasuringData> result;
    ASSERT_EQ(strategy().doMeasurement(result, progressWindow()), 0);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].status.getWarningId(), 10);
    EXPECT_EQ(result[0].status.getWarningMessage(), "");
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 213);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo10Test, UnusableReadingsGiveNoRecord) {
    struct Case {
        double lv, x, y;
        std::optional<Fault> fault;
        int result;
        int code;                        // afterwards
        std::vector<CString> boxes;
        bool recordsKept;                // the caller's vector untouched
    };
    const Case cases[] = {
        {50.0, 0.0, 0.3290, {}, 10, 113, {"Luminance Display Range Under"}, false},
        {50.0, 0.3127, 0.0, {}, 10, 113, {"Luminance Display Range Under"}, false},
        {50.0, 0.3127, 1e-38, {}, 10, 113, {"Luminance Display Range Under"}, false},
        {-1.0, 0.3127, 0.3290, {}, 10, 200, {}, false},                // refused without a word
        {50.0, 0.3127, 0.3290, Fault::errorReply("ER30", "MES"), 10, 30, {"Low Battery"}, true},
        {50.0, 0.3127, 0.3290, Fault::errorReply("OK11", "MES"), 10, 111, {"Chroma Measurement Range Over"}, true},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lv << " " << c.x << " " << c.y << " code " << c.code);
        sim().setScene(c.lv, c.x, c.y);
        if (c.fault)
            sim().kit().injectFault(*c.fault);
        AfxClearMessageBoxRecords();
        std::vector<MeasuringData> result = oneOldRecord();
        EXPECT_EQ(strategy().doMeasurement(result, progressWindow()), c.result);
        EXPECT_EQ(result.size(), c.recordsKept ? 1u : 0u);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        EXPECT_EQ(messageBoxTexts(), c.boxes);
    }
}
