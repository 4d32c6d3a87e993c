#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chromaticity/BlackBodyLocus.h"
#include "chromaticity/ChromaticityTables.h"
#include "chromaticity/DominantWavelengthLocus.h"
#include "chromaticity/tests/Picture.h"
#include "gdi/TextRecording.h"
#include "CoveredTexts.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace locus_picture_test_file {

using namespace zovaroxy;
using chromaticity_test::Picture;

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
// A 400 x 400 element at (30, 30) on a larger picture, so that stray ink outside it shows.
const RECT kElement{30, 30, 429, 429};

template <class Locus>
void place(Locus& locus, float from, float to) {
    locus.SetRect(&kElement);
    locus.SetRange(from, to, from, to);
    locus.color = kBlue;
}

POINT pointOf(const graphfw::CXYScale& scale, float x, float y, bool xyPlane) {
    if (!xyPlane) XYToUV(x, y);
    return scale.ValueToPoint(x, y);
}

bool insideElement(const RECT& box) {
    return box.left >= kElement.left && box.top >= kElement.top && box.right <= kElement.right + 1 &&
           box.bottom <= kElement.bottom + 1;
}

}  // namespace

TEST(DominantWavelengthLocus, DotsAndClosingLineInBothPlanes) {
    // 520 nm and the locus ends as published; the u'v' points are the converted xy points.
    struct Case { bool twoDegree; bool xyPlane; float x520, y520; bool dotAt380; };
    const std::vector<Case> cases = {
        {true, true, 0.07430f, 0.83380f, false},
        {true, false, 0.07430f, 0.83380f, false},
        {false, true, 0.12524f, 0.81019f, true},
        {false, false, 0.12524f, 0.81019f, true},
    };
    const float ends[2][4] = {{0.18133f, 0.01969f, 0.72036f, 0.27964f}, {0.17411f, 0.00496f, 0.73469f, 0.26531f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "two degrees " << c.twoDegree << ", xy " << c.xyPlane);
        Picture picture(460, 460);
        CDominantWavelengthLocus locus;
        place(locus, 0.0f, 0.9f);
        locus.SetObserver(c.twoDegree);
        locus.DrawLocus(&picture.dc, c.xyPlane);
        picture.keep(std::string("chromaticity-spectrum-locus-") + (c.twoDegree ? "2" : "10") + (c.xyPlane ? "-xy" : "-uv"));

        const POINT dot = pointOf(locus, c.x520, c.y520, c.xyPlane);
        // The dot's box is 4 x 4 pixels (two points at 96 dpi); a line alone inks no more than half of it.
        const auto dotted = [&picture](POINT p) { return picture.count(kBlue, p.x - 2, p.y - 2, p.x + 2, p.y + 2) >= 9; };
        EXPECT_TRUE(dotted(dot));
        const float* e = ends[c.twoDegree ? 1 : 0];
        const POINT p380 = pointOf(locus, e[0], e[1], c.xyPlane);
        const POINT p700 = pointOf(locus, e[2], e[3], c.xyPlane);
        EXPECT_EQ(dotted(p380), c.dotAt380);
        const POINT middle{(p380.x + p700.x) / 2, (p380.y + p700.y) / 2};
        EXPECT_GT(picture.count(kBlue, middle.x - 1, middle.y - 1, middle.x + 2, middle.y + 2), 0);
        EXPECT_TRUE(insideElement(picture.inkBox()));
    }
}

TEST(DominantWavelengthLocus, LabelsSitWhereTheirAlignmentPutsThem) {
    // 2-degree xy plane; a box of 13 x 9 pixels three pixels off the dot.
    enum Side { BelowLeft, AboveRight, BelowRight, AboveLeft, RightOfBaseline };
    struct Case { int nm; Side ink; Side empty; };
    const std::vector<Case> cases = {
        {480, BelowLeft, AboveRight},        // 2: right/top
        {500, RightOfBaseline, BelowRight},  // 24: left/baseline
        {510, BelowRight, AboveLeft},        // 0: left/top
        {560, AboveRight, BelowLeft},        // 8: left/bottom
    };
    Picture picture(460, 460);
    CDominantWavelengthLocus locus;
    place(locus, 0.0f, 0.9f);
    locus.SetObserver(true);
    locus.DrawLocus(&picture.dc, true);
    const auto box = [&picture](POINT p, Side side) {
        switch (side) {
        case BelowLeft: return picture.inkIn(p.x - 16, p.y + 3, p.x - 3, p.y + 12);
        case AboveRight: return picture.inkIn(p.x + 3, p.y - 12, p.x + 16, p.y - 3);
        case BelowRight: return picture.inkIn(p.x + 3, p.y + 3, p.x + 16, p.y + 12);
        case AboveLeft: return picture.inkIn(p.x - 16, p.y - 12, p.x - 3, p.y - 3);
        case RightOfBaseline: return picture.inkIn(p.x + 3, p.y - 7, p.x + 16, p.y - 1);
        }
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nm);
        const auto rows = SpectrumLocusXY(true);
        const auto row = std::find_if(rows.begin(), rows.end(), [&c](const ChromaticityRecord& r) { return r.key == c.nm; });
        ASSERT_NE(row, rows.end());
        const POINT p = locus.ValueToPoint(row->x, row->y);
        EXPECT_TRUE(box(p, c.ink));
        EXPECT_FALSE(box(p, c.empty));
    }
}

TEST(DominantWavelengthLocus, NoLabelIsDrawnOverAnotherAtTheSmallSizesOfThePlane) {
    // A plane a few dozen pixels across, as a diagram drawn about 100 x 80 pixels large gives it: the dots of
    // 450 and 460 nm lie a few pixels apart, and so would their numbers.
    struct Case { int side; bool twoDegree; bool xyPlane; };
    std::vector<Case> cases;
    for (const int side : {30, 40, 50, 60, 80, 120})
        for (const bool twoDegree : {true, false})
            for (const bool xyPlane : {true, false}) cases.push_back({side, twoDegree, xyPlane});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " pixels, two degrees " << c.twoDegree << ", xy " << c.xyPlane);
        Picture picture(c.side + 20, c.side + 20);
        CDominantWavelengthLocus locus;
        const RECT element{10, 10, 10 + c.side - 1, 10 + c.side - 1};
        locus.SetRect(&element);
        locus.SetRange(0.0f, 0.9f, 0.0f, 0.9f);
        locus.SetObserver(c.twoDegree);
        gdi::TextRecording recording;
        locus.DrawLocus(&picture.dc, c.xyPlane);
        EXPECT_TRUE(testing_support::coveredTexts(recording.texts()).empty())
            << testing_support::joined(testing_support::coveredTexts(recording.texts()));
        // Some number is still there to read once the plane is large enough for one.
        if (c.side >= 60) {
            EXPECT_FALSE(recording.texts().empty());
        }
    }
}

TEST(DominantWavelengthLocus, IsClippedToItsRectangle) {
    Picture picture(460, 460);
    CDominantWavelengthLocus locus;
    place(locus, 0.2f, 0.6f);  // most of the locus lies outside
    locus.DrawLocus(&picture.dc, true);
    const RECT box = picture.inkBox();
    EXPECT_TRUE(insideElement(box));
    EXPECT_LT(box.left, box.right);
}

TEST(BlackBodyLocus, LineEndsAtTheObserversHottestRow) {
    // Published rows: 2000 K and 20000 K of each observer, and 100000 K of the 2-degree observer.
    struct Case { int observer; bool xyPlane; float x2000, y2000, x20000, y20000; bool reaches100000; };
    const std::vector<Case> cases = {
        {2, true, 0.5267f, 0.4133f, 0.2565f, 0.2577f, true},
        {2, false, 0.5267f, 0.4133f, 0.2565f, 0.2577f, true},
        {10, true, 0.5300f, 0.4123f, 0.2554f, 0.2612f, false},
        {10, false, 0.5300f, 0.4123f, 0.2554f, 0.2612f, false},
        {0, true, 0.5300f, 0.4123f, 0.2554f, 0.2612f, false},  // never told: 10 degrees
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << " degrees, xy " << c.xyPlane);
        Picture picture(460, 460);
        CBlackBodyLocus locus;
        place(locus, 0.0f, 0.9f);
        if (c.observer != 0) locus.SetObserver(c.observer == 2);
        locus.DrawLocus(&picture.dc, c.xyPlane);
        const POINT warm = pointOf(locus, c.x2000, c.y2000, c.xyPlane);
        const POINT hot = pointOf(locus, c.x20000, c.y20000, c.xyPlane);
        const POINT hottest = pointOf(locus, 0.2426f, 0.2382f, c.xyPlane);
        EXPECT_EQ(picture.at(warm.x, warm.y), kBlue);
        // The 20000 K row is the 10-degree line's end point, which LineTo leaves out.
        EXPECT_GT(picture.count(kBlue, hot.x - 1, hot.y - 1, hot.x + 2, hot.y + 2), 0);
        const POINT middle{(hot.x + hottest.x) / 2, (hot.y + hottest.y) / 2};
        EXPECT_EQ(picture.count(kBlue, middle.x - 1, middle.y - 1, middle.x + 2, middle.y + 2) > 0, c.reaches100000);
        EXPECT_TRUE(insideElement(picture.inkBox()));
    }
}

TEST(BlackBodyLocus, IsClippedToItsRectangle) {
    Picture picture(460, 460);
    CBlackBodyLocus locus;
    place(locus, 0.3f, 0.45f);  // the warm end (x above 0.6) lies outside
    locus.DrawLocus(&picture.dc, true);
    const RECT box = picture.inkBox();
    EXPECT_TRUE(insideElement(box));
    EXPECT_EQ(box.right, kElement.right);  // cut at the right edge
}

}  // namespace locus_picture_test_file
