/*
 * Checks the driver table that the linked libraries fill at load time: one test that the listed
 * models have an entry, one that a model number outside the table is ignored, and one on the
 * lifetime of the strategies the entries hand out. An entry is a getInstance function, or null
 * where no driver registered. The last test creates and deletes strategies shared by the whole
 * process, so it leaves none of its own behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ConcreteSensor.h"
#include "DevoluxDrivers.h"
#include "TestSupport.h"

// Devolux is linked with every driver library of the build; each entered itself when it was loaded.
TEST(DevoluxDriverTable, HoldsEveryDriverLibraryOfTheBuild) {
    const DevoluxDrivers drivers = linkedDevoluxDrivers();
    struct Case {
        DevoluxDriver model;
        bool built;
    };
    const Case cases[] = {
        {DevoluxDriver::None, true},   {DevoluxDriver::Demo, true},    {DevoluxDriver::Varo20, true},
        {DevoluxDriver::Varo10, true}, {DevoluxDriver::Varo30, true}, {DevoluxDriver::Varo40, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        EXPECT_EQ(drivers[c.model] != nullptr, c.built);
    }
}

TEST(DevoluxDriverTable, AnEntryOutsideTheModelsIsIgnored) {
    // The count itself is the first number past the valid models, so this tries the nearest index
    // that must be refused.
    registerSensorDriver(static_cast<SensorModel>(kSensorModelCount), nullptr);
    EXPECT_EQ(registeredSensorDriver(static_cast<SensorModel>(kSensorModelCount)), nullptr);
    // The entry for no instrument is still there, so the ignored call did not disturb its
    // neighbours.
    EXPECT_NE(registeredSensorDriver(SensorModel::None), nullptr);
}

// Each driver library hands out the one strategy of its model until that is deleted; then a new one.
TEST(DevoluxDriverTable, EachDriverGivesItsOneStrategyUntilItIsDeleted) {
    const TemporaryHome home;
    const DevoluxDrivers drivers = linkedDevoluxDrivers();
    struct Case {
        DevoluxDriver model;
        const char* strategyClass;
    };
    const Case cases[] = {
        {DevoluxDriver::None, "ZeltNone"},     {DevoluxDriver::Demo, "ZeltDemo"},
        {DevoluxDriver::Varo20, "ZeltVaro20Pro"}, {DevoluxDriver::Varo10, "ZeltVaro10"},
        {DevoluxDriver::Varo30, "ZeltVaro30"}, {DevoluxDriver::Varo40, "ZeltVaro40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategyClass);
        const DevoluxDrivers::GetInstance getInstance = drivers[c.model];
        ASSERT_NE(getInstance, nullptr);
        AbstractSensorStrategy* first = getInstance();
        ASSERT_NE(first, nullptr);
        // The text of typeid names depends on the compiler, often with a length in front as in
        // 8ZeltNone, so the class name is searched for and not compared.
        EXPECT_NE(std::string(typeid(*first).name()).find(c.strategyClass), std::string::npos) << typeid(*first).name();
        EXPECT_EQ(getInstance(), first);
        EXPECT_TRUE(ConcreteSensor::deleteInstance(first));
        AbstractSensorStrategy* second = getInstance();
        ASSERT_NE(second, nullptr);
        // The new strategy is not compared with the first, whose freed address it may reuse.
        // Deleting it keeps it out of later tests.
        EXPECT_TRUE(ConcreteSensor::deleteInstance(second));
    }
}
