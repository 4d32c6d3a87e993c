#pragma once
// Per-wavelength bars of the difference of two spectra, each in its wavelength's colour.

#include <cfloat>
#include <utility>
#include <vector>

#include "framework/GraphElement.h"
#include "framework/PlotValue.h"
#include "framework/WavelengthData.h"

namespace graphfw {

class CDiffBars : public CXYScale {
public:
    void Draw(CDC* pDC) override;
    // Throws CInvalidArgException when first or second is shorter than wavelengths. Spectrum: any spectrum
    // class of a control with GetCount and GetDisplayValue.
    template <class Spectrum>
    void SetData(const Spectrum& wavelengths, const Spectrum& first, const Spectrum& second);
    float GetMaxDifference() const { return maxDifference; }
    float GetMinDifference() const { return minDifference; }
    int GetCount() const { return count; }

    std::vector<float> xValues;
    std::vector<float> differences;
    int count = 0;
    float maxDifference = FLT_MAX;
    float minDifference = FLT_MAX;
    // The half width a bar keeps when the first two wavelengths lie in one pixel column, or when there is
    // only one wavelength.
    int smallestHalfWidth = 1;

private:
    void takeData(std::vector<float> xs, std::vector<float> ds);
};

template <class Spectrum>
void CDiffBars::SetData(const Spectrum& wavelengths, const Spectrum& first, const Spectrum& second) {
    const int n = wavelengths.GetCount();
    std::vector<float> xs(static_cast<std::size_t>(n));
    std::vector<float> ds(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = wavelengths.GetDisplayValue(i);
        const float a = first.GetDisplayValue(i);
        const float b = second.GetDisplayValue(i);
        // A difference to or from a missing value is missing.
        ds[static_cast<std::size_t>(i)] = hasPlotPlace(a) && hasPlotPlace(b) ? b - a : FLT_MAX;
    }
    // Replaced only once complete, so a throw above leaves the previous bars.
    takeData(std::move(xs), std::move(ds));
}

}  // namespace graphfw
