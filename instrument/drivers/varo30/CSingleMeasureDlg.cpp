#include "CSingleMeasureDlg.h"

#include "AbstractSensorStrategy.h"
#include "CMeasureProgressDlg.h"
#include "FrameworkIds.h"
#include "mfc/MessageMap.h"

namespace zeltvaro30 {

BEGIN_MESSAGE_MAP(CSingleMeasureDlg, CDialog)
    ON_MESSAGE(WM_MEASURE_RANGE, OnMeasureRange)
    ON_MESSAGE(WM_MEASURE_STEP, OnMeasureStep)
END_MESSAGE_MAP()

CSingleMeasureDlg::CSingleMeasureDlg(CWnd* parent) : CDialog(IDD, parent) {}

CSingleMeasureDlg::~CSingleMeasureDlg() = default;

BOOL CSingleMeasureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_sensor == nullptr) {
        EndDialog(framework_ids::kResultInstrumentError);
        return TRUE;
    }
    m_progress = std::make_unique<CMeasureProgressDlg>(this);
    m_progress->CenterWindow(AfxGetMainWnd());
    m_progress->ShowWindow(SW_SHOW);
    m_data.clear();
    const int result = m_sensor->doMeasurement(m_data, m_hWnd);
    if (result != framework_ids::kResultOk)
        m_data.clear();
    EndDialog(result);
    m_progress.reset();
    return TRUE;
}

LRESULT CSingleMeasureDlg::OnMeasureRange(WPARAM wParam, LPARAM lParam) {
    relayMeasureRange(m_progress.get(), wParam, lParam);
    return 0;
}

LRESULT CSingleMeasureDlg::OnMeasureStep(WPARAM wParam, LPARAM) {
    relayMeasureStep(m_progress.get(), m_sensor, wParam);
    return 0;
}

}  // namespace zeltvaro30
