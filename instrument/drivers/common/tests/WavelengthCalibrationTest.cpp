// The wavelength correction: reference lines, the 401-point table in both instruments' directions and the
// Varo-30's (index, fraction) pairs. Expected numbers are worked out by hand in the comments.

#include <gtest/gtest.h>

#include <cfloat>
#include <utility>
#include <vector>

#include "WavelengthCalibration.h"
#include "FrameworkIds.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace wavelength_calibration_test_file {

using namespace wavelength_calibration;

namespace {

using framework_ids::kSpectrumPoints;

struct Line {
    double centre;
    double standard;
};

// What Calculate does with the lines before storing: the map, rising standards, the table, a rising table.
bool build(const std::vector<Line>& given, CorrectionFamily family, std::vector<double>& table) {
    ReferenceLines lines;
    for (const Line& line : given)
        if (!insertReferenceLine(lines, line.centre, line.standard))
            return false;
    return isMonotonic(lines) && makeCorrectionTable(lines, family, table) && isAscending(table);
}

}  // namespace

TEST(WavelengthCalibrationTest, ReferenceLinesBecomeATableOrFail) {
    struct Case {
        const char* what;
        std::vector<Line> lines;
        bool built;
        double first;  // table[0] and table[400] when built
        double last;
    };
    const std::vector<Case> cases = {
        // One line: every point moves by standard - centre = +1.5 nm.
        {"one line 1.5 nm above", {{500.0, 501.5}}, true, 381.5, 781.5},
        // +2.5 nm is more than the 2 nm a point may move.
        {"one line 2.5 nm above", {{500.0, 502.5}}, false, 0, 0},
        {"two equal centres", {{500.0, 501.0}, {500.0, 502.0}}, false, 0, 0},
        // The centres rise, the standards fall: 452 then 451.
        {"falling standards", {{450.0, 452.0}, {600.0, 451.0}}, false, 0, 0},
        {"a centre of 379.99", {{379.99, 380.0}}, false, 0, 0},
        {"a centre of 780.01", {{780.01, 780.0}}, false, 0, 0},
        // Centre = standard: the nominal table 380..780.
        {"a centre of 380.00", {{380.0, 380.0}}, true, 380.0, 780.0},
        {"a centre of 780.00", {{780.0, 780.0}}, true, 380.0, 780.0},
        // Between two lines the Varo-40 interpolates from the lower line's standard over the centres:
        // at 600 nm 500.5 + (701 - 500.5) * (600 - 500) / (700 - 500) = 600.75.
        {"two lines", {{500.0, 500.5}, {700.0, 701.0}}, true, 380.5, 781.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> table;
        ASSERT_EQ(build(c.lines, CorrectionFamily::Varo40, table), c.built);
        if (!c.built)
            continue;
        ASSERT_EQ(table.size(), static_cast<std::size_t>(kSpectrumPoints));
        EXPECT_DOUBLE_EQ(table[0], c.first);
        EXPECT_DOUBLE_EQ(table[400], c.last);
    }
    std::vector<double> table;
    ASSERT_TRUE(build({{500.0, 500.5}, {700.0, 701.0}}, CorrectionFamily::Varo40, table));
    EXPECT_DOUBLE_EQ(table[220], 600.75);
    ASSERT_TRUE(build({{500.0, 501.5}}, CorrectionFamily::Varo40, table));
    for (int k = 0; k < kSpectrumPoints; ++k)
        ASSERT_DOUBLE_EQ(table[static_cast<std::size_t>(k)], 381.5 + k) << k;
}

TEST(WavelengthCalibrationTest, PointsClampedAtTheEndsStillPassTheTwoNanometreRule) {
    struct Case {
        const char* what;
        Line line;
        double lambda;
        double corrected;
    };
    const std::vector<Case> cases = {
        // 380 - 2.5 = 377.5 is clamped to 378, which is 2 nm from 380: kept.
        {"380 nm moved down 2.5 nm", {500.0, 497.5}, 380.0, 378.0},
        // 381 - 2.5 = 378.5 is no clamp: 2.5 nm away, undefined.
        {"381 nm moved down 2.5 nm", {500.0, 497.5}, 381.0, FLT_MAX},
        // 780 + 2.5 = 782.5 is clamped to 782.
        {"780 nm moved up 2.5 nm", {500.0, 502.5}, 780.0, 782.0},
        {"779 nm moved up 2.5 nm", {500.0, 502.5}, 779.0, FLT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReferenceLines lines{{c.line.centre, c.line.standard}};
        EXPECT_EQ(calcCorrectedWavelength(lines, c.lambda, CorrectionFamily::Varo40), c.corrected);
        // The Varo-30 direction moves the other way: the same line clamps at the other end.
        EXPECT_EQ(calcCorrectedWavelength(ReferenceLines{{c.line.standard, c.line.centre}}, c.lambda,
                                          CorrectionFamily::Varo30),
                  c.corrected);
    }
}

TEST(WavelengthCalibrationTest, Varo30PairsStayInsideTheSpectrum) {
    EXPECT_EQ(makeWavelengthPairs({381.25}), (std::vector<WavelengthCorrData::Entry>{{1, 0.25f}}));

    // Centre 1 nm above its standard: the true wavelength 380 + k sits at 381 + k of the measurement.
    std::vector<double> table;
    ASSERT_TRUE(build({{501.0, 500.0}}, CorrectionFamily::Varo30, table));
    std::vector<WavelengthCorrData::Entry> pairs = makeWavelengthPairs(table);
    ASSERT_EQ(pairs.size(), static_cast<std::size_t>(kSpectrumPoints));
    for (int k = 0; k <= 398; ++k)
        ASSERT_EQ(pairs[static_cast<std::size_t>(k)], (WavelengthCorrData::Entry{static_cast<WORD>(k + 1), 0.0f})) << k;
    // 780 and 781 nm would need the point after the last: the last point itself.
    EXPECT_EQ(pairs[399], (WavelengthCorrData::Entry{399, 1.0f}));
    EXPECT_EQ(pairs[400], (WavelengthCorrData::Entry{399, 1.0f}));

    // Centre 1.5 nm below its standard: 378.5 and 379.5 lie before the first point.
    ASSERT_TRUE(build({{498.5, 500.0}}, CorrectionFamily::Varo30, table));
    pairs = makeWavelengthPairs(table);
    EXPECT_EQ(pairs[0], (WavelengthCorrData::Entry{0, 0.0f}));
    EXPECT_EQ(pairs[1], (WavelengthCorrData::Entry{0, 0.0f}));
    EXPECT_EQ(pairs[2], (WavelengthCorrData::Entry{0, 0.5f}));
    EXPECT_EQ(pairs[400], (WavelengthCorrData::Entry{398, 0.5f}));
}

TEST(WavelengthCalibrationTest, CentreOfGravityOverTheWindowAndAWindowWithoutLight) {
    std::vector<double> values(kSpectrumPoints, 0.0);
    values[120] = 1.0;  // 500 nm
    values[121] = 3.0;  // 501 nm
    // (500 * 1 + 501 * 3) / 4 = 500.75, both ends of the window included.
    EXPECT_DOUBLE_EQ(calcCentroid(values, 500, 501).value(), 500.75);
    EXPECT_DOUBLE_EQ(calcCentroid(values, 380, 780).value(), 500.75);
    EXPECT_FALSE(calcCentroid(values, 600, 700).has_value());
    EXPECT_FALSE(calcCentroid(std::vector<double>(400, 1.0), 380, 780).has_value()) << "no value at 780 nm";
}

}  // namespace wavelength_calibration_test_file
