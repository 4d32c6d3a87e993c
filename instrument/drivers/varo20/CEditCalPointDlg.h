#pragma once
// Dialog 1801 "Edit Calibrated Point": one point of a user calibration. Measure takes the light the
// instrument sees (the measurement data); the user enters the values it should report (the setting data),
// which start empty at every opening.

#include <array>
#include <memory>

#include "Varo20DisplayTriple.h"
#include "mfc/CDialog.h"

class CalculateColorControl;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CEditCalPointDlg : public CDialog {
public:
    static constexpr UINT IDD = 1801;
    static constexpr int IDC_MEASURED_FIRST = 1802;  // 1802 to 1804
    static constexpr int IDC_MEASURE = 1805;
    static constexpr int IDC_SETTING_FIRST = 1806;   // 1806 to 1808
    static constexpr int IDC_MEASURED_HEADING = 1809;
    static constexpr int IDC_SETTING_HEADING = 1812;

    explicit CEditCalPointDlg(CWnd* parent = nullptr);
    ~CEditCalPointDlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }
    void setColorSpace(int code) { m_colorSpace = code; }
    void setMeasuredXYZ(const double xyz[3]);
    void getMeasuredXYZ(double xyz[3]) const;
    void setSettingXYZ(const double xyz[3]);
    void getSettingXYZ(double xyz[3]) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnMeasure();

    DECLARE_MESSAGE_MAP()

private:
    void computeMeasuredDisplay();
    // The setting display triple as X, Y, Z; false (with its message shown) when it cannot be one.
    bool settingToXYZ();

    ZeltVaro20Pro* m_sensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_calc;
    // Set only while OK reads the controls: Measure reads them without the setting fields.
    bool m_check = false;
    int m_colorSpace = kSpaceXYZ;
    std::array<double, 3> m_measured{};
    std::array<double, 3> m_setting{};
    DisplayTriple m_measuredDisplay{};
    DisplayTriple m_settingDisplay{};
};

// What the calibration dialogs show for a point: the display triple of X, Y, Z under the sensor's observer.
DisplayTriple pointDisplayOf(CalculateColorControl& calc, const ZeltVaro20Pro& sensor, int code, const double xyz[3]);
// A value field of a point: empty for exactly 0, else "%.2lf" or four decimals.
CString pointValueText(double value, int code, int index);

}  // namespace zeltvaro20
