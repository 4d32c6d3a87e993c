/*
 * Checks what a concrete sensor inherits, using TestSensor as the smallest usable one. The first
 * tests call it through the AbstractSensorStrategy interface and look at default results and at
 * which object each getter returns. The others call the capability builders, each of which turns a
 * code into a list item with its word and registers the list in the SetupCapability, and then read
 * the lists back through that object. initializeCapability is the step that empties the lists
 * before a model fills them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSensor.h"

namespace {

// Copies a list into pairs that gtest can compare and print. A null list gives an empty result, so
// callers that must tell a missing list from an empty one test the pointer themselves. The walk
// leaves the list at its end.
std::vector<std::pair<int, std::string>> items(CapIterator* list) {
    std::vector<std::pair<int, std::string>> result;
    if (list == nullptr) {
        return result;
    }
    for (list->First(); !list->IsDone();) {
        const ItemMap item = list->Next();
        result.emplace_back(item.id, item.name.str());
    }
    return result;
}

}  // namespace

TEST(ConcreteSensor, DefaultOperationsOfTheInterface) {
    TestSensor sensor;
    // The calls go through the interface, as a user of the strategy would make them, so the
    // virtual functions are what is tested.
    AbstractSensorStrategy& strategy = sensor;
    EXPECT_EQ(strategy.connect(), 0);
    EXPECT_TRUE(strategy.getMeasureEnable());
    EXPECT_EQ(strategy.doOptionalWaveCalibration(), 0);
    EXPECT_EQ(strategy.doOptionalLevelCalibration(), 0);
    EXPECT_EQ(strategy.doOptionalMatrixCalibration(), 0);
    EXPECT_EQ(strategy.doOptionalSingleCalibration(), 0);
    EXPECT_EQ(strategy.setupWhiteCalibrationData(), 0);
    EXPECT_EQ(strategy.setupRSProperty(nullptr, 1), 0);

    // A path that is not empty beforehand shows that the call clears it while still returning
    // true.
    CString path = "C:\\old.bmp";
    EXPECT_TRUE(strategy.getCalibrationImage(1, path));
    EXPECT_TRUE(path.IsEmpty());

    std::vector<MeasuringData> remote(2);
    EXPECT_EQ(strategy.getRemoteData(remote), 0);
    EXPECT_EQ(remote.size(), 2U);  // untouched

    std::vector<DataPack> targets(1);
    std::vector<DataPack> samples(3);
    // The default upload returns 0 and also empties the vector of the caller, so packs that are
    // still needed must be copied before the call.
    EXPECT_EQ(strategy.uploadTargetData(targets, nullptr, nullptr), 0);
    EXPECT_TRUE(targets.empty());
    // The call above left the vector empty; without a new element the next check would pass
    // whatever the second upload did.
    targets.resize(1);
    EXPECT_EQ(strategy.uploadSampleData(targets, samples, nullptr, nullptr), 0);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(samples.empty());
    DataPack pack;
    EXPECT_EQ(strategy.downloadTargetData(pack), 0);
    EXPECT_FALSE(strategy.runRemote());
}

TEST(ConcreteSensor, GettersHandOutTheStrategysOwnObjects) {
    TestSensor sensor;
    AbstractSensorStrategy& strategy = sensor;
    // There are two forms: this one returns a pointer to the sensor's own record, and the one that
    // takes a reference fills a copy. Changes through the pointer reach the sensor, changes to the
    // copy do not.
    SetupStatus* status = strategy.getSetupStatus();
    EXPECT_EQ(status, &sensor.setupStatus);
    status->setSpeed(7);
    SetupStatus copy;
    strategy.getSetupStatus(copy);
    EXPECT_EQ(copy.getSpeed(), 7);
    copy.setSpeed(2);
    EXPECT_EQ(strategy.getSetupStatus()->getSpeed(), 7);  // the copy is the caller's own

    EXPECT_EQ(strategy.getSetupCapability(), &sensor.setupCapability);
    EXPECT_EQ(strategy.getCalibrationCapability(), &sensor.calibrationCapability);
    EXPECT_EQ(strategy.getInstrumentId(), &sensor.instrumentId);
    EXPECT_EQ(strategy.getDataFormat(), &sensor.dataFormat);
    EXPECT_EQ(strategy.getInstrumentCapability(), &sensor.instrumentCapability);
    EXPECT_EQ(strategy.getInstrumentState(), &sensor.instrumentState);
    // Writing through the returned pointer and reading the member directly proves that both are
    // one object.
    strategy.getInstrumentState()->setErrorCode(42);
    EXPECT_EQ(sensor.instrumentState.getErrorCode(), 42);
}

TEST(ConcreteSensor, BuildersAppendTheWordOfEachKnownCode) {
    // The words are those of the Vocabrix word file of the framework.
    TestSensor sensor;
    // Called before the builders, because they append to the lists and this call empties them.
    sensor.initializeCapability();
    sensor.setCapabilitySpeed(3);
    sensor.setCapabilitySpeed(2);
    sensor.setCapabilitySpeed(7);
    // 14 is added before 13 to show that a list keeps the order of the calls and is not sorted by
    // code.
    sensor.setCapabilitySpeed(14);
    sensor.setCapabilitySpeed(13);
    sensor.setCapabilityLens(1);
    sensor.setCapabilityLens(11);
    sensor.setCapabilityArea(21);
    sensor.setCapabilityCalMode(5);
    sensor.setCapabilityCalMode(24);
    sensor.setCapabilityObserver(91);
    sensor.setCapabilityNd(16);
    // Code 0 is a proper choice in this list and gets the word Off, so zero must not be taken for
    // no selection.
    sensor.setCapabilityInsertNd(0);
    sensor.setCapabilityMode(3);
    sensor.setCapabilitySync(8);

    SetupCapability* capability = sensor.getSetupCapability();
    using Items = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(items(capability->getListSpeed()),
              (Items{{3, "Normal"}, {2, "Fast"}, {7, "Manual"}, {14, "Multi Integration (Auto)"},
                     {13, "Multi Integration (Fixed)"}}));
    EXPECT_EQ(items(capability->getListLens()), (Items{{1, "Standard Lens"}, {11, "Close-up Lens"}}));
    EXPECT_EQ(items(capability->getListArea()), (Items{{21, "2 degrees"}}));
    EXPECT_EQ(items(capability->getListCalMode()), (Items{{5, "Wavelength"}, {24, "Wavelength + ND + Level"}}));
    EXPECT_EQ(items(capability->getListObserver()), (Items{{91, "User 2"}}));
    EXPECT_EQ(items(capability->getListNd()), (Items{{16, "ND Filter 2"}}));
    EXPECT_EQ(items(capability->getListInsertNd()), (Items{{0, "Off"}}));
    EXPECT_EQ(items(capability->getListMode()), (Items{{3, "Light Source"}}));
    EXPECT_EQ(items(capability->getListSync()), (Items{{8, "No Sync"}}));
}

TEST(ConcreteSensor, BuilderWithAnUnknownCodeStillRegistersItsList) {
    // Pairs each builder with the getter of the list it should register, as member pointers, so
    // one loop can run them all. Each code is one its builder has no word for.
    struct Case {
        const char* builder;
        void (TestSensor::*build)(int);
        CapIterator* (SetupCapability::*list)() const;
        int unknownCode;
    };
    const Case cases[] = {
        {"mode", &TestSensor::setCapabilityMode, &SetupCapability::getListMode, 4},
        {"lens", &TestSensor::setCapabilityLens, &SetupCapability::getListLens, 12},
        {"area", &TestSensor::setCapabilityArea, &SetupCapability::getListArea, 1},
        {"speed", &TestSensor::setCapabilitySpeed, &SetupCapability::getListSpeed, 15},
        {"sync", &TestSensor::setCapabilitySync, &SetupCapability::getListSync, 9},
        {"calibration mode", &TestSensor::setCapabilityCalMode, &SetupCapability::getListCalMode, 10},
        {"observer", &TestSensor::setCapabilityObserver, &SetupCapability::getListObserver, 0},
        {"illuminant", &TestSensor::setCapabilityIlluminant, &SetupCapability::getListIlluminant, 18},
        {"nd", &TestSensor::setCapabilityNd, &SetupCapability::getListNd, 1},
        {"built-in nd", &TestSensor::setCapabilityInsertNd, &SetupCapability::getListInsertNd, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        // A new sensor for every case, since the check for null holds only while no builder has
        // run on it.
        TestSensor sensor;
        ASSERT_EQ((sensor.getSetupCapability()->*c.list)(), nullptr);
        (sensor.*c.build)(c.unknownCode);
        CapIterator* list = (sensor.getSetupCapability()->*c.list)();
        // The builder must hang in its list even when it adds nothing. A reader then finds an
        // empty list, not a null pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Size(), 0);
    }
}

TEST(ConcreteSensor, InitializeCapabilityEmptiesAllListsButTheCalibrationChannels) {
    TestSensor sensor;
    // Two lists and the calibration channels get an item first, so that emptying the lists and
    // sparing the channels can both be seen.
    sensor.setCapabilityMode(1);
    sensor.setCapabilityIlluminant(4);
    sensor.calibrationChannels().AddItem(0, "00");
    sensor.initializeCapability();
    SetupCapability* capability = sensor.getSetupCapability();
    for (CapIterator* list :
         {capability->getListMode(), capability->getListLens(), capability->getListArea(),
          capability->getListSpeed(), capability->getListSync(), capability->getListCalMode(),
          capability->getListObserver(), capability->getListIlluminant(), capability->getListNd(),
          capability->getListInsertNd()}) {
        // The pointer is checked as well as the size, because most of these lists had no builder
        // call: initializeCapability itself must have registered them.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Size(), 0);
    }
    EXPECT_EQ(capability->getListCalList(), nullptr);  // the model registers that list itself
    // The item added before the call is still there, so channels may be filled before or after
    // initializeCapability.
    EXPECT_EQ(sensor.calibrationChannels().Size(), 1);
}
