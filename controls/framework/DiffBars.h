#pragma once
// Per-wavelength bars of the difference of two spectra, each in its wavelength's colour.

#include <cfloat>
#include <vector>

#include "framework/GraphElement.h"
#include "framework/WavelengthData.h"

namespace graphfw {

class CDiffBars : public CXYScale {
public:
    void Draw(CDC* pDC) override;
    // Throws CInvalidArgException when first or second is shorter than wavelengths.
    void SetData(const CSpectralData& wavelengths, const CSpectralData& first, const CSpectralData& second);
    float GetMaxDifference() const { return maxDifference; }
    float GetMinDifference() const { return minDifference; }
    int GetCount() const { return count; }

    std::vector<float> xValues;
    std::vector<float> differences;
    int count = 0;
    float maxDifference = FLT_MAX;
    float minDifference = FLT_MAX;
};

}  // namespace graphfw
