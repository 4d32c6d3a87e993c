#include "CSingleMeasureDlg.h"

#include <vector>

#include "CMeasureProgressDlg.h"
#include "FrameworkIds.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CWnd.h"
#include "mfc/MessageMap.h"

namespace zeltvaro20 {

BEGIN_MESSAGE_MAP(CSingleMeasureDlg, CDialog)
    ON_MESSAGE(WM_MEASURE_RANGE, OnMeasureRange)
    ON_MESSAGE(WM_MEASURE_STEP, OnMeasureStep)
END_MESSAGE_MAP()

CSingleMeasureDlg::CSingleMeasureDlg(CWnd* parent) : CDialog(IDD, parent) {}

CSingleMeasureDlg::~CSingleMeasureDlg() = default;

void CSingleMeasureDlg::getXYZ(double xyz[3]) const {
    for (std::size_t i = 0; i < m_xyz.size(); ++i)
        xyz[i] = m_xyz[i];
}

BOOL CSingleMeasureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_sensor == nullptr) {
        EndDialog(framework_ids::kResultInstrumentError);
        return TRUE;
    }
    m_progress = std::make_unique<CMeasureProgressDlg>();
    m_progress->CenterWindow(AfxGetMainWnd());
    m_progress->ShowWindow(SW_SHOW);
    std::vector<MeasuringData> data;
    int result = m_sensor->doMeasurement_XYZ(data, m_hWnd);
    if (result == framework_ids::kResultOk) {
        if (!data.empty() && data.front().values.size() >= m_xyz.size())
            std::copy_n(data.front().values.begin(), m_xyz.size(), m_xyz.begin());
        else
            result = framework_ids::kResultInstrumentError;
    }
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

}  // namespace zeltvaro20
