// The samples and targets stored in the instrument: uploading them, writing a target, deleting them; and
// the option dialog. The dialogs themselves are reached through the run...Dialog operations.

#include "CDownloadTargetDlg.h"
#include "COptionVaro20Dlg.h"
#include "CRegistryAccess.h"
#include "CSelectClearFormatDlg.h"
#include "CUploadVaro20Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"

using namespace zeltvaro20;
using driver_text::DriverResourceScope;
using driver_text::driverString;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// deleteInstrumentData uses these two both as start values and to test what CSelectClearFormatDlg
// hands back, so they must match the dialog's m_nDataKind and m_nClearMode. Any kind other than 0
// is treated as targets, and any mode other than 0 leads to the list where single entries are
// picked.
constexpr int kKindSample = 0;
constexpr int kClearAll = 0;

// OK and Cancel of a dialog are both done; any other end code tells what went wrong.
int doneOrEndCode(INT_PTR end) { return end == IDOK || end == IDCANCEL ? kResultOk : static_cast<int>(end); }

}  // namespace

int ZeltVaro20Pro::readColorSpace() const {
    return m_registry->ReadInt(kSectionCommon, kValueColorSpace, kDefaultColorSpace);
}

void ZeltVaro20Pro::writeColorSpace(int colorSpace) {
    m_registry->WriteInt(kSectionCommon, kValueColorSpace, colorSpace);
}

int ZeltVaro20Pro::uploadTargetData(std::vector<DataPack>& targets, ItemIterator* /*observers*/,
                                    ItemIterator* /*illuminants*/) {
    return runUploadDialog(false, targets, nullptr);
}

int ZeltVaro20Pro::uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                    ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    return runUploadDialog(true, targets, &samples);
}

// Serves both uploads: the flag picks title and mode, and samplesChosen is null when only targets
// are wanted. The caller's vectors are replaced, not appended to, and only on OK; after Cancel
// they hold what they held before although the result is still kResultOk.
int ZeltVaro20Pro::runUploadDialog(bool samples, std::vector<DataPack>& targets,
                                   std::vector<DataPack>* samplesChosen) {
    DriverResourceScope resources;
    StoredDataChoice choice;
    choice.title = driverString(samples ? kStringUploadSamples : kStringUploadTargets);
    choice.samples = samples;
    choice.colorSpace = readColorSpace();
    const INT_PTR end = runStoredDataDialog(choice);
    if (end == IDOK) {
        targets = std::move(choice.targets);
        if (samplesChosen != nullptr)
            *samplesChosen = std::move(choice.chosenSamples);
        // The colour space picked in the dialog becomes the start value of the next dialog only
        // when the user confirms it.
        writeColorSpace(choice.colorSpace);
    }
    return doneOrEndCode(end);
}

int ZeltVaro20Pro::downloadTargetData(DataPack& target) {
    DriverResourceScope resources;
    int colorSpace = readColorSpace();
    INT_PTR end = IDCANCEL;
    // The bool is tested before the end code, because on false no dialog was shown and end still
    // holds its start value IDCANCEL, which doneOrEndCode would turn into kResultOk.
    if (!runDownloadDialog(target, colorSpace, end)) {
        AfxMessageBox(driverString(kStringOverRange), MB_OK);
        return kResultInstrumentError;
    }
    if (end == IDOK)
        writeColorSpace(colorSpace);
    return doneOrEndCode(end);
}

int ZeltVaro20Pro::doInstrumentOption() { return doneOrEndCode(runOptionDialog()); }

int ZeltVaro20Pro::deleteInstrumentData() {
    DriverResourceScope resources;
    int kind = kKindSample;
    int mode = kClearAll;
    if (runClearFormatDialog(kind, mode) != IDOK)
        return kResultInstrumentError;
    const bool samples = kind == kKindSample;
    // Clearing everything needs no list, so it goes straight to clearAllData; the wait cursor
    // lasts until this block returns.
    if (mode == kClearAll) {
        CWaitCursor wait;
        return clearAllData(samples);
    }
    StoredDataChoice choice;
    choice.title = driverString(samples ? kStringClearSamples : kStringClearTargets);
    choice.samples = samples;
    choice.clearing = true;
    choice.colorSpace = readColorSpace();
    // With clearing set, the same dialog as for uploads serves to pick the entries to delete. The
    // colour space is not saved on this path.
    const INT_PTR end = runStoredDataDialog(choice);
    if (end != IDOK)
        return doneOrEndCode(end);
    // Created only after the dialog has closed, so the user does not pick entries under a wait
    // cursor.
    CWaitCursor wait;
    return deleteStoredData(samples, samples ? choice.chosenSamples : choice.targets);
}

// Sends one delete command per pack and stops at the first failure, without undoing anything: if
// the second of three fails, the first is already deleted and the third is never requested. An
// empty list sends nothing and returns kResultOk.
int ZeltVaro20Pro::deleteStoredData(bool samples, const std::vector<DataPack>& packs) {
    for (const DataPack& pack : packs) {
        CString command;
        if (samples)
            command.Format(kCommandDeleteSample, pack.sampleNo);
        else
            command.Format(kCommandDeleteTarget, pack.targetNo);
        CString reply;
        const int result = exchange(command, reply);
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}

// Both results are copied out whatever the end code, and the values passed in are not shown to the
// dialog. The caller must therefore look at the end code before it uses them.
INT_PTR ZeltVaro20Pro::runClearFormatDialog(int& dataKind, int& clearMode) {
    DriverResourceScope resources;
    CSelectClearFormatDlg choice(nullptr, kDialogClearFormat);
    const INT_PTR end = choice.DoModal();
    dataKind = choice.m_nDataKind;
    clearMode = choice.m_nClearMode;
    return end;
}

// Input and output share one struct: title, samples, clearing and colorSpace go in, and the two
// lists and the colour space come back on IDOK only. The setters must run before DoModal, which
// returns when the dialog has closed.
INT_PTR ZeltVaro20Pro::runStoredDataDialog(StoredDataChoice& choice) {
    DriverResourceScope resources;
    CUploadVaro20Dlg dialog(choice.title);
    dialog.setSensor(this);
    dialog.setSampleMode(choice.samples ? 1 : 0);
    dialog.setClearMode(choice.clearing ? 1 : 0);
    if (!choice.clearing)
        dialog.setColorSpace(choice.colorSpace);
    const INT_PTR end = dialog.DoModal();
    if (end == IDOK) {
        dialog.getTargetData(choice.targets);
        dialog.getSampleData(choice.chosenSamples);
        choice.colorSpace = dialog.getColorSpace();
    }
    return end;
}

// Two answers are kept apart: the return value tells whether the target could be shown at all, and
// end tells how the dialog was closed. On false, end and colorSpace are untouched.
bool ZeltVaro20Pro::runDownloadDialog(const DataPack& pack, int& colorSpace, INT_PTR& end) {
    DriverResourceScope resources;
    CDownloadTargetDlg dialog;
    dialog.setSensor(this);
    if (!dialog.setDownloadData(pack))
        return false;
    dialog.setDataName(pack.name);
    dialog.setColorSpace(colorSpace);
    end = dialog.DoModal();
    if (end == IDOK)
        colorSpace = dialog.getColorSpace();
    return true;
}

INT_PTR ZeltVaro20Pro::runOptionDialog() {
    DriverResourceScope resources;
    COptionVaro20Dlg dialog;
    dialog.setSensor(this);
    return dialog.DoModal();
}
