// Adding and clearing sample and target records: spectra, given tristimulus values, invalid records.

#include <cfloat>
#include <cmath>
#include <vector>

#include "ColorCalculatorFixture.h"

using tintoric::CalculationRecord;
using tintoric::Side;

namespace {

// Tests drive the engine through addSampleData and addTargetData, then look at the outcome twice:
// in the record list (count, dataType, validity, stored values) and through item codes, where
// FLT_MAX stands for no value. The ten-thousands digit of a code picks the slot, so 11001 to 11003
// are X, Y, Z in slot 1, and a negative code asks for sample minus target. The list numbers the
// same slots from 0. State builds up within a test, so loops that need a fresh start clear the
// list first.
class ColorCalculatorRecords : public ColorCalculatorFixture {
protected:
    // An override replaces the base SetUp, so the base version has to be called explicitly, and
    // before the engine is configured.
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        objectColours();
        // Position in the list decides the slot: D65 goes to slot 1, D50 to slot 2 and C to slot
        // 3. Later expectations for 11xxx codes rest on D65 coming first.
        engine->setObserverAndIlluminant(2, {4, 3, 2});  // D65, D50, C
    }
    const tintoric::RecordList& samples() const { return engine->recordList(Side::Sample); }
};

}  // namespace

TEST_F(ColorCalculatorRecords, PerfectWhiteGivesTheRowSumsOfTheWeighting) {
    // The ASTM E308 D65 / 2 degree 10-nm weights sum to 95.049, 99.999, 108.882 (not the stored white
    // point 95.047, 100, 108.883). A spectrum from 400 to 700 nm is extended flat to the whole grid, so
    // 100 % over 400 .. 700 nm is the same record.
    const std::vector<std::vector<double>> spectra = {flat10nm(100.0), std::vector<double>(31, 100.0)};
    // At a 10-nm step, 360 to 780 nm takes 43 values and 400 to 700 nm takes (700 - 400) / 10 + 1
    // = 31, the size of the second vector.
    const int starts[] = {360, 400};
    const int ends[] = {780, 700};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(starts[i]);
        engine->clearSampleData();
        engine->addSampleData(0, 1, 10, starts[i], ends[i], 0, spectra[i]);
        // The tolerance is half a unit of the third decimal, tight enough to tell the row sums
        // from the stored white point: 99.999 and 100 differ by 0.001, twice the tolerance.
        EXPECT_NEAR(sample(11001), 95.049, 5e-4);
        EXPECT_NEAR(sample(11002), 99.999, 5e-4);
        EXPECT_NEAR(sample(11003), 108.882, 5e-4);
    }
}

TEST_F(ColorCalculatorRecords, AValueOfFltMaxMakesTheRecordInvalid) {
    struct Case {
        const char* name;
        int type;
        int step;
        std::size_t size;
        std::size_t missingAt;
        bool keepsValues;  // the vector is stored although unusable
    };
    // The missing value sits inside, at the end and beyond the kept range. Index 405 of 410 values
    // shows that the whole input is checked, not just the 401 values that would be stored.
    const Case cases[] = {
        {"10-nm spectrum", 1, 10, 43, 20, false},
        {"1-nm spectrum", 1, 1, 401, 20, false},
        {"1-nm spectrum, its last value", 1, 1, 401, 400, false},
        {"1-nm spectrum, a value past the 401 kept", 1, 1, 410, 405, false},
        {"1-nm radiance", 3, 1, 401, 20, true},
        {"1-nm radiance, its last value", 3, 1, 401, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->clearSampleData();
        std::vector<double> data(c.size, 50.0);
        data[c.missingAt] = FLT_MAX;
        engine->addSampleData(0, c.type, c.step, 360, 780, 0, data);
        EXPECT_EQ(samples().count, 0);
        EXPECT_EQ(samples().dataType, 0);
        // The rejected record still exists under its key although count stays 0, so count and
        // find() answer different questions. The assertion also guards the dereferences below.
        ASSERT_NE(samples().find(0), nullptr);
        EXPECT_EQ(samples().find(0)->validity, CalculationRecord::kNoSpectrum);
        EXPECT_EQ(samples().find(0)->values1nm[0], c.keepsValues ? 50.0 : 0.0);
        EXPECT_EQ(sample(11002), FLT_MAX);
        EXPECT_EQ(sample(550), FLT_MAX);
    }
}

TEST_F(ColorCalculatorRecords, ARecordRefilledAt1nmHasNo10nmValuesOfItsPredecessor) {
    // A 10-nm spectrum of step 5 places nothing: the record's 10-nm values are those of a new record,
    // not those the key held before the list was cleared.
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
    // Without proof that key 0 really held 50 % first, the zeros expected at the end would not
    // show that old values are gone.
    ASSERT_NEAR(sample(11002), 50.0, 0.01);
    engine->clearSampleData();
    engine->addSampleData(0, 1, 1, 380, 780, 0, std::vector<double>(401, 30.0));
    engine->addSampleData(0, 1, 5, 360, 780, 0, flat10nm(70.0));
    ASSERT_EQ(samples().find(0)->validity, CalculationRecord::kSpectrum10nm);
    EXPECT_EQ(samples().find(0)->values10nm[0], 0.0);
    // The record is still marked as a valid 10-nm spectrum, so Y is computed from zeros and comes
    // out as 0 rather than FLT_MAX.
    EXPECT_EQ(sample(11002), 0.0);
}

TEST_F(ColorCalculatorRecords, AValidSpectrumIsCountedAndTyped) {
    engine->addSampleData(0, 1, 10, 360, 780, 101, flat10nm(50.0));
    engine->addSampleData(1, 3, 1, 380, 780, 102, std::vector<double>(401, 2.0));
    EXPECT_EQ(samples().count, 2);
    EXPECT_EQ(samples().dataType, 3);  // the type of the last addition
    EXPECT_EQ(samples().typeOf(0), 1);
    EXPECT_EQ(samples().typeOf(1), 3);
    EXPECT_EQ(samples().find(0)->validity, CalculationRecord::kSpectrum10nm);
    EXPECT_EQ(samples().find(0)->attribute, 101);
    EXPECT_EQ(samples().find(0)->values10nm[0], 50000.0);  // percent x 1000
    EXPECT_EQ(samples().find(1)->validity, CalculationRecord::kSpectrum1nm);
    EXPECT_EQ(samples().find(1)->attribute, 102);
    // A spectrum can be weighted for any illuminant, so it serves all three slots; given
    // tristimulus values fill just the slot they name.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(samples().hasDataFor(slot)) << slot;
}

TEST_F(ColorCalculatorRecords, ASpectrumOfAnotherTypeClearsTheList) {
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
    ASSERT_NEAR(sample(11002), 50.0, 0.01);
    for (int type : {0, 2, 4}) {
        SCOPED_TRACE(type);
        // The previous round emptied the list, so key 0 is filled again to show that a bad
        // addition under key 1 removes it too.
        engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
        engine->addSampleData(1, type, 10, 360, 780, 0, flat10nm(50.0));
        EXPECT_EQ(samples().count, 0);
        EXPECT_EQ(samples().size(), 0);
        EXPECT_EQ(sample(11002), FLT_MAX);
    }
}

// For tristimulus values the arguments after the key mean slot, observer and illuminant, where a
// spectrum has type, step and first wavelength. A 0 leaves that condition open. Illuminant 3 is
// refused although slot 2 holds it, because the values are offered to slot 1.
TEST_F(ColorCalculatorRecords, GivenTristimulusValuesAreTakenOnlyUnderTheirConditions) {
    // Engine observer 2; slot 1 holds D65 (4).
    struct Case {
        int observer;
        int illuminant;
        bool taken;
    };
    const Case cases[] = {
        {0, 0, true},                   // no conditions named
        {2, 4, true},                   // the slot's own conditions
        {2, 0, true},  {10, 0, false},  // another observer
        {0, 3, false},                  // another illuminant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << "/" << c.illuminant);
        engine->clearSampleData();
        engine->addSampleData(0, 1, c.observer, c.illuminant, 0, std::vector<double>{20.0, 30.0, 40.0});
        EXPECT_EQ(samples().count, c.taken ? 1 : 0);
        EXPECT_EQ(samples().hasDataFor(0), c.taken);
        EXPECT_EQ(sample(11002), c.taken ? 30.0 : FLT_MAX);
    }
}

TEST_F(ColorCalculatorRecords, UnusableTristimulusValuesLeaveTheSlotWithoutAValue) {
    // NaN compares unequal to everything, FLT_MAX included, so it needs a case of its own.
    const std::vector<std::vector<double>> unusable = {
        {20.0, 30.0},                // too few values
        {20.0, FLT_MAX, 40.0},       // a missing value
        {20.0, std::nan(""), 40.0},  // not a number
    };
    for (const auto& XYZ : unusable) {
        SCOPED_TRACE(XYZ.size());
        engine->clearSampleData();
        // Slot 1 starts with a good X of 1.0, so the FLT_MAX below shows that an unusable addition
        // wipes the earlier value instead of leaving it.
        sampleXYZ(0, 1, 1.0, 2.0, 3.0);
        engine->addSampleData(0, 1, 0, 0, 0, XYZ);
        EXPECT_EQ(samples().count, 1);  // only the first addition counts
        EXPECT_EQ(sample(11001), FLT_MAX);
    }
}

TEST_F(ColorCalculatorRecords, KeysAndSlotsOutsideTheirRangesAreIgnored) {
    engine->addSampleData(5, 1, 10, 360, 780, 0, flat10nm(50.0));
    engine->addSampleData(-1, 1, 10, 360, 780, 0, flat10nm(50.0));
    // Key 0 is acceptable here, so the slot alone is at fault: slots run from 1 to 3, and 0 and 4
    // lie just outside.
    for (int slot : {0, 4, -1})
        engine->addSampleData(0, slot, 0, 0, 0, std::vector<double>{1.0, 2.0, 3.0});
    EXPECT_EQ(samples().count, 0);
    // Not even an empty record is created, unlike a spectrum holding FLT_MAX, which leaves an
    // invalid record under its key.
    EXPECT_EQ(samples().size(), 0);
}

TEST_F(ColorCalculatorRecords, ClearingOneListLeavesTheOther) {
    sampleXYZ(0, 1, 20.0, 30.0, 40.0);
    targetXYZ(0, 1, 21.0, 31.0, 41.0);
    // Y differs by 30 - 31 = -1, which shows both sides are present before one is cleared.
    // Afterwards the difference has no value, while the target's own 31 remains.
    ASSERT_EQ(sample(-11002), -1.0);
    engine->clearSampleData();
    EXPECT_EQ(sample(11002), FLT_MAX);
    EXPECT_EQ(sample(-11002), FLT_MAX);
    EXPECT_EQ(target(11002), 31.0);
    EXPECT_EQ(engine->recordList(Side::Sample).count, 0);
    EXPECT_EQ(engine->recordList(Side::Target).count, 1);
}
