#include <gtest/gtest.h>

#include "DevoluxDrivers.h"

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
    registerSensorDriver(static_cast<SensorModel>(kSensorModelCount), nullptr);
    EXPECT_EQ(registeredSensorDriver(static_cast<SensorModel>(kSensorModelCount)), nullptr);
    EXPECT_NE(registeredSensorDriver(SensorModel::None), nullptr);
}
