/*
 * Chooses round ends and units for the first item's axis, then a centre, half width and units for
 * the square plane. Both halves take their steps from NiceScale, which works from the power of ten
 * of a span. They write separate fields, so neither depends on the other's result. Values with a
 * clear Auto flag mostly serve as input, though some are still adjusted to fit.
 */
#include "chromaticity/XYAutoScale.h"

#include <algorithm>
#include <cmath>

#include "framework/RoundToDecimals.h"

namespace zovaroxy {
namespace {

// (n + 1) x step above a non-negative quotient n = trunc(value / step), n x step below.
double stepAbove(double value, double step) {
    // A value already on a multiple still moves up: with step 10, 100 gives 110 and -25 gives -20.
    const double n = std::trunc(value / step);
    return n >= 0 ? (n + 1) * step : n * step;
}

// m x step with m = trunc(value / step), lowered by one when m < 0 or when m is 0 for a nonzero value.
double stepBelow(double value, double step) {
    // With step 10, 25 gives 20, 5 gives -10 and -20 gives -30; only zero stays at zero.
    double m = std::trunc(value / step);
    if (m < 0 || (m == 0 && value != 0)) m -= 1;
    return m * step;
}

}  // namespace

// Widens the limits to the span's power of ten, then picks units by the leading digit k of the
// widened span. For 0 to 95 the power is 10 and the widened span 100, so k is 1, the units are 50
// and 25, and the ends are 0 and 100.
NiceScaleResult NiceScale(float high, float low, int d) {
    double span = static_cast<double>(high) - low;
    // Equal limits count as a span of 1, because the logarithm of zero has no finite value.
    if (span == 0) span = 1;
    const double p = std::pow(10.0, std::floor(std::log10(std::fabs(span))));
    const double top = stepAbove(high, p);
    const double bottom = stepBelow(low, p);
    const double smallest = std::pow(10.0, -d);
    const double span2 = std::max(top - bottom, smallest);
    double q = std::pow(10.0, std::floor(std::log10(span2)));
    const double k = std::trunc(span2 / q);
    q = std::max(q, smallest);
    // A k outside the cases below, such as 5, leaves both units at q: 0 to 45 widens to 50 and
    // gets 10 and 10.
    double major = q;
    double minor = q;
    if (k == 1) major = q / 2, minor = q / 4;
    else if (k == 2) major = q / 2, minor = q / 2;
    else if (k == 3) major = q, minor = q / 2;
    else if (k == 4 || k == 6 || k == 7 || k == 8) major = 2 * q, minor = q;
    else if (k == 9) major = 5 * q, minor = 2.5 * q;
    return {static_cast<float>(stepAbove(high, major)), static_cast<float>(stepBelow(low, major)),
            static_cast<float>(major), static_cast<float>(minor)};
}

namespace {

void autoScaleFirstItem(const XYDataRange& range, XYScaleProperties& p) {
    const int d = p.fstDecimalDigit;
    // A limit with its Auto flag clear replaces the data's limit here, so the units suit the axis
    // as it will be shown.
    const NiceScaleResult nice = NiceScale(p.autoFirstItemMax ? range.firstMax : p.firstItemMax,
                                           p.autoFirstItemMin ? range.firstMin : p.firstItemMin, d);
    if (p.autoFirstItemMajorUnit) {
        p.firstItemMajorUnit = nice.majorUnit;
        // A fixed minor unit larger than the automatic major unit lifts the major unit to its own
        // size.
        if (p.autoFirstItemMinorUnit) p.firstItemMinorUnit = nice.minorUnit;
        else if (p.firstItemMajorUnit < p.firstItemMinorUnit) p.firstItemMajorUnit = p.firstItemMinorUnit;
    } else if (p.autoFirstItemMinorUnit) {
        p.firstItemMinorUnit = p.firstItemMajorUnit;
    }
    // These ends fit NiceScale's own major unit; the unit in use may differ, so they are snapped
    // again below. For data from 0 to 95 with everything automatic, 0 and 100 become -50 and 150.
    if (p.autoFirstItemMax) p.firstItemMax = nice.maximum;
    if (p.autoFirstItemMin) p.firstItemMin = nice.minimum;

    const double major = p.firstItemMajorUnit;
    // The minimum snaps below even when it is a multiple of the unit at or under zero.
    const auto snapMin = [&] {
        double m = std::trunc(p.firstItemMin / major);
        if (m <= 0) m -= 1;
        p.firstItemMin = graphfw::RoundToDecimals(static_cast<float>(m * major), d);
    };
    if (p.autoFirstItemMax) {
        p.firstItemMax = graphfw::RoundToDecimals(static_cast<float>(stepAbove(p.firstItemMax, major)), d);
        if (p.autoFirstItemMin) snapMin();
        else if (p.firstItemMax <= p.firstItemMin) p.firstItemMax = static_cast<float>(p.firstItemMin + major);
    } else if (p.autoFirstItemMin) {
        snapMin();
        // A fixed maximum is not moved; a minimum that reaches it is put one major unit below
        // instead.
        if (p.firstItemMin >= p.firstItemMax) p.firstItemMin = static_cast<float>(p.firstItemMax - major);
    }
}

void autoScalePlane(const XYDataRange& range, XYScaleProperties& p) {
    const int d = p.scdTrdDecimalDigit;
    // Half the wider of the two spans, as one half width serves both directions of the square.
    double s = 0.5 * std::max(static_cast<double>(range.secondMax) - range.secondMin,
                              static_cast<double>(range.thirdMax) - range.thirdMin);
    if (s == 0) s = 1;
    // A fixed half width counts only when it is larger than the data needs.
    if (!p.autoScdTrdItemRangeMax && s < p.scdTrdItemRangeMax) s = p.scdTrdItemRangeMax;
    const double u = NiceScale(static_cast<float>(0.5 * s), 0.0f, d).majorUnit;
    if (p.autoScdTrdItemCenterPt) {
        const auto centre = [u](float min, float max) {
            // Rounds a non-negative midpoint to the nearest multiple of u. With u 0.05, the range
            // 0.1 to 0.66 gives 0.76 / 0.05 = 15.2, then (15.2 + 1) / 2 = 8.1, so the centre is 8
            // x 0.05 = 0.4.
            return static_cast<float>(std::trunc(((static_cast<double>(min) + max) / u + 1) * 0.5) * u);
        };
        p.scdItemCenter = centre(range.secondMin, range.secondMax);
        p.trdItemCenter = centre(range.thirdMin, range.thirdMax);
    }
    // A centre set by hand is rounded too. This has to come before r, which measures how far the
    // data lies from the final centre.
    p.scdItemCenter = graphfw::RoundToDecimals(p.scdItemCenter, d - 1);
    p.trdItemCenter = graphfw::RoundToDecimals(p.trdItemCenter, d - 1);
    double r = std::max({std::fabs(static_cast<double>(range.secondMin) - p.scdItemCenter),
                         std::fabs(static_cast<double>(range.secondMax) - p.scdItemCenter),
                         std::fabs(static_cast<double>(range.thirdMin) - p.trdItemCenter),
                         std::fabs(static_cast<double>(range.thirdMax) - p.trdItemCenter)});
    if (r == 0) r = 0.5;
    NiceScaleResult nice{};
    if (p.autoScdTrdItemRangeMax) {
        // The interval is symmetric, and its upper end alone is kept as the half width.
        nice = NiceScale(static_cast<float>(r), static_cast<float>(-r), d);
        p.scdTrdItemRangeMax = nice.maximum;
    } else {
        nice = NiceScale(p.scdTrdItemRangeMax, -p.scdTrdItemRangeMax, d);
    }
    if (p.autoScdTrdItemMajorUnit) p.scdTrdItemMajorUnit = nice.majorUnit;
    if (p.autoScdTrdItemMinorUnit) p.scdTrdItemMinorUnit = nice.minorUnit;
}

}  // namespace

void AutoScale(const XYDataRange& range, XYScaleProperties& p) {
    if (!range.IsSet()) return;
    autoScaleFirstItem(range, p);
    autoScalePlane(range, p);
}

}  // namespace zovaroxy
