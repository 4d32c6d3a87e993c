/*
 * Turns the data's extremes, or its mean and deviation, into axis ends and tick units. Units are
 * settled first, because each automatic end is then placed on a multiple of the major unit.
 * Whatever branch ran, the units are finally held to at least a hundredth of the range and
 * everything is rounded.
 */
#include "trend/AxisAutoRange.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "framework/RoundToDecimals.h"

namespace chronola {

namespace {

using graphfw::RoundToDecimals;

// The unit of a span by its decade: half the decade below twice it, else the decade. q is span / decade.
double decadeUnit(double span, double& q) {
    // A span of 0 (a single 0, or equal ends) has no decade: it scales as a span of 1.
    if (!(span > 0.0) || !std::isfinite(span)) span = 1.0;
    const double g = std::pow(10.0, std::floor(std::log10(span)));
    q = span / g;
    // A span of 15 has decade 10 and q 1.5, so its unit is 5; a span of 30 has q 3 and keeps 10.
    return q < 2.0 ? g * 0.5 : g;
}

// trunc(v / unit), divided in single precision like the values themselves, kept as a double so that no
// quotient overflows an int.
double steps(float v, float unit) { return std::trunc(static_cast<double>(v / unit)); }

void units(ValueAxisRange& axis, const AutoRangeFlags& flags, const AutoRangeData& data) {
    if (!flags.majorUnit) {
        if (flags.minorUnit) axis.minorUnit = axis.majorUnit;
        return;
    }
    const float top = flags.max ? data.rangeMax : axis.max;
    const float bottom = flags.min ? data.rangeMin : axis.min;
    // Equal extremes span nothing, so the value's own magnitude sets the scale: a lone 30 gets a
    // unit of 10.
    const double span = data.rangeMax == data.rangeMin ? std::fabs(static_cast<double>(data.rangeMax))
                                                       : std::fabs(static_cast<double>(top) - bottom);
    double q = 0.0;
    double major = decadeUnit(span, q);
    // The smallest step the ends can show: with 2 digits no automatic major unit goes below 0.01.
    const double floor = std::pow(10.0, -data.digits);
    if (major < floor) major = floor;
    axis.majorUnit = static_cast<float>(major);
    if (flags.minorUnit) {
        axis.minorUnit = q > 2.0 ? axis.majorUnit : axis.majorUnit * 0.5f;
    } else if (axis.minorUnit > axis.majorUnit) {
        // A fixed minor unit wins over the computed major one, which is raised so that it is never
        // the smaller.
        axis.majorUnit = axis.minorUnit;
    }
}

void ends(ValueAxisRange& axis, const AutoRangeFlags& flags, const AutoRangeData& data) {
    const float major = axis.majorUnit;
    // Truncation already lowers a positive quotient, so only zero and negative ones step down.
    // With a unit of 5, 12 gives 10, 3 gives -5 and -7 gives -10.
    const auto lowEnd = [&] {
        double k = steps(data.rangeMin, major);
        if (k <= 0.0) k -= 1.0;
        return RoundToDecimals(static_cast<float>(k * major), data.digits);
    };
    if (flags.max) {
        // The mirror of the low end: with a unit of 5, 12 gives 15 and -7 gives -5. A value of
        // exactly 10 also gives 15, which leaves room above it.
        double k = steps(data.rangeMax, major);
        if (k >= 0.0) k += 1.0;
        axis.max = RoundToDecimals(static_cast<float>(k * major), data.digits);
        if (flags.min) axis.min = lowEnd();
        else if (axis.max <= axis.min) axis.max = axis.min + major;
    } else if (flags.min) {
        axis.min = lowEnd();
        if (axis.min >= axis.max) axis.min = axis.max - major;
    }
}

}  // namespace

void AutoRange(ValueAxisRange& axis, const AutoRangeFlags& flags, const AutoRangeData& data) {
    const int d = data.digits;
    if (!data.any) {
        if (axis.min > axis.max) std::swap(axis.min, axis.max);
        else if (axis.min == axis.max) axis.max += axis.majorUnit;
    } else if (flags.sigmaInterval && data.stdDeviation != FLT_MAX) {
        // This mode sets both ends whatever their own flags say. A mean of 10 and a deviation of 1
        // give 7 to 13, a major unit of 1.2 and a minor of 0.6.
        axis.max = RoundToDecimals(data.mean + 3.0f * data.stdDeviation, d);
        axis.min = RoundToDecimals(data.mean - 3.0f * data.stdDeviation, d);
        if (flags.majorUnit) axis.majorUnit = std::fabs(axis.max - axis.min) * 0.2f;
        if (flags.minorUnit) axis.minorUnit = axis.majorUnit * 0.5f;
    } else {
        units(axis, flags, data);
        ends(axis, flags, data);
    }
    const float least = (axis.max - axis.min) * 0.01f;
    if (axis.majorUnit < least) axis.majorUnit = least;
    if (axis.minorUnit < least) axis.minorUnit = least;
    axis.max = RoundToDecimals(axis.max, d);
    axis.min = RoundToDecimals(axis.min, d);
    // The extra decimal keeps a halved unit intact: with 2 digits, half of 0.01 is 0.005.
    axis.majorUnit = RoundToDecimals(axis.majorUnit, d + 1);
    axis.minorUnit = RoundToDecimals(axis.minorUnit, d + 1);
}

}  // namespace chronola
