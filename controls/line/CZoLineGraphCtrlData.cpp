// The columns and series the control is given, their extremes and the value axis' automatic range.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CZoLineGraphCtrl.h"
#include "framework/RoundToDecimals.h"

namespace zolinegraph {

namespace {

constexpr float kUnset = FLT_MAX;

float powerOfTen(double exponent) { return static_cast<float>(std::pow(10.0, exponent)); }

// 10 raised to floor(log10(|v|)).
float decade(float v) { return powerOfTen(std::floor(std::log10(std::fabs(static_cast<double>(v))))); }

// The first whole unit above v (v itself when it is a negative multiple), and the whole unit at or below v
// (one further down when v is negative).
float unitAbove(float v, float unit) { return v >= 0 ? unit * (std::trunc(v / unit) + 1) : unit * std::trunc(v / unit); }
float unitBelow(float v, float unit) { return v >= 0 ? unit * std::trunc(v / unit) : unit * (std::trunc(v / unit) - 1); }

struct NiceScale {
    float top;
    float bottom;
    float major;
    float minor;
};

// Limits and units for data from low to high: the units from the leading digit of the rounded span.
NiceScale niceScale(float high, float low, int decimals) {
    const float smallest = powerOfTen(-decimals);
    float span = high - low;
    if (span == 0.0f) span = 1.0f;
    const float p = decade(span);
    const float range = std::max(unitAbove(high, p) - unitBelow(low, p), smallest);
    float q = decade(range);
    const float k = std::trunc(range / q);
    q = std::max(q, smallest);
    NiceScale scale{};
    if (k == 1.0f) {
        scale.major = q / 2;
        scale.minor = q / 4;
    } else if (k == 2.0f) {
        scale.major = q / 2;
        scale.minor = q / 2;
    } else if (k == 3.0f) {
        scale.major = q;
        scale.minor = q / 2;
    } else if (k == 4.0f || k == 6.0f || k == 7.0f || k == 8.0f) {
        scale.major = 2 * q;
        scale.minor = q;
    } else if (k == 9.0f) {
        scale.major = 5 * q;
        scale.minor = 2.5f * q;
    } else {
        scale.major = q;
        scale.minor = q;
    }
    scale.top = unitAbove(high, scale.major);
    scale.bottom = unitBelow(low, scale.major);
    return scale;
}

// Raises max and lowers min by a series' extremes; a series without values changes neither.
void widen(float& max, float& min, const CLineData& data) {
    if (data.GetMax() != kUnset && (max == kUnset || data.GetMax() > max)) max = data.GetMax();
    if (data.GetMin() != kUnset && (min == kUnset || data.GetMin() < min)) min = data.GetMin();
}

}  // namespace

void CZoLineGraphCtrl::addData(float* pfDat, long nCount, LPCTSTR strName, BOOL bSample, BOOL bActive) {
    if (pfDat == nullptr) return;
    const int count = nCount > 0 ? static_cast<int>(nCount) : 0;
    // Only the low 16 bits of the flag count.
    const bool active = (static_cast<unsigned long>(bActive) & 0xFFFFu) != 0;
    auto data = std::make_unique<CLineData>(pfDat, count, CString(strName != nullptr ? strName : ""), active);
    (bSample ? samples : targets).push_back(std::move(data));
}

void CZoLineGraphCtrl::clearAll() {
    columns.clear();
    samples.clear();
    targets.clear();
    dataMax = dataMin = kUnset;
    InvalidateControl();
}

void CZoLineGraphCtrl::addColumn(LPCTSTR strCol) {
    columns.push_back(std::make_unique<CLineColumn>(CString(strCol != nullptr ? strCol : "")));
}

void CZoLineGraphCtrl::setAlarmZone(long nColumn, float fLower, float fUpper) {
    if (nColumn < 0 || nColumn >= static_cast<long>(columns.size())) return;
    columns[static_cast<std::size_t>(nColumn)]->SetAlarmZone(fLower, fUpper);
}

void CZoLineGraphCtrl::invalidateGraph() {
    computeExtremes();
    updateRange();
    InvalidateControl();
}

// Seeded by the first sample whatever its flag, then widened by the series that count; the targets seed
// only when the samples left nothing. Not reset here: clearAll does that.
void CZoLineGraphCtrl::computeExtremes() {
    const auto counts = [this](const CLineData& data) { return data.IsActive() || m_displayAllData != 0; };
    if (!samples.empty()) {
        dataMax = samples.front()->GetMax();
        dataMin = samples.front()->GetMin();
        for (const auto& sample : samples)
            if (counts(*sample)) widen(dataMax, dataMin, *sample);
    }
    if (!targets.empty()) {
        if (dataMax == kUnset && dataMin == kUnset) {
            dataMax = targets.front()->GetMax();
            dataMin = targets.front()->GetMin();
        }
        for (const auto& target : targets)
            if (counts(*target)) widen(dataMax, dataMin, *target);
    }
}

void CZoLineGraphCtrl::updateRange() {
    if (samples.empty() && targets.empty()) return;
    float high = dataMax;
    float low = dataMin;
    if (describeMode == 1) {
        // Symmetric about 0.
        high = std::max(std::fabs(dataMax), std::fabs(dataMin));
        low = -high;
    } else if (describeMode != 0) {
        low = 0.0f;
    }
    if (high == kUnset || low == kUnset) return;
    const int d = m_dataDecimalDigit;
    const NiceScale nice = niceScale(m_autoRangeMax ? high : m_dataRangeMax, m_autoRangeMin ? low : m_dataRangeMin, d);
    if (m_autoRangeMjUnit) {
        m_dataRangeMjUnit = nice.major;
        if (m_autoRangeMiUnit) m_dataRangeMiUnit = nice.minor;
        else if (nice.major < m_dataRangeMiUnit) m_dataRangeMjUnit = m_dataRangeMiUnit;
    } else if (m_autoRangeMiUnit) {
        m_dataRangeMiUnit = m_dataRangeMjUnit;
    }
    if (m_autoRangeMax) m_dataRangeMax = nice.top;
    if (m_autoRangeMin) m_dataRangeMin = nice.bottom;
    // The top is already a whole unit above the data; the automatic top goes one unit further.
    const float unit = m_dataRangeMjUnit;
    if (m_autoRangeMax) {
        m_dataRangeMax = graphfw::RoundToDecimals(unitAbove(m_dataRangeMax, unit), d);
        if (m_autoRangeMin) {
            m_dataRangeMin = graphfw::RoundToDecimals(unitBelow(m_dataRangeMin, unit), d);
        } else if (m_dataRangeMax <= m_dataRangeMin) {
            m_dataRangeMax = m_dataRangeMin + unit;
        }
    } else if (m_autoRangeMin) {
        m_dataRangeMin = graphfw::RoundToDecimals(unitBelow(m_dataRangeMin, unit), d);
        if (m_dataRangeMin >= m_dataRangeMax) m_dataRangeMin = m_dataRangeMax - unit;
    }
}

}  // namespace zolinegraph
