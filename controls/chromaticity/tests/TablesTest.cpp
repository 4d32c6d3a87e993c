/*
 * Checks the chromaticity tables against rows and grids written out here, for the 2-degree
 * observer (true) and the 10-degree observer (false). Sampled rows pin the coordinates, while full
 * key lists pin which wavelengths and temperatures exist and in what order. The spectrum locus is
 * read through spans, whereas the labelled locus and the black-body line are built into vectors
 * passed by the caller. The xy to u'v' conversion is tested on its own with points whose results
 * are known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chromaticity/ChromaticityTables.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace tables_test_file {

using namespace zovaroxy;

namespace {

// Wavelengths of the xy locus, written out as published.
const std::vector<int> kLocusNm = {380, 385, 390, 395, 400, 404, 405, 410, 415, 420, 425, 430, 435, 440, 445,
                                   450, 455, 460, 465, 470, 475, 480, 482, 485, 487, 490, 492, 495, 497, 500,
                                   502, 505, 507, 510, 512, 515, 517, 520, 525, 530, 535, 540, 545, 550, 555,
                                   560, 565, 570, 575, 580, 585, 590, 595, 600, 605, 610, 615, 620, 625, 630,
                                   635, 640, 645, 650, 655, 660, 665, 670, 675, 680, 685, 690, 695, 700};

// Gives the first row with this key, or null when there is none, so callers assert before they
// dereference. The pointer refers to the storage behind the span and is valid only as long as that
// storage.
const ChromaticityRecord* find(std::span<const ChromaticityRecord> rows, int key) {
    const auto it = std::find_if(rows.begin(), rows.end(), [key](const ChromaticityRecord& r) { return r.key == key; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// The coordinates are compared exactly, not within a tolerance: a table entry has to be the same
// float as the literal here, so a change in the last printed digit fails.
TEST(SpectrumLocus, PublishedRowsForBothObservers) {
    struct Case { int nm; float x2, y2, x10, y10; };
    const std::vector<Case> cases = {
        {380, 0.17411f, 0.00496f, 0.18133f, 0.01969f}, {400, 0.17334f, 0.00480f, 0.17839f, 0.01871f},
        {404, 0.17310f, 0.00477f, 0.17739f, 0.01846f}, {405, 0.17302f, 0.00478f, 0.17712f, 0.01840f},
        {482, 0.08268f, 0.15687f, 0.06244f, 0.26523f}, {500, 0.00817f, 0.53842f, 0.00559f, 0.67454f},
        {505, 0.00386f, 0.65482f, 0.02187f, 0.75258f}, {520, 0.07430f, 0.83380f, 0.12524f, 0.81019f},
        {560, 0.37310f, 0.62445f, 0.41421f, 0.58579f}, {600, 0.62704f, 0.37249f, 0.63063f, 0.36937f},
        {700, 0.73469f, 0.26531f, 0.72036f, 0.27964f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nm);
        const ChromaticityRecord* two = find(SpectrumLocusXY(true), c.nm);
        const ChromaticityRecord* ten = find(SpectrumLocusXY(false), c.nm);
        ASSERT_TRUE(two && ten);
        EXPECT_EQ(two->x, c.x2);
        EXPECT_EQ(two->y, c.y2);
        EXPECT_EQ(ten->x, c.x10);
        EXPECT_EQ(ten->y, c.y10);
    }
}

TEST(SpectrumLocus, WavelengthGrids) {
    for (const bool twoDegree : {true, false}) {
        SCOPED_TRACE(twoDegree);
        std::vector<int> xy;
        for (const auto& r : SpectrumLocusXY(twoDegree)) xy.push_back(r.key);
        // Comparing whole vectors checks length, order and values at once. The xy grid has the 65
        // steps of 5 nm from 380 to 700 plus nine wavelengths between them (404, 482, 487 and so
        // on up to 517), 74 in all.
        EXPECT_EQ(xy, kLocusNm);
        std::vector<int> uv;
        for (const auto& r : SpectrumLocusUV(twoDegree)) uv.push_back(r.key);
        // The u'v' grid has the 5 nm steps alone: 380 + 5 * 64 = 700 is the last of 65. The
        // assertion also keeps the indexing below in range.
        ASSERT_EQ(uv.size(), 65u);
        for (int i = 0; i < 65; ++i) EXPECT_EQ(uv[i], 380 + 5 * i);
    }
}

TEST(SpectrumLocus, UVRows) {
    struct Case { bool twoDegree; int nm; float u, v; };
    const std::vector<Case> cases = {
        {true, 380, 0.25687f, 0.01646f}, {true, 500, 0.00346f, 0.51307f}, {true, 700, 0.62337f, 0.50650f},
        {false, 380, 0.25241f, 0.06167f}, {false, 500, 0.00202f, 0.54775f}, {false, 700, 0.58626f, 0.51206f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twoDegree << " " << c.nm);
        const ChromaticityRecord* row = find(SpectrumLocusUV(c.twoDegree), c.nm);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->x, c.u);
        EXPECT_EQ(row->y, c.v);
    }
}

TEST(SpectrumLocus, XYToUVOfThePublishedRows) {
    // CIE 1976: u' = 4x / (-2x + 12y + 3), v' = 9y / (-2x + 12y + 3); equal-energy white maps to (4/19, 9/19).
    struct Case { float x, y, u, v; };
    // First row by hand: the denominator is -0.34822 + 0.05952 + 3 = 2.7113, so u' = 0.69644 /
    // 2.7113 = 0.25687 and v' = 0.04464 / 2.7113 = 0.01646.
    const std::vector<Case> cases = {
        {0.17411f, 0.00496f, 0.25687f, 0.01646f},
        {0.73469f, 0.26531f, 0.62337f, 0.50650f},
        {1.0f / 3.0f, 1.0f / 3.0f, 4.0f / 19.0f, 9.0f / 19.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // XYToUV overwrites its arguments with the result, so it works on copies of the const
        // case.
        float x = c.x;
        float y = c.y;
        XYToUV(x, y);
        // Half a unit of the fifth decimal, the precision to which the expected values are
        // rounded.
        EXPECT_NEAR(x, c.u, 0.000005);
        EXPECT_NEAR(y, c.v, 0.000005);
    }
}

TEST(SpectrumLocus, LabelledTableKeepsTheXYRowsAndLabelsByObserver) {
    // Alignments: 0 left/top, 2 right/top, 8 left/bottom, 24 left/baseline; -1 none.
    struct Case { int nm; int two; int ten; };
    std::vector<Case> cases = {{380, -1, 8}, {385, -1, -1}, {445, -1, -1}, {450, 8, 8}, {460, 2, 2},
                               {470, 2, 2}, {480, 2, 2}, {482, -1, -1}, {490, 8, 8}, {500, 24, 24},
                               {505, -1, -1}, {510, 0, 0}, {525, -1, -1}, {630, -1, 8}, {640, -1, -1},
                               {650, 8, 8}, {700, -1, -1}};
    // Every tenth nanometre from 520 to 620 carries the same alignment for both observers.
    for (int nm = 520; nm <= 620; nm += 10) cases.push_back({nm, 8, 8});
    std::vector<SpectrumLocusRecord> two;
    std::vector<SpectrumLocusRecord> ten;
    BuildSpectrumLocusTable(two, true);
    BuildSpectrumLocusTable(ten, false);
    ASSERT_EQ(two.size(), 74u);
    ASSERT_EQ(ten.size(), 74u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nm);
        // The position in kLocusNm serves as the row index in both tables, which holds only while
        // they keep that order; the size assertions above keep it in range.
        const auto i = std::find(kLocusNm.begin(), kLocusNm.end(), c.nm) - kLocusNm.begin();
        EXPECT_EQ(two[i].labelAlign, c.two);
        EXPECT_EQ(ten[i].labelAlign, c.ten);
    }
    const auto labelled = [](const std::vector<SpectrumLocusRecord>& t) {
        return std::count_if(t.begin(), t.end(), [](const SpectrumLocusRecord& r) { return r.labelAlign != -1; });
    };
    // The totals catch a label on a row that the cases leave out. For 2 degrees they are the seven
    // from 450 to 510, the eleven from 520 to 620, and 650, which makes 19; the 10-degree table
    // adds 380 and 630.
    EXPECT_EQ(labelled(two), 19);
    EXPECT_EQ(labelled(ten), 21);
    const auto xy = SpectrumLocusXY(true);
    for (std::size_t i = 0; i < two.size(); ++i) {
        EXPECT_EQ(two[i].wavelength, xy[i].key);
        EXPECT_EQ(two[i].x, xy[i].x);
        EXPECT_EQ(two[i].y, xy[i].y);
    }
}

TEST(BlackBodyLocus, PublishedRowsForBothObservers) {
    struct Case { int kelvin; float x2, y2, x10, y10; };
    const std::vector<Case> cases = {
        {1010, 0.6513f, 0.3457f, 0.6460f, 0.3517f}, {1500, 0.5857f, 0.3931f, 0.5864f, 0.3940f},
        {2000, 0.5267f, 0.4133f, 0.5300f, 0.4123f}, {2290, 0.4967f, 0.4152f, 0.5004f, 0.4138f},
        {2340, 0.4918f, 0.4151f, 0.4956f, 0.4136f}, {2860, 0.4472f, 0.4073f, 0.4508f, 0.4058f},
        {3000, 0.4369f, 0.4041f, 0.4404f, 0.4026f}, {4000, 0.3805f, 0.3768f, 0.3827f, 0.3759f},
        {5000, 0.3451f, 0.3516f, 0.3464f, 0.3516f}, {6500, 0.3136f, 0.3237f, 0.3140f, 0.3245f},
        {7000, 0.3064f, 0.3166f, 0.3066f, 0.3177f}, {10000, 0.2807f, 0.2884f, 0.2802f, 0.2906f},
        {20000, 0.2565f, 0.2577f, 0.2554f, 0.2612f},
    };
    std::vector<BlackBodyRecord> two;
    std::vector<BlackBodyRecord> ten;
    BuildBlackBodyTable(two, true);
    BuildBlackBodyTable(ten, false);
    // Returns the end iterator for a temperature without a row, hence the assertion before the
    // coordinates are read.
    const auto at = [](const std::vector<BlackBodyRecord>& t, int k) {
        return std::find_if(t.begin(), t.end(), [k](const BlackBodyRecord& r) { return r.kelvin == k; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        const auto a = at(two, c.kelvin);
        const auto b = at(ten, c.kelvin);
        ASSERT_TRUE(a != two.end() && b != ten.end());
        EXPECT_EQ(a->x, c.x2);
        EXPECT_EQ(a->y, c.y2);
        EXPECT_EQ(b->x, c.x10);
        EXPECT_EQ(b->y, c.y10);
    }
    // The two tables end differently: only the 2-degree one goes on to 100000 K after 20000 K.
    EXPECT_EQ(two.back().kelvin, 100000);
    EXPECT_EQ(two.back().x, 0.2426f);
    EXPECT_EQ(two.back().y, 0.2382f);
    EXPECT_EQ(ten.back().kelvin, 20000);
}

// Rebuilds the expected temperatures from their steps, which are not uniform. In the steps of 20
// from 1010, the round values 1500 and 2000 stand in place of 1510 and 2010, and after 2290 the
// grid skips 2310 and resumes at 2340. The steps then widen to 100, 200 and 1000.
TEST(BlackBodyLocus, TemperatureGrid) {
    std::vector<int> grid;
    const auto run = [&grid](int from, int to, int step) {
        for (int k = from; k <= to; k += step) grid.push_back(k);
    };
    run(1010, 1490, 20);
    grid.push_back(1500);
    run(1530, 1990, 20);
    grid.push_back(2000);
    run(2030, 2290, 20);
    run(2340, 4000, 20);
    run(4100, 7000, 100);
    run(7200, 10000, 200);
    run(11000, 20000, 1000);
    ASSERT_EQ(grid.size(), 204u);
    for (const bool twoDegree : {true, false}) {
        SCOPED_TRACE(twoDegree);
        std::vector<BlackBodyRecord> table(3);  // resized, whatever it held
        BuildBlackBodyTable(table, twoDegree);
        // The 2-degree table has one row more than the grid, its 100000 K end, so the loop below
        // compares just the 204 temperatures that both observers share.
        ASSERT_EQ(table.size(), twoDegree ? 205u : 204u);
        for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(table[i].kelvin, grid[i]) << i;
        EXPECT_TRUE(std::none_of(table.begin(), table.end(), [](const BlackBodyRecord& r) { return r.kelvin == 2310; }));
    }
}

}  // namespace tables_test_file
