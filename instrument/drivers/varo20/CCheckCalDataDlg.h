#pragma once
// Dialog 2501 "White channel Data": what a channel file will write into the instrument (channel, mode, ID,
// observer, the target and the setting values) in a colour space the user can switch. OK means write it.

#include <array>
#include <memory>

#include "Varo20DisplayTriple.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class CalculateColorControl;

namespace zeltvaro20 {

class CCheckCalDataDlg : public CDialog {
public:
    static constexpr UINT IDD = 2501;
    static constexpr int IDC_CHANNEL = 2502;
    static constexpr int IDC_MODE = 2503;
    static constexpr int IDC_ID = 2504;
    static constexpr int IDC_OBSERVER = 2505;
    static constexpr int IDC_COLOR_SPACE = 1732;
    static constexpr int IDC_HEADING_FIRST = 2506;
    static constexpr int IDC_TARGET_FIRST = 2509;   // then the setting rows, three each, to 2523
    static constexpr int kRows = 5;                 // target, white, red, green, blue

    explicit CCheckCalDataDlg(CWnd* parent = nullptr);
    ~CCheckCalDataDlg() override;

    void setChannel(int channel);
    // Called before setSettingData: only a matrix channel takes the red, green and blue values.
    void setCalibrationMode(bool matrix, const CString& text);
    void setId(const CString& id) { m_id = id; }
    void setObserver(int code, const CString& text);
    void setTargetData(const double xyz[3]);
    void setSettingData(const double values[12]);
    void setColorSpace(int code) { m_colorSpace = code; }
    int getColorSpace() const { return m_colorSpace; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnColorSpaceChange();

    DECLARE_MESSAGE_MAP()

private:
    void showHeadings();
    // The display triples of every row whose X is not 0.
    void computeDisplays();

    bool m_matrix = false;
    // The target, then white, red, green and blue.
    std::array<std::array<double, 3>, kRows> m_xyz{};
    std::unique_ptr<CalculateColorControl> m_calc;
    // The code handed in and, after OK, the one chosen; the values are shown in m_shownSpace meanwhile.
    int m_colorSpace = kSpaceXYZ;
    int m_shownSpace = kSpaceXYZ;
    int m_observer = 0;
    CComboBox m_colorSpaceCombo;
    CString m_channel;
    CString m_modeText;
    CString m_id;
    CString m_observerText;
    std::array<DisplayTriple, kRows> m_display{};
};

}  // namespace zeltvaro20
