#pragma once
// "Instrument Settings" (3001): measurement type, speed with the manual integration time, synchronisation
// mode with the internal frequency; the lens and the active user corrections are only shown. Edits the
// strategy's settings in place, and only on OK; the strategy writes them to the instrument afterwards.
//
// The spins count in the fields' smallest steps: milliseconds less 30040 for the time (so that 0.04..60 s
// fits their range), hundredths for the frequency. A spin step works on the field's text and has the text
// change that follows bring the value into the spin's range and write it back.

#include "CNumericEditCtrl.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "win32/WinTypes.h"

struct NMHDR;
class CapIterator;
class SetupCapability;
class SetupStatus;
class ZeltVaro30;

namespace zeltvaro30 {

class CSetupVaro30Dlg : public CDialog {
public:
    static constexpr UINT IDD = 3001;
    static constexpr int IDC_TYPE = 3002;
    static constexpr int IDC_SPEED = 3003;
    static constexpr int IDC_TIME = 3004;
    static constexpr int IDC_TIME_SPIN = 3005;
    static constexpr int IDC_LENS = 3006;
    static constexpr int IDC_MODE = 3007;
    static constexpr int IDC_FREQUENCY = 3008;
    static constexpr int IDC_FREQUENCY_SPIN = 3009;
    static constexpr int IDC_HZ = 3010;
    static constexpr int IDC_CORRECT_WAVELENGTH = 3011;
    static constexpr int IDC_CORRECT_LEVEL = 3012;
    static constexpr int IDC_CORRECT_ND = 3013;

    explicit CSetupVaro30Dlg(CWnd* parent = nullptr);

    void setSetupCapability(const SetupCapability* capability) { m_capability = capability; }
    void setSetupStatus(SetupStatus* status) { m_status = status; }
    void setSensor(ZeltVaro30* sensor) { m_sensor = sensor; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeSpeed();
    void OnSelchangeMode();
    void OnDeltaposTime(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangeTime();
    void OnChangeFrequency();
    LRESULT OnRangeReported(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Every item of the list with its code, the one of `current` selected; usable only with a choice.
    static void fillBox(CComboBox& box, CapIterator* list, int current);
    // The code of the selected item; 0 with none.
    static int selectedCode(const CComboBox& box);
    // The speed list again, the selected speed kept, without what the model or the mode cannot do.
    void adjustSpeedBox();
    // The selections, or during the opening the settings they come from.
    int currentSpeed() const;
    int currentMode() const;
    int frequencyDecimals() const;
    void writeTime();
    void writeFrequency();

    // The time position is the integration time in milliseconds less this.
    static constexpr int kTimePositionOffset = 30040;

    ZeltVaro30* m_sensor = nullptr;
    const SetupCapability* m_capability = nullptr;
    SetupStatus* m_status = nullptr;
    bool m_initialised = false;
    bool m_spinStep = false;
    bool m_invalidInput = false;
    bool m_keyPressed = false;
    int m_hundredths = 0;
    CNumericEditCtrl m_frequencyEdit{CNumericEditCtrl::Family::Varo30};
    int m_timePosition = -30000;
    CNumericEditCtrl m_timeEdit{CNumericEditCtrl::Family::Varo30};

    CComboBox m_typeBox;
    CComboBox m_lensBox;
    CComboBox m_speedBox;
    CComboBox m_modeBox;
    CSpinButtonCtrl m_timeSpin;
    CSpinButtonCtrl m_frequencySpin;
};

}  // namespace zeltvaro30
