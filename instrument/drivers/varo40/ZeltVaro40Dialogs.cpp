// The operations that open the driver's settings, standalone-configuration and calibration-data dialogs.

#include "CEditCalDataVaro40Dlg.h"
#include "COptionVaro40Dlg.h"
#include "CSetupVaro40Dlg.h"
#include "FrameworkIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Clock.h"

using namespace varo40;
using framework_ids::kResultOk;

namespace {

// The instrument needs a moment after the last exchange before it takes the settings reads.
constexpr DWORD kSettleBeforeSetupMs = 400;

}  // namespace

int ZeltVaro40::setupInstrument() {
    Sleep(kSettleBeforeSetupMs);
    int result = checkSetupStatus();
    if (result != kResultOk)
        return result;
    result = checkCalibrationCh();
    if (result != kResultOk)
        return result;
    const SetupStatus kept = setupStatus;

    DriverResourceScope resources;
    zeltvaro40::CSetupVaro40Dlg dialog;
    dialog.setSetupCapability(&setupCapability);
    dialog.setSetupStatus(&setupStatus);
    dialog.setSensor(this);
    if (dialog.DoModal() != IDOK)
        return kResultOk;
    dialog.getSetupStatus(setupStatus);
    result = setSetupStatus();
    if (result != kResultOk)
        setupStatus = kept;
    return result;
}

int ZeltVaro40::setupWhiteCalibrationData() {
    int result = checkCalibrationCh();
    if (result != kResultOk)
        return result;
    const int keptChannel = setupStatus.getCalibrationCh();
    runCalibrationDataDialog();
    // The dialog selects channels of its own; the one in use before it is put back on the instrument.
    setupStatus.setCalibrationCh(keptChannel);
    return setActiveCh();
}

INT_PTR ZeltVaro40::runCalibrationDataDialog() {
    DriverResourceScope resources;
    zeltvaro40::CEditCalDataVaro40Dlg dialog;
    dialog.setSensor(this);
    dialog.setWavelengthData(&m_wavelengthCorrData);
    dialog.setLevelData(&m_levelCorrData);
    dialog.setUserCalData(&m_userCalData);
    dialog.setNdData(&m_ndCorrData);
    dialog.setLensData(&m_lensCorrData);
    return dialog.DoModal();
}

int ZeltVaro40::doInstrumentOption() {
    DriverResourceScope resources;
    zeltvaro40::COptionVaro40Dlg dialog;
    dialog.setSensor(this);
    const INT_PTR end = dialog.DoModal();
    return end == IDOK || end == IDCANCEL ? kResultOk : static_cast<int>(end);
}
