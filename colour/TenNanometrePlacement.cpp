/*
 * Readings are placed by their wavelength, then the grid ends the measurement did not reach are
 * filled with its edge values. For 400 to 700 nm the readings take positions 4 to 34, the last one
 * also fills 35 to 42 and the first fills 0 to 3.
 */
#include "TenNanometrePlacement.h"

namespace tintoric {

namespace {

constexpr long long kFirstWavelength = 360;
constexpr long long kLastWavelength = 780;
constexpr int kGridStep = 10;
constexpr int kLastPosition = 42;
constexpr double kPercentScale = 1000.0;

}  // namespace

void placeSpectrum10nm(const double* values, std::size_t count, int step, int start, int end, double out[43]) {
    if (step != kGridStep || count == 0)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        // 64-bit so that no start or count from outside can overflow the wavelength.
        const long long wavelength = start + static_cast<long long>(kGridStep) * static_cast<long long>(i);
        if (wavelength < kFirstWavelength || wavelength > kLastWavelength)
            continue;
        const int position = static_cast<int>((wavelength - kFirstWavelength) / kGridStep);
        const double value = values[i] * kPercentScale;
        out[position] = value;
        // The tail is filled only when a reading falls exactly on end within the grid.
        if (wavelength == end)
            for (int p = position + 1; p <= kLastPosition; ++p)
                out[p] = value;
    }
    const double first = values[0] * kPercentScale;
    // Stops a full step below start: from 405 nm it fills up to 390, leaving 400 to the first
    // reading.
    for (long long wavelength = kFirstWavelength; wavelength <= start - 10LL && wavelength <= kLastWavelength;
         wavelength += kGridStep)
        out[(wavelength - kFirstWavelength) / kGridStep] = first;
}

}  // namespace tintoric
