// What the download dialog shows: the target slots read when it opens, the values of the chosen slot and
// the values of the record to be written, in the colour space of the box.

#include <vector>

#include "CDownloadTargetDlg.h"
#include "CUploadProgDlg.h"
#include "CUploadVaro40Dlg.h"
#include "CalculateColorControl.h"
#include "FrameworkIds.h"
#include "ItemIteratorList.h"
#include "Varo40Ids.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {


// Positions of X, Y, Z, Lv, x, y, u', v' in the standard values of the calculation.
constexpr std::size_t kStandardPositions[8] = {0, 1, 2, 9, 10, 11, 13, 14};
// The same eight as items of the calculation.
constexpr int kItems[8] = {11001, 11002, 11003, 11301, 11302, 11303, 11502, 11503};
enum Value { kX, kY, kZ, kLv, kSmallX, kSmallY, kU, kV };

CString formatted(const char* format, double value) {
    if (value == kItemNotAvailable)
        return driverString(kTextNotAvailable);
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

std::array<double, 8> CDownloadTargetDlg::eightValues(const std::vector<double>& standard) {
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kStandardPositions[i] < standard.size() ? standard[kStandardPositions[i]] : kItemNotAvailable;
    return values;
}

int CDownloadTargetDlg::readTargets() {
    m_stored.clear();
    m_heldSlots.clear();
    if (m_sensor == nullptr)
        return framework_ids::kResultNoResponse;
    CUploadProgDlg progress;
    progress.CenterWindow(AfxGetMainWnd());
    progress.ShowWindow(SW_SHOW);
    progress.setRange(kFirstTarget, kLastTarget);
    const CString uploaded = driverString(kTextUploaded);
    for (int slot = kFirstTarget; slot <= kLastTarget; ++slot) {
        if (progress.m_bCancel)
            return kReadingCancelled;
        CString text;
        text.Format("%d / %d %s", slot, kLastTarget, uploaded.GetString());
        progress.setMessage(text);
        progress.setPos(slot);

        DataPack record;
        bool irregular = false;
        bool held = false;
        int result = CUploadVaro40Dlg::readStoredRecord(*m_sensor, CUploadVaro40Dlg::Reading::Download, false, slot,
                                                        true, record, irregular, &held);
        if (result == 0 && record.data.front().values.empty())
            result = CUploadVaro40Dlg::readStoredRecord(*m_sensor, CUploadVaro40Dlg::Reading::Download, false, slot,
                                                        false, record, irregular);
        if (result != 0)
            return framework_ids::kResultNoResponse;
        std::vector<double>& values = record.data.front().values;
        if (held || !values.empty())
            m_heldSlots.insert(slot);
        if (values.empty())
            continue;
        StoredTarget target;
        target.type = record.format.getType();
        target.name = record.data.front().status.getCommonString();
        m_calculator->setObsIll(m_observer, kIlluminantC);
        if (target.type == kTypeSpectral) {
            m_calculator->setDataForCalculate(values, record.format.getPitch(), record.format.getShortWave(),
                                              record.format.getLongWave(), kTypeSpectral);
        } else {
            double xyz[3] = {values[0], values[1], values[2]};
            m_calculator->setDataForCalculate(xyz);
        }
        std::vector<double> standard;
        m_calculator->getCalculateData(standard);
        target.values = eightValues(standard);
        m_stored[slot] = target;
    }
    return 0;
}

void CDownloadTargetDlg::setLabels() {
    const UINT first = m_colorSpace == kColorSpaceXyz    ? kColumnsXyz
                       : m_colorSpace == kColorSpaceLvuv ? kColumnsLvuv
                                                         : kColumnsLvxy;
    for (std::size_t i = 0; i < 3; ++i) {
        const CString name = driverString(first + static_cast<UINT>(2 * i));
        SetDlgItemText(kDownloadLabels[i], name);
        SetDlgItemText(kSlotLabels[i], name);
    }
}

CString CDownloadTargetDlg::luminanceText(double cdPerSquareMetre) const {
    if (cdPerSquareMetre == kItemNotAvailable)
        return driverString(kTextNotAvailable);
    const bool footLambert = m_sensor != nullptr && m_sensor->getApplicationLuminance() != 0;
    return formatted("%.2lf", cdPerSquareMetre / (footLambert ? kCandelaPerFootLambert : 1.0));
}

void CDownloadTargetDlg::showSlot() {
    const auto found = m_stored.find(m_targetNumber);
    m_nameEdit.setText(found != m_stored.end() ? found->second.name : CString());
    if (found == m_stored.end()) {
        m_slotTexts.fill(driverString(kTextNotAvailable));
    } else {
        const StoredTarget& target = found->second;
        const std::array<double, 8>& v = target.values;
        if (m_colorSpace == kColorSpaceXyz) {
            for (std::size_t i = 0; i < 3; ++i)
                m_slotTexts[i] = formatted("%.2lf", v[kX + i]);
        } else {
            // Lv of stored tristimulus values is not known under the 10 degree observer.
            m_slotTexts[0] = m_observer == kObserver10 && target.type != kTypeSpectral
                                 ? driverString(kTextNotAvailable)
                                 : luminanceText(v[kLv]);
            const bool uv = m_colorSpace == kColorSpaceLvuv;
            m_slotTexts[1] = formatted("%.4lf", v[uv ? kU : kSmallX]);
            m_slotTexts[2] = formatted("%.4lf", v[uv ? kV : kSmallY]);
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
        SetDlgItemText(kSlotValues[i], m_slotTexts[i]);
}

void CDownloadTargetDlg::showDownload() {
    if (m_colorSpace == kColorSpaceXyz) {
        for (std::size_t i = 0; i < 3; ++i)
            m_downloadTexts[i] = formatted("%.2lf", m_xyz[i]);
    } else {
        std::vector<ItemValue> items;
        for (const int code : kItems)
            items.push_back({code, kItemToCalculate});
        m_calculator->clearSampleData();
        ItemIteratorList observers{m_observer};
        ItemIteratorList illuminants{kIlluminantC};
        m_calculator->setObserverAndIlluminant(&observers, &illuminants);
        m_calculator->addSampleData(0, 1, m_observer, 0, 0, std::vector<double>(m_xyz.begin(), m_xyz.end()));
        m_calculator->calculateColor(0, 0, items);
        if (m_observer != kObserver10)
            m_downloadTexts[0] = luminanceText(items[kLv].value);
        else if (m_downloadKind == 1)
            m_downloadTexts[0] = luminanceText(m_luminance);
        else
            m_downloadTexts[0] = driverString(kTextNotAvailable);
        const bool uv = m_colorSpace == kColorSpaceLvuv;
        m_downloadTexts[1] = formatted("%.4lf", items[uv ? kU : kSmallX].value);
        m_downloadTexts[2] = formatted("%.4lf", items[uv ? kV : kSmallY].value);
    }
    for (std::size_t i = 0; i < 3; ++i)
        SetDlgItemText(kDownloadValues[i], m_downloadTexts[i]);
}

}  // namespace zeltvaro40
