// The strategy slots that open the driver's dialogs: settings, white calibration and the user corrections.

#include "CSetupVaro30Dlg.h"
#include "CSingleMeasureDlg.h"
#include "CUserCalibrationDlg.h"
#include "CWhiteCalibrationDlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "WhiteCalibrationHost.h"
#include "ZeltVaro30.h"
#include "win32/Clock.h"
#include "win32/DialogIds.h"

using namespace zeltvaro30;
using driver_text::DriverResourceScope;
using framework_ids::kResultOk;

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

namespace {

// The white calibration's view of the strategy: the INI settings and one single measurement, whose
// failure only discards the data.
class Varo30WhiteHost : public WhiteCalibrationHost {
public:
    explicit Varo30WhiteHost(ZeltVaro30& sensor) : m_sensor(sensor) {}

    CString standardPath() override { return m_sensor.GetWhiteCalibrationPathStdFromIni(); }
    void setStandardPath(const CString& path) override { m_sensor.SetWhiteCalirationPathStdToIni(path); }
    CString userPath() override { return m_sensor.GetWhiteCalibrationPathUserFromIni(); }
    void setUserPath(const CString& path) override { m_sensor.SetWhiteCalibrationPathUserToIni(path); }
    int userOn() override { return m_sensor.GetWhiteCalibrationUserOnFromIni() ? 1 : 0; }
    void setUserOn(int on) override { m_sensor.SetWhiteCalibrationUserOnToIni(on != 0); }
    CString appFolderPath() override { return m_sensor.GetAppFolderPath(); }
    CString systemFolderPath() override { return m_sensor.GetVaro30SystemFolderPath(); }
    int measure(std::vector<MeasuringData>& data) override {
        CSingleMeasureDlg dialog;
        dialog.setSensor(&m_sensor);
        data.clear();
        if (dialog.DoModal() != kResultOk)
            return framework_ids::kResultInstrumentError;
        dialog.getMeasuringData(data);
        return kResultOk;
    }

private:
    ZeltVaro30& m_sensor;
};

}  // namespace

int ZeltVaro30::doWhiteCalibration() {
    DriverResourceScope resources;
    Varo30WhiteHost host(*this);
    CWhiteCalibrationDlg dialog;
    dialog.setSensor(&host);
    dialog.setSetupCapability(&setupCapability);
    dialog.setSetupStatus(&setupStatus);
    dialog.setWhiteData(getWhiteCalibrationData(setupStatus.getMeasurementMethod()));
    dialog.DoModal();
    return kResultOk;
}

int ZeltVaro30::setupWhiteCalibrationData() {
    INT_PTR end = IDCANCEL;
    {
        DriverResourceScope resources;
        CUserCalibrationDlg dialog;
        dialog.setSensor(this);
        dialog.setWavelengthData(&m_wavelengthCorrData);
        dialog.setNdData(&m_ndCorrData);
        dialog.setLevelData(&m_levelCorrData);
        end = dialog.DoModal();
    }
    if (end == IDOK)
        WriteFileManagerDataToSystem();
    return kResultOk;
}
