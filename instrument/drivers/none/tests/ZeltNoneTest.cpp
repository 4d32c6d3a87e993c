#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InstrumentId.h"
#include "SetupStatus.h"
#include "ZeltNone.h"
#include "mfc/AfxMessageBox.h"

namespace {

// The Vocabrix text of message 23004.
constexpr const char* kNotConnectedText = "No instrument is connected.";

class ZeltNoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxClearMessageBoxRecords();
        strategy = ZeltNone::getInstance();
        ASSERT_NE(strategy, nullptr);
        none = dynamic_cast<ZeltNone*>(strategy);
        ASSERT_NE(none, nullptr);
    }
    void TearDown() override { ConcreteSensor::deleteInstance(strategy); }

    AbstractSensorStrategy* strategy = nullptr;
    ZeltNone* none = nullptr;
};

struct Operation {
    const char* name;
    std::function<int(ZeltNone&)> call;
};

std::vector<Operation> refusingOperations() {
    return {
        {"checkInstrumentEnable", [](ZeltNone& s) { return s.checkInstrumentEnable(); }},
        {"checkSetupStatus", [](ZeltNone& s) { return s.checkSetupStatus(); }},
        {"setSetupStatus", [](ZeltNone& s) { return s.setSetupStatus(); }},
        {"doBlackCalibration", [](ZeltNone& s) { return s.doBlackCalibration(); }},
        {"doWhiteCalibration", [](ZeltNone& s) { return s.doWhiteCalibration(); }},
        {"checkInstrumentState", [](ZeltNone& s) { return s.checkInstrumentState(); }},
        {"setupInstrumentView", [](ZeltNone& s) { return s.setupInstrumentView(); }},
        {"doMeasurement",
         [](ZeltNone& s) {
             std::vector<MeasuringData> results;
             return s.doMeasurement(results, nullptr);
         }},
    };
}

}  // namespace

TEST_F(ZeltNoneTest, IsOneObjectNamedNone) {
    EXPECT_EQ(ZeltNone::getInstance(), strategy);
    EXPECT_EQ(strategy->getInstrumentId()->getName(), "NONE");
    EXPECT_EQ(strategy->getSetupStatus()->getCalibrationCh(), -1);
    EXPECT_EQ(strategy->getInstrumentState()->getErrorCode(), 200);
    ASSERT_NE(strategy->getSetupCapability()->getListMode(), nullptr);  // attached, empty
    EXPECT_EQ(strategy->getSetupCapability()->getListMode()->Size(), 0);
}

TEST_F(ZeltNoneTest, RefusesEveryInstrumentOperationWithMinusTenAndTheMessage) {
    for (const Operation& operation : refusingOperations()) {
        SCOPED_TRACE(operation.name);
        AfxClearMessageBoxRecords();
        EXPECT_EQ(operation.call(*none), -10);
        const auto boxes = AfxGetMessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, kNotConnectedText);
        EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_OK);
    }
}

TEST_F(ZeltNoneTest, RefusesSilentlyWhenErrorsAreHidden) {
    strategy->setErrorVisible(false);
    for (const Operation& operation : refusingOperations()) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(*none), -10);
    }
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ZeltNoneTest, RefusedMeasurementLeavesTheResultsAsTheyWere) {
    strategy->setErrorVisible(false);
    std::vector<MeasuringData> results(2);
    results[1].values = {1.0, 2.0};
    EXPECT_EQ(strategy->doMeasurement(results, nullptr), -10);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[1].values, (std::vector<double>{1.0, 2.0}));
}

TEST_F(ZeltNoneTest, ConnectSucceedsButNothingIsThereToOperate) {
    strategy->setErrorVisible(false);
    EXPECT_EQ(strategy->connect(), 0);
    EXPECT_EQ(strategy->checkInstrumentEnable(), -10);
    // What needs no instrument answers 0 without a message.
    strategy->setErrorVisible(true);
    EXPECT_EQ(strategy->setupInstrument(), 0);
    EXPECT_EQ(strategy->doInstrumentOption(), 0);
    EXPECT_EQ(strategy->deleteInstrumentData(), 0);
    EXPECT_EQ(strategy->setupWhiteCalibrationData(), 0);
    EXPECT_EQ(strategy->doOptionalWaveCalibration(), 0);
    std::vector<MeasuringData> remote;
    EXPECT_EQ(strategy->getRemoteData(remote), 0);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST(ZeltNoneLife, ADeletedInstanceIsNotHandedOutAgain) {
    AbstractSensorStrategy* first = ZeltNone::getInstance();
    first->setErrorVisible(false);
    ASSERT_TRUE(ConcreteSensor::deleteInstance(first));
    AbstractSensorStrategy* second = ZeltNone::getInstance();
    ASSERT_NE(second, nullptr);
    // A fresh object: the flag set on the deleted one is back at its default.
    AfxClearMessageBoxRecords();
    EXPECT_EQ(second->checkInstrumentEnable(), -10);
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1U);
    ConcreteSensor::deleteInstance(second);
}
