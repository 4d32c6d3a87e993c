// The reading of the upload list: every slot of the kind under the upload progress window, each record
// that holds values a checked row.

#include "CUploadProgDlg.h"
#include "CUploadVaro30Dlg.h"
#include "CapIterator.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "SetupCapability.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "ZeltVaro30.h"
#include "mfc/CTime.h"

using driver_text::driverString;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace zeltvaro30 {

namespace {

constexpr int kKindColorValues = 2;
constexpr int kKindSpectrum = 3;
constexpr int kValuesOfColor = 3;
using framework_ids::kObserver2;

DataPack packOfKind(int kind) {
    DataPack pack;
    if (kind == kKindColorValues) {
        pack.format.setType(kKindColorValues, kValuesOfColor);
        pack.format.setWaveLength(0, 0, 0);
    } else {
        pack.format.setType(kKindSpectrum, framework_ids::kSpectrumPoints);
        pack.format.setWaveLength(framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                                  framework_ids::kSpectrumLastNm);
    }
    pack.format.setOutput(1);
    return pack;
}

CString textOf(CapIterator* list, int code) { return list != nullptr ? list->Search(code) : CString(); }

}  // namespace

int CUploadVaro30Dlg::readList() {
    CUploadProgDlg progress;
    progress.CenterWindow(AfxGetMainWnd());
    progress.ShowWindow(SW_SHOW);
    const int count = m_targetMode ? kStoredTargets : kStoredSamples;
    progress.setRange(1, count);
    const CString uploaded = driverString(kTextUploaded);
    // Before each slot: false when the user has cancelled.
    const auto nextSlot = [&](int slot) {
        if (progress.m_bCancel)
            return false;
        CString text;
        text.Format("%d / %d %s", slot, count, uploaded.GetString());
        progress.setMessage(text);
        progress.setPos(slot);
        return true;
    };
    if (m_targetMode)
        return readTargets(nextSlot);
    const int result = readSamples(nextSlot);
    // A cancel seen while the last sample was read counts as well.
    return result == kResultOk && progress.m_bCancel ? kReadingCancelled : result;
}

int CUploadVaro30Dlg::readSamples(const std::function<bool(int)>& nextSlot) {
    for (int slot = 1; slot <= kStoredSamples; ++slot) {
        if (!nextSlot(slot))
            return kReadingCancelled;
        MeasuringData data;
        if (m_sensor->readStoredRecord("MDR", 0, 0, 1, slot, data) != kResultOk)
            return kResultNoResponse;
        if (data.values.empty())
            continue;
        addRecord(m_samplesRead, slot, kKindSpectrum, data);
    }
    return kResultOk;
}

int CUploadVaro30Dlg::readTargets(const std::function<bool(int)>& nextSlot) {
    const int observerFlag = m_sensor->getApplicationObserver() == kObserver2 ? 0 : 1;
    for (int slot = 1; slot <= kStoredTargets; ++slot) {
        if (!nextSlot(slot))
            return kReadingCancelled;
        MeasuringData colors;
        if (m_sensor->readStoredRecord("TDR", 1, observerFlag, 0, slot, colors) != kResultOk)
            return kResultNoResponse;
        // A slot without colour values counts as empty, whatever else it holds.
        if (colors.values.empty())
            continue;
        // A spectrum that cannot be read leaves the target its colour values; the next slots are read as well.
        MeasuringData spectrum;
        if (m_sensor->readStoredRecord("TDR", 0, 0, 1, slot, spectrum) != kResultOk || spectrum.values.empty())
            addRecord(m_targetsRead, slot, kKindColorValues, colors);
        else
            addRecord(m_targetsRead, slot, kKindSpectrum, spectrum);
    }
    return kResultOk;
}

void CUploadVaro30Dlg::addRecord(std::map<int, DataPack>& records, int slot, int kind, const MeasuringData& data) {
    DataPack pack = packOfKind(kind);
    (m_targetMode ? pack.targetNo : pack.sampleNo) = slot;
    pack.data.push_back(data);
    SetupStatus& status = pack.data.front().status;
    status.setMeasurementTime(CTime::GetCurrentTime());
    // The mode text is the mode alone, without a frequency or a time.
    status.setSyncInternalParam(-1.0f);
    status.setSyncManualParam(-1.0f);

    CString number;
    number.Format("%d", slot);
    const int row = m_list.InsertItem(m_list.GetItemCount(), number);
    m_list.SetCheck(row, TRUE);
    writeTextColumns(row, pack);
    records[slot] = std::move(pack);
}

void CUploadVaro30Dlg::writeTextColumns(int row, const DataPack& pack) {
    const SetupStatus& status = pack.data.front().status;
    const bool colorValues = pack.format.getType() == kKindColorValues;
    const CString notAvailable = driverString(kTextNotAvailable);
    const auto shown = [&notAvailable](const CString& text) { return text.IsEmpty() ? notAvailable : text; };
    SetupCapability& capability = *m_sensor->getSetupCapability();
    m_list.SetItemText(row, 1, driverString(colorValues ? kTextColorimetric : kTextSpectral));
    m_list.SetItemText(row, 5, shown(status.getMeasurementTime().Format("%x")));
    m_list.SetItemText(row, 6, shown(status.getMeasurementTime().Format("%X")));
    m_list.SetItemText(row, 7, colorValues ? shown(textOf(capability.getListObserver(), status.getObserver())) : notAvailable);
    m_list.SetItemText(row, 8, shown(textOf(capability.getListLens(), status.getLens())));
    CString seconds;
    if (status.getIntegralTime() != -1.0f)
        seconds.Format("%2.03f%s", static_cast<double>(status.getIntegralTime()), driverString(kTextSeconds).GetString());
    m_list.SetItemText(row, 9, shown(seconds));
    m_list.SetItemText(row, 10, shown(textOf(capability.getListSync(), status.getSync())));
}

}  // namespace zeltvaro30
