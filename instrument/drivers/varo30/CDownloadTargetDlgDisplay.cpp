// What the download dialog shows: the names of the chosen colour space, the values to write and those of
// the chosen slot.

#include <cfloat>

#include "CDownloadTargetDlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "FrameworkIds.h"

using driver_text::driverString;

namespace zeltvaro30 {

namespace {

using framework_ids::kObserver10;
using framework_ids::kTypeSpectral;
// Candela per square metre in a foot-lambert.
constexpr double kCandelaPerFootLambert = 3.426;
// X, Y, Z, Lv, x, y, u', v': the values computed for the record and stored for a slot.
constexpr int kColorItems[8] = {11001, 11002, 11003, 11301, 11302, 11303, 11502, 11503};
enum Item : std::size_t { kX, kY, kZ, kLv, kSmallX, kSmallY, kU, kV };

CString formatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

std::vector<ItemValue> CDownloadTargetDlg::calculateTargetColor(double X, double Y, double Z) {
    std::vector<ItemValue> items;
    for (const int code : kColorItems)
        items.push_back({code, static_cast<double>(FLT_MIN)});
    m_calculator->clearSampleData();
    m_calculator->addSampleData(0, 1, m_calculationObserver, 0, 0, std::vector<double>{X, Y, Z});
    m_calculator->calculateColor(0, 0, items);
    return items;
}

double CDownloadTargetDlg::luminanceDivisor() const {
    return m_sensor->getApplicationLuminance() != 0 ? kCandelaPerFootLambert : 1.0;
}

void CDownloadTargetDlg::OnSelchangeColorSpace() {
    if (const int selected = m_colorSpaceBox.GetCurSel(); selected >= 0)
        m_colorSpace = static_cast<int>(m_colorSpaceBox.GetItemData(selected));
    updateAxisLabels();
    showTargetData();
    showDownloadData();
}

void CDownloadTargetDlg::OnChangeTargetNo() {
    if (m_initialised && UpdateData(TRUE))
        showTargetData();
}

void CDownloadTargetDlg::updateAxisLabels() {
    const UINT names[3] = {
        m_colorSpace == kColorSpaceXyz ? 20410u : 20400u,
        m_colorSpace == kColorSpaceXyz ? 20411u : m_colorSpace == kColorSpaceLvuv ? 20405u : 20401u,
        m_colorSpace == kColorSpaceXyz ? 20412u : m_colorSpace == kColorSpaceLvuv ? 20406u : 20402u,
    };
    for (int i = 0; i < 3; ++i) {
        m_downloadLabels[i] = driverString(names[i]);
        m_targetLabels[i] = m_downloadLabels[i];
    }
    UpdateData(FALSE);
}

void CDownloadTargetDlg::showDownloadData() {
    if (m_colorSpace == kColorSpaceXyz) {
        m_downloadValues[0] = formatted("%.2lf", m_X);
        m_downloadValues[1] = formatted("%.2lf", m_Y);
        m_downloadValues[2] = formatted("%.2lf", m_Z);
        UpdateData(FALSE);
        return;
    }
    const std::vector<ItemValue> items = calculateTargetColor(m_X, m_Y, m_Z);
    const bool spectrum = m_type == kTypeSpectral;
    if (spectrum)
        m_downloadValues[0] = formatted("%.2lf", m_luminance / luminanceDivisor());
    else if (m_sensor->getApplicationObserver() == kObserver10)
        m_downloadValues[0] = driverString(kTextNotAvailable);
    else
        m_downloadValues[0] = formatted("%.2lf", items[kLv].value / luminanceDivisor());
    const bool uv = m_colorSpace == kColorSpaceLvuv;
    m_downloadValues[1] = formatted("%.4lf", items[uv ? kU : kSmallX].value);
    m_downloadValues[2] = formatted("%.4lf", items[uv ? kV : kSmallY].value);
    UpdateData(FALSE);
}

void CDownloadTargetDlg::showTargetData() {
    const auto found = m_targets.find(m_targetNo);
    if (found == m_targets.end()) {
        for (CString& text : m_targetValues)
            text = driverString(kTextNotAvailable);
        UpdateData(FALSE);
        return;
    }
    const std::vector<double>& values = found->second.data.front().values;
    if (m_colorSpace == kColorSpaceXyz) {
        for (std::size_t i = 0; i < 3; ++i)
            m_targetValues[i] = formatted("%.2lf", values[kX + i]);
    } else {
        const bool uv = m_colorSpace == kColorSpaceLvuv;
        m_targetValues[0] = m_sensor->getApplicationObserver() == kObserver10
                                ? driverString(kTextNotAvailable)
                                : formatted("%.2lf", values[kLv] / luminanceDivisor());
        m_targetValues[1] = formatted("%.4lf", values[uv ? kU : kSmallX]);
        m_targetValues[2] = formatted("%.4lf", values[uv ? kV : kSmallY]);
    }
    UpdateData(FALSE);
}

}  // namespace zeltvaro30
