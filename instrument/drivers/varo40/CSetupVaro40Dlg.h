#pragma once
// The "Instrument Settings" dialog (17020): edits the strategy's measurement settings in place. What it
// reads from the instrument (lens and ND correction data, the speed setting) it asks through the strategy;
// the strategy writes the settings after OK.

#include <array>

#include "CEditCharCtrl.h"
#include "CNumberFieldDlg.h"
#include "CNumericEditCtrl.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CProgressCtrl.h"
#include "win32/WinTypes.h"

struct NMHDR;
class CapIterator;
class SetupCapability;
class SetupStatus;
class ZeltVaro40;

namespace zeltvaro40 {

class CSetupVaro40Dlg : public CNumberFieldDlg {
public:
    static constexpr UINT kDialogId = 17020;
    static constexpr int kMeasurementType = 1002;
    static constexpr int kSpeed = 1003;
    static constexpr int kSpeedValue = 1004;
    static constexpr int kSpeedSpin = 1005;
    static constexpr int kSync = 1006;
    static constexpr int kFrequency = 1007;
    static constexpr int kFrequencySpin = 1008;
    static constexpr int kLens = 1009;
    static constexpr int kChannel = 1011;
    static constexpr int kNd = 1013;
    static constexpr int kAngle = 6236;
    static constexpr int kSeconds = 6247;
    static constexpr int kBuiltInOff = 6012;
    static constexpr int kBuiltInOn = 6228;
    static constexpr int kBuiltInAuto = 6248;
    static constexpr int kCorrectWavelength = 6222;
    static constexpr int kCorrectLevel = 6223;

    explicit CSetupVaro40Dlg(CWnd* parent = nullptr);

    void setSetupCapability(const SetupCapability* capability) { m_capability = capability; }
    void setSetupStatus(SetupStatus* status) { m_status = status; }
    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }

    // DoModal: IDOK or IDCANCEL.
    // Copies the edited settings into the caller's object.
    void getSetupStatus(SetupStatus& status) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeSpeed();
    void OnSelchangeSync();
    void OnSelchangeChannel();
    void OnChangeSpeedValue();
    void OnChangeFrequency();
    void OnDeltaposSpeed(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnValueRefused(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Corrections a user-calibration channel applies, as its list entry tells.
    struct ChannelFlags {
        bool wavelength = false;
        bool level = false;
    };

    // The lists.
    // Every item of the list, the one of `current` selected; usable only with a choice among several.
    static void fillBox(CComboBox& box, CapIterator* list, int current);
    // Only the items whose code `offered` accepts.
    template <typename Offered>
    static void fillBox(CComboBox& box, CapIterator* list, int current, Offered offered);
    static void enableByChoice(CComboBox& box);
    static int selectedCode(const CComboBox& box);
    void fillLenses();
    void fillNds();
    void fillChannels();
    void showArea();
    void showChannelFlags();

    // The speed, its value field and the built-in ND.
    int currentSpeed() const;
    static bool isCountSpeed(int speed);
    void refreshSpeedSection();
    // The frequency field, its range and spin, and its value from the settings.
    void setUpFrequency();
    void refreshFrequency();
    void applyRadioRule(int speed, int choice);
    int builtInNdChoice() const;
    void checkBuiltInNd(int checkedId);
    void writeSpeedValue();
    void writeFrequency();
    // A changed text of a number field: after a spin step the value is brought into the spin's range and
    // written back, else the typed text becomes the value.
    void takeFieldChange(const CNumericEditCtrl& field, const CSpinButtonCtrl& spin, int decimals, int& value,
                         void (CSetupVaro40Dlg::*write)());

    const SetupCapability* m_capability = nullptr;
    SetupStatus* m_status = nullptr;
    ZeltVaro40* m_sensor = nullptr;

    int m_lensAtOpening = 0;
    int m_area = 0;
    int m_microseconds = 0;
    int m_count = 1;
    int m_hundredthsHz = 0;
    std::array<ChannelFlags, 11> m_channelFlags{};
    bool m_initialised = false;

    CComboBox m_typeBox;
    CComboBox m_lensBox;
    CComboBox m_ndBox;
    CComboBox m_syncBox;
    CComboBox m_speedBox;
    CComboBox m_channelBox;
    CNumericEditCtrl m_speedEdit{CNumericEditCtrl::Family::Varo40};
    CNumericEditCtrl m_frequencyEdit{CNumericEditCtrl::Family::Varo40};
    CEditCharCtrl m_angleEdit{CEditCharCtrl::CharSet::Varo40};
    CSpinButtonCtrl m_speedSpin;
    CSpinButtonCtrl m_frequencySpin;
    CButton m_builtInOff;
    CButton m_builtInOn;
    CButton m_builtInAuto;
};

}  // namespace zeltvaro40
