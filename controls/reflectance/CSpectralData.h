#pragma once
// One spectrum held by the reflectance graph: the values as given (reflectances in percent) and the values
// drawn in the chosen display mode (0 Reflectance, 1 K/S, 2 Absorbance; any other is Reflectance). Nothing
// is treated as a missing value: FLT_MAX, 0 and negative reflectances are transformed like any other number.
// The display extremes are those of the finite display values (FLT_MAX counts): the infinite K/S and
// absorbance of a reflectance of 0, and the absorbance of a negative one, which is no number, have no
// place on a scale. An index outside the arrays throws CInvalidArgException.

#include <cfloat>

#include "mfc/CArray.h"
#include "mfc/CObject.h"
#include "win32/WinTypes.h"

namespace zospectralgraph {

class CSpectralData : public CObject {
public:
    CSpectralData() = default;
    // In mode 0.
    CSpectralData(const float* values, int count, COLORREF color, BOOL active);
    CSpectralData(const CSpectralData&) = delete;
    CSpectralData& operator=(const CSpectralData&) = delete;

    // Keeps the mode.
    void Set(const float* values, int count, COLORREF color, BOOL active);
    void SetMode(int mode);
    void Clear();

    int GetCount() const { return static_cast<int>(values.GetSize()); }
    float GetDisplayValue(int i) const { return displayValues.GetAt(i); }
    float GetDisplayMax() const { return displayMax; }
    float GetDisplayMin() const { return displayMin; }
    BOOL IsActive() const { return active; }

    // The display value of a reflectance in percent.
    static float displayValue(float v, int mode);

private:
    void Recompute();

    COLORREF color = 0;
    CArray<float> values;
    float displayMax = FLT_MAX;
    float displayMin = FLT_MAX;
    BOOL active = 0;
    int mode = 0;
    CArray<float> displayValues;
};

}  // namespace zospectralgraph
