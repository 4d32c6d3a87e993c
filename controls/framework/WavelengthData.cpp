/*
 * Keeps a series of raw values and derives from it the values to display: unchanged, as
 * percentages of the extremes, or as ratios to a reference series. Replacing the values or the
 * mode recomputes the displayed series and its extremes, while a new reference does so only in
 * ratio mode. The raw values are never altered by this, so modes can be switched back and forth
 * without loss.
 */
#include "framework/WavelengthData.h"

#include "framework/DataAnalyzer.h"
#include "mfc/CException.h"

namespace graphfw {

CSpectralData::CSpectralData(const float* values, int count, COLORREF color, BOOL active) {
    Set(values, count, color, active);
}

void CSpectralData::copyIn(const float* from, int count, CArray<float>& into) {
    // Checked before the array is resized, so a bad argument throws with the old contents intact;
    // a null pointer is accepted with a count of 0.
    if (count < 0 || (count > 0 && !from)) AfxThrowInvalidArgException();
    into.SetSize(count);
    for (int i = 0; i < count; ++i) into[i] = from[i];
}

void CSpectralData::Set(const float* from, int count, COLORREF newColor, BOOL newActive) {
    copyIn(from, count, values);
    displayValues.SetSize(count);
    color = newColor;
    active = newActive;
    Recompute();
}

void CSpectralData::SetWithReference(const float* from, const float* ref, int count, COLORREF newColor, BOOL newActive) {
    // The reference goes in first because Set recomputes at once and would otherwise divide by the
    // old one.
    copyIn(ref, count, reference);
    Set(from, count, newColor, newActive);
}

void CSpectralData::SetReference(const CArray<float>& ref) {
    copyIn(ref.GetData(), static_cast<int>(ref.GetSize()), reference);
    if (mode == 2) Recompute();
}

void CSpectralData::SetMode(int newMode) {
    mode = newMode;
    Recompute();
}

// Mode, colour and reference survive, so values set later are shown in the same mode.
void CSpectralData::Clear() {
    values.RemoveAll();
    displayValues.RemoveAll();
    active = 0;
    displayMax = FLT_MAX;
    displayMin = FLT_MAX;
}

void CSpectralData::CopyValues(CArray<float>& out) const {
    out.SetSize(values.GetSize());
    for (INT_PTR i = 0; i < values.GetSize(); ++i) out[i] = values[i];
}

// Index 0 stands for 380, so a peak at index 175 answers 555. Among equal peaks the first wins,
// and an empty series throws.
int CSpectralData::GetPeakWavelength() const {
    if (values.IsEmpty()) AfxThrowInvalidArgException();
    INT_PTR peak = 0;
    for (INT_PTR i = 1; i < values.GetSize(); ++i)
        if (values[i] > values[peak]) peak = i;
    return static_cast<int>(peak) + 380;
}

void CSpectralData::Recompute() {
    const int n = GetCount();
    displayValues.SetSize(n);
    // Positive values are scaled by the maximum and the others by the minimum, keeping their sign:
    // with extremes 80 and -20, 40 becomes 50 and -5 becomes -25.
    if (mode == 1) {
        const DataAnalyzer extremes(values.GetData(), &n, true);
        const float hi = extremes.GetMax();
        const float lo = extremes.GetMin();
        for (int i = 0; i < n; ++i) {
            const float v = values[i];
            // A missing value stays missing in every mode.
            if (v == FLT_MAX) displayValues[i] = FLT_MAX;
            else if (hi == 0.0f) displayValues[i] = 0.0f;
            else if (v > 0.0f) displayValues[i] = v / hi * 100.0f;
            else displayValues[i] = lo == 0.0f ? 0.0f : v / lo * -100.0f;
        }
    } else if (mode == 2 && !reference.IsEmpty()) {
        // Over a reference of 0, a value of 0 counts as equal and gives 1, while another value has
        // no ratio and is marked missing.
        for (int i = 0; i < n; ++i) {
            const float v = values[i];
            const float r = reference.GetAt(i);  // a shorter reference throws here
            if (v == FLT_MAX || r == FLT_MAX) displayValues[i] = FLT_MAX;
            else if (r != 0.0f) displayValues[i] = v / r;
            else displayValues[i] = v != 0.0f ? FLT_MAX : 1.0f;
        }
    } else {
        // Ratio mode without a reference also ends here and shows the raw values.
        for (int i = 0; i < n; ++i) displayValues[i] = values[i];
    }
    const DataAnalyzer extremes(displayValues.GetData(), &n, true);
    displayMax = extremes.GetMax();
    displayMin = extremes.GetMin();
}

}  // namespace graphfw
