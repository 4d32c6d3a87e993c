// Indices read straight from a 10-nm spectrum: status densities and paper brightness.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "CalculateRoutineIndicesSupport.h"
#include "tables/DensityStatus.h"

namespace {

constexpr int kSpectrumPoints = 43;    // 360 .. 780 nm
constexpr int kBrightnessPoints = 41;  // 360 .. 760 nm
constexpr double kEpsilon = 2.220446e-16;

// Brightness weights from 360 nm at 10 nm; zero outside the band each function covers.
constexpr double kIsoR457[kBrightnessPoints] = {
    0,   0,   0,    0,                                                    // 360 .. 390
    1.0, 6.7, 18.2, 34.5, 57.6, 82.5, 100.0, 88.7, 53.1, 20.3, 5.6, 0.3,  // 400 .. 510
};
constexpr double kTappi[kBrightnessPoints] = {
    0,         0,         0,                                                   // 360 .. 380
    -0.18125,  1.875,     13.525,    36.53125, 69.1375,  114.7375, 165.79375,  // 390 .. 450
    199.88125, 177.33125, 106.10625, 41.0,     10.95625, 0.84375,  -0.1375,    // 460 .. 520
};

}  // namespace

double CalculateRoutine::calcNormalizedProductSum(const double* values, const double* weights, int n) const {
    double weightSum = 0.0;
    double productSum = 0.0;
    for (int i = 0; i < n; ++i) {
        productSum += values[i] * weights[i];
        weightSum += weights[i];
    }
    if (!(weightSum > kEpsilon))
        throw std::runtime_error("Division by Zero");
    return productSum / weightSum;
}

short CalculateRoutine::Cal_Status(char kind, const double spectrum[43], double out[3]) const {
    const double(*weights)[tintoric::tables::kDensityPoints] = nullptr;
    if (kind == 'A')
        weights = tintoric::tables::densityStatusA;
    else if (kind == 'T')
        weights = tintoric::tables::densityStatusT;
    else
        return 0;
    for (int channel = 0; channel < 3; ++channel) {
        // The weights run on to 800 nm, where the spectrum has ended; both last weights are negligible.
        double sum = 0.0;
        for (int n = 0; n < kSpectrumPoints; ++n)
            sum += weights[channel][n] * spectrum[n];
        // No light in a channel would be an infinite density: that channel has no value.
        const double density = sum > 0.0 ? -std::log10(sum) : HUGE_VAL;
        if (!tintoric::indices::storeIndex(density, &out[channel]))
            out[channel] = FLT_MAX;
    }
    return 1;
}

short CalculateRoutine::Cal_Brightness_ISO(const double spectrum[43], double* out) const {
    return brightness(spectrum, kIsoR457, out);
}

short CalculateRoutine::Cal_Brightness_TAPPI(const double spectrum[43], double* out) const {
    return brightness(spectrum, kTappi, out);
}

short CalculateRoutine::brightness(const double spectrum[43], const double* weights, double* out) const {
    try {
        return tintoric::indices::storeIndex(calcNormalizedProductSum(spectrum, weights, kBrightnessPoints) * 0.001,
                                             out);
    } catch (const std::runtime_error&) {
        return 0;  // weights without a sum
    }
}
