/*
 * Draws colour marks, gamut triangles and tolerance polygons into in-memory pictures and reads the
 * pixels back to see what landed where and which layer is on top. Each plot gets its rectangle,
 * range and scale before it draws, and the same plot then converts values to pixels for the
 * checks, so expected positions follow its own mapping. OwnedList supplies the samples and
 * vertices and frees them when it goes out of scope. Pixels left white count as nothing drawn.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "chromaticity/DisplayColorData.h"
#include "chromaticity/FirstItemDataPlot.h"
#include "chromaticity/PlaneDataPlot.h"
#include "chromaticity/TolerancePoint.h"
#include "chromaticity/TolerancePolygon.h"
#include "chromaticity/tests/Picture.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace data_plot_test_file {

using namespace zovaroxy;
using chromaticity_test::Picture;

namespace {

// The three colours differ from each other and from the white background, so a single pixel tells
// which set was drawn last at that point.
const COLORREF kTarget = RGB(255, 0, 0);
const COLORREF kSample = RGB(0, 0, 255);
const COLORREF kInactive = RGB(0, 160, 0);
// The edges are inclusive, so 0..199 covers a 200 x 200 picture exactly.
const RECT kPlane{0, 0, 199, 199};

// Owns the objects of a CObList, as the control does.
class OwnedList {
public:
    ~OwnedList() {
        // CObList frees its nodes but not the objects they point to. GetNext moves the position on
        // before the returned object is deleted, so the loop never steps from a deleted entry.
        for (POSITION at = list.GetHeadPosition(); at;) delete list.GetNext(at);
    }
    // The list keeps ownership; the returned reference is valid only as long as this OwnedList
    // lives.
    CDisplayColorData& addSample(BOOL active) {
        auto* data = new CDisplayColorData;
        data->active = active;
        list.AddTail(data);
        return *data;
    }
    // Vertices keep the order they are added in, which decides the sides of the polygon.
    void addVertex(float x, float y) {
        auto* point = new CTolerancePoint;
        point->Set(x, y);
        list.AddTail(point);
    }
    CObList list;
};

void placePlane(graphfw::CXYScale& plot, float xMin, float xMax, float yMin, float yMax) {
    // UpdateScale comes last so that it works from both the new rectangle and the new range.
    plot.SetRect(&kPlane);
    plot.SetRange(xMin, xMax, yMin, yMax);
    plot.UpdateScale();
}

}  // namespace

TEST(DisplayColorData, SetKeepsColoursOnceGiven) {
    CDisplayColorData data;
    EXPECT_EQ(data.GetWhite(), nullptr);
    const float white[] = {50.0f, 0.31f, 0.33f};
    const float black[] = {5.0f, 0.30f, 0.32f};
    data.Set(white, nullptr, nullptr, nullptr, nullptr, TRUE);
    // A null colour leaves the stored one alone, so white survives this call, but the active flag
    // is overwritten each time: TRUE from the first call becomes FALSE here.
    data.Set(nullptr, black, nullptr, nullptr, nullptr, FALSE);
    ASSERT_NE(data.GetWhite(), nullptr);
    EXPECT_FLOAT_EQ(data.GetWhite()->GetThird(), 0.33f);
    ASSERT_NE(data.GetBlack(), nullptr);
    EXPECT_FLOAT_EQ(data.GetBlack()->GetFirst(), 5.0f);
    EXPECT_EQ(data.GetRed(), nullptr);
    EXPECT_FALSE(data.IsActive());
    data.Clear();
    EXPECT_EQ(data.GetWhite(), nullptr);
    EXPECT_EQ(data.GetBlack(), nullptr);

    // FLT_MAX marks a coordinate that was never given, so a default-constructed value can be told
    // from a real zero.
    EXPECT_EQ(CColorValue().GetSecond(), FLT_MAX);
    EXPECT_EQ(CTolerancePoint().GetX(), FLT_MAX);
}

TEST(PlaneDataPlot, ActiveSamplesOverTheTargetOverInactiveSamples) {
    // Three white marks on the same point; the circle is filled with the colour of whoever is on top.
    struct Case {
        std::string name;
        bool target, inactive, active;
        BOOL allData;
        COLORREF centre;
    };
    const std::vector<Case> cases = {
        {"all three", true, true, true, TRUE, kSample},
        {"target over inactive", true, true, false, TRUE, kTarget},
        {"inactive alone", false, true, false, TRUE, kInactive},
        {"inactive hidden without all data", false, true, false, FALSE, RGB(255, 255, 255)},
        {"inactive hidden under the target", true, true, false, FALSE, kTarget},
    };
    const float white[] = {50.0f, 0.5f, 0.5f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedList samples;
        // The active sample is added first: the order of the list does not put it below.
        if (c.active) samples.addSample(TRUE).Set(white, nullptr, nullptr, nullptr, nullptr, TRUE);
        if (c.inactive) samples.addSample(FALSE).Set(white, nullptr, nullptr, nullptr, nullptr, FALSE);
        CDisplayColorData target;
        target.Set(white, nullptr, nullptr, nullptr, nullptr, TRUE);
        CPlaneDataPlot plot;
        placePlane(plot, 0.0f, 1.0f, 0.0f, 1.0f);
        Picture picture(200, 200);
        // The target is filled in for each case but passed as null where the case has none. For
        // "all three" the inactive green goes down first, the target's red over it and the active
        // blue last, so blue is read at the centre.
        plot.DrawData(&picture.dc, c.target ? &target : nullptr, &samples.list, kTarget, kSample, kInactive, c.allData);
        const POINT p = plot.ValueToPoint(0.5f, 0.5f);
        EXPECT_EQ(picture.at(p.x, p.y), c.centre);
    }
}

TEST(PlaneDataPlot, TrianglesOnlyForActiveSetsWithRedGreenAndBlue) {
    const float red[] = {40.0f, 0.2f, 0.2f};
    const float green[] = {60.0f, 0.8f, 0.2f};
    const float blue[] = {30.0f, 0.5f, 0.8f};
    struct Case {
        std::string name;
        bool asTarget;
        BOOL active;
        bool withBlue;
        COLORREF line;  // on the red-green side, white when there is no triangle
    };
    const std::vector<Case> cases = {
        {"active target", true, TRUE, true, kTarget},
        {"target without blue", true, TRUE, false, RGB(255, 255, 255)},
        {"inactive target", true, FALSE, true, RGB(255, 255, 255)},
        {"active sample", false, TRUE, true, kSample},
        {"inactive sample", false, FALSE, true, RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDisplayColorData target;
        OwnedList samples;
        // Both routes fill the same kind of object. For a target case addSample is not called, so
        // the sample list stays empty and the ink can come only from the target.
        CDisplayColorData& data = c.asTarget ? target : samples.addSample(c.active);
        data.Set(nullptr, nullptr, red, green, c.withBlue ? blue : nullptr, c.active);
        CPlaneDataPlot plot;
        placePlane(plot, 0.0f, 1.0f, 0.0f, 1.0f);
        Picture picture(200, 200);
        plot.DrawData(&picture.dc, c.asTarget ? &target : nullptr, &samples.list, kTarget, kSample, kInactive, TRUE);
        // Red (0.2, 0.2) and green (0.8, 0.2) share the same y, so their side is a horizontal line
        // and (0.5, 0.2) is its middle, about 60 pixels from either mark. Ink there can only be
        // the triangle's.
        const POINT side = plot.ValueToPoint(0.5f, 0.2f);
        EXPECT_EQ(picture.at(side.x, side.y), c.line);
        // The marks are drawn whatever the triangle: the red one at its point, filled.
        const POINT redMark = plot.ValueToPoint(0.2f, 0.2f);
        EXPECT_TRUE(picture.inked(redMark.x, redMark.y));
    }
}

TEST(PlaneDataPlot, ValuesFarOutsideTheWindowDrawNothing) {
    // Scaled to the window, these values exceed what an integer pixel can hold. The empty picture
    // shows that no mark wraps round or is clamped into view, and that a null sample list is
    // accepted.
    const float far[] = {FLT_MAX, FLT_MAX, -FLT_MAX};
    CDisplayColorData target;
    target.Set(far, far, nullptr, nullptr, far, TRUE);
    CPlaneDataPlot plot;
    placePlane(plot, 0.0f, 1.0f, 0.0f, 1.0f);
    Picture picture(200, 200);
    plot.DrawData(&picture.dc, &target, nullptr, kTarget, kSample, kInactive, TRUE);
    EXPECT_FALSE(picture.inkIn(0, 0, 200, 200));
}

TEST(FirstItemDataPlot, AllMarksOnTheMiddleColumnWithoutTriangles) {
    const float red[] = {10.0f, 0.2f, 0.2f};
    const float green[] = {90.0f, 0.8f, 0.2f};
    const float blue[] = {50.0f, 0.5f, 0.8f};
    CDisplayColorData target;
    target.Set(nullptr, nullptr, red, green, blue, TRUE);
    CFirstItemDataPlot plot;
    // The middle of columns 20..41 is 30 after integer division, the column read below. The second
    // and third values differ between the colours but must not shift the marks sideways.
    const RECT strip{20, 0, 41, 199};
    plot.SetRect(&strip);
    plot.SetHorizontal(false);
    plot.SetRange(0.0f, 100.0f);
    plot.UpdateScale();
    Picture picture(100, 200);
    plot.DrawData(&picture.dc, &target, nullptr, kTarget, kSample, kInactive, TRUE);
    for (float first : {10.0f, 50.0f, 90.0f}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(picture.at(30, plot.ValueToPixel(first)), kTarget);
    }
    // Between the red and the blue mark a triangle side would run down the same column.
    EXPECT_FALSE(picture.inked(30, plot.ValueToPixel(30.0f)));
    // The right edge of the ink box is exclusive, so ink may occupy columns 24 to 36, at most 6
    // either side of column 30.
    const RECT box = picture.inkBox();
    EXPECT_GE(box.left, 24);
    EXPECT_LE(box.right, 37);
}

TEST(TolerancePolygon, DotSegmentAndClosedPolygonInBothPlanes) {
    // xy vertices: the white points D65 (0.3127, 0.3290), A (0.4476, 0.4074) and E (1/3, 1/3); their
    // published u'v' are (0.1978, 0.4683), (0.2560, 0.5243) and (0.2105, 0.4737).
    const float xy[3][2] = {{0.3127f, 0.3290f}, {0.4476f, 0.4074f}, {1.0f / 3, 1.0f / 3}};
    // For D65 the divisor is -2(0.3127) + 12(0.3290) + 3 = 6.3226, giving u' = 4(0.3127) / 6.3226
    // = 0.1978 and v' = 9(0.3290) / 6.3226 = 0.4683.
    const float uv[3][2] = {{0.1978f, 0.4683f}, {0.2560f, 0.5243f}, {0.2105f, 0.4737f}};
    for (bool xyPlane : {true, false}) {
        for (int count = 1; count <= 3; ++count) {
            SCOPED_TRACE(testing::Message() << (xyPlane ? "xy" : "u'v'") << ", vertices " << count);
            OwnedList points;
            // Vertices are stored as xy for both planes; DrawPolygon has to convert them itself
            // when its last argument is false.
            for (int i = 0; i < count; ++i) points.addVertex(xy[i][0], xy[i][1]);
            CTolerancePolygon polygon;
            // Each window holds all three vertices. In u'v' a pixel is about 0.00075 wide, so
            // rounding the expected values to four decimals shifts them by less than a tenth of a
            // pixel.
            if (xyPlane) placePlane(polygon, 0.25f, 0.5f, 0.25f, 0.5f);
            else placePlane(polygon, 0.15f, 0.30f, 0.42f, 0.57f);
            Picture picture(200, 200);
            polygon.DrawPolygon(&picture.dc, &points.list, kTarget, xyPlane);
            const auto at = [&](int i) {
                const float(&v)[2] = xyPlane ? xy[i] : uv[i];
                return polygon.ValueToPoint(v[0], v[1]);
            };
            // The 3 x 3 probe absorbs rounding of the midpoints, yet must stay small: in the xy
            // plane the middle of side 2-0 lies only about 3 pixels from segment 0-1, and a wider
            // probe would find that segment's ink with just two vertices.
            const auto inkNear = [&](POINT p) { return picture.inkIn(p.x - 1, p.y - 1, p.x + 2, p.y + 2); };
            const auto middle = [&](int i, int j) {
                const POINT a = at(i), b = at(j);
                return POINT{(a.x + b.x) / 2, (a.y + b.y) / 2};
            };
            const RECT box = picture.inkBox();
            if (count == 1) {
                // A 2 x 2 dot at the vertex (within a pixel of the published u'v').
                EXPECT_EQ(box.right - box.left, 2);
                EXPECT_EQ(box.bottom - box.top, 2);
                EXPECT_NEAR(box.right, at(0).x + 1, 1);
                EXPECT_NEAR(box.bottom, at(0).y + 1, 1);
            } else {
                EXPECT_TRUE(inkNear(middle(0, 1)));
                // Two vertices give one open segment; the third adds both side 1-2 and the closing
                // side 2-0.
                EXPECT_EQ(inkNear(middle(1, 2)), count == 3);
                EXPECT_EQ(inkNear(middle(2, 0)), count == 3);
            }
        }
    }
}

TEST(TolerancePolygon, NoListOrAnEmptyOneDrawsNothing) {
    CTolerancePolygon polygon;
    placePlane(polygon, 0.0f, 1.0f, 0.0f, 1.0f);
    Picture picture(200, 200);
    OwnedList empty;
    // The null list is tried in the xy plane and the empty one in u'v'; both draw into one
    // picture, so a single check at the end covers them.
    polygon.DrawPolygon(&picture.dc, nullptr, kTarget, TRUE);
    polygon.DrawPolygon(&picture.dc, &empty.list, kTarget, FALSE);
    EXPECT_FALSE(picture.inkIn(0, 0, 200, 200));
}

}  // namespace data_plot_test_file
