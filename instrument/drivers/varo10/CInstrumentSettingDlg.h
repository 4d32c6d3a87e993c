#pragma once
// "Instrument Settings" (dialog 2001): the measurement method, speed and calibration mode, each chosen from
// its capability list. OK writes the chosen codes into the settings object it was given.

#include "mfc/CDialog.h"

class CapIterator;
class SetupCapability;
class SetupStatus;

namespace zeltvaro10 {

class CInstrumentSettingDlg : public CDialog {
    DECLARE_DYNAMIC(CInstrumentSettingDlg)
public:
    explicit CInstrumentSettingDlg(CWnd* parent = nullptr);

    // Neither object is owned; both must outlive the dialog.
    void setSetupCapability(SetupCapability* capability) { m_capability = capability; }
    void setSetupStatus(SetupStatus* status) { m_status = status; }
    void setSpeed(int speed) { m_speed = speed; }
    void setCalibrationMode(int mode) { m_calibrationMode = mode; }
    // Kept for the caller; the method shown is the settings object's.
    void setMeasurementMode(int mode) { m_measurementMode = mode; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    // Lists the texts in the list's order with their codes as item data and selects the wanted code. A
    // list without the code (or an empty one) leaves no selection; the box is enabled only when there is
    // a selection and a choice besides it.
    void fillCombo(int controlId, CapIterator* list, int wanted);
    // The code of the selected entry; 0 without a selection.
    int selectedCode(int controlId) const;

    SetupCapability* m_capability = nullptr;
    SetupStatus* m_status = nullptr;
    int m_speed = 0;
    int m_calibrationMode = 0;
    int m_measurementMode = 0;
};

}  // namespace zeltvaro10
