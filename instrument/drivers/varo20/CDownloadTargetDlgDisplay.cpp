// What the download dialog shows: the axis labels of the colour space, the chosen target and the data to
// write.

#include <cfloat>
#include <vector>

#include "CDownloadTargetDlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "ZeltVaro20Pro.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

// These codes are the item data of the colour space combo. Any other code, such as 1300, is
// treated as Lv, x, y below.
constexpr int kXyz = 1000;
constexpr int kLvuv = 1500;
using framework_ids::kObserver10;
using framework_ids::kTypeSpectral;
constexpr double kCandelaPerFootLambert = 3.426;

CString formatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

// Fills all 15 results from X, Y, Z. The callers use index 9 for the luminance, 10 and 11 for x
// and y, 13 and 14 for the second colour space's pair.
bool CDownloadTargetDlg::calculate(double X, double Y, double Z, double result[15]) {
    double xyz[3] = {X, Y, Z};
    m_pCalc->setDataForCalculate(xyz);
    std::vector<double> values;
    m_pCalc->getCalculateData(values);
    // A shorter answer is filled up with FLT_MAX, so the copy below never reads past the end.
    values.resize(15, static_cast<double>(FLT_MAX));
    for (std::size_t i = 0; i < 15; ++i)
        result[i] = values[i];
    return true;
}

void CDownloadTargetDlg::updateAxisLabels() {
    const UINT lvxy[] = {20400, 20401, 20402};
    const UINT lvuv[] = {20400, 20405, 20406};
    const UINT xyz[] = {20410, 20411, 20412};
    const UINT* titles = m_nColorSpace == kXyz ? xyz : m_nColorSpace == kLvuv ? lvuv : lvxy;
    for (int i = 0; i < 3; ++i) {
        m_downloadLabels[i] = driverString(titles[i]);
        // Both groups carry the same titles, so the stored and the new values can be compared row
        // by row.
        m_targetLabels[i] = m_downloadLabels[i];
    }
    UpdateData(FALSE);
}

void CDownloadTargetDlg::showTargetData() {
    const CString notAvailable = driverString(kStringNotAvailable);
    // The unit affects only the luminance; X, Y and Z are shown unscaled.
    const double scale = m_pSensor->getApplicationLuminance() != 0 ? kCandelaPerFootLambert : 1.0;
    const auto found = m_targets.find(m_nTarget);
    // Covers an empty target as well as a record with fewer than three values, which the indexing
    // below could not take.
    if (found == m_targets.end() || found->second.data.empty() || found->second.data.front().values.size() < 3) {
        for (CString& value : m_targetValues)
            value = notAvailable;
        // OnBnClickedOk compares this text to decide whether to ask before overwriting, so it must
        // stay the same string.
        m_strTargetTime = notAvailable;
        UpdateData(FALSE);
        return;
    }
    const MeasuringData& record = found->second.data.front();
    const CTime time = record.status.getMeasurementTime();
    m_strTargetTime = time.Format("%x") + " " + time.Format("%X");
    const double X = record.values[0], Y = record.values[1], Z = record.values[2];
    if (m_nColorSpace == kXyz) {
        m_targetValues[0] = formatted("%.2lf", X);
        m_targetValues[1] = formatted("%.2lf", Y);
        m_targetValues[2] = formatted("%.2lf", Z);
    } else {
        double result[15];
        calculate(X, Y, Z, result);
        const int first = m_nColorSpace == kLvuv ? 13 : 10;
        // Luminance is defined for the 2 degree observer, so a 10 degree Y is not shown as one.
        m_targetValues[0] = m_nObserver == kObserver10 ? notAvailable : formatted("%.2lf", result[9] / scale);
        m_targetValues[1] = formatted("%.4lf", result[first]);
        m_targetValues[2] = formatted("%.4lf", result[first + 1]);
    }
    UpdateData(FALSE);
}

void CDownloadTargetDlg::showDownloadData() {
    const CString notAvailable = driverString(kStringNotAvailable);
    const double scale = m_pSensor->getApplicationLuminance() != 0 ? kCandelaPerFootLambert : 1.0;
    // These are the very numbers that go into the command, only rounded to two decimals for
    // display.
    if (m_nColorSpace == kXyz) {
        m_downloadValues[0] = formatted("%.2lf", m_X);
        m_downloadValues[1] = formatted("%.2lf", m_Y);
        m_downloadValues[2] = formatted("%.2lf", m_Z);
    } else {
        double result[15];
        calculate(m_X, m_Y, m_Z, result);
        const bool spectral = m_nDataType == kTypeSpectral;
        const int first = m_nColorSpace == kLvuv ? 13 : 10;
        // Spectral data are the exception to the 10 degree rule: their luminance was calculated
        // from the spectrum in setDownloadData.
        if (m_nObserver == kObserver10 && !spectral)
            m_downloadValues[0] = notAvailable;
        else
            m_downloadValues[0] = formatted("%.2lf", (spectral ? m_spectralY : result[9]) / scale);
        m_downloadValues[1] = formatted("%.4lf", result[first]);
        m_downloadValues[2] = formatted("%.4lf", result[first + 1]);
    }
    UpdateData(FALSE);
}

}  // namespace zeltvaro20
