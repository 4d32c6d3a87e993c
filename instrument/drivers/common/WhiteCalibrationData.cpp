/*
 * Keeps a white reference and the factors used for division; loading touches only the reference,
 * while the factors are set separately.
 */
#include "WhiteCalibrationData.h"

#include <algorithm>

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CArchive.h"

using namespace calibration_file;

WhiteCalibrationData::WhiteCalibrationData()
    : m_reference(framework_ids::kSpectrumPoints, 1.0), m_factors(framework_ids::kSpectrumPoints, 1.0) {}

WhiteCalibrationData::~WhiteCalibrationData() = default;

void WhiteCalibrationData::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        return;
    // The loop is bounded by the 401 values made in the constructor, so no line beyond them is
    // asked for.
    for (double& value : m_reference)
        value = readDoubleLine(ar);
}

void WhiteCalibrationData::setFactors(const std::vector<double>& factors) {
    std::copy_n(factors.begin(), std::min(factors.size(), m_factors.size()), m_factors.begin());
}

void WhiteCalibrationData::readTextLine(CArchive& ar, CString& text) { text = readQuotedLine(ar); }

double WhiteCalibrationData::readDoubleLine(CArchive& ar) { return numberOfLine(readQuotedLine(ar)); }
