#pragma once
// Dialog 2201 "White Calibration": the measurement conditions for information, and the known X, Y, Z of
// the white reference, entered as X, Y, Z or as luminance with x, y or u', v'. Calibrate ends it with IDOK;
// the caller then measures the reference.

#include <array>
#include <memory>

#include "Varo20DisplayTriple.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CRefCalVaro20Dlg : public CDialog {
public:
    static constexpr UINT IDD = 2201;
    static constexpr int IDC_METHOD = 2202;
    static constexpr int IDC_OBSERVER = 2204;
    static constexpr int IDC_ILLUMINANT = 2205;
    static constexpr int IDC_COLOR_SPACE = 2206;
    static constexpr int IDC_HEADING_FIRST = 2207;  // 2207 to 2209
    static constexpr int IDC_VALUE_FIRST = 2210;    // 2210 to 2212

    explicit CRefCalVaro20Dlg(CWnd* parent = nullptr);
    ~CRefCalVaro20Dlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }
    void setMeasurementMethod(int method) { m_method = method; }
    void setMethodText(const CString& text) { m_methodText = text; }
    void setObserverText(const CString& text) { m_observerText = text; }
    void setIlluminantText(const CString& text) { m_illuminantText = text; }
    void setColorSpace(int code) { m_colorSpace = code; }
    int getColorSpace() const { return m_colorSpace; }
    void setReferenceXYZ(const double xyz[3]);
    void getReferenceXYZ(double xyz[3]) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnColorSpaceChange();
    void OnValueChange();

    DECLARE_MESSAGE_MAP()

private:
    // The divisor of the luminance shown: foot-lamberts only with the 2-degree observer.
    double luminanceDivisor() const;
    void showHeadings();
    void referenceToDisplay();
    void displayToReference();
    // The display triple into the value fields, without counting as an edit.
    void showValues();

    ZeltVaro20Pro* m_sensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_calc;
    int m_method = 1;
    CString m_methodText;
    CString m_observerText;
    CString m_illuminantText;
    int m_colorSpace = kSpaceXYZ;
    bool m_edited = false;
    std::array<double, 3> m_reference{100.0, 100.0, 100.0};
    DisplayTriple m_display{100.0, 100.0, 100.0};
    bool m_showing = false;
    CComboBox m_methodCombo;
    CComboBox m_observerCombo;
    CComboBox m_illuminantCombo;
    CComboBox m_colorSpaceCombo;
};

}  // namespace zeltvaro20
