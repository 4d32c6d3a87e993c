// The reading of the upload list: every stored number of the kind under the upload progress window; for
// samples also the targets their channels link to, each channel's target read once.

#include <map>

#include "CUploadProgDlg.h"
#include "CUploadVaro20Dlg.h"
#include "DriverText.h"
#include "InstrumentState.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

constexpr int kLastSample = 100;
constexpr int kLastTarget = 20;
constexpr int kReadTimeout = 3;
constexpr int kNothingStored = 20;
constexpr int kStateNoError = 200;
constexpr int kOtherObserver = 1000;
// A linked target with nothing stored: the state says 200, so the sample stays.
constexpr int kEndNothingLinked = 10;
constexpr UINT kStringUploaded = 20782;

enum class LinkAttempt { stored, refused, failed };

}  // namespace

int CUploadVaro20Dlg::readRecord(bool target, int number, CString& reply) {
    CString command;
    command.Format(target ? "TDR,%2d,3\r\n" : "SDR,%3d,3\r\n", number);
    const int result = m_pSensor->doQuietCommunication(command, reply, kReadTimeout);
    if (result == 0)
        return 0;
    InstrumentState& state = *m_pSensor->getInstrumentState();
    if (state.getErrorCode() == kNothingStored) {
        state.setErrorCode(kStateNoError);
        return kNothingStored;
    }
    m_pSensor->setErrorMessage(state.getErrorCode());
    return result;
}

int CUploadVaro20Dlg::uploadSampleList(CUploadProgDlg& progress) {
    m_targets.clear();
    m_samples.clear();
    std::map<int, LinkAttempt> attempted;
    progress.setRange(0, kLastSample + 1);
    const CString uploaded = driverString(kStringUploaded);
    for (int n = 0; n <= kLastSample; ++n) {
        if (progress.m_bCancel)
            return kReadingCancelled;
        CString text;
        text.Format("%d / %d %s", n + 1, kLastSample + 1, uploaded.GetString());
        progress.setMessage(text);
        progress.setPos(n + 1);
        CString reply;
        const int result = readRecord(false, n, reply);
        if (result == kNothingStored)
            continue;
        if (result != 0)
            return result;
        DataPack pack;
        StoredRecordTexts texts;
        if (!decodeStoredRecord(*m_pSensor, reply, false, n, pack, texts))
            continue;
        addRow(texts);
        const int channel = pack.targetNo;
        if (channel != 0 && attempted.count(channel) == 0) {
            DataPack target;
            const int linked = uploadLinkedTarget(channel, target);
            if (linked == 0) {
                attempted[channel] = LinkAttempt::stored;
                m_targets[channel] = std::move(target);
            } else if (linked == kOtherObserver) {
                attempted[channel] = LinkAttempt::refused;
            } else if (m_pSensor->getInstrumentState()->getErrorCode() < kStateNoError) {
                m_samples[n] = std::move(pack);
                return linked;
            } else {
                attempted[channel] = LinkAttempt::failed;
            }
        }
        m_samples[n] = std::move(pack);
        if (progress.m_bCancel)
            return kReadingCancelled;
    }
    return 0;
}

int CUploadVaro20Dlg::uploadTargetList(CUploadProgDlg& progress) {
    m_targets.clear();
    m_samples.clear();
    progress.setRange(1, kLastTarget);
    const CString uploaded = driverString(kStringUploaded);
    for (int t = 1; t <= kLastTarget; ++t) {
        if (progress.m_bCancel)
            return kReadingCancelled;
        CString text;
        text.Format("%d / %d %s", t, kLastTarget, uploaded.GetString());
        progress.setMessage(text);
        progress.setPos(t);
        CString reply;
        const int result = readRecord(true, t, reply);
        if (result == kNothingStored)
            continue;
        if (result != 0)
            return result;
        DataPack pack;
        StoredRecordTexts texts;
        if (!decodeStoredRecord(*m_pSensor, reply, true, t, pack, texts))
            continue;
        addRow(texts);
        m_targets[t] = std::move(pack);
        if (progress.m_bCancel)
            return kReadingCancelled;
    }
    return 0;
}

int CUploadVaro20Dlg::uploadLinkedTarget(int target, DataPack& pack) {
    CString reply;
    const int result = readRecord(true, target, reply);
    if (result == kNothingStored)
        return kEndNothingLinked;
    if (result != 0)
        return result;
    StoredRecordTexts texts;
    if (!decodeStoredRecord(*m_pSensor, reply, true, target, pack, texts))
        return kOtherObserver;
    pack.name.Trim();
    return 0;
}

void CUploadVaro20Dlg::addRow(const StoredRecordTexts& texts) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), texts.columns[kColumnNumber]);
    m_list.SetCheck(row, TRUE);
    for (int column = kColumnDate; column < kStoredColumns; ++column)
        m_list.SetItemText(row, column, texts.columns[column]);
}

}  // namespace zeltvaro20
