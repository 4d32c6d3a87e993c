#pragma once
// Dialog 1101 "Standalone Configuration": how the Varo-20 behaves on its own (colour space and display
// mode of its display, observer, data saving, measuring mode, back light, digits, data protection, finder
// shutter, sleep, luminance unit) and its clock. Read from the instrument when it opens, all written back
// on OK.

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class ZeltVaro20Pro;

namespace zeltvaro20 {

class COptionVaro20Dlg : public CDialog {
public:
    static constexpr UINT IDD = 1101;

    explicit COptionVaro20Dlg(CWnd* parent = nullptr);

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }

    // DoModal: IDOK, IDCANCEL, or the error of a read that failed while opening (the dialog ends at once).

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSetDateTime();
    void OnSpectral();
    void OnSelchangeColorSpace();
    void OnSelchangeDisplayModeOrObserver();

    DECLARE_MESSAGE_MAP()

private:
    // The reads of opening in their order, then the observer capability; the first failure's code, else 0.
    int readSettings();
    // The settings in the order the instrument takes them; the first failure's code, else 0.
    int writeSettings();
    void fillColorSpaces();
    void fillDisplayModes();
    void fillObservers();

    ZeltVaro20Pro* m_sensor = nullptr;
    int m_colorSpace = 0;
    int m_displayMode = 0;
    int m_observer = 0;
    int m_observerAtOpening = 0;
    int m_saveMode = 0;
    int m_measuringMode = 0;
    int m_backLight = 0;
    int m_digits = 0;
    int m_protect = 0;
    int m_finderShutter = 0;
    int m_sleep = 0;
    int m_luminanceUnit = 0;
    int m_observerCapability = 0;
    CComboBox m_colorSpaceBox;
    CComboBox m_displayModeBox;
    CComboBox m_observerBox;
    CComboBox m_saveModeBox;
    CComboBox m_measuringModeBox;
};

}  // namespace zeltvaro20
