/*
 * Divides a reference curve by a measured one, point by point, under one of two limit rules. Both
 * functions first fill the output to its full length, so the caller gets a complete vector even on
 * failure; it must therefore not be the same vector as either input.
 */
#include "LevelCoefficients.h"

#include "FrameworkIds.h"

namespace level_calibration {

namespace {

constexpr double kVaro40Lowest = 0.001;
constexpr double kVaro40Highest = 1000.0;
constexpr double kVaro30Highest = 10000000.0;

// A measurement with fewer values than the wavelengths cannot give a factor for each of them.
bool curvesComplete(const std::vector<double>& reference, const std::vector<double>& measured) {
    const auto points = static_cast<std::size_t>(framework_ids::kSpectrumPoints);
    return reference.size() >= points && measured.size() >= points;
}

}  // namespace

bool calcLevelCoefficientsVaro40(const std::vector<double>& reference, const std::vector<double>& measured,
                                 std::vector<double>& factors) {
    factors.assign(framework_ids::kSpectrumPoints, kVaro40Lowest);
    if (!curvesComplete(reference, measured))
        return false;
    bool ok = true;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        // Tested before the division, which would otherwise give an infinity or NaN.
        if (measured[i] == 0.0) {
            factors[i] = kVaro40Lowest;
            ok = false;
            continue;
        }
        const double ratio = reference[i] / measured[i];
        // Zero and negative ratios land here too, so a reference of 0 fails a Varo-40 calibration.
        if (ratio < kVaro40Lowest) {
            factors[i] = kVaro40Lowest;
            ok = false;
        } else if (ratio > kVaro40Highest) {
            // A reference of 2.0 over a measurement of 0.001 gives 2000, which is stored as 1000
            // and makes the result false.
            factors[i] = kVaro40Highest;
            ok = false;
        } else {
            factors[i] = ratio;
        }
    }
    return ok;
}

bool calcLevelCoefficientsVaro30(const std::vector<double>& reference, const std::vector<double>& measured,
                                 std::vector<double>& factors) {
    factors.assign(framework_ids::kSpectrumPoints, 0.0);
    if (!curvesComplete(reference, measured))
        return false;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        if (measured[i] == 0.0)
            continue;
        const double ratio = reference[i] / measured[i];
        // A ratio of exactly 0 is accepted here, unlike in the Varo-40 rule. On failure the
        // factors already computed stay and the rest remain 0.
        if (ratio < 0.0 || ratio > kVaro30Highest)
            return false;
        factors[i] = ratio;
    }
    return true;
}

}  // namespace level_calibration
