// The level and wavelength calibrations of a user-calibration channel: the dialogs shared with the Varo-30,
// with the measurement of this instrument and the tables written over its link.

#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "CWhiteMeasureDlg.h"
#include "CorrectionDialogHost.h"
#include "FrameworkIds.h"
#include "LevelCoefficientWriter.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"

using varo40::DriverResourceScope;

namespace {

// Stands between the shared dialogs and this instrument. A dialog calls the store methods, these
// hand the host itself to the coefficient writers, and the writers come back through
// doCommunication and doubleToHex. It keeps a plain reference to the sensor, so it must not
// outlive it.
class Varo40CorrectionHost : public CorrectionDialogHost, public LevelCommandChannel {
public:
    Varo40CorrectionHost(ZeltVaro40& sensor, int channel, const CString& calibrationId)
        : m_sensor(sensor), m_channel(channel), m_calibrationId(calibrationId) {}

    CorrectionFamily family() const override { return CorrectionFamily::Varo40; }
    CString appFolderPath() override { return m_sensor.GetAppFolderPath(); }
    // The list is emptied before the end code is looked at, so a measurement that did not end with
    // kResultOk never leaves old data behind. The caller gets the end code unchanged.
    int measure(std::vector<MeasuringData>& data) override {
        CUserMeasureDlg dialog;
        dialog.setSensor(&m_sensor);
        const auto result = static_cast<int>(dialog.DoModal());
        data.clear();
        if (result == framework_ids::kResultOk)
            dialog.getMeasurements(data);
        return result;
    }
    int storeLevelFactors(const std::vector<double>& factors) override {
        return level_calibration::sendLevelCoefficients(*this, m_channel, m_calibrationId, factors);
    }
    int storeWavelengthTable(const std::vector<double>& table) override {
        return level_calibration::sendWavelengthTable(*this, m_channel, m_calibrationId, table);
    }

    int doCommunication(const CString& command, CString& reply, int timeoutSeconds, bool statusReply) override {
        // The writer's lines end in CR LF; the strategy adds the line end itself.
        CString line = command;
        // Only one line end is cut: "UCPS,3\r\n" (8 characters) goes on as "UCPS,3". Left in, it
        // would be followed by a second one and end the command twice. The length test lets
        // shorter texts pass untouched.
        if (line.GetLength() >= 2 && line.Right(2) == "\r\n")
            line = line.Left(line.GetLength() - 2);
        return m_sensor.doCommunication(line, reply, timeoutSeconds, statusReply);
    }
    CString doubleToHex(double value) override {
        CString text;
        m_sensor.getDoubleToHex(value, text);
        return text;
    }

private:
    ZeltVaro40& m_sensor;
    int m_channel;
    CString m_calibrationId;
};

}  // namespace

// The dialog holds a pointer to the host, so the host is declared first and destroyed after it.
// The dialog's end code is returned as it is.
INT_PTR ZeltVaro40::runLevelCalibration(int channel, const CString& calibrationId) {
    DriverResourceScope resources;
    Varo40CorrectionHost host(*this, channel, calibrationId);
    CCorrectLevelDlg dialog;
    dialog.setSensor(&host);
    return dialog.DoModal();
}

// Same order of locals as in runLevelCalibration, and for the same reason; only the dialog
// differs.
INT_PTR ZeltVaro40::runWavelengthCalibration(int channel, const CString& calibrationId) {
    DriverResourceScope resources;
    Varo40CorrectionHost host(*this, channel, calibrationId);
    CCorrectWavelengthDlg dialog;
    dialog.setSensor(&host);
    return dialog.DoModal();
}
