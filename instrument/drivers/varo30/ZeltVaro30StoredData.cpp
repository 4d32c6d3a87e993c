// The samples and targets stored in the instrument: reading one record, uploading them, writing a target
// and deleting them.

#include "CDownloadTargetDlg.h"
#include "CRegistryAccess.h"
#include "CSelectClearFormatDlg.h"
#include "CUploadVaro30Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "Varo30StoredRecords.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"

using namespace zeltvaro30;
using driver_text::driverString;
using driver_text::DriverResourceScope;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// Fields of the colour-values line: X, Y, Z.
constexpr int kFieldFirstValue = 3;
constexpr int kColorValues = 3;

constexpr int kReadSpectrum = 1;
constexpr int kKindSample = 0;
constexpr int kClearAll = 0;
constexpr const char* kDeleteSample = "MDD,%d\r\n";
constexpr const char* kDeleteTarget = "TDD,%d\r\n";

void takeRecordHead(const CString& reply, SetupStatus& status) {
    const std::optional<StoredRecordHead> head = storedRecordHead(reply);
    if (!head)
        return;
    status.setLens(head->lens);
    status.setSync(head->sync);
    status.setSpeed(head->speed);
    status.setIntegralTime(static_cast<float>(head->integrationTime));
    status.setWarning(head->flagged ? kWarningRecordFlag : 0, CString());
    status.setCalibrationMode(0);
}

}  // namespace

int ZeltVaro30::readStoredRecord(const char* kind, int first, int second, int third, int number, MeasuringData& data) {
    CString command;
    command.Format("%s,%d,%d,%d,%d\r\n", kind, first, second, third, number);
    CString reply;
    setErrorVisible(false);
    const int result = doCommunication(command, reply, kTimeoutCommand, true);
    setErrorVisible(true);
    if (result != kResultOk) {
        const int error = instrumentState.getErrorCode();
        if (error != kErrorEmptySlot20 && error != kErrorEmptySlot21) {
            setErrorMessage(error);
            return result;
        }
        instrumentState.setErrorCode(kNoError);
        reply.Empty();
    }
    data.values.clear();
    if (reply.IsEmpty())
        return kResultOk;
    takeRecordHead(reply, data.status);

    if (third == kReadSpectrum) {
        data.status.setObserver(0);
        // Part of a spectrum is no spectrum: the slot counts as holding none, and the other slots can still
        // be read.
        if (getMesBinaryData(data) != kResultOk)
            data.values.clear();
        return kResultOk;
    }
    CString line;
    const int colors = doCommunication(kCommandNext, line, kTimeoutTransfer, false);
    if (colors != kResultOk)
        return colors;
    data.values = numberFields(line, kFieldFirstValue, kColorValues);
    data.status.setObserver(m_applicationObserver);
    data.status.setSpeed(0);
    data.status.setLens(0);
    data.status.setSync(0);
    data.status.setIntegralTime(-1.0f);
    return kResultOk;
}

int ZeltVaro30::readColorSpace() const { return m_registry->ReadInt(kSectionCommon, kValueColorSpace, kColorSpaceLvxy); }

void ZeltVaro30::writeColorSpace(int colorSpace) { m_registry->WriteInt(kSectionCommon, kValueColorSpace, colorSpace); }

int ZeltVaro30::uploadTargetData(std::vector<DataPack>& targets, ItemIterator* /*observers*/,
                                 ItemIterator* /*illuminants*/) {
    return runUploadDialog(false, targets, nullptr);
}

int ZeltVaro30::uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                 ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    return runUploadDialog(true, targets, &samples);
}

int ZeltVaro30::runUploadDialog(bool samples, std::vector<DataPack>& targets, std::vector<DataPack>* chosenSamples) {
    DriverResourceScope resources;
    CUploadVaro30Dlg dialog(driverString(samples ? kTextUploadSamples : kTextUploadTargets));
    dialog.setSensor(this);
    dialog.setMode(samples ? 1 : 0);
    dialog.setColorSpace(readColorSpace());
    const INT_PTR end = dialog.DoModal();
    if (end == IDOK) {
        dialog.getTargetData(targets);
        if (chosenSamples != nullptr)
            dialog.getSampleData(*chosenSamples);
        writeColorSpace(dialog.getColorSpace());
        return kResultOk;
    }
    return end == IDCANCEL ? kResultOk : static_cast<int>(end);
}

int ZeltVaro30::downloadTargetData(DataPack& target) {
    DriverResourceScope resources;
    CDownloadTargetDlg dialog;
    dialog.setSensor(this);
    if (!dialog.setDownloadData(target)) {
        AfxMessageBox(driverString(kTextOverRange), MB_OK);
        return kResultInstrumentError;
    }
    dialog.setColorSpace(readColorSpace());
    const INT_PTR end = dialog.DoModal();
    if (end == IDOK)
        writeColorSpace(dialog.getColorSpace());
    return end == IDOK || end == IDCANCEL ? kResultOk : static_cast<int>(end);
}

int ZeltVaro30::deleteInstrumentData() {
    DriverResourceScope resources;
    CSelectClearFormatDlg choice;
    if (choice.DoModal() != IDOK)
        return kResultInstrumentError;
    const bool samples = choice.m_nDataKind == kKindSample;
    if (choice.m_nClearMode == kClearAll) {
        CWaitCursor wait;
        return clearAllData(samples);
    }
    CUploadVaro30Dlg selection(driverString(samples ? kTextClearSamplesTitle : kTextClearTargetsTitle));
    selection.setSensor(this);
    selection.setMode(samples ? 1 : 0);
    selection.setClearMode(true);
    selection.setColorSpace(readColorSpace());
    const INT_PTR end = selection.DoModal();
    if (end != IDOK)
        // A lost instrument or a cancelled reading is not a deletion that went well.
        return end == IDCANCEL ? kResultOk : static_cast<int>(end);
    std::vector<DataPack> chosen;
    if (samples)
        selection.getSampleData(chosen);
    else
        selection.getTargetData(chosen);
    CWaitCursor wait;
    return deleteStoredData(samples, chosen);
}

int ZeltVaro30::clearAllData(bool samples) {
    int firstFailure = kResultOk;
    for (int slot = 1; slot <= (samples ? kStoredSamples : kStoredTargets); ++slot) {
        CString command;
        command.Format(samples ? kDeleteSample : kDeleteTarget, slot);
        CString reply;
        const int result = doCommunication(command, reply, kTimeoutCommand, true);
        const int error = instrumentState.getErrorCode();
        if (result != kResultOk && firstFailure == kResultOk && error != kErrorEmptySlot20 && error != kErrorEmptySlot21)
            firstFailure = result;
    }
    return firstFailure;
}

int ZeltVaro30::deleteStoredData(bool samples, const std::vector<DataPack>& packs) {
    for (const DataPack& pack : packs) {
        CString command;
        command.Format(samples ? kDeleteSample : kDeleteTarget, samples ? pack.sampleNo : pack.targetNo);
        CString reply;
        const int result = doCommunication(command, reply, kTimeoutCommand, true);
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}
