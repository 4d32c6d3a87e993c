// The colour-difference object: which targets take the master calls, the tolerances of a target in their
// order, the dE00 call of samples, its record of version 1.1 and the view's master-swap command; with the
// chromaticity graph's difference plot, as the component list pairs them, what the plot draws of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>

#include "ArchiveBytes.h"
#include "CDrawOleCrmDiffObj.h"
#include "DataPushTestSupport.h"
#include "LayoutPicture.h"
#include "ZoVaroXYGraphIds.h"
#include "gdi/FigureRecording.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;
using layout_test::CheckProbe;
using layout_test::CLSID_PointRecorder;
using layout_test::CPushRecorder;
using layout_test::DataPushTest;
using layout_test::Measurement;
using layout_test::Names;
using layout_test::PushedCall;
using layout_test::RoundTrip;
using layout_test::Stored;
using EntryList = CListManager::EntryList;

// Tolerance codes of value set 0.
constexpr int kBoxL = -11101, kBoxA = -11102, kBoxB = -11103, kDeltaE = -16000, kDeltaE00 = -16003;

// The calls of a push without the bracket and caption every push has.
Names Middle(const Names& all) {
    Names middle;
    for (const std::string& name : all) {
        if (name != "clearAll" && name != "setItemNames" && name != "Invalidate" && name != "enablePassFail") {
            middle.push_back(name);
        }
    }
    return middle;
}

TEST_F(DataPushTest, DifferencePushSendsTargetsThroughMasterCallsByLinkAndSwap) {
    struct Case {
        const char* what;
        bool swap;
        bool targetList;
        std::vector<Measurement> targets;
        std::vector<Measurement> samples;
        Names expected;
    };
    const Measurement chosen{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kDeltaE}};
    const Measurement unlinked{.unlinked = true, .lab = {60, 3, 4}, .enabledTolerances = {kDeltaE}};
    const Measurement sample{.selected = true, .lab = {55, 2, 3}};
    const Measurement idle{.lab = {55, 2, 3}, .enabledTolerances = {kDeltaE00}};
    const std::vector<Case> cases = {
        {"swap clear: the unlinked target is the master", false, true, {chosen, unlinked}, {sample},
         {"setTarget", "setWarningLevel", "setDeltaE", "setMstTarget", "setWarningLevel", "setMstDeltaE", "addData"}},
        {"swap set: the chosen target is the master", true, true, {chosen, unlinked}, {sample},
         {"setMstTarget", "setWarningLevel", "setMstDeltaE", "setTarget", "setWarningLevel", "setDeltaE", "addData"}},
        {"a single target never", true, true, {chosen}, {sample}, {"setTarget", "setWarningLevel", "setDeltaE", "addData"}},
        {"box enabled on all three axes", false, true,
         {{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kBoxL, kBoxA, kBoxB}}}, {},
         {"setTarget", "setWarningLevel", "setBoxTolerance", "setBoxTolerance", "setBoxTolerance"}},
        {"an inactive sample sends no dE00", false, true, {}, {idle}, {"addData"}},
        {"no target list: the samples are not shown", false, false, {}, {sample}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
        object->SetMasterSwap(c.swap);
        EntryList targets = entries->List(c.targets);
        EntryList samples = entries->List(c.samples);
        object->SetData(c.targetList ? &targets : nullptr, &samples, {}, 0);
        EXPECT_EQ(Middle(PushedNames()), c.expected);
        EXPECT_EQ(PushedNames().front(), "clearAll");
        EXPECT_EQ(PushedNames().back(), "Invalidate");
    }
}

TEST_F(DataPushTest, DifferenceToleranceValuesGoOutInTheirOrder) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList targets{entries->Add({{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kBoxA}}})};
    // e0 .. e14 = 0 .. 14
    std::vector<float> ellipse(15);
    for (int i = 0; i < 15; ++i) ellipse[i] = static_cast<float>(i);
    entries->LastRecord().SetFreeEllipse(ellipse);
    entries->LastRecord().SetFreeEllipseFlag(true);
    EntryList samples;
    object->SetData(&targets, &samples, {}, 0);
    // Only the second axis has a limit (upper 1.5, lower -0.5); the others are not set.
    const float none = FLT_MAX;
    EXPECT_EQ(Calls("setBoxTolerance").at(0)->values,
              (std::vector<double>{none, none, 1.5, -0.5, none, none}));
    const PushedCall& free = *Calls("setFreeEllipse").at(0);
    EXPECT_EQ(free.arrays, (std::vector<std::vector<float>>{{3, 6, 9}, {4, 7, 10}, {5, 8, 11}, {0, 1, 2}, {12, 13, 14}}));
    EXPECT_EQ(free.types, std::vector<VARTYPE>(5, VT_BYREF | VT_R4));
}

TEST_F(DataPushTest, FreeEllipseWithTooFewValuesIsNotSent) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList targets{entries->Add({{.selected = true, .lab = {50, 1, 2}}})};
    entries->LastRecord().SetFreeEllipse(std::vector<float>(14, 1.0f));
    entries->LastRecord().SetFreeEllipseFlag(true);
    EntryList samples;
    object->SetData(&targets, &samples, {}, 0);
    EXPECT_EQ(Middle(PushedNames()), (Names{"setTarget", "setWarningLevel"}));
}

TEST_F(DataPushTest, ActiveSampleSendsDeltaE00LimitWeightsAndItsComponents) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    EntryList samples{entries->Add({{.selected = true, .lab = {55, 2, 3}, .enabledTolerances = {kDeltaE00}}})};
    EntryList targets;
    object->SetData(&targets, &samples, {}, 0);
    // Limit 1.5; weights 1 each for a record without weights.
    EXPECT_EQ(Calls("setDeltaE00").at(0)->values, (std::vector<double>{1.5, 1, 1, 1, 55, 2, 3}));
}

TEST_F(DataPushTest, DifferenceRecordEndsWithValueSetsAndMasterSwap) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    object->SetMasterSwap(TRUE);
    const Bytes bytes = Stored(*object, doc);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), hex("0100 0100"));   // version 1.1
    const Bytes tail = hex("00"           // all sets
                           "00000000"     // value set 0
                           "01"           // second set
                           "00"           // third set
                           "01");         // master swap
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    // The same record as version 1.0 ends before the swap.
    Bytes older(bytes.begin(), bytes.end() - 1);
    older[2] = 0;
    auto* loaded = RoundTrip<CDrawOleCrmDiffObj>(older, doc, [](CDrawOleCrmDiffObj& o) { o.SetMasterSwap(TRUE); });
    EXPECT_FALSE(loaded->GetMasterSwap());
    EXPECT_EQ(loaded->GetValueSets().secondSet, 1);

    EXPECT_TRUE(RoundTrip<CDrawOleCrmDiffObj>(bytes, doc)->GetMasterSwap());
}

TEST_F(DataPushTest, MasterSwapCommandTurnsTheSwapOverAndPushesAgain) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(CLSID_PointRecorder);
    CheckProbe before;
    before.m_nID = CLumetraView::kMasterSwap;
    before.DoUpdate(view, FALSE);
    EXPECT_FALSE(before.enabled);   // nothing selected

    view->Select(object, false);
    doc->SetModifiedFlag(FALSE);
    view->SendMessage(WM_COMMAND, CLumetraView::kMasterSwap, 0);
    EXPECT_TRUE(object->GetMasterSwap());
    EXPECT_TRUE(doc->IsModified());
    const Names pushed = PushedNames();
    EXPECT_NE(std::find(pushed.begin(), pushed.end(), "Invalidate"), pushed.end());

    CheckProbe after;
    after.m_nID = CLumetraView::kMasterSwap;
    after.DoUpdate(view, FALSE);
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(after.checked, 1);
}

// Where a pair of values lies between the two corners a plane (or column) figure names, in device pixels.
POINT Between(const gdi::DrawnFigure& frame, double x, double y) {
    const auto along = [](double v, double v0, double v1, LONG p0, LONG p1) {
        return static_cast<LONG>(std::lround(p0 + (v - v0) / (v1 - v0) * (p1 - p0)));
    };
    return POINT{along(x, frame.values[0].first, frame.values[1].first, frame.points[0].x, frame.points[1].x),
                 along(y, frame.values[0].second, frame.values[1].second, frame.points[0].y, frame.points[1].y)};
}

// A target with a dE*ab limit (1.5) and three samples, one of them greener than the target (a* lower), one
// not selected, on the L*a*b* difference plot: the plot draws each where its differences from the target put
// it, the target at the middle of the a*b* plane and at 0 on the L* column, and the target's limit as a
// circle around it, as its drawing record tells. The values come from the records; the places from the
// plane's corners.
TEST_F(DataPushTest, TheDifferencePlotDrawsTargetSamplesAndLimitWhereTheirDifferencesPutThem) {
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(zovaroxygraph::CLSID_ZoVaroXYDiffGraph, -1100);
    object->SetLabMode(TRUE);
    object->SetPosition(CRect(100, -100, 500, -400));
    struct Point {
        const char* figure;
        double L, a, b;
        bool selected;
    };
    const Point target{"target", 50, 10, -20, true};
    const std::vector<Point> samples = {{"sample", 52, 11, -19, true}, {"sample", 47, 6, -15, true}, {"sample", 55, 14, -24, false}};
    EntryList targets{entries->Add({{.selected = true, .lab = {target.L, target.a, target.b}, .enabledTolerances = {kDeltaE}}})};
    EntryList sampleList;
    for (const Point& p : samples) sampleList.push_back(entries->Add({{.selected = p.selected, .lab = {p.L, p.a, p.b}}}));
    object->SetData(&targets, &sampleList, {}, 0);

    gdi::FigureRecording record;
    ASSERT_TRUE(LayoutPicture(*doc, 0, 96, (Home() / "difference.png").string()));
    const std::vector<gdi::DrawnFigure> planes = record.named("plane");
    const std::vector<gdi::DrawnFigure> columns = record.named("column");
    ASSERT_EQ(planes.size(), 1u);
    ASSERT_EQ(columns.size(), 1u);
    const gdi::DrawnFigure& plane = planes[0];
    // The plane lies around no difference: as much of each negative side as of the positive one.
    EXPECT_EQ(plane.values[0].first, -plane.values[1].first);
    EXPECT_EQ(plane.values[0].second, -plane.values[1].second);
    const POINT origin = Between(plane, 0, 0);

    std::vector<Point> expected{target};
    expected.insert(expected.end(), samples.begin(), samples.end());
    std::vector<gdi::DrawnFigure> drawn = record.named("target");
    const std::vector<gdi::DrawnFigure> drawnSamples = record.named("sample");
    drawn.insert(drawn.end(), drawnSamples.begin(), drawnSamples.end());
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Point& p = expected[i];
        const double dL = p.L - target.L, da = p.a - target.a, db = p.b - target.b;
        SCOPED_TRACE(std::string(p.figure) + " da* " + std::to_string(da));
        ASSERT_EQ(drawn[i].points.size(), 2u) << "on the plane and on the L* column";
        EXPECT_NEAR(drawn[i].values[0].first, da, 1e-4);
        EXPECT_NEAR(drawn[i].values[0].second, db, 1e-4);
        EXPECT_NEAR(drawn[i].values[1].first, dL, 1e-4);
        const POINT onPlane = Between(plane, da, db);
        EXPECT_NEAR(drawn[i].points[0].x, onPlane.x, 1);
        EXPECT_NEAR(drawn[i].points[0].y, onPlane.y, 1);
        EXPECT_NEAR(drawn[i].points[1].y, Between(columns[0], dL, dL).y, 1);
        // Left of the target exactly when da* is negative.
        EXPECT_EQ(drawn[i].points[0].x < origin.x, da < 0);
    }
    EXPECT_EQ(drawn[0].points[0].x, origin.x);
    EXPECT_EQ(drawn[0].points[0].y, origin.y);

    // The limit: a circle of radius 1.5 around the target on the plane, and dL* -1.5 to 1.5 on the column.
    const std::vector<gdi::DrawnFigure> outlines = record.named("tolerance");
    ASSERT_EQ(outlines.size(), 1u);
    const POINT centre = drawn[0].points[0];
    LONG left = centre.x, right = centre.x, top = centre.y, bottom = centre.y;
    for (std::size_t k = 0; k < outlines[0].points.size(); ++k) {
        const auto& [a, b] = outlines[0].values[k];
        EXPECT_NEAR(std::hypot(a, b), 1.5, 1e-4);
        left = std::min(left, outlines[0].points[k].x);
        right = std::max(right, outlines[0].points[k].x);
        top = std::min(top, outlines[0].points[k].y);
        bottom = std::max(bottom, outlines[0].points[k].y);
    }
    EXPECT_TRUE(left < centre.x && centre.x < right && top < centre.y && centre.y < bottom) << "around the target";
    const std::vector<gdi::DrawnFigure> limits = record.named("tolerance on column");
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_NEAR(limits[0].values[0].first, -1.5, 1e-4);
    EXPECT_NEAR(limits[0].values[1].first, 1.5, 1e-4);
}

}  // namespace

namespace difference_pixels {

bool isTargetMark(QRgb p) { return p == qRgb(255, 255, 0); }
bool isSampleMark(QRgb p) { return p == qRgb(255, 255, 255); }
bool isLabelInk(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The middle of the rightmost run of the colour in the picture's rows, or (-1, -1).
QPoint rightmostMark(const QImage& picture, bool (*colour)(QRgb), int fromRow = 0, int toRow = -1) {
    QPoint best(-1, -1);
    for (int y = fromRow; y <= (toRow < 0 ? picture.height() - 1 : toRow); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (colour(picture.pixel(x, y)) && x > best.x()) best = QPoint(x, y);
    return best;
}

}  // namespace difference_pixels

// The layout's colour-difference object at the size a person first draws it (260 x 220 pixels), drawn to
// pixels through the object and the plot: a target (yellow mark) and a sample greener than it (da* -0.5,
// white mark) on the target's row, the target on the middle of the plane under its scale's middle label,
// the sample's mark left of the target's and clear of it, and the plane larger than half the frame's width.
TEST_F(DataPushTest, TheDifferencePlotsPixelsShowTheGreenerSampleLeftOfTheTargetAtTheScalesMiddle) {
    using namespace difference_pixels;
    auto* object = AddPushObject<CDrawOleCrmDiffObj>(zovaroxygraph::CLSID_ZoVaroXYDiffGraph, -1100);
    object->SetLabMode(TRUE);
    // 260 x 220 pixels at 96 dots per inch, in hundredths of an inch.
    object->SetPosition(CRect(100, -100, 100 + 271, -100 - 229));
    EntryList targets{entries->Add({{.selected = true, .lab = {132.2, 10.0, -20.0}}})};
    EntryList samples{entries->Add({{.selected = true, .lab = {132.35, 9.5, -20.0}}})};
    object->SetData(&targets, &samples, {}, 0);
    // Kept in the build folder.
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    const std::string path = std::string(folder ? folder : ".") + "/difference-pixels.png";
    ASSERT_TRUE(LayoutPicture(*doc, 0, 96, path));
    const QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());

    // The target's mark on the plane: the yellow right of its mark on the L* column.
    const QPoint target = rightmostMark(picture, isTargetMark);
    ASSERT_GE(target.x(), 0) << "no target mark";
    // Below the target: the plane's lower frame (the last row before the control's background). The plane
    // reaches as far on each side of the target, the target being in its middle.
    const QRgb background = qRgb(125, 158, 192);
    int frame = target.y() + 5;
    while (frame + 1 < picture.height() && picture.pixel(target.x() + 3, frame + 1) != background) ++frame;
    const int half = frame - target.y();
    // The sample's white mark on the plane in the target's rows, left of the target's.
    QPoint sample(-1, -1);
    for (int y = target.y() - 2; y <= target.y() + 2; ++y)
        for (int x = target.x() - 1; x >= target.x() - half && sample.x() < 0; --x)
            if (isSampleMark(picture.pixel(x, y)) && !isTargetMark(picture.pixel(x + 1, y))) sample = QPoint(x, y);
    ASSERT_GE(sample.x(), 0) << "no sample mark on the plane left of the target";
    // Clear of it: the two marks (7 pixels across) with the plane showing between them.
    EXPECT_GT(target.x() - sample.x(), 12) << "the sample's mark lies on the target's";

    // Below the frame and the scale's ticks, the middle label of the da* scale centred under the target.
    const auto inkInColumn = [&](int x) {
        for (int y = frame + 9; y < std::min(frame + 24, picture.height()); ++y)
            if (isLabelInk(picture.pixel(x, y))) return true;
        return false;
    };
    // The label's columns: ink with gaps narrower than the space between two labels.
    const auto labelEnd = [&](int x, int step) {
        for (int gap = 0; gap < 4 && x + step >= 0 && x + step < picture.width(); x += step)
            gap = inkInColumn(x + step) ? 0 : gap + 1;
        return x;
    };
    int start = target.x();
    while (start > target.x() - 3 && !inkInColumn(start)) --start;
    ASSERT_TRUE(inkInColumn(start)) << "no label under the target";
    const int labelLeft = labelEnd(start, -1), labelRight = labelEnd(start, 1);
    EXPECT_NEAR((labelLeft + labelRight) / 2.0, target.x(), 4) << "the middle label is not the target's";
    // The plane, from the frame below the target as far above it: not the small square in a large frame a
    // layout of fixed margins leaves (about 60 pixels).
    EXPECT_GT(2 * half, 110) << "a small plane in a large frame";
}
