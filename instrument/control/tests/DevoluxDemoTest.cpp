#include <gtest/gtest.h>

#include "DevoluxTestAccess.h"
#include "InstrumentId.h"
#include "TempHomeTest.h"
#include "ZeltDemo.h"
#include "ZeltNone.h"
#include "tests/ZeltDemoTestAccess.h"

// With the linked drivers: the simulation in demo mode and the no-instrument strategy otherwise. A change of
// instrument is kept in the registry, so each test has a data folder of its own.
class DevoluxLinkedDrivers : public testing_support::TempHomeTest {};

TEST_F(DevoluxLinkedDrivers, DemoModeUsesTheSimulatedInstrument) {
    Devolux control;
    EXPECT_NE(dynamic_cast<ZeltNone*>(DevoluxTestAccess::strategy(control)), nullptr);
    control.setDemoMode(true);
    auto* demo = dynamic_cast<ZeltDemo*>(DevoluxTestAccess::strategy(control));
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo, ZeltDemo::getInstance());
    control.setDemoMode(false);
    EXPECT_NE(dynamic_cast<ZeltNone*>(DevoluxTestAccess::strategy(control)), nullptr);
}

TEST_F(DevoluxLinkedDrivers, EachCodeSelectsItsDriverOrNoInstrumentWhenNotBuilt) {
    Devolux control;
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {150, "Varo-20"},
        {160, "Varo-30"},
        {170, "Varo-10A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        control.changeInstrument(c.code);
        EXPECT_EQ(DevoluxTestAccess::strategy(control)->getInstrumentId()->getName(), c.name);
    }
}

TEST_F(DevoluxLinkedDrivers, ColourSelectionReachesTheSimulationInDemoModeOnly) {
    struct Case {
        int colour;
        int stored;
    };
    // 1 is the dimmed white; 2 to 4 are red, green and blue; anything else the white.
    const Case cases[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {-1, 0}};
    Devolux control;
    control.setDemoMode(true);
    auto* demo = dynamic_cast<ZeltDemo*>(DevoluxTestAccess::strategy(control));
    ASSERT_NE(demo, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        control.setMeasurementColor(3);  // a known different state first
        control.setMeasurementColor(c.colour);
        EXPECT_EQ(ZeltDemoTestAccess::colour(*demo), c.stored);
    }
    control.setMeasurementColor(2);
    control.setDemoMode(false);
    control.setMeasurementColor(4);  // outside demo mode: no effect at all
    EXPECT_EQ(ZeltDemoTestAccess::colour(*demo), 1);
}
