// The spectra the control is given, their extremes and the automatic scales of the three axes.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "CZoSpecGraphCtrl.h"
#include "framework/DataAnalyzer.h"
#include "framework/DataExtremes.h"
#include "framework/RoundToDecimals.h"

namespace zospectralgraph {

namespace {

constexpr float kDifferenceLimit = 300.0f;

using graphfw::extremes::AutoUnit;
using graphfw::extremes::autoUnit;
using graphfw::extremes::known;
using graphfw::extremes::kUnset;

// This control's extremes take a value as it is when they are unset, else only a value beyond them. So a
// display maximum of FLT_MAX (a no-value mark among the values) raises an extreme to FLT_MAX, which
// leaves it unset: the axis keeps its scale until the next spectrum sets the extreme again.
void raiseTo(float& extreme, float v) {
    if (!known(extreme) || v > extreme) extreme = v;
}
void lowerTo(float& extreme, float v) {
    if (!known(extreme) || v < extreme) extreme = v;
}

float powerOfTen(int exponent) { return static_cast<float>(std::pow(10.0, exponent)); }

// One axis' properties and what its automatic scale starts from.
struct ScaledAxis {
    short autoMin;
    short autoMax;
    short autoMajor;
    short autoMinor;
    float& min;
    float& max;
    float& major;
    float& minor;
};

struct AxisRule {
    float dataMax;
    float dataMin;
    float lowestMajor;
    float lowerBound;
    float upperBound;
};

// The minimum a whole number of major units below the data, lowered unit by unit while it is not below max.
float lowerLimit(float k, float major, float max) {
    float min = k * major;
    if (min >= max) {
        // The steps counted at once: a large minimum minus one small unit can be the same float again.
        min -= (std::floor((min - max) / major) + 1.0f) * major;
        if (!(min < max)) min = max - major;
    }
    return min;
}

// The rule the first and second axes share: a unit from the decade of the span, the limits whole units
// beyond the data, kept within the axis' bounds.
void autoScaleAxis(ScaledAxis axis, const AxisRule& rule) {
    if (!known(rule.dataMax) || !known(rule.dataMin)) return;
    bool halvesMinor = false;
    if (axis.autoMajor) {
        const float h = rule.dataMax == rule.dataMin
                            ? rule.dataMax
                            : std::fabs((axis.autoMax ? rule.dataMax : axis.max) - (axis.autoMin ? rule.dataMin : axis.min));
        const AutoUnit unit = autoUnit(h, rule.lowestMajor);
        axis.major = unit.major;
        halvesMinor = unit.halvesMinor;
    }
    if (axis.autoMinor) axis.minor = halvesMinor ? axis.major * 0.5f : axis.major;
    const float major = axis.major;
    if (axis.autoMax) {
        double k = std::trunc(static_cast<double>(rule.dataMax) * (1.0 / static_cast<double>(major)));
        if (k >= 0) k += 1;
        axis.max = std::min(static_cast<float>(k) * major, rule.upperBound);
        if (axis.autoMin) {
            k = std::trunc(static_cast<double>(rule.dataMin) * (1.0 / static_cast<double>(major)));
            if (k < 0) k -= 1;
            axis.min = std::max(lowerLimit(static_cast<float>(k), major, axis.max), rule.lowerBound);
        } else if (axis.min >= axis.max) {
            axis.max = axis.min + major;
        }
    } else if (axis.autoMin) {
        float k = std::trunc(rule.dataMin / major);
        if (k < 0) k -= 1;
        axis.min = std::max(lowerLimit(k, major, axis.max), rule.lowerBound);
        if (axis.min >= axis.max) axis.min = axis.max - major;
    }
}

// Units of at least one hundredth of the range, then the final roundings.
void finishAxis(ScaledAxis axis, int limitDecimals) {
    const float floor = (axis.max - axis.min) * 0.01f;
    axis.major = std::max(axis.major, floor);
    axis.minor = std::max(axis.minor, floor);
    axis.max = graphfw::RoundToDecimals(axis.max, limitDecimals);
    axis.min = graphfw::RoundToDecimals(axis.min, limitDecimals);
    axis.major = graphfw::RoundToDecimals(axis.major, limitDecimals + 1);
    axis.minor = graphfw::RoundToDecimals(axis.minor, limitDecimals + 1);
}

}  // namespace

void CZoSpecGraphCtrl::setWaveLength(float* fWave, long nCount) {
    if (fWave == nullptr || nCount <= 0) return;
    wavelengths.Set(fWave, static_cast<int>(nCount), 0, TRUE);
    raiseTo(waveMax, wavelengths.GetDisplayMax());
    lowerTo(waveMin, wavelengths.GetDisplayMin());
}

void CZoSpecGraphCtrl::widenData(const CSpectralData& spectrum) {
    // An empty spectrum has no extremes to give.
    if (spectrum.GetCount() == 0) return;
    raiseTo(dataMax, spectrum.GetDisplayMax());
    lowerTo(dataMin, spectrum.GetDisplayMin());
}

// Infinite differences, and those that are no number, stay off the scale as the values they come from do.
void CZoSpecGraphCtrl::widenDifferences(const CSpectralData& spectrum, int count) {
    std::vector<float> differences(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) differences[i] = spectrum.GetDisplayValue(i) - target.GetDisplayValue(i);
    const graphfw::DataAnalyzer analyzer(differences.data(), &count, true, graphfw::DataAnalyzer::Rule::FiniteValues);
    if (analyzer.GetCount() == 0) return;
    raiseTo(diffMax, std::max(std::fabs(analyzer.GetMax()), std::fabs(analyzer.GetMin())));
}

// The extremes only widen here; they are computed afresh when the display page is applied.
void CZoSpecGraphCtrl::setTarget(float* fDat, long nCount, OLE_COLOR) {
    diffMax = kUnset;
    target.SetMode(m_graphMode);
    if (fDat == nullptr) return;
    target.Set(fDat, static_cast<int>(std::max(nCount, 0L)), TranslateColor(m_targetColor), TRUE);
    widenData(target);
    autoScale();
    applyColors();
    applyRanges();
    InvalidateControl();
    SetModifiedFlag();
}

void CZoSpecGraphCtrl::addData(float* fDat, long nCount, OLE_COLOR clrDat, BOOL bActive) {
    if (fDat == nullptr) return;
    if (nCount > 0) {
        auto sample = std::make_unique<CSpectralData>(fDat, static_cast<int>(nCount), clrDat, bActive);
        sample->SetMode(m_graphMode);
        samples.push_back(std::move(sample));
        widenData(*samples.back());
        // A sample longer than the target fails here, after it has joined the list.
        if (target.GetCount() > 0 && bActive) widenDifferences(*samples.back(), static_cast<int>(nCount));
    }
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
    dataMax = dataMin = diffMax = waveMax = waveMin = kUnset;
}

void CZoSpecGraphCtrl::computeExtremes() {
    dataMax = target.GetDisplayMax();
    dataMin = target.GetDisplayMin();
    diffMax = kUnset;
    for (const auto& sample : samples) {
        widenData(*sample);
        if (target.GetCount() > 0) widenDifferences(*sample, wavelengths.GetCount());
    }
}

void CZoSpecGraphCtrl::autoScale() {
    const ScaledAxis first{m_autoFstMin,   m_autoFstMax,   m_autoFstMajorUnit,   m_autoFstMinorUnit,
                           m_firstItemMin, m_firstItemMax, m_firstItemMajorUnit, m_firstItemMinorUnit};
    const ScaledAxis second{m_autoScdMin, m_autoScdMax, m_autoScdMajorUnit, m_autoScdMinorUnit,
                            m_scdItemMin, m_scdItemMax, m_scdItemMajorUnit, m_scdItemMinorUnit};
    autoScaleAxis(first, {waveMax, waveMin, 1.0f, 300.0f, 800.0f});
    autoScaleAxis(second, {dataMax, dataMin, powerOfTen(-yDecimals), 0.0f, 300.0f});
    autoScaleThirdAxis();
    finishAxis(first, 0);
    finishAxis(second, yDecimals);
    finishAxis({m_autoTrdMin, m_autoTrdMax, m_autoTrdMajorUnit, m_autoTrdMinorUnit, m_trdItemMin, m_trdItemMax,
                m_trdItemMajorUnit, m_trdItemMinorUnit},
               yDecimals);
}

// The difference axis lies symmetric about 0 when both limits are automatic.
void CZoSpecGraphCtrl::autoScaleThirdAxis() {
    if (!known(diffMax)) return;
    float q = 0.0f;
    if (m_autoTrdMajorUnit) {
        float exponent = 0.0f;
        if (diffMax == 0.0f) {
            diffMax = 1.0f;
        } else {
            const float u = (m_autoTrdMax ? diffMax : m_trdItemMax) - (m_autoTrdMin ? -diffMax : m_trdItemMin);
            exponent = std::floor(std::log10(std::fabs(u)));
        }
        const float g = std::pow(10.0f, exponent);
        q = diffMax / g;
        m_trdItemMajorUnit = std::max(std::fabs(q) < 2.0f ? g : 2.0f * g, powerOfTen(-yDecimals));
    }
    if (m_autoTrdMinorUnit) {
        m_trdItemMinorUnit = !m_autoTrdMajorUnit || std::fabs(q) > 2.0f ? m_trdItemMajorUnit : m_trdItemMajorUnit * 0.5f;
    }
    const float major = m_trdItemMajorUnit;
    if (m_autoTrdMax) {
        m_trdItemMax = std::min((std::trunc(diffMax / major) + 1.0f) * major, kDifferenceLimit);
        if (m_autoTrdMin) {
            m_trdItemMin = std::max(-m_trdItemMax, -kDifferenceLimit);
        } else if (m_trdItemMin >= m_trdItemMax) {
            m_trdItemMax = m_trdItemMin + major;
        }
    } else if (m_autoTrdMin) {
        m_trdItemMin = std::max(-m_trdItemMax, -kDifferenceLimit);
        if (m_trdItemMin >= m_trdItemMax) m_trdItemMin = m_trdItemMax - major;
    }
}

}  // namespace zospectralgraph
