#pragma once
// Dialog 1701 "Single Calibration" ("Matrix Calibration"): a user calibration of the active channel. For
// each point (white; in matrix mode also red, green and blue) the user measures the light and enters the
// values the instrument should report; each point's values go to the instrument at once, and Calibrate
// makes the instrument compute the calibration.

#include <array>
#include <memory>

#include "Varo20DisplayTriple.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class CalculateColorControl;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class COptionalCalibrationVaro20Dlg : public CDialog {
public:
    static constexpr UINT IDD = 1701;
    static constexpr int IDC_CHANNEL = 1702;
    static constexpr int IDC_MEASURED_FIRST = 1703;  // three per point: white 1703, red 1706, green 1709, blue 1712
    static constexpr int IDC_SETTING_FIRST = 1715;   // three per point from 1715
    static constexpr int IDC_EDIT_FIRST = 1728;      // one per point, 1728 to 1731
    static constexpr int IDC_COLOR_SPACE = 1732;
    static constexpr int IDC_HEADING_FIRST = 1733;
    static constexpr int IDC_ROW_FIRST = 1739;       // the group boxes of red, green and blue, 1740 to 1742
    static constexpr int kPoints = 4;                // white, red, green, blue

    explicit COptionalCalibrationVaro20Dlg(bool matrix, CWnd* parent = nullptr);
    ~COptionalCalibrationVaro20Dlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }
    void setChannel(int channel) { m_channel = channel; }
    void setColorSpace(int code) { m_colorSpace = code; }
    int getColorSpace() const { return m_colorSpace; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditWhite() { editPoint(0); }
    void OnEditRed() { editPoint(1); }
    void OnEditGreen() { editPoint(2); }
    void OnEditBlue() { editPoint(3); }
    void OnColorSpaceChange();

    DECLARE_MESSAGE_MAP()

private:
    struct Point {
        bool written = false;
        std::array<double, 3> measured{};
        std::array<double, 3> setting{};
        DisplayTriple measuredDisplay{};
        DisplayTriple settingDisplay{};
    };

    void editPoint(int point);
    // Sends the point's setting data; the result of the exchange.
    int sendPoint(int point);
    void computeDisplays(Point& point);
    void showHeadings();
    void updateCalibrateButton();

    ZeltVaro20Pro* m_sensor = nullptr;
    bool m_matrix;
    std::array<Point, kPoints> m_points{};
    std::unique_ptr<CalculateColorControl> m_calc;
    int m_colorSpace = kSpaceXYZ;
    int m_channel = 0;
    CComboBox m_colorSpaceCombo;
};

// The form of one value of a point's command: "%11.0lf" from 1e10, "%11.1lf" from 1e9, else "%11.2lf".
const char* chooseValueFormat(double value);
// The value in that form, in the "C" conventions.
CString calibrationValueText(double value);

}  // namespace zeltvaro20
