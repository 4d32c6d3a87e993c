/*
 * Shows how far a measurement has come while it occupies the thread. The relay functions turn the
 * strategy's messages into bar, text and flag operations; each step pumps the waiting messages,
 * which is how a click on Cancel gets through at all. The flag is then passed to the strategy,
 * which does the stopping.
 */
#include "CMeasureProgressDlg.h"

#include "AbstractSensorStrategy.h"
#include "mfc/DialogMessagePump.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"

BEGIN_MESSAGE_MAP(CMeasureProgressDlg, CDialog)
    ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

CMeasureProgressDlg::CMeasureProgressDlg(CWnd* parent) { Create(IDD, parent); }

CMeasureProgressDlg::~CMeasureProgressDlg() {
    // The owner may have destroyed the window already; then no handle is left to destroy.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CMeasureProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TIME, m_strTime);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
}

BOOL CMeasureProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

// CDialog's own cancel handling is not called, so the window stays open until its owner destroys
// it.
void CMeasureProgressDlg::OnBnClickedCancel() { m_bCancel = true; }

void CMeasureProgressDlg::SetTimeText(const CString& text) {
    m_strTime = text;
    UpdateData(FALSE);
}

void CMeasureProgressDlg::SetProgressRange(int low, int high) {
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(low), static_cast<WORD>(high)));
}

void CMeasureProgressDlg::StepProgress(int pos) {
    m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos), 0);
    pumpMessages();
}

void CMeasureProgressDlg::pumpMessages() { AfxPumpDialogMessages(m_hWnd); }

void relayMeasureRange(CMeasureProgressDlg* progress, WPARAM start, LPARAM hundredths) {
    if (progress == nullptr)
        return;
    progress->SetProgressRange(static_cast<int>(start), static_cast<int>(hundredths));
    CString seconds;
    // The time arrives in hundredths of a second: 250 is shown as "2.50".
    seconds.Format("%.2f", static_cast<double>(static_cast<float>(hundredths) * 0.01f));
    progress->SetTimeText(seconds);
    progress->StepProgress(static_cast<int>(start));
}

void relayMeasureStep(CMeasureProgressDlg* progress, AbstractSensorStrategy* strategy, WPARAM elapsed) {
    if (progress == nullptr)
        return;
    // Must precede the test of m_bCancel: the pumping inside can deliver the click that sets it,
    // so the cancel takes effect in this same step.
    progress->StepProgress(static_cast<int>(elapsed));
    if (progress->m_bCancel && strategy != nullptr)
        strategy->setMeasurementCancel(true);
}
