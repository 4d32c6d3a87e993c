/*
 * Converts reflectances in percent to the values drawn in the current mode and keeps their
 * extremes in step. Set and SetMode both end in Recompute, which starts again from the stored
 * reflectances, so repeated mode changes add no rounding error. Clear empties both arrays but
 * leaves mode and colour.
 */
#include "CSpectralData.h"

#include <cmath>

#include "ZoSpectralGraphIds.h"
#include "framework/DataAnalyzer.h"
#include "mfc/CException.h"

namespace zospectralgraph {

CSpectralData::CSpectralData(const float* from, int count, COLORREF newColor, BOOL newActive) {
    Set(from, count, newColor, newActive);
}

void CSpectralData::Set(const float* from, int count, COLORREF newColor, BOOL newActive) {
    // Checked before anything is stored, so a rejected call leaves the previous spectrum intact.
    if (count < 0 || (count > 0 && from == nullptr)) AfxThrowInvalidArgException();
    values.SetSize(count);
    for (int i = 0; i < count; ++i) values[i] = from[i];
    color = newColor;
    active = newActive;
    Recompute();
}

void CSpectralData::SetMode(int newMode) {
    mode = newMode;
    Recompute();
}

void CSpectralData::Clear() {
    values.RemoveAll();
    displayValues.RemoveAll();
    active = 0;
    displayMax = FLT_MAX;
    displayMin = FLT_MAX;
}

// For 50 percent, K/S gives 0.5 * 0.5 / 1 = 0.25 and absorbance gives 2 - log10(50), about 0.301;
// reflectance mode returns 50 unchanged.
float CSpectralData::displayValue(float v, int mode) {
    if (mode == kKubelkaMunkMode) {
        // The reflectance factor as a float, the square in double: (1 - R)^2 / 2R.
        const float r = static_cast<float>(static_cast<double>(v) * 0.01);
        const double absorbed = 1.0 - static_cast<double>(r);
        return static_cast<float>(absorbed * absorbed / static_cast<double>(r + r));
    }
    if (mode == kAbsorbanceMode) return static_cast<float>(2.0 - std::log10(static_cast<double>(v)));
    return v;
}

void CSpectralData::Recompute() {
    const int n = GetCount();
    displayValues.SetSize(n);
    for (int i = 0; i < n; ++i) displayValues[i] = displayValue(values[i], mode);
    const graphfw::DataAnalyzer extremes(displayValues.GetData(), &n, true, graphfw::DataAnalyzer::Rule::FiniteValues);
    displayMax = extremes.GetMax();
    displayMin = extremes.GetMin();
}

}  // namespace zospectralgraph
