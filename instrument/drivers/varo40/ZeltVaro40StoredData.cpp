// The samples and targets stored in the instrument: uploading them, writing a target and deleting them.

#include "CDownloadTargetDlg.h"
#include "CRegistryAccess.h"
#include "CSelectClearFormatDlg.h"
#include "CUploadVaro40Dlg.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// Compared with the kind chosen in the clear dialog; any other kind is handled as targets.
constexpr int kKindSample = 0;
// Compared with the chosen clear mode; any other mode leads to the dialog where single entries are
// picked.
constexpr int kClearAll = 0;

// OK and Cancel of a dialog are both done; any other end code tells what went wrong.
int doneOrEndCode(INT_PTR end) { return end == IDOK || end == IDCANCEL ? kResultOk : static_cast<int>(end); }

}  // namespace

// The registry keeps one color space for the upload, download and delete dialogs, so a choice
// confirmed in an upload or download is what the next dialog starts with.
int ZeltVaro40::readColorSpace() const { return m_registry->ReadInt(kSectionCommon, kValueColorSpace, kDefaultColorSpace); }

void ZeltVaro40::writeColorSpace(int colorSpace) { m_registry->WriteInt(kSectionCommon, kValueColorSpace, colorSpace); }

// The two no-data codes only mean that there was nothing to read, so they are replaced by
// kNoError; every other code stays in the state for the caller.
void ZeltVaro40::forgiveNoData() {
    const int code = instrumentState.getErrorCode();
    if (code == kErrorNoData20 || code == kErrorNoData21)
        setWarningMessage(kNoError);
}

// The null sample list makes runUploadDialog fetch targets only; the iterators are not used.
int ZeltVaro40::uploadTargetData(std::vector<DataPack>& targets, ItemIterator* /*observers*/,
                                 ItemIterator* /*illuminants*/) {
    return runUploadDialog(false, targets, nullptr);
}

int ZeltVaro40::uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                 ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    return runUploadDialog(true, targets, &samples);
}

// The shared body of both uploads. The lists are filled and the color space stored only on OK, so
// a cancelled dialog leaves the caller's vectors as they were.
int ZeltVaro40::runUploadDialog(bool samples, std::vector<DataPack>& targets, std::vector<DataPack>* chosenSamples) {
    // Opened before driverString and the dialog, and as the first local destroyed last, so the
    // scope covers the dialog's whole life.
    DriverResourceScope resources;
    zeltvaro40::CUploadVaro40Dlg dialog(driverString(samples ? kStringUploadSamples : kStringUploadTargets));
    dialog.setSensor(this);
    dialog.setSampleMode(samples ? 1 : 0);
    dialog.setColorSpace(readColorSpace());
    const INT_PTR end = dialog.DoModal();
    if (end == IDOK) {
        dialog.getTargetData(targets);
        // In sample mode the targets have been fetched as well, so the caller gets both lists from
        // one dialog.
        if (chosenSamples != nullptr)
            dialog.getSampleData(*chosenSamples);
        writeColorSpace(dialog.getColorSpace());
    }
    // Done whatever the end code, since reading an empty memory can leave a no-data code even when
    // the user cancels.
    forgiveNoData();
    return doneOrEndCode(end);
}

int ZeltVaro40::downloadTargetData(DataPack& target) {
    DriverResourceScope resources;
    zeltvaro40::CDownloadTargetDlg dialog;
    dialog.setSensor(this);
    // The target is checked before the dialog opens: one it cannot take ends here with a message,
    // and nothing is shown or sent.
    if (!dialog.setDownloadData(target)) {
        AfxMessageBox(driverString(kStringOverRange), MB_OK | MB_ICONEXCLAMATION);
        return kResultInstrumentError;
    }
    dialog.setColorSpace(readColorSpace());
    const INT_PTR end = dialog.DoModal();
    if (end == IDOK)
        writeColorSpace(dialog.getColorSpace());
    return doneOrEndCode(end);
}

// Two dialogs: the first picks samples or targets and all or some, the second the entries.
// Cancelling the first returns kResultInstrumentError, cancelling the second kResultOk.
int ZeltVaro40::deleteInstrumentData() {
    DriverResourceScope resources;
    CSelectClearFormatDlg choice;
    if (choice.DoModal() != IDOK)
        return kResultInstrumentError;
    const bool samples = choice.m_nDataKind == kKindSample;
    if (choice.m_nClearMode == kClearAll) {
        clearAllData(samples);
        return kResultOk;
    }
    zeltvaro40::CUploadVaro40Dlg selection(driverString(samples ? kStringClearSamples : kStringClearTargets));
    selection.setSensor(this);
    selection.setSampleMode(samples ? 1 : 0);
    // The upload dialog serves here as a picker: its chosen entries are used only for their slot
    // numbers in deleteStoredData.
    selection.setClearMode(1);
    selection.setColorSpace(readColorSpace());
    if (selection.DoModal() != IDOK)
        return kResultOk;
    std::vector<DataPack> chosen;
    if (samples)
        selection.getSampleData(chosen);
    else
        selection.getTargetData(chosen);
    return deleteStoredData(samples, chosen);
}

int ZeltVaro40::clearAllData(bool samples) {
    CString reply;
    return doCommunication(samples ? commands::kDeleteAllSamples : commands::kDeleteAllTargets, reply, kTimeoutSettings,
                           true);
}

// Deletes one slot per command and stops at the first failure, so entries before it are already
// gone. An empty list sends nothing and returns kResultOk.
int ZeltVaro40::deleteStoredData(bool samples, const std::vector<DataPack>& packs) {
    for (const DataPack& pack : packs) {
        // Two digits per slot: sample 7 becomes "STDD,07", target 12 "TGDD,12".
        CString command;
        if (samples)
            command.Format(commands::kDeleteSample, pack.sampleNo);
        else
            command.Format(commands::kDeleteTarget, pack.targetNo);
        CString reply;
        const int result = doCommunication(command, reply, kTimeoutSettings, true);
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}
