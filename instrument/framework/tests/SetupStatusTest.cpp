/*
 * Checks which values a SetupStatus carries through construction, copying, assignment and
 * clearStatus. One helper builds a status whose fields all differ from their defaults, and two
 * others compare a status with the default or the changed values. The tests combine these helpers,
 * so a value set in the builder must match the one expected after a copy. A new field needs a line
 * in all three helpers, or the tests will not notice when it is lost.
 */
#include <gtest/gtest.h>

#include "SetupStatus.h"

namespace {

// Every field changed away from its default, so that copies and resets show which fields they carry.
SetupStatus changedStatus() {
    SetupStatus s;
    s.setMeasurementTime(CTime(static_cast<std::int64_t>(1700000000)));
    s.setMeasurementMethod(3);
    s.setLens(11);
    s.setMeasurementArea(22);
    s.setSpeed(7);
    s.setSyncAuto(true);
    s.setSync(3);
    // Close to the default of 60.0 but well outside the tolerance of EXPECT_FLOAT_EQ, so a lost
    // copy still shows.
    s.setSyncInternalParam(59.94F);
    s.setSyncManualParam(4.0F);
    s.setSyncManualDouble(0.25);
    s.setIntegralTime(0.5F);
    s.setCalibrationCh(4);
    s.setCalibrationMode(21);
    s.setCalibrationId("CAL-04");
    s.setObserver(10);
    s.setIlluminant01(4);
    s.setIlluminant02(1);
    s.setNd(15);
    s.setInsertNd(2);
    s.setColorSpace(1300);
    // One call sets both the id and the name, which are read back through separate getters;
    // setWarning works the same way with its message.
    s.setGroup(7, "Group 7");
    s.setWarning(10, "over range");
    s.setAverage(5);
    s.setCommonParameter(1.5F);
    s.setCommonString("Target 3");
    return s;
}

// Measurement time and integral time are left out on purpose: a new status has 0 and -1 there,
// while a cleared one keeps what it had. Each caller checks those two itself. Not every default is
// zero: the channel and both Nd values reset to -1, the colour space to 1000 and the average to 1.
void expectResetFields(const SetupStatus& s) {
    EXPECT_EQ(s.getMeasurementMethod(), 0);
    EXPECT_EQ(s.getLens(), 0);
    EXPECT_EQ(s.getMeasurementArea(), 0);
    EXPECT_EQ(s.getSpeed(), 0);
    EXPECT_FALSE(s.getSyncAuto());
    EXPECT_EQ(s.getSync(), 0);
    EXPECT_FLOAT_EQ(s.getSyncInternalParam(), 60.0F);
    EXPECT_FLOAT_EQ(s.getSyncManualParam(), 60.0F);
    EXPECT_DOUBLE_EQ(s.getSyncManualDouble(), 60.0);
    EXPECT_EQ(s.getCalibrationCh(), -1);
    EXPECT_EQ(s.getCalibrationMode(), 0);
    EXPECT_TRUE(s.getCalibrationId().IsEmpty());
    EXPECT_EQ(s.getObserver(), 0);
    EXPECT_EQ(s.getIlluminant01(), 0);
    EXPECT_EQ(s.getIlluminant02(), 0);
    EXPECT_EQ(s.getNd(), -1);
    EXPECT_EQ(s.getInsertNd(), -1);
    EXPECT_EQ(s.getColorSpace(), 1000);
    EXPECT_EQ(s.getGroupId(), 0);
    EXPECT_TRUE(s.getGroupName().IsEmpty());
    EXPECT_EQ(s.getWarningId(), 0);
    EXPECT_TRUE(s.getWarningMessage().IsEmpty());
    EXPECT_EQ(s.getAverage(), 1);
    EXPECT_FLOAT_EQ(s.getCommonParameter(), 0.0F);
    EXPECT_TRUE(s.getCommonString().IsEmpty());
}

void expectChangedFields(const SetupStatus& s) {
    EXPECT_EQ(s.getMeasurementTime().GetTime(), 1700000000);
    EXPECT_EQ(s.getMeasurementMethod(), 3);
    EXPECT_EQ(s.getLens(), 11);
    EXPECT_EQ(s.getMeasurementArea(), 22);
    EXPECT_EQ(s.getSpeed(), 7);
    EXPECT_TRUE(s.getSyncAuto());
    EXPECT_EQ(s.getSync(), 3);
    EXPECT_FLOAT_EQ(s.getSyncInternalParam(), 59.94F);
    EXPECT_FLOAT_EQ(s.getSyncManualParam(), 4.0F);
    EXPECT_DOUBLE_EQ(s.getSyncManualDouble(), 0.25);
    EXPECT_FLOAT_EQ(s.getIntegralTime(), 0.5F);
    EXPECT_EQ(s.getCalibrationCh(), 4);
    EXPECT_EQ(s.getCalibrationMode(), 21);
    EXPECT_EQ(s.getCalibrationId(), "CAL-04");
    EXPECT_EQ(s.getObserver(), 10);
    EXPECT_EQ(s.getIlluminant01(), 4);
    EXPECT_EQ(s.getIlluminant02(), 1);
    EXPECT_EQ(s.getNd(), 15);
    EXPECT_EQ(s.getInsertNd(), 2);
    EXPECT_EQ(s.getColorSpace(), 1300);
    EXPECT_EQ(s.getGroupId(), 7);
    EXPECT_EQ(s.getGroupName(), "Group 7");
    EXPECT_EQ(s.getWarningId(), 10);
    EXPECT_EQ(s.getWarningMessage(), "over range");
    EXPECT_EQ(s.getAverage(), 5);
    EXPECT_FLOAT_EQ(s.getCommonParameter(), 1.5F);
    EXPECT_EQ(s.getCommonString(), "Target 3");
}

}  // namespace

TEST(SetupStatus, NewStatusHasTheDocumentedDefaults) {
    const SetupStatus s;
    EXPECT_EQ(s.getMeasurementTime().GetTime(), 0);
    EXPECT_FLOAT_EQ(s.getIntegralTime(), -1.0F);
    expectResetFields(s);
}

TEST(SetupStatus, CopyAndAssignmentCarryEveryField) {
    const SetupStatus original = changedStatus();
    const SetupStatus copied(original);
    expectChangedFields(copied);
    SetupStatus assigned;
    // Assigning to an existing object runs operator=, whereas an initializer would run the copy
    // constructor again. The target starts with defaults, so a field that is not assigned fails
    // its check.
    assigned = original;
    expectChangedFields(assigned);
}

TEST(SetupStatus, ClearStatusKeepsTimeAndIntegrationTime) {
    SetupStatus s = changedStatus();
    // Starting from changed values matters here: on a new status the reset checks would pass even
    // if clearStatus did nothing.
    s.clearStatus();
    EXPECT_EQ(s.getMeasurementTime().GetTime(), 1700000000);
    EXPECT_FLOAT_EQ(s.getIntegralTime(), 0.5F);
    expectResetFields(s);
}
