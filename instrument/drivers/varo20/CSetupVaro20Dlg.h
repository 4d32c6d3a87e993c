#pragma once
// Dialog 1001 "Instrument Settings": the Varo-20's measurement type, lens (with the adapter memories that
// hold a correction), speed with its manual time, synchronisation with its internal frequency, and the
// calibration channel, on a copy of the strategy's settings. Only what the capability lists hold is offered.

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "AdapterSlots.h"
#include "CNumericEditCtrl.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"

struct NMHDR;
class CapIterator;
class SetupCapability;
class SetupStatus;

namespace zeltvaro20 {

class CSetupVaro20Dlg : public CDialog {
public:
    // The manual time in whole seconds; the internal frequency in hertz, stepped in hundredths.
    static constexpr int kMinSeconds = 1;
    static constexpr int kMaxSeconds = 60;
    static constexpr float kMinHz = 40.0F;
    static constexpr float kMaxHz = 200.0F;
    static constexpr int kFrequencyDecimals = 2;
    static constexpr int kMinHundredths = 4000;
    static constexpr int kMaxHundredths = 20000;

    static constexpr UINT IDD = 1001;
    static constexpr int IDC_METHOD = 1002;
    static constexpr int IDC_SPEED = 1003;
    static constexpr int IDC_TIME = 1004;
    static constexpr int IDC_TIME_SPIN = 1005;
    static constexpr int IDC_SYNC = 1006;
    static constexpr int IDC_FREQUENCY = 1007;
    static constexpr int IDC_FREQUENCY_SPIN = 1008;
    static constexpr int IDC_LENS = 1009;
    static constexpr int IDC_AREA = 1010;
    static constexpr int IDC_CHANNEL = 1011;
    static constexpr int IDC_CHANNEL_MODE = 1012;

    explicit CSetupVaro20Dlg(CWnd* parent = nullptr);
    ~CSetupVaro20Dlg() override;

    void setSensor(SetupCapability* capability) { m_capability = capability; }
    void setSetupStatus(const SetupStatus& status);
    void getSetupStatus(SetupStatus& status) const;
    void setAdapterSlots(const AdapterSlots& slots) { m_slots = slots; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeChannel();
    void OnSelchangeSpeed();
    void OnSelchangeSync();
    void OnDeltaposTime(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangeTime();
    void OnChangeFrequency();
    LRESULT OnRangeError(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Every item of the list with its code as item data, the one of `current` selected; usable only with a
    // choice among several.
    static void fillList(CComboBox& box, CapIterator* list, int current);
    static void selectAndEnable(CComboBox& box, int current);
    // The code of the selected entry; 0 when none is selected.
    static int selectedCode(const CComboBox& box);
    void fillLenses();
    void fillChannels();
    void rebuildModeNames();
    void writeFrequency();
    // Whether the time and the frequency the chosen speed and synchronisation use are numbers; the person
    // is told of one that is not.
    bool valuesKnown();
    // The frequency text in hundredths of a hertz: without a decimal separator whole hertz.
    static int hundredthsOf(const CString& text);

    SetupCapability* m_capability = nullptr;
    std::unique_ptr<SetupStatus> m_status;
    bool m_initialised = false;
    bool m_spin = false;
    bool m_rangeError = false;
    bool m_key = false;
    AdapterSlots m_slots;
    int m_startLens = 0;
    // Empty while the field shows no number: the instrument's value could not be shown and none was typed.
    std::optional<int> m_time;
    std::optional<int> m_frequency;
    std::map<int, CString> m_modeNames;
    std::array<CString, 21> m_channelModes{};
    CString m_modeLabel;

    std::unique_ptr<CNumericEditCtrl> m_timeEdit;
    std::unique_ptr<CNumericEditCtrl> m_frequencyEdit;
    CSpinButtonCtrl m_timeSpin;
    CSpinButtonCtrl m_frequencySpin;
    CComboBox m_methodBox;
    CComboBox m_lensBox;
    CComboBox m_areaBox;
    CComboBox m_speedBox;
    CComboBox m_syncBox;
    CComboBox m_channelBox;
};

}  // namespace zeltvaro20
