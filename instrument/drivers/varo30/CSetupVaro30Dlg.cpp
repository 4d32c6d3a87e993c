#include "CSetupVaro30Dlg.h"

#include "CapIterator.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo30Settings.h"
#include "ZeltVaro30.h"
#include "mfc/CDataExchange.h"
#include "mfc/VocabrixSession.h"
#include "win32/CommonControls.h"
#include "win32/VirtualKeys.h"

namespace zeltvaro30 {

namespace {

// The words of the speeds that not every model or mode can do: the fast automatic one (the first model
// has only the slow one) and the manual time (only without synchronisation).
constexpr UINT kWordFastSpeed = 22508;
constexpr UINT kWordManualSpeed = 22507;
// A sync of 4 is an older code for none, as 1 is.
constexpr int kSyncOldNoneToo = 4;

void removeItemWithText(CComboBox& box, const CString& text) {
    for (int i = box.GetCount() - 1; i >= 0; --i) {
        CString item;
        box.GetLBText(i, item);
        if (item == text)
            box.DeleteString(static_cast<UINT>(i));
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CSetupVaro30Dlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SPEED, OnSelchangeSpeed)
    ON_CBN_SELCHANGE(IDC_MODE, OnSelchangeMode)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TIME_SPIN, OnDeltaposTime)
    ON_NOTIFY(UDN_DELTAPOS, IDC_FREQUENCY_SPIN, OnDeltaposFrequency)
    ON_EN_CHANGE(IDC_TIME, OnChangeTime)
    ON_EN_CHANGE(IDC_FREQUENCY, OnChangeFrequency)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnRangeReported)
END_MESSAGE_MAP()

CSetupVaro30Dlg::CSetupVaro30Dlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSetupVaro30Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TYPE, m_typeBox);
    DDX_Control(pDX, IDC_LENS, m_lensBox);
    DDX_Control(pDX, IDC_SPEED, m_speedBox);
    DDX_Control(pDX, IDC_MODE, m_modeBox);
    DDX_Control(pDX, IDC_TIME_SPIN, m_timeSpin);
    DDX_Control(pDX, IDC_FREQUENCY_SPIN, m_frequencySpin);
}

BOOL CSetupVaro30Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_capability == nullptr || m_status == nullptr || m_sensor == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    fillBox(m_typeBox, m_capability->getListMode(), m_status->getMeasurementMethod());
    fillBox(m_lensBox, m_capability->getListLens(), m_status->getLens());
    m_lensBox.EnableWindow(FALSE);
    fillBox(m_speedBox, m_capability->getListSpeed(), m_status->getSpeed());
    const int sync = m_status->getSync();
    fillBox(m_modeBox, m_capability->getListSync(),
            sync == kSyncOldNone || sync == kSyncOldNoneToo ? kSyncNone : sync);
    adjustSpeedBox();

    const int corrections = m_status->getCalibrationMode();
    CheckDlgButton(IDC_CORRECT_WAVELENGTH, correctsWavelength(corrections) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CORRECT_ND, correctsNd(corrections) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CORRECT_LEVEL, correctsLevel(corrections) ? BST_CHECKED : BST_UNCHECKED);

    m_frequencyEdit.SubclassDlgItem(IDC_FREQUENCY, this);
    m_timeEdit.SubclassDlgItem(IDC_TIME, this);
    OnSelchangeSpeed();
    OnSelchangeMode();
    m_initialised = true;
    return TRUE;
}

void CSetupVaro30Dlg::fillBox(CComboBox& box, CapIterator* list, int current) {
    box.ResetContent();
    if (list != nullptr) {
        for (list->First(); !list->IsDone();) {
            const ItemMap item = list->Next();
            const int index = box.AddString(item.name);
            box.SetItemData(index, static_cast<DWORD_PTR>(item.id));
            if (item.id == current)
                box.SetCurSel(index);
        }
    }
    box.EnableWindow(box.GetCurSel() >= 0 && box.GetCount() > 1 ? TRUE : FALSE);
}

int CSetupVaro30Dlg::selectedCode(const CComboBox& box) {
    const int selected = box.GetCurSel();
    return selected < 0 ? 0 : static_cast<int>(box.GetItemData(selected));
}

void CSetupVaro30Dlg::adjustSpeedBox() {
    // The speed is kept by its code: by its place it would be lost once an item before it went.
    const int selected = m_speedBox.GetCurSel();
    fillBox(m_speedBox, m_capability->getListSpeed(), selected < 0 ? -1 : selectedCode(m_speedBox));
    const VocabrixSession words;
    if (!m_sensor->Is2ndVer())
        removeItemWithText(m_speedBox, words.text(kWordFastSpeed));
    if (selectedCode(m_modeBox) != kSyncNone)
        removeItemWithText(m_speedBox, words.text(kWordManualSpeed));
}

int CSetupVaro30Dlg::currentSpeed() const { return m_initialised ? selectedCode(m_speedBox) : m_status->getSpeed(); }

int CSetupVaro30Dlg::currentMode() const { return m_initialised ? selectedCode(m_modeBox) : m_status->getSync(); }

BOOL CSetupVaro30Dlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        m_keyPressed = true;
    return CDialog::PreTranslateMessage(pMsg);
}

void CSetupVaro30Dlg::OnOK() {
    // After Return the field being left is checked on the way to the OK button.
    if (m_keyPressed) {
        GotoDlgCtrl(GetDlgItem(IDOK));
        m_keyPressed = false;
    }
    if (m_invalidInput)
        return;
    SetupStatus& status = *m_status;
    status.setMeasurementMethod(selectedCode(m_typeBox));
    status.setLens(selectedCode(m_lensBox));
    const int speed = selectedCode(m_speedBox);
    status.setSpeed(speed);
    const int sync = selectedCode(m_modeBox);
    if (sync == kSyncInternal)
        status.setSyncInternalParam(static_cast<float>(m_hundredths * 0.01));
    else if (sync == kSyncNone && speed == kSpeedManual)
        status.setSyncManualParam(static_cast<float>((m_timePosition + kTimePositionOffset) * 0.001));
    status.setSync(sync);
    CDialog::OnOK();
}

void CSetupVaro30Dlg::OnCancel() {
    m_frequencyEdit.SetText("60");
    CDialog::OnCancel();
}

}  // namespace zeltvaro30
