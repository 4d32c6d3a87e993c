// The reference-calibration factors by observer and illuminant.

#include <gtest/gtest.h>

#include "RefCalTable.h"

using zeltvaro20::RefCalTable;
using zeltvaro20::Triple;

TEST(RefCalTable, CellOfObserverAndIlluminant) {
    // Row 1 for observer 10; the columns in the order of the table of illuminant codes.
    struct Case {
        int observer;
        int illuminant;
        int cell;
    };
    // A cell is the row times 20 plus the column: observer 10 with illuminant 4 is 20 + 2 = 22.
    // Observers 90 and 91 use row 0 like observer 2, and unlisted codes such as 999 or -1 fall
    // back to column 0 of their row.
    const Case cases[] = {
        {10, 4, 22},   {2, 4, 2},    {2, 2, 1},     {2, 15, 3},    {10, 3, 24},  {2, 12, 5},
        {2, 13, 6},    {2, 16, 7},   {2, 17, 8},    {2, 5, 9},     {2, 11, 15},  {2, 14, 16},
        {2, 101, 17},  {2, 102, 18}, {10, 103, 39}, {2, 1, 0},     {2, 0, 0},    {10, 1, 20},
        {90, 2, 1},    {91, 999, 0}, {10, -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << "/" << c.illuminant);
        EXPECT_EQ(RefCalTable::cellOf(c.observer, c.illuminant), c.cell);
    }
}

TEST(RefCalTable, FactorsAreReferenceOverMeasuredPerObserver) {
    RefCalTable table;
    table.clear();
    // Never calibrated: no cell is, and the factor is 1.
    EXPECT_FALSE(table.isCalibrated(2, 4));
    EXPECT_EQ(table.getFactor(2, 4), (Triple{1.0, 1.0, 1.0}));
    EXPECT_EQ(table.getSingleFactor(), (Triple{1.0, 1.0, 1.0}));

    table.setReference(2, 4, {96.42, 100.0, 82.51});
    // Each component is divided separately: 96.42 / 48.21 = 2, 100 / 50 = 2 and 82.51 / 165.02 =
    // 0.5.
    table.setMeasured(2, 4, {48.21, 50.0, 165.02});
    EXPECT_TRUE(table.isCalibrated(2, 4));
    EXPECT_FALSE(table.isCalibrated(10, 4));
    EXPECT_FALSE(table.isCalibrated(2, 2));
    EXPECT_EQ(table.getFactor(2, 4), (Triple{2.0, 2.0, 0.5}));
    // Observer 10 and another illuminant keep their own values.
    EXPECT_EQ(table.getFactor(10, 4), (Triple{1.0, 1.0, 1.0}));
    // Unlisted illuminants share column 0.
    table.setMeasured(2, 1, {0.5, 0.5, 0.5});
    // Illuminants 1, 0 and 77 all lead to cell 0. Its reference was not set and counts as 1, so
    // the factor is 1 / 0.5 = 2.
    EXPECT_TRUE(table.isCalibrated(2, 0));
    EXPECT_EQ(table.getFactor(2, 77), (Triple{2.0, 2.0, 2.0}));

    table.setSingleReference({10.0, 20.0, 30.0});
    table.setSingleMeasured({5.0, 5.0, 5.0});
    EXPECT_TRUE(table.isSingleCalibrated());
    // The single calibration has its own storage and leaves the cells of the table alone.
    EXPECT_FALSE(table.isCalibrated(10, 0));
    EXPECT_EQ(table.getSingleFactor(), (Triple{2.0, 4.0, 6.0}));
}

TEST(RefCalTable, ClearingForgetsTheCalibrationsButKeepsTheValues) {
    RefCalTable table;
    table.setReference(10, 103, {3.0, 3.0, 3.0});
    table.setMeasured(10, 103, {1.5, 1.0, 0.5});
    table.setSingleReference({4.0, 4.0, 4.0});
    table.setSingleMeasured({2.0, 2.0, 2.0});

    table.clear();

    EXPECT_FALSE(table.isCalibrated(10, 103));
    EXPECT_FALSE(table.isSingleCalibrated());
    // The old values still give 3 / 1.5, 3 / 1 and 3 / 0.5. A factor other than 1 therefore
    // doesn't prove a calibration; isCalibrated has to be asked.
    EXPECT_EQ(table.getFactor(10, 103), (Triple{2.0, 3.0, 6.0}));
    EXPECT_EQ(table.getSingleFactor(), (Triple{2.0, 2.0, 2.0}));
}
