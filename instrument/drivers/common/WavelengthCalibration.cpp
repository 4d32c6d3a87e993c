/*
 * Turns measured emission lines into a wavelength correction. A centroid is paired with its
 * standard wavelength in a sorted map, each nominal wavelength is shifted or interpolated through
 * that map, and the resulting table can be converted to index and fraction pairs. FLT_MAX marks an
 * undefined point and ends the building of the table.
 */
#include "WavelengthCalibration.h"

#include <cfloat>
#include <cmath>

#include "FrameworkIds.h"

using framework_ids::kSpectrumFirstNm;
using framework_ids::kSpectrumPoints;

namespace wavelength_calibration {

namespace {

using framework_ids::kSpectrumLastNm;

}  // namespace

std::optional<double> calcCentroid(const std::vector<double>& values, int begin, int end) {
    const int first = begin - kSpectrumFirstNm;
    const int last = end - kSpectrumFirstNm;
    if (first < 0 || last < first || last >= static_cast<int>(values.size()))
        return std::nullopt;
    double weighted = 0.0;
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        // The weights are point indexes, and the 380 nm is added after the division. Values 1, 2,
        // 1 at 545 to 547 nm give 664 / 4 = 166, so 546 nm.
        weighted += i * values[static_cast<std::size_t>(i)];
        sum += values[static_cast<std::size_t>(i)];
    }
    if (sum == 0.0)
        return std::nullopt;
    const double centre = weighted / sum + kSpectrumFirstNm;
    if (!std::isfinite(centre))
        return std::nullopt;
    return centre;
}

bool insertReferenceLine(ReferenceLines& lines, double centre, double standard) {
    // The negated range test also refuses a NaN centre, which would break the ordering of the map.
    if (lines.count(centre) != 0 || !(centre >= kSpectrumFirstNm && centre <= kSpectrumLastNm))
        return false;
    lines[centre] = standard;
    return true;
}

bool isMonotonic(const ReferenceLines& lines) {
    bool first = true;
    double previous = 0.0;
    for (const auto& [centre, standard] : lines) {
        if (!first && !(standard > previous))
            return false;
        previous = standard;
        first = false;
    }
    return true;
}

double calcCorrectedWavelength(const ReferenceLines& lines, double lambda, CorrectionFamily family) {
    if (lines.empty())
        return FLT_MAX;
    std::vector<double> k;
    std::vector<double> v;
    for (const auto& [centre, standard] : lines) {
        k.push_back(centre);
        v.push_back(standard);
    }
    const std::size_t n = k.size();
    std::size_t i = 0;
    while (i < n && !(lambda <= v[i]))
        ++i;
    // The segment is found by the standard wavelength in both directions.
    const double sign = family == CorrectionFamily::Varo40 ? 1.0 : -1.0;
    double c = 0.0;
    if (i == 0)
        c = lambda + sign * (v[0] - k[0]);
    else if (i == n)
        c = lambda + sign * (v[n - 1] - k[n - 1]);
    else if (family == CorrectionFamily::Varo40)
        c = v[i - 1] + (v[i] - v[i - 1]) * (lambda - k[i - 1]) / (k[i] - k[i - 1]);
    else
        c = k[i - 1] + (k[i] - k[i - 1]) * (lambda - v[i - 1]) / (v[i] - v[i - 1]);
    // Clamping comes before the shift test, so 380 corrected to 377 becomes 378 and still passes
    // as a shift of exactly 2.
    if (c < kLowestCorrected)
        c = kLowestCorrected;
    if (c > kHighestCorrected)
        c = kHighestCorrected;
    if (!(std::fabs(c - lambda) <= kLargestShift))
        return FLT_MAX;
    return c;
}

bool makeCorrectionTable(const ReferenceLines& lines, CorrectionFamily family, std::vector<double>& table) {
    // After a failure the table holds the points before the failed one and zeros from there on.
    table.assign(kSpectrumPoints, 0.0);
    for (int k = 0; k < kSpectrumPoints; ++k) {
        const double c = calcCorrectedWavelength(lines, kSpectrumFirstNm + k, family);
        if (c == FLT_MAX)
            return false;
        table[static_cast<std::size_t>(k)] = c;
    }
    return true;
}

bool isAscending(const std::vector<double>& table) {
    for (std::size_t k = 1; k < table.size(); ++k) {
        if (table[k] > table[k - 1])
            continue;
        if (table[k] == table[k - 1] && (table[k] == kSpectrumFirstNm || table[k] == kSpectrumLastNm))
            continue;
        return false;
    }
    return true;
}

std::vector<WavelengthCorrData::Entry> makeWavelengthPairs(const std::vector<double>& table) {
    std::vector<WavelengthCorrData::Entry> pairs;
    pairs.reserve(table.size());
    for (const double c : table) {
        if (c < kSpectrumFirstNm) {
            pairs.emplace_back(0, 0.0f);
        } else if (c >= kSpectrumLastNm) {
            // Interpolating from point 399 with fraction 1 gives point 400.
            pairs.emplace_back(static_cast<WORD>(kSpectrumPoints - 2), 1.0f);
        } else {
            // A position of 500.25 gives index 120 and fraction 0.25.
            const double t = std::trunc(c);
            pairs.emplace_back(static_cast<WORD>(static_cast<int>(t) - kSpectrumFirstNm), static_cast<float>(c - t));
        }
    }
    return pairs;
}

}  // namespace wavelength_calibration
