/*
 * Runs a Devolux control against a table of fake drivers and checks which strategy it holds after
 * instrument codes, demo mode switches and drivers that hand out nothing. All tests but the last
 * build the control from fakeDevoluxDrivers(), change its selection and then look at the fakes or
 * their counters. Those are shared by the whole process, so the fixture resets them around each
 * test. A fake exists only once it has been asked for, so fakeDriver() gives null for a driver not
 * yet selected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DevoluxTestAccess.h"
#include "FakeDrivers.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"

namespace {

class DevoluxSelection : public ::testing::Test {
protected:
    void SetUp() override { resetFakeDrivers(); }
    // The test's control is gone by now and the fakes it deleted have emptied their own slots, so
    // this deletes only what is still live.
    void TearDown() override { resetFakeDrivers(); }

    static CString nameOf(Devolux& control) {
        return DevoluxTestAccess::strategy(control)->getInstrumentId()->getName();
    }
};

}  // namespace

TEST_F(DevoluxSelection, StartsOnTheNoInstrumentStrategy) {
    Devolux control(fakeDevoluxDrivers());
    EXPECT_EQ(DevoluxTestAccess::strategy(control), fakeDriver(DevoluxDriver::None));
    EXPECT_EQ(DevoluxTestAccess::measurementType(control), 3);
    // No application object, hence no profile entry: the Varo-20.
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(control), 150);
    EXPECT_FALSE(control.isRemoteMeasure());
}

TEST_F(DevoluxSelection, InstrumentCodeSelectsTheDriver) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {150, "Varo-20"}, {160, "Varo-30"}, {170, "Varo-10A"}, {180, "Varo-40"},
        {0, "NONE"},      {151, "NONE"},    {-1, "NONE"},      // codes outside the table: no instrument
    };
    Devolux control(fakeDevoluxDrivers());
    // One control runs through all rows, so each code is also a switch away from the previous
    // row's driver: code 0 has to drop the Varo-40 chosen by 180.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        control.changeInstrument(c.code);
        EXPECT_EQ(nameOf(control), c.name);
    }
}

TEST_F(DevoluxSelection, DemoModeSelectsTheSimulationForEveryCode) {
    Devolux control(fakeDevoluxDrivers());
    EXPECT_TRUE(control.setDemoMode(true));
    EXPECT_EQ(nameOf(control), "Demo");
    for (const int code : {150, 160, 170, 180, 0}) {
        SCOPED_TRACE(code);
        control.changeInstrument(code);
        EXPECT_EQ(nameOf(control), "Demo");
    }
    EXPECT_TRUE(control.setDemoMode(false));
    // The loop ended on code 0, which stands for no instrument outside demo mode too.
    EXPECT_EQ(nameOf(control), "NONE");
}

TEST_F(DevoluxSelection, EverySelectedDriverTakesTheErrorDisplayFlag) {
    Devolux control(fakeDevoluxDrivers());
    control.setErrorVisible(false);
    EXPECT_FALSE(fakeDriver(DevoluxDriver::None)->shownErrors());
    // The Varo-30 fake does not exist until this call, so the flag set earlier has to be handed
    // over on selection.
    control.changeInstrument(160);
    EXPECT_FALSE(fakeDriver(DevoluxDriver::Varo30)->shownErrors());
    control.setErrorVisible(true);
    control.changeInstrument(170);
    EXPECT_TRUE(fakeDriver(DevoluxDriver::Varo10)->shownErrors());
}

TEST_F(DevoluxSelection, DeletingTheControlDeletesEachHandedOutDriverOnce) {
    {
        Devolux control(fakeDevoluxDrivers());
        // Repeated rounds show that drivers are kept when switched away from. Were the Varo-20
        // deleted on each switch, its slot would empty and the next request would make another,
        // giving 3 creations instead of 1.
        for (int round = 0; round < 3; ++round) {
            control.changeInstrument(150);
            control.changeInstrument(180);
            control.setDemoMode(true);
            control.setDemoMode(false);
        }
    }
    // Read after the inner scope has closed, because the control's destructor does the deleting.
    const FakeDriverCounts& counts = fakeDriverCounts();
    //                                     none demo varo20 varo10 varo30 varo40
    const std::array<int, 6> expected = {1, 1, 1, 0, 0, 1};
    EXPECT_EQ(counts.created, expected);
    EXPECT_EQ(counts.deleted, expected);  // Varo-10A and Varo-30 were never asked for and not touched
    // Requests are counted even when no fake is made, so 0 proves the driver's function never ran.
    EXPECT_EQ(counts.requested[static_cast<std::size_t>(DevoluxDriver::Varo10)], 0);
}

TEST_F(DevoluxSelection, ADriverThatGivesNothingLeavesTheControlWithoutInstrument) {
    // Has to come before the control is built: a reset deletes the live fakes and would leave an
    // existing control with a dangling strategy.
    resetFakeDrivers({DevoluxDriver::Varo20, DevoluxDriver::Demo});
    {
        Devolux control(fakeDevoluxDrivers());
        control.changeInstrument(180);
        // Starting from a working driver makes the fallback visible: the failed request for code
        // 150 must lead to "NONE", not leave the Varo-40 selected.
        ASSERT_EQ(nameOf(control), "Varo-40");
        control.changeInstrument(150);
        EXPECT_EQ(DevoluxTestAccess::strategy(control), fakeDriver(DevoluxDriver::None));
        control.setDemoMode(true);
        EXPECT_EQ(nameOf(control), "NONE");
    }
    const FakeDriverCounts& counts = fakeDriverCounts();
    EXPECT_EQ(counts.deleted[static_cast<std::size_t>(DevoluxDriver::None)], 1);
    // The Varo-40 was no longer selected when the control died, yet it is still deleted, and only
    // once.
    EXPECT_EQ(counts.deleted[static_cast<std::size_t>(DevoluxDriver::Varo40)], 1);
}

TEST_F(DevoluxSelection, MeasurementTypeFollowsTheKindAndReachesRealInstrumentsOnly) {
    struct Case {
        enumBANK kind;
        int type;
    };
    const Case cases[] = {{BANK_NONE, 3},    {BANK_GENERIC, 3}, {BANK_NORMAL, 3},      {BANK_REFLECTANCE, 1},
                          {BANK_CONTRAST, 3}, {BANK_RGB, 3},     {BANK_RGB_CONTRAST, 3}};
    Devolux control(fakeDevoluxDrivers());
    // Its lastMeasurementType starts at -1, a value no row expects, so a single call during the
    // loop would show at the end.
    FakeStrategy* none = fakeDriver(DevoluxDriver::None);
    control.changeInstrument(160);
    FakeStrategy* varo30 = fakeDriver(DevoluxDriver::Varo30);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The previous row ended on code 0, so the instrument is selected again before the kind is
        // set.
        control.changeInstrument(160);
        control.setMeasurementType(c.kind);
        EXPECT_EQ(DevoluxTestAccess::measurementType(control), c.type);
        EXPECT_EQ(varo30->lastMeasurementType, c.type);
        // The same kind is set with no instrument: the control still records the type, while the
        // strategy hears nothing.
        control.changeInstrument(0);
        control.setMeasurementType(c.kind);
        EXPECT_EQ(DevoluxTestAccess::measurementType(control), c.type);
    }
    EXPECT_EQ(none->lastMeasurementType, -1);  // "NONE" is never told
}

TEST_F(DevoluxSelection, CapabilityQuestionsReadTheDriver) {
    Devolux control(fakeDevoluxDrivers());
    control.changeInstrument(150);
    FakeStrategy* driver = fakeDriver(DevoluxDriver::Varo20);
    // The two values differ so that swapped outputs would be noticed; target and sample below
    // start out as the opposite of what is expected.
    driver->instrumentCapability.setUploadData(true, false);
    driver->instrumentCapability.setDownloadData(true);
    driver->instrumentCapability.setRemoteEnable(true);
    driver->instrumentCapability.setDeleteData(true);
    bool target = false;
    bool sample = true;
    EXPECT_EQ(control.getUploadDataEnable(target, sample), 0);
    EXPECT_TRUE(target);
    EXPECT_FALSE(sample);
    bool enable = false;
    EXPECT_EQ(control.getDownloadDataEnable(enable), 0);
    EXPECT_TRUE(enable);
    // Setup view was never switched on, and enable still holds true from the download question, so
    // the call itself has to write false.
    EXPECT_EQ(control.getSetupViewEnable(enable), 0);
    EXPECT_FALSE(enable);
    EXPECT_EQ(control.getRemoteEnable(enable), 0);
    EXPECT_TRUE(enable);
    EXPECT_TRUE(control.isDeleteData());
    EXPECT_EQ(control.getSetupCapability(), driver->getSetupCapability());
}

TEST_F(DevoluxSelection, TheProcessHasOneControl) {
    Devolux* control = Devolux::getInstrumentControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Devolux::getInstrumentControl(), control);
    delete control;
    // Deleted by its owner, it is made anew on the next request.
    Devolux* next = Devolux::getInstrumentControl();
    // The pointer is not compared with the deleted one, since the allocator may hand out the same
    // address again.
    ASSERT_NE(next, nullptr);
    delete next;
}
