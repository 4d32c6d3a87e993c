// The strategy slots that open the driver's dialogs: settings, white calibration and the user corrections.

#include "CSetupVaro30Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "win32/Clock.h"
#include "win32/DialogIds.h"

using namespace zeltvaro30;
using driver_text::DriverResourceScope;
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

int ZeltVaro30::setupWhiteCalibrationData() {
    if (runPendingDialog() == IDOK)
        WriteFileManagerDataToSystem();
    return kResultOk;
}
