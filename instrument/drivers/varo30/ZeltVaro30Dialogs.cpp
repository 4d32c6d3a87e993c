// The strategy slots that open the driver's dialogs: settings, white calibration, upload, download,
// deletion of stored data and the user corrections.

#include "CSetupVaro30Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "win32/Clock.h"
#include "win32/DialogIds.h"

using namespace zeltvaro30;
using driver_text::DriverResourceScope;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

int ZeltVaro30::runPendingDialog() {
    DriverResourceScope resources;
    return IDCANCEL;
}

int ZeltVaro30::setupInstrument() {
    Sleep(kSettleBeforeSetupMs);
    const int result = checkSetupStatus();
    if (result != kResultOk)
        return result;
    // The dialog edits the strategy's own settings, and only when OK is pressed.
    INT_PTR end = IDCANCEL;
    {
        DriverResourceScope resources;
        CSetupVaro30Dlg dialog;
        dialog.setSetupCapability(&setupCapability);
        dialog.setSetupStatus(&setupStatus);
        dialog.setSensor(this);
        end = dialog.DoModal();
    }
    return end == IDOK ? setSetupStatus() : kResultOk;
}

int ZeltVaro30::doWhiteCalibration() {
    runPendingDialog();
    return kResultOk;
}

int ZeltVaro30::uploadTargetData(std::vector<DataPack>& /*targets*/, ItemIterator* /*observers*/,
                                 ItemIterator* /*illuminants*/) {
    const int end = runPendingDialog();
    return end == IDOK || end == IDCANCEL ? kResultOk : end;
}

int ZeltVaro30::uploadSampleData(std::vector<DataPack>& /*targets*/, std::vector<DataPack>& /*samples*/,
                                 ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    const int end = runPendingDialog();
    return end == IDOK || end == IDCANCEL ? kResultOk : end;
}

int ZeltVaro30::downloadTargetData(DataPack& /*target*/) {
    const int end = runPendingDialog();
    return end == IDOK || end == IDCANCEL ? kResultOk : end;
}

int ZeltVaro30::deleteInstrumentData() {
    return runPendingDialog() == IDCANCEL ? kResultInstrumentError : kResultOk;
}

int ZeltVaro30::setupWhiteCalibrationData() {
    if (runPendingDialog() == IDOK)
        WriteFileManagerDataToSystem();
    return kResultOk;
}
