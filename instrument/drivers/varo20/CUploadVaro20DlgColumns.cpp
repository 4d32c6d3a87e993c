// The colour columns of the upload list in the colour space of the combo.

#include <cfloat>
#include <cstdlib>
#include <utility>
#include <vector>

#include "CUploadVaro20Dlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "ZeltVaro20Pro.h"
#include "win32/ControlStyles.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

constexpr int kXyz = 1000;
constexpr int kLvxy = 1300;
constexpr int kLvuv = 1500;
using framework_ids::kObserver10;
using framework_ids::kIlluminantC;
constexpr double kFootLambertsPerCandela = 0.2918855808523059;

}  // namespace

void CUploadVaro20Dlg::initColorSpaceCombo() {
    const std::pair<UINT, int> spaces[] = {{20500, kLvxy}, {20501, kLvuv}, {20503, kXyz}};
    for (const auto& [text, code] : spaces) {
        const int index = m_colorSpaceCombo.AddString(driverString(text));
        m_colorSpaceCombo.SetItemData(index, static_cast<DWORD_PTR>(code));
    }
    m_colorSpaceCombo.SetCurSel(0);
    for (int index = 0; index < m_colorSpaceCombo.GetCount(); ++index)
        if (static_cast<int>(m_colorSpaceCombo.GetItemData(index)) == m_nColorSpace)
            m_colorSpaceCombo.SetCurSel(index);
}

void CUploadVaro20Dlg::refreshColorColumns() {
    const UINT lvxy[] = {20400, 20401, 20402};
    const UINT lvuv[] = {20400, 20405, 20406};
    const UINT xyz[] = {20410, 20411, 20412};
    const UINT* titles = m_nColorSpace == kLvuv ? lvuv : m_nColorSpace == kXyz ? xyz : lvxy;
    for (int column = kColumnThird; column >= kColumnFirst; --column)
        m_list.DeleteColumn(column);
    for (int i = 0; i < 3; ++i)
        m_list.InsertColumn(kColumnFirst + i, driverString(titles[i]), LVCFMT_CENTER,
                            atoi(driverString(kFirstWidth + static_cast<UINT>(kColumnFirst + i)).GetString()));

    const bool footLamberts = m_pSensor->getApplicationLuminance() != 0;
    // Samples are converted to foot-lamberts once, in the Lv column, like targets.
    const int results[][3] = {{0, 1, 2}, {9, 10, 11}, {9, 13, 14}};
    const int* chosen = m_nColorSpace == kXyz ? results[0] : m_nColorSpace == kLvuv ? results[2] : results[1];
    int row = 0;
    for (const auto& [number, pack] : shownRecords()) {
        const MeasuringData& record = pack.data.front();
        double values[3] = {record.values[0], record.values[1], record.values[2]};
        m_pCalc->setObsIll(record.status.getObserver(), kIlluminantC);
        m_pCalc->setDataForCalculate(values);
        std::vector<double> result;
        m_pCalc->getCalculateData(result);
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = static_cast<std::size_t>(chosen[i]);
            const double value = at < result.size() ? result[at] : static_cast<double>(FLT_MAX);
            CString text;
            if (value == static_cast<double>(FLT_MAX))
                text = "-";
            else if (m_nColorSpace == kXyz)
                text.Format("%.2lf", value);
            else if (i > 0)
                text.Format("%.4lf", value);
            else if (m_pSensor->getApplicationObserver() == kObserver10)
                text = "-";
            else
                text.Format("%.2lf", footLamberts ? value * kFootLambertsPerCandela : value);
            m_list.SetItemText(row, kColumnFirst + i, text);
        }
        ++row;
    }
}

}  // namespace zeltvaro20
