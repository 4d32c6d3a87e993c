// The spectra the control is given, their extremes and the automatic scales of the three axes.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "CZoSpecGraphCtrl.h"
#include "framework/DataAnalyzer.h"
#include "framework/DataExtremes.h"
#include "framework/RoundToDecimals.h"

namespace zovspectralgraph {

namespace {

// Caps a computed maximum of the two value axes and, negated, bounds a computed minimum. The
// wavelength axis does not use it.
constexpr float kAxisLimit = 300.0f;
constexpr float kSmallestUnit = 1e-7f;

using graphfw::extremes::AutoUnit;
using graphfw::extremes::autoUnit;
using graphfw::extremes::known;
using graphfw::extremes::kUnset;
using graphfw::extremes::widenMax;
using graphfw::extremes::widenMin;

// The members are references, so finishAxis writes straight into the control's properties although
// it takes the struct by value.
struct AxisScale {
    float& min;
    float& max;
    float& major;
    float& minor;
};

// Major and minor units of at least one hundredth of the range, then the final roundings.
void finishAxis(AxisScale axis, int limitDecimals, int unitDecimals) {
    // Manual units are raised too: a range of 380 to 780 gives a floor of 4, so a unit of 1
    // becomes 4. The floor comes from the ends before they are rounded.
    const float floor = (axis.max - axis.min) * 0.01f;
    axis.major = std::max(axis.major, floor);
    axis.minor = std::max(axis.minor, floor);
    axis.max = graphfw::RoundToDecimals(axis.max, limitDecimals);
    axis.min = graphfw::RoundToDecimals(axis.min, limitDecimals);
    axis.major = graphfw::RoundToDecimals(axis.major, unitDecimals);
    axis.minor = graphfw::RoundToDecimals(axis.minor, unitDecimals);
}

// The minimum a whole number of major steps below the data, lowered while it is not below max.
float lowerLimit(float dataMin, float major, float max) {
    // trunc rounds toward zero, so a negative step count needs one more step to get below the
    // data: with a major unit of 1, 2.3 gives 2 and -2.3 gives -3.
    float k = std::trunc(dataMin / major);
    if (k < 0) k -= 1;
    float min = k * major;
    // This happens when the maximum lies below the data. With min 5, max 3 and major 1, three
    // steps are taken off and min becomes 2.
    if (min >= max) {
        // As many whole major steps down as bring it below max, counted at once rather than stepped.
        min -= (std::floor((min - max) / major) + 1.0f) * major;
        // Float rounding can still leave min at or above max, so one step below max is the
        // fallback.
        if (!(min < max)) min = max - major;
    }
    return std::max(min, -kAxisLimit);
}

}  // namespace

void CZoSpecGraphCtrl::setWaveLength(float* fWave, long nCount) {
    if (fWave == nullptr || nCount <= 0) return;
    wavelengths.Set(fWave, static_cast<int>(nCount), 0, TRUE);
    // The wavelength extremes widen over successive calls until clearAll; computeExtremes does not
    // touch them. The first axis follows at the next autoScale, which setTarget and addData run.
    widenMax(waveMax, wavelengths.GetDisplayMax());
    widenMin(waveMin, wavelengths.GetDisplayMin());
}

void CZoSpecGraphCtrl::setTarget(float* fDat, long nCount, OLE_COLOR) {
    diffMax = kUnset;
    target.SetMode(m_graphMode);
    if (fDat != nullptr) {
        // The target is its own reference.
        target.SetWithReference(fDat, fDat, static_cast<int>(std::max(nCount, 0L)), TranslateColor(m_targetColor), TRUE);
        widenMax(dataMax, target.GetDisplayMax());
        widenMin(dataMin, target.GetDisplayMin());
        // A new target shifts the differences of the samples already held, so the extremes are
        // worked out again. They must come before autoScale, which reads them.
        computeExtremes();
        autoScale();
        applyColors();
        applyRanges();
    }
    InvalidateControl();
    SetModifiedFlag();
}

void CZoSpecGraphCtrl::addData(float* fDat, long nCount, OLE_COLOR clrDat, BOOL bActive) {
    if (fDat == nullptr) return;
    // A count of zero or less adds no sample but still rescales and redraws, whereas a null
    // pointer returns before anything changes.
    if (nCount > 0) {
        auto sample = std::make_unique<graphfw::CSpectralData>(fDat, static_cast<int>(nCount), clrDat, bActive);
        sample->SetMode(m_graphMode);
        samples.push_back(std::move(sample));
    }
    computeExtremes();
    autoScale();
    applyColors();
    applyRanges();
    InvalidateControl();
    SetModifiedFlag();
}

void CZoSpecGraphCtrl::clearAll() {
    samples.clear();
    target.Clear();
    wavelengths.Clear();
    // With the extremes unset, the three automatic scales return early and keep the present ranges
    // until new data arrives.
    dataMax = dataMin = diffMax = waveMax = waveMin = kUnset;
}

void CZoSpecGraphCtrl::computeExtremes() {
    // Starts afresh from the target, so samples that no longer count leave no trace in the
    // extremes.
    dataMax = target.GetDisplayMax();
    dataMin = target.GetDisplayMin();
    diffMax = kUnset;
    for (const auto& sample : samples) {
        // Inactive samples count when m_allData is set; otherwise they affect neither the value
        // axis nor the differences.
        if (!sample->IsActive() && m_allData == 0) continue;
        widenMax(dataMax, sample->GetDisplayMax());
        widenMin(dataMin, sample->GetDisplayMin());
        if (target.GetCount() == 0) continue;
        const int n = wavelengths.GetCount();
        std::vector<float> differences(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) differences[i] = sample->GetDisplayValue(i) - target.GetDisplayValue(i);
        const graphfw::DataAnalyzer analyzer(differences.data(), &n, true);
        if (!known(analyzer.GetMax()) || !known(analyzer.GetMin())) continue;
        // Keeps the largest distance from zero in either direction, so the third axis can be
        // symmetric: differences from -0.4 to 0.1 give 0.4.
        widenMax(diffMax, std::max(std::fabs(analyzer.GetMax()), std::fabs(analyzer.GetMin())));
    }
}

void CZoSpecGraphCtrl::autoScale() {
    autoScaleFirstAxis();
    autoScaleSecondAxis();
    autoScaleThirdAxis();
    // Runs even for an axis whose scaling returned early, so manual values are rounded as well.
    // Wavelength ends become whole numbers with units to one decimal; the value axes keep 7 and 8
    // decimals.
    finishAxis({m_firstItemMin, m_firstItemMax, m_firstItemMajorUnit, m_firstItemMinorUnit}, 0, 1);
    finishAxis({m_scdItemMin, m_scdItemMax, m_scdItemMajorUnit, m_scdItemMinorUnit}, 7, 8);
    finishAxis({m_trdItemMin, m_trdItemMax, m_trdItemMajorUnit, m_trdItemMinorUnit}, 7, 8);
}

void CZoSpecGraphCtrl::autoScaleFirstAxis() {
    if (!known(waveMax) || !known(waveMin)) return;
    bool halvesMinor = false;
    if (m_autoFstMajorUnit) {
        // The span uses the data's end where that end is automatic and the set end otherwise. A
        // single wavelength has no span, so its own value stands in.
        const float h = waveMax == waveMin ? waveMax
                                           : std::fabs((m_autoFstMax ? waveMax : m_firstItemMax) -
                                                       (m_autoFstMin ? waveMin : m_firstItemMin));
        const AutoUnit unit = autoUnit(h, 1.0f);
        m_firstItemMajorUnit = unit.major;
        halvesMinor = unit.halvesMinor;
    }
    if (m_autoFstMinorUnit) m_firstItemMinorUnit = halvesMinor ? m_firstItemMajorUnit * 0.5f : m_firstItemMajorUnit;
    // The ends are the data's own, not multiples of the major unit as on the second axis.
    if (m_autoFstMax) m_firstItemMax = waveMax;
    if (m_autoFstMin) m_firstItemMin = waveMin;
}

void CZoSpecGraphCtrl::autoScaleSecondAxis() {
    if (!known(dataMax) || !known(dataMin)) return;
    bool halvesMinor = false;
    if (m_autoScdMajorUnit) {
        const float h = dataMax == dataMin ? dataMax
                                           : std::fabs((m_autoScdMax ? dataMax : m_scdItemMax) -
                                                       (m_autoScdMin ? dataMin : m_scdItemMin));
        const AutoUnit unit = autoUnit(h, kSmallestUnit);
        m_scdItemMajorUnit = unit.major;
        halvesMinor = unit.halvesMinor;
    }
    if (m_autoScdMinorUnit) m_scdItemMinorUnit = halvesMinor ? m_scdItemMajorUnit * 0.5f : m_scdItemMajorUnit;
    const float major = m_scdItemMajorUnit;
    if (m_autoScdMax) {
        // Goes to the next step above the data. With a major unit of 1, 9.1 gives 10 and an exact
        // 5 gives 6; -1.5 gives -1, because trunc has already rounded it up.
        float k = std::trunc(dataMax / major);
        if (k >= 0) k += 1;
        m_scdItemMax = std::min(k * major, kAxisLimit);
        if (m_autoScdMin) {
            m_scdItemMin = lowerLimit(dataMin, major, m_scdItemMax);
        } else if (m_scdItemMin >= m_scdItemMax) {
            // A manual minimum wins over the computed maximum: with minimum 20, major unit 5 and
            // data up to 9.1, the maximum of 10 becomes 25.
            m_scdItemMax = m_scdItemMin + major;
        }
    } else if (m_autoScdMin) {
        m_scdItemMin = lowerLimit(dataMin, major, m_scdItemMax);
        // The limit inside lowerLimit can lift the minimum back to or above a very low manual
        // maximum, so the order is checked again.
        if (m_scdItemMin >= m_scdItemMax) m_scdItemMin = m_scdItemMax - major;
    }
}

void CZoSpecGraphCtrl::autoScaleThirdAxis() {
    if (!known(diffMax)) return;
    float q = 0.0f;
    if (m_autoTrdMajorUnit) {
        float exponent = 0.0f;
        // With no difference at all, 1 stands in so that the logarithm is defined: the major unit
        // becomes 1 and a fully automatic axis runs from -2 to 2.
        if (diffMax == 0.0f) {
            diffMax = 1.0f;
        } else {
            const float u = (m_autoTrdMax ? diffMax : m_trdItemMax) - (m_autoTrdMin ? -diffMax : m_trdItemMin);
            exponent = std::floor(std::log10(std::fabs(u)));
        }
        // The power of ten comes from the axis span, but q from diffMax. With everything automatic
        // and diffMax 3, the span 6 gives g 1 and q 3, so both units are 2 and the axis runs from
        // -4 to 4.
        const float g = std::pow(10.0f, exponent);
        q = diffMax / g;
        m_trdItemMajorUnit = std::max(std::fabs(q) >= 2.0f ? 2.0f * g : g, kSmallestUnit);
    }
    if (m_autoTrdMinorUnit) {
        m_trdItemMinorUnit = m_autoTrdMajorUnit && std::fabs(q) <= 2.0f ? m_trdItemMajorUnit * 0.5f : m_trdItemMajorUnit;
    }
    const float major = m_trdItemMajorUnit;
    if (m_autoTrdMax) {
        m_trdItemMax = std::min((std::trunc(diffMax / major) + 1.0f) * major, kAxisLimit);
        if (m_autoTrdMin) {
            m_trdItemMin = std::max(-m_trdItemMax, -kAxisLimit);
        } else if (m_trdItemMax <= m_trdItemMin) {
            m_trdItemMax = m_trdItemMin + major;
        }
    } else if (m_autoTrdMin) {
        m_trdItemMin = std::max(-m_trdItemMax, -kAxisLimit);
        // Mirroring a manual maximum of zero or less does not give a lower value, so the minimum
        // goes one step below it instead.
        if (m_trdItemMin >= m_trdItemMax) m_trdItemMin = m_trdItemMax - major;
    }
}

}  // namespace zovspectralgraph
