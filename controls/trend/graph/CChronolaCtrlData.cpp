// The values, target and limits the container pushes in, and the statistics run over them.

#include <algorithm>
#include <cmath>
#include <vector>

#include "CChronolaCtrl.h"
#include "framework/DataAnalyzer.h"
#include "trend/AxisAutoRange.h"
#include "trend/DataAnalyzer.h"
#include "trend/HistogramCounter.h"

namespace chronola {

namespace {

// The number of bins a run computes: the property keeps any number, but the run divides by it and
// allocates that many bins.
constexpr LONG kFewestBins = 1;
constexpr LONG kMostBins = 1000;

}  // namespace

// Zero or a negative count becomes 1, and 5000 becomes 1000. m_divCount itself keeps what was set,
// so code that divides or allocates by the count has to come through here.
LONG CChronolaCtrl::BinCount(LONG divisions) { return std::clamp(divisions, kFewestBins, kMostBins); }

// FLT_MAX stands for a limit that is not set. Both ends are inclusive: with an upper limit of 10
// and no lower one, 10 and -500 pass and 10.5 fails. With neither limit set the answer is false,
// so addData checks that there is a limit before it asks.
bool CChronolaCtrl::IsWithinLimits(float v) const {
    if (upperLimit == FLT_MAX && lowerLimit == FLT_MAX) return false;
    return (upperLimit == FLT_MAX || v <= upperLimit) && (lowerLimit == FLT_MAX || v >= lowerLimit);
}

// The colour is settled from the limits in force at this moment, and the limit setters do not
// revisit stored records, so limits have to arrive before the values they judge. Nothing is
// computed or redrawn here; invalidateGraph does both after a batch.
void CChronolaCtrl::addData(float fDat, OLE_COLOR, BOOL bActive) {
    if (fDat == FLT_MAX) return;
    COLORREF colour = m_sampleDataColor;
    judged = upperLimit != FLT_MAX || lowerLimit != FLT_MAX;
    if (judged) colour = IsWithinLimits(fDat) ? passColor : failColor;
    records.push_back(std::make_unique<CTrendData>(fDat, colour, bActive != 0));
    // The size is read after the push, so the index counts from 1: if the third record is the
    // first active one, 3 is stored.
    if (firstActiveIndex == -1 && bActive != 0) firstActiveIndex = static_cast<int>(records.size());
}

void CChronolaCtrl::setTarget(float data, OLE_COLOR clrDat, BOOL bActive) {
    if (data == FLT_MAX) return;
    if (!target) target = std::make_unique<CTrendData>(data, TranslateColor(clrDat), bActive != 0);
    targetLine.value = data;
    trendPlot.SetBaseline(data);
}

void CChronolaCtrl::setUpperLimit(float data) {
    upperLimit = RoundToDigits(data);
    upperLine.value = upperLimit;
    // The warning line lies at warningLevel percent of the limit: a limit of 50 at level 80 gives
    // 40. An unset limit must not be scaled, as the product would no longer equal FLT_MAX and
    // would pass for a real value.
    if (upperLimit == FLT_MAX) upperWarningLine.Clear();
    else upperWarningLine.value = static_cast<float>(warningLevel * static_cast<double>(upperLimit) * 0.01);
    InvalidateControl();
}

void CChronolaCtrl::setLowerLimit(float data) {
    lowerLimit = RoundToDigits(data);
    lowerLine.value = lowerLimit;
    if (lowerLimit == FLT_MAX) lowerWarningLine.Clear();
    else lowerWarningLine.value = static_cast<float>(warningLevel * static_cast<double>(lowerLimit) * 0.01);
    InvalidateControl();
}

// The limits go together with the data, so they must be set again before addData can judge new
// values.
void CChronolaCtrl::clearAll() {
    target.reset();
    records.clear();
    for (float* statistic : {&dataMax, &dataMin, &stdDeviation, &mean, &divisionWidth, &rangeMax, &rangeMin,
                             &upperLimit, &lowerLimit})
        *statistic = FLT_MAX;
    valueCount = 0;
    for (CValueLine* line : {&upperLine, &lowerLine, &upperWarningLine, &lowerWarningLine}) line->Clear();
    trendPlot.ClearBaseline();
    firstActiveIndex = -1;
    judged = false;
    InvalidateControl();
}

void CChronolaCtrl::invalidateGraph() {
    ComputeStatistics();
    InvalidateControl();
}

// Returns false when there is neither a record nor a target, and the axis is then left alone;
// ApplyPages relies on that answer.
bool CChronolaCtrl::ComputeStatistics() {
    valueCount = static_cast<int>(records.size());
    if (valueCount < 1) {
        if (!target) return false;
        rangeMax = rangeMin = target->GetValue();
        if (!graphfw::isNoValueMarker(rangeMax)) AutoRange();
        return true;
    }
    std::vector<float> values;
    values.reserve(records.size());
    for (const auto& record : records) values.push_back(record->GetValue());
    {
        const DataAnalyzer analyzer(values.data(), &valueCount, true);
        dataMax = analyzer.GetMax();
        dataMin = analyzer.GetMin();
        stdDeviation = analyzer.GetStdDeviation();
        mean = analyzer.GetMean();
    }
    rangeMax = dataMax;
    rangeMin = dataMin;
    // The target widens the range the axis must cover but not the data's own extremes: values from
    // 2 to 8 with a target of 10 give a range of 2 to 10, while dataMax stays 8 for the statistics
    // and bins.
    if (target) {
        const float t = target->GetValue();
        if (t > dataMax) rangeMax = t;
        if (t < dataMin) rangeMin = t;
    }
    if (!graphfw::isNoValueMarker(rangeMax) && !graphfw::isNoValueMarker(rangeMin)) AutoRange();
    trendPlot.SetRecords(&records);

    const LONG bins = BinCount(m_divCount);
    // n bins need n + 1 edges: data from 2 to 12 in 5 bins gives a width of 2 and the edges 2, 4,
    // 6, 8, 10 and 12.
    divisionWidth = (dataMax - dataMin) / static_cast<float>(bins);
    std::vector<float> edges(static_cast<std::size_t>(bins) + 1);
    for (LONG k = 0; k <= bins; ++k) edges[static_cast<std::size_t>(k)] = static_cast<float>(k) * divisionWidth + dataMin;
    const HistogramCounter counter(values.data(), valueCount, edges.data(), static_cast<int>(bins));
    std::vector<int> counts(static_cast<std::size_t>(bins));
    for (LONG i = 0; i < bins; ++i) counts[static_cast<std::size_t>(i)] = counter.GetBinCount(static_cast<int>(i));
    maxFrequency = counter.GetMaxCount();
    // The height of the normal density at its mean, about 0.4 for a deviation of 1 and 0.2 for 2.
    // ApplyScales uses it as the top of the curve's range.
    peakDensity = static_cast<float>(1.0L / (std::sqrt(2.0L * 3.14159265358979323846L) * stdDeviation));
    histogram.SetData(static_cast<int>(bins), counts.data(), edges.data());
    if (m_hasNormDist != 0) normalCurve.SetParameters(mean, stdDeviation);
    return true;
}

void CChronolaCtrl::AutoRange() {
    ValueAxisRange axis{m_axisMax, m_axisMin, m_axisMajorUnit, m_axisMinorUnit};
    const AutoRangeFlags flags{m_autoRangeMax != 0, m_autoRangeMin != 0, m_autoRangeMajorUnit != 0,
                               m_autoRangeMinorUnit != 0, m_isSigmaInterval != 0};
    const AutoRangeData data{target != nullptr || !records.empty(), rangeMax, rangeMin, mean, stdDeviation,
                             m_dataDecimalDigit};
    // The qualifier is needed: inside the member a bare AutoRange would find the member itself.
    // The axis goes in with its current settings and is copied back afterwards.
    chronola::AutoRange(axis, flags, data);
    m_axisMax = axis.max;
    m_axisMin = axis.min;
    m_axisMajorUnit = axis.majorUnit;
    m_axisMinorUnit = axis.minorUnit;
}

}  // namespace chronola
