#pragma once
// One spectrum held by a graph control: the values as given, an optional reference for ratio mode, and
// the values drawn in the chosen display mode (0 Absolute, 1 Relative, 2 Ratio; any other is Absolute).
// An index outside the arrays throws CInvalidArgException.

#include <cfloat>

#include "mfc/CArray.h"
#include "mfc/CObject.h"
#include "win32/WinTypes.h"

namespace graphfw {

class CSpectralData : public CObject {
public:
    CSpectralData() = default;
    CSpectralData(const float* values, int count, COLORREF color, BOOL active);
    CSpectralData(const CSpectralData&) = delete;
    CSpectralData& operator=(const CSpectralData&) = delete;

    void Set(const float* values, int count, COLORREF color, BOOL active);
    void SetWithReference(const float* values, const float* reference, int count, COLORREF color, BOOL active);
    void SetReference(const CArray<float>& reference);
    void SetMode(int mode);
    void Clear();

    int GetCount() const { return static_cast<int>(values.GetSize()); }
    float GetDisplayValue(int i) const { return displayValues.GetAt(i); }
    void CopyValues(CArray<float>& out) const;
    // The wavelength of the largest value, the spectra starting at 380 nm in 1 nm steps.
    int GetPeakWavelength() const;
    float GetDisplayMax() const { return displayMax; }
    float GetDisplayMin() const { return displayMin; }
    BOOL IsActive() const { return active; }
    COLORREF GetColor() const { return color; }
    int GetMode() const { return mode; }

private:
    void copyIn(const float* from, int count, CArray<float>& into);
    void Recompute();

    COLORREF color = 0;
    CArray<float> values;
    CArray<float> reference;
    float displayMax = FLT_MAX;
    float displayMin = FLT_MAX;
    BOOL active = 0;
    int mode = 0;
    CArray<float> displayValues;
};

}  // namespace graphfw
