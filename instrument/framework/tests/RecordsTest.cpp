/*
 * Checks the plain records passed between a sensor and its user: they start with known values,
 * each setter reaches its own member, and a copy carries everything. Most tests follow one
 * pattern: look at a new object, give its members values that differ from the defaults, copy it
 * and read the copy. Copies are made partly by construction and partly by assignment, so both ways
 * are used. SetupCapability is the exception to a full copy, since only its pointers are
 * duplicated and not the lists behind them.
 */
#include <gtest/gtest.h>

#include "CalibrationCapability.h"
#include "CapIteratorOperate.h"
#include "DataFormat.h"
#include "DataPack.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "MeasuringData.h"
#include "SetupCapability.h"

TEST(DataFormat, DefaultsAndSettersInTheirArgumentOrder) {
    DataFormat f;
    EXPECT_EQ(f.getType(), 0);
    EXPECT_EQ(f.getAmount(), 0);
    // The output starts at 1 while the other numbers start at 0.
    EXPECT_EQ(f.getOutput(), 1);
    EXPECT_EQ(f.getPitch(), 0);
    EXPECT_EQ(f.getShortWave(), 0);
    EXPECT_EQ(f.getLongWave(), 0);

    // The spectral format the drivers declare: type 3, 401 values, 1 nm from 380 to 780 nm.
    f.setType(3, 401);
    f.setWaveLength(1, 380, 780);
    const DataFormat copy(f);
    EXPECT_EQ(copy.getType(), 3);
    EXPECT_EQ(copy.getAmount(), 401);
    // Still the default, because neither setter above touches the output.
    EXPECT_EQ(copy.getOutput(), 1);
    EXPECT_EQ(copy.getPitch(), 1);
    EXPECT_EQ(copy.getShortWave(), 380);
    EXPECT_EQ(copy.getLongWave(), 780);
}

TEST(CalibrationCapability, FlagsStartFalseAndEachSetterReachesItsOwnFlag) {
    using Set = void (CalibrationCapability::*)(bool);
    using Is = bool (CalibrationCapability::*)() const;
    // Each row ties a setter to the getter that must answer it, so a new flag needs only one more
    // row to be tested against all the others.
    struct Flag { const char* name; Set set; Is is; };
    const Flag flags[] = {
        {"zero", &CalibrationCapability::setZeroCal, &CalibrationCapability::isZeroCal},
        {"white", &CalibrationCapability::setWhiteCal, &CalibrationCapability::isWhiteCal},
        {"colour", &CalibrationCapability::setColorCal, &CalibrationCapability::isColorCal},
        {"matrix", &CalibrationCapability::setMatrixCal, &CalibrationCapability::isMatrixCal},
        {"fluorescence", &CalibrationCapability::setFluoresce, &CalibrationCapability::isFluoresce},
        {"level", &CalibrationCapability::setLevelCal, &CalibrationCapability::isLevelCal},
        {"wavelength", &CalibrationCapability::setWaveCal, &CalibrationCapability::isWaveCal},
        {"multi", &CalibrationCapability::setMultiCal, &CalibrationCapability::isMultiCal},
        {"white data", &CalibrationCapability::setSetWhite, &CalibrationCapability::isSetWhite},
    };
    // Each pass sets a single flag on a new object and then reads all of them from a copy. A
    // setter that wrote to a neighbour's flag, or a getter that read one, would fail here.
    for (const Flag& chosen : flags) {
        SCOPED_TRACE(chosen.name);
        CalibrationCapability c;
        for (const Flag& f : flags) {
            EXPECT_FALSE((c.*f.is)());
        }
        (c.*chosen.set)(true);
        const CalibrationCapability copy = c;
        for (const Flag& f : flags) {
            // True only for the chosen row. Comparing addresses works because both loops refer to
            // the rows of the same array and do not copy them.
            EXPECT_EQ((copy.*f.is)(), &f == &chosen) << f.name;
        }
    }
}

TEST(InstrumentCapability, FlagsStartFalseAndUploadTakesTheTargetFirst) {
    InstrumentCapability c;
    EXPECT_FALSE(c.isReflectanceMode());
    EXPECT_FALSE(c.isUploadSample());
    EXPECT_FALSE(c.isUploadTarget());
    EXPECT_FALSE(c.isDownloadTarget());
    EXPECT_FALSE(c.isOptionEnable());
    EXPECT_FALSE(c.isRemoteEnable());
    EXPECT_FALSE(c.isDeleteData());
    EXPECT_FALSE(c.isUvAdjust());
    EXPECT_FALSE(c.isOpacityMode());

    // Both arguments are bools, so the compiler would not notice if they were swapped. Giving them
    // different values shows that the first is the target and the second the sample.
    c.setUploadData(true, false);
    EXPECT_TRUE(c.isUploadTarget());
    EXPECT_FALSE(c.isUploadSample());

    c.setReflectanceEnable(true);
    c.setDownloadData(true);
    c.setOptionEnable(true);
    c.setRemoteEnable(true);
    c.setDeleteData(true);
    c.setUvAdjustEnable(true);
    c.setOpacityModeEnable(true);
    InstrumentCapability copy;
    copy = c;
    EXPECT_TRUE(copy.isReflectanceMode());
    EXPECT_TRUE(copy.isUploadTarget());
    // The one flag left false; it shows that the copy takes the values as they are and does not
    // just switch everything on.
    EXPECT_FALSE(copy.isUploadSample());
    EXPECT_TRUE(copy.isDownloadTarget());
    EXPECT_TRUE(copy.isOptionEnable());
    EXPECT_TRUE(copy.isRemoteEnable());
    EXPECT_TRUE(copy.isDeleteData());
    EXPECT_TRUE(copy.isUvAdjust());
    EXPECT_TRUE(copy.isOpacityMode());
}

TEST(InstrumentId, EmptyAtConstructionAndCopiedWhole) {
    InstrumentId id;
    EXPECT_TRUE(id.getName().IsEmpty());
    EXPECT_TRUE(id.getVariation().IsEmpty());
    EXPECT_TRUE(id.getBodyNo().IsEmpty());
    EXPECT_TRUE(id.getRomVersion().IsEmpty());
    EXPECT_TRUE(id.getWhiteBoardId().IsEmpty());
    EXPECT_EQ(id.getVariationCode(), 0);

    // Every text is different, so a setter or a copy that mixed up two members would be seen.
    id.setName("Varo-40");
    id.setVariation("A");
    id.setBodyNo("40001234");
    id.setRomVersion("1.10");
    id.setWhiteBoardId("WB-77");
    id.setVariationCode(2);
    const InstrumentId copy(id);
    EXPECT_EQ(copy.getName(), "Varo-40");
    EXPECT_EQ(copy.getVariation(), "A");
    EXPECT_EQ(copy.getBodyNo(), "40001234");
    EXPECT_EQ(copy.getRomVersion(), "1.10");
    EXPECT_EQ(copy.getWhiteBoardId(), "WB-77");
    EXPECT_EQ(copy.getVariationCode(), 2);
}

TEST(SetupCapability, DefaultsAndCopiesShareTheListsTheyPointAt) {
    SetupCapability c;
    EXPECT_FALSE(c.isSyncInternalEnable());
    EXPECT_FALSE(c.isSyncManualEnable());
    EXPECT_FLOAT_EQ(c.getSyncInternalMax(), 0.0F);
    EXPECT_FLOAT_EQ(c.getSyncInternalMin(), 0.0F);
    EXPECT_FLOAT_EQ(c.getSyncManualMax(), 0.0F);
    EXPECT_FLOAT_EQ(c.getSyncManualMin(), 0.0F);
    EXPECT_EQ(c.getSyncInternalDigit(), 0);
    EXPECT_EQ(c.getSyncManualDigit(), 0);
    EXPECT_EQ(c.getListMode(), nullptr);
    EXPECT_EQ(c.getListInsertNd(), nullptr);

    // The list pointers are borrowed: a copy points at the same lists.
    CapIteratorOperate modeList;
    CapIteratorOperate insertNdList;
    // The address is taken as a pointer to the base class, the type the record stores, so the
    // comparisons below are between equal types.
    CapIterator* const mode = &modeList;
    CapIterator* const insertNd = &insertNdList;
    // The first and the last of the list pointers are set, both to local lists that stay alive
    // until the checks are done.
    c.setListMode(mode);
    c.setListInsertNd(insertNd);
    c.setSyncInternalEnable(true);
    // The values of the two ranges all differ, so an internal limit stored as a manual one, or a
    // minimum stored as a maximum, would show.
    c.setSyncInternalMin(20.0F);
    c.setSyncInternalMax(200.0F);
    c.setSyncInternalDigit(2);
    c.setSyncManualEnable(true);
    c.setSyncManualMin(1.0F);
    c.setSyncManualMax(16.0F);
    c.setSyncManualDigit(0);
    const SetupCapability copy(c);
    // Equal addresses, not equal contents: no new list was made for the copy.
    EXPECT_EQ(copy.getListMode(), mode);
    EXPECT_EQ(copy.getListInsertNd(), insertNd);
    EXPECT_TRUE(copy.isSyncInternalEnable());
    EXPECT_FLOAT_EQ(copy.getSyncInternalMin(), 20.0F);
    EXPECT_FLOAT_EQ(copy.getSyncInternalMax(), 200.0F);
    EXPECT_EQ(copy.getSyncInternalDigit(), 2);
    EXPECT_TRUE(copy.isSyncManualEnable());
    EXPECT_FLOAT_EQ(copy.getSyncManualMin(), 1.0F);
    EXPECT_FLOAT_EQ(copy.getSyncManualMax(), 16.0F);
}

TEST(DataPack, NewPackIsEmptyAndCopiesCarryEveryMember) {
    DataPack pack;
    EXPECT_TRUE(pack.data.empty());
    EXPECT_TRUE(pack.name.IsEmpty());
    EXPECT_EQ(pack.extraNumber, 0);
    EXPECT_EQ(pack.sampleNo, 0);
    EXPECT_EQ(pack.targetNo, 0);
    EXPECT_TRUE(pack.extraText.IsEmpty());
    EXPECT_EQ(pack.extraNumber2, 0);
    EXPECT_TRUE(pack.extraNumbers.empty());
    EXPECT_TRUE(pack.extraText2.IsEmpty());
    // The pack holds its format as a member, so the defaults of DataFormat show through it.
    EXPECT_EQ(pack.format.getType(), 0);
    EXPECT_EQ(pack.format.getOutput(), 1);

    MeasuringData measured;
    EXPECT_TRUE(measured.values.empty());
    // The colour space starts at the default of SetupStatus, because each measurement carries a
    // whole status as its header.
    EXPECT_EQ(measured.status.getColorSpace(), 1000);
    measured.status.setWarning(9, "");
    measured.values = {95.047, 100.0, 108.883};

    // Says three values, which agrees with the three numbers in the measurement. The pack does not
    // compare them, so keeping them equal is up to whoever fills it.
    pack.format.setType(2, 3);
    // The vector takes a copy, so later changes to the local measurement would not reach the pack.
    pack.data.push_back(measured);
    pack.name = "T1";
    pack.extraNumber = 4;
    pack.sampleNo = 99;
    pack.targetNo = 20;
    pack.extraText = "x";
    pack.extraNumber2 = -3;
    pack.extraNumbers = {1, 2};
    pack.extraText2 = "y";
    const DataPack copy = pack;
    EXPECT_EQ(copy.format.getType(), 2);
    EXPECT_EQ(copy.format.getAmount(), 3);
    // ASSERT stops the test here if the size is wrong, because the next lines read element 0.
    ASSERT_EQ(copy.data.size(), 1U);
    // The warning lies two levels down, in the status of a measurement inside the vector, so this
    // shows that the copy is deep and not only of the outer members.
    EXPECT_EQ(copy.data[0].status.getWarningId(), 9);
    EXPECT_EQ(copy.data[0].values, (std::vector<double>{95.047, 100.0, 108.883}));
    EXPECT_EQ(copy.name, "T1");
    EXPECT_EQ(copy.extraNumber, 4);
    EXPECT_EQ(copy.sampleNo, 99);
    EXPECT_EQ(copy.targetNo, 20);
    EXPECT_EQ(copy.extraText, "x");
    EXPECT_EQ(copy.extraNumber2, -3);
    EXPECT_EQ(copy.extraNumbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.extraText2, "y");
}
