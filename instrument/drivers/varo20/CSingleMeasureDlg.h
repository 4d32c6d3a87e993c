#pragma once
// One X, Y, Z measurement for the calibration dialogs (2001, never shown): runs the strategy's plain
// measurement with the measurement progress window over the application's main window.

#include <array>
#include <memory>

#include "mfc/CDialog.h"

class CMeasureProgressDlg;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CSingleMeasureDlg : public CDialog {
public:
    static constexpr UINT IDD = 2001;

    explicit CSingleMeasureDlg(CWnd* parent = nullptr);
    ~CSingleMeasureDlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }
    // DoModal: the measurement's result (0 success, 10 cancelled or refused, -10 the instrument lost, or the
    // instrument's error, which the strategy has reported). X, Y, Z after success.
    void getXYZ(double xyz[3]) const;

protected:
    BOOL OnInitDialog() override;
    LRESULT OnMeasureRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnMeasureStep(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    ZeltVaro20Pro* m_sensor = nullptr;
    std::unique_ptr<CMeasureProgressDlg> m_progress;
    std::array<double, 3> m_xyz{};
};

}  // namespace zeltvaro20
