#include "CWhiteMeasureDlg.h"

#include "AbstractSensorStrategy.h"
#include "CMeasureProgressDlg.h"
#include "FrameworkIds.h"
#include "mfc/MessageMap.h"

BEGIN_MESSAGE_MAP(CHiddenMeasureDlg, CDialog)
    ON_MESSAGE(WM_MEASURE_RANGE, OnMeasureProgress)
    ON_MESSAGE(WM_MEASURE_STEP, OnMeasureStep)
END_MESSAGE_MAP()

CHiddenMeasureDlg::CHiddenMeasureDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CHiddenMeasureDlg::~CHiddenMeasureDlg() = default;

BOOL CHiddenMeasureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_data.clear();
    if (m_pSensor == nullptr) {
        EndDialog(framework_ids::kResultInstrumentError);
        return TRUE;
    }
    m_pProgress = std::make_unique<CMeasureProgressDlg>();
    m_pProgress->CenterWindow(AfxGetMainWnd());
    m_pProgress->ShowWindow(SW_SHOW);
    const int result = m_pSensor->doMeasurement(m_data, m_hWnd);
    if (result != framework_ids::kResultOk)
        m_data.clear();
    EndDialog(result);
    m_pProgress.reset();
    return TRUE;
}

LRESULT CHiddenMeasureDlg::OnMeasureProgress(WPARAM wParam, LPARAM lParam) {
    relayMeasureRange(m_pProgress.get(), wParam, lParam);
    return 0;
}

LRESULT CHiddenMeasureDlg::OnMeasureStep(WPARAM wParam, LPARAM) {
    relayMeasureStep(m_pProgress.get(), m_pSensor, wParam);
    return 0;
}
