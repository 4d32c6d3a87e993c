#pragma once
// One measurement for a calibration dialog (2001, never shown): runs the strategy's measurement with the
// measurement progress window over the application's main window, and keeps the spectra it returned.

#include <memory>
#include <vector>

#include "MeasuringData.h"
#include "mfc/CDialog.h"

class AbstractSensorStrategy;
class CMeasureProgressDlg;

namespace zeltvaro30 {

class CSingleMeasureDlg : public CDialog {
public:
    static constexpr UINT IDD = 2001;

    explicit CSingleMeasureDlg(CWnd* parent = nullptr);
    ~CSingleMeasureDlg() override;

    void setSensor(AbstractSensorStrategy* sensor) { m_sensor = sensor; }
    // DoModal: the measurement's result (0 success, 10 cancelled or refused, -10 the instrument lost, or the
    // instrument's error); the spectra are kept only on success.
    void getMeasuringData(std::vector<MeasuringData>& data) const { data = m_data; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnMeasureRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnMeasureStep(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    AbstractSensorStrategy* m_sensor = nullptr;
    std::unique_ptr<CMeasureProgressDlg> m_progress;
    std::vector<MeasuringData> m_data;
};

}  // namespace zeltvaro30
