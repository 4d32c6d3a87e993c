#pragma once
// "White Calibration" (dialog 2101): shows the conditions of the calibration and takes the white's known
// values in XYZ, Lvxy or Lv u'v'. Whatever the colour space, the dialog keeps the white as X, Y, Z (the
// target); switching the colour space shows the target in the new one.

#include <array>
#include <memory>

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;

namespace zeltvaro10 {

class CCalibrationDlg : public CDialog {
    DECLARE_DYNAMIC(CCalibrationDlg)
public:
    using Values = std::array<double, 3>;

    explicit CCalibrationDlg(CWnd* parent = nullptr);
    ~CCalibrationDlg() override;

    // Method 2 calibrates against a fixed white: its values cannot be edited.
    void setMeasurementType(int method) { m_method = method; }
    void setMethodText(const CString& text) { m_methodText = text; }
    void setObserverText(const CString& text) { m_observerText = text; }
    void setIlluminantText(const CString& text) { m_illuminantText = text; }
    // 1000 XYZ, 1500 Lv u'v', any other code Lvxy.
    void setColorSpaceCode(int code);
    // Value 0 to 2 of the colour space, as text in the "C" conventions (unreadable text reads as 0).
    void setValue(int index, CString text);

    // After IDOK: the colour space, the values entered in it, and the white they stand for.
    int getColorSpaceCode() const;
    Values getValues() const { return m_values; }
    Values getTargetXYZ() const { return m_target; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeColorSpace();
    void OnEditChange();

    DECLARE_MESSAGE_MAP()

private:
    void fillColorSpaceList();
    // From the values in the colour space they were last read in into the target.
    void convertToXYZ();
    // The target as observer 2, illuminant C sees it, in the selected colour space.
    void updateDisplayedValues();
    void setLabels();

    int m_method = 1;
    CString m_methodText;
    CString m_observerText;
    CString m_illuminantText;
    CComboBox m_colorSpaceCombo;
    int m_edited = 0;
    int m_colorSpaceIndex = 1;
    int m_appliedIndex = 1;
    std::unique_ptr<CalculateColorControl> m_calculator;
    CString m_labels[3];
    Values m_values{100.0, 0.3333, 0.3333};
    Values m_target{100.0, 100.0, 100.0};
    CComboBox m_methodCombo;
    CComboBox m_observerCombo;
    CComboBox m_illuminantCombo;
    // Set while the dialog writes the edits itself: only the person's changes count as edits.
    bool m_writingValues = false;
};

}  // namespace zeltvaro10
