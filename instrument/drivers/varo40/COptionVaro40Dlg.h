#pragma once
// The "Standalone Configuration" dialog (17015): the settings the instrument uses on its own, read from it
// when the dialog opens and all written back on OK.

#include "CNumberFieldDlg.h"
#include "CNumericEditCtrl.h"
#include "mfc/CComboBox.h"
#include "mfc/CProgressCtrl.h"
#include "win32/WinTypes.h"

struct NMHDR;
class ZeltVaro40;

namespace zeltvaro40 {

class COptionVaro40Dlg : public CNumberFieldDlg {
public:
    explicit COptionVaro40Dlg(CWnd* parent = nullptr);

    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }

    // DoModal: IDOK, IDCANCEL, or the error code of a read that failed while opening.

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeColorSpace();
    void OnSelchangeObserverOrDisplayMode();
    void OnChangeActiveTarget();
    void OnDeltaposActiveTarget(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnValueRefused(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The reads of opening in their order; the first failure's code, else 0.
    int readSettings();
    // Only "XYZ" under display mode 2, else every colour space with the current one selected.
    void fillColorSpaces();
    void fillDisplayModes();
    void fillObservers();
    void writeActiveTarget();
    // The code of the box's selection; `fallback` when nothing is selected.
    static int selectedCode(const CComboBox& box, int fallback);

    ZeltVaro40* m_sensor = nullptr;
    int m_colorSpace = 0;
    int m_displayMode = 0;
    int m_observer = 0;
    int m_observerAtOpening = 0;
    int m_backLightCommon = 0;
    int m_backLightMeasure = 0;
    int m_luminanceUnit = 0;
    int m_activeTarget = 1;
    CComboBox m_colorSpaceBox;
    CComboBox m_displayModeBox;
    CComboBox m_observerBox;
    CNumericEditCtrl m_targetEdit{CNumericEditCtrl::Family::Varo40};
    CSpinButtonCtrl m_targetSpin;
};

}  // namespace zeltvaro40
