/*
 * Exercises the optional tolerance polygons of CSerializeData: the inside test for a chromaticity,
 * the round trip through Serialize and the outlines derived from the polygons. A polygon is put
 * into a numbered slot and counts in a query when it is in use and carries the bit of the group
 * asked for. A query answers 1 for inside, -1 for outside and 0 where no polygon applies. Outlines
 * are computed per observer, while the polygon keeps the points it was given.
 */
#include <gtest/gtest.h>

#include "CSerializeData.h"
#include "ModelTestSupport.h"

namespace {

// Group 50n is bit n - 1: 503 is 1 << 2 = 4 and 505 is 1 << 4 = 16.
constexpr int kGroup501 = 1 << 0;
constexpr int kGroup502 = 1 << 1;
constexpr int kGroup503 = 1 << 2;
constexpr int kGroup505 = 1 << 4;

// An axis-parallel square of chromaticities.
OptionalTolerancePolygon square(double left, double bottom, double size, int groups, int inUse = 1) {
    // The third number of a point is a wavelength; 0 marks a free point, for which x and y count.
    // The first corner isn't repeated at the end.
    return {"square", inUse, groups,
            {{left, bottom, 0}, {left + size, bottom, 0}, {left + size, bottom + size, 0}, {left, bottom + size, 0}}};
}

}  // namespace

TEST(ToleranceStoreOptional, GroupsAndPolygonsDecide) {
    // The first square spans 0.20 to 0.40 on both axes and the second 0.30 to 0.40, so 0.32 lies
    // in both and 0.22 in the first alone.
    const double inBoth[2] = {0.32, 0.32};
    const double inFirstOnly[2] = {0.22, 0.22};
    const double inNone[2] = {0.60, 0.10};

    CSerializeData settings;
    settings.SetOptionalTolerance(2, 0, square(0.20, 0.20, 0.20, kGroup502));
    settings.SetOptionalTolerance(2, 1, square(0.30, 0.30, 0.10, kGroup502 | kGroup501));
    settings.SetOptionalTolerance(2, 2, square(0.50, 0.50, 0.10, kGroup503, 0));  // not in use

    struct Case { const char* what; const double* point; int group; int all; int first; int second; int third; };
    // The first result covers the slots together, the other three are slots 0, 1 and 2. One miss
    // decides the whole: 0.22 in group 502 gives 1 and -1, together -1. A slot without the group's
    // bit gives 0 and has no say.
    const Case cases[] = {
        {"inside both of group 502", inBoth, 502, 1, 1, 1, 0},
        {"outside one of group 502", inFirstOnly, 502, -1, 1, -1, 0},
        {"outside both", inNone, 502, -1, -1, -1, 0},
        {"group 501 is bit 0", inFirstOnly, 501, -1, 0, -1, 0},
        {"group 0 tests bit 0", inBoth, 0, 1, 0, 1, 0},
        {"no polygon of group 503 in use", inBoth, 503, 0, 0, 0, 0},
        {"group 504", inBoth, 504, 0, 0, 0, 0},
        {"group 506 is no group", inBoth, 506, 0, 0, 0, 0},
        {"group 500 is no group", inBoth, 500, 0, 0, 0, 0},
        {"group 1 is no group", inBoth, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settings.IsInsideOptionalTolerances(c.point, c.group), c.all);
        EXPECT_EQ(settings.IsInsideOptionalTolerance(c.point, 0, c.group), c.first);
        EXPECT_EQ(settings.IsInsideOptionalTolerance(c.point, 1, c.group), c.second);
        EXPECT_EQ(settings.IsInsideOptionalTolerance(c.point, 2, c.group), c.third);
    }
    EXPECT_EQ(settings.IsInsideOptionalTolerance(inBoth, 3, 502), 0);  // no polygon 3

    // Without slot 1 the first square alone stands for group 502, so the same point turns from -1
    // to 1.
    settings.RemoveOptionalTolerance(1);
    EXPECT_EQ(settings.IsInsideOptionalTolerances(inFirstOnly, 502), 1);
    // -1 is no slot number here but empties the slots together.
    settings.RemoveOptionalTolerance(-1);
    EXPECT_FALSE(settings.HasOptionalTolerance(0));
    EXPECT_FALSE(settings.HasOptionalTolerance(2));
    EXPECT_EQ(settings.IsInsideOptionalTolerances(inBoth, 502), 0);
}

TEST(ToleranceStoreOptional, ReopenedDocumentJudgesTheSavedGroups) {
    const double point[2] = {0.30, 0.30};
    CSerializeData saved;
    saved.SetOptionalTolerance(2, 3, square(0.20, 0.20, 0.20, kGroup503 | kGroup505));
    const model_test::Bytes block = model_test::stored([&](CArchive& ar) { saved.Serialize(ar, nullptr); });

    CSerializeData reopened;
    model_test::load(block, [&](CArchive& ar) { reopened.Serialize(ar, nullptr); });
    struct Case { int group; int result; };
    for (const Case c : {Case{503, 1}, Case{505, 1}, Case{501, 0}, Case{502, 0}, Case{504, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(reopened.IsInsideOptionalTolerances(point, c.group), c.result);
    }
    OptionalToleranceOutline outline;
    // The outline is there right after loading, with no call to RebuildOptionalOutlines.
    ASSERT_TRUE(reopened.GetOptionalToleranceOutline(3, outline));
    EXPECT_EQ(outline.enabled, 1);
    EXPECT_EQ(outline.groupBits, kGroup503 | kGroup505);
    EXPECT_EQ(outline.points.size(), 4u);
}

TEST(ToleranceStoreOptional, OutlinesFollowTheObserver) {
    // A locus pair 520 .. 540 nm closed by a free point.
    const OptionalTolerancePolygon polygon = {"green", 1, kGroup501, {{0, 0, 520}, {0, 0, 540}, {0.3, 0.6, 0}}};
    CSerializeData settings;
    settings.SetOptionalTolerance(2, 0, polygon);
    OptionalToleranceOutline outline;
    ASSERT_TRUE(settings.GetOptionalToleranceOutline(0, outline));
    ASSERT_EQ(outline.points.size(), 12u);  // 520, 522 .. 538, 540, the free point
    // Locus chromaticities computed with Python from the CIE 1931 and CIE 1964 tables.
    EXPECT_NEAR(outline.points.front().x, 0.074302, 5e-7);
    EXPECT_NEAR(outline.points.front().y, 0.833803, 5e-7);

    // The same slot computed for the 10 degree observer: the 520 nm point moves from x = 0.0743 to
    // 0.1252.
    settings.RebuildOptionalOutlines(10);
    ASSERT_TRUE(settings.GetOptionalToleranceOutline(0, outline));
    EXPECT_NEAR(outline.points.front().x, 0.125236, 5e-7);
    EXPECT_NEAR(outline.points.front().y, 0.810194, 5e-7);

    // The polygon itself stays as it was given.
    OptionalTolerancePolygon stored;
    ASSERT_TRUE(settings.GetOptionalTolerance(0, stored));
    EXPECT_EQ(stored.points.front().x, 0.0);
    EXPECT_EQ(stored.name, "green");
}
