/*
 * Fills the settings dialog from the capability lists and the current status, and on OK stores the
 * choices in that same status object. The capability, status and sensor pointers must be set
 * before DoModal; if one is null, the dialog ends as cancelled. The built-in ND choice is the
 * exception to the path through the status: it is read from the sensor at opening and handed back
 * to it on OK. Times and frequencies are held as whole numbers while editing and scaled only when
 * stored.
 */
#include "CSetupVaro40Dlg.h"

#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo40Ids.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

// The instrument's ID field is ten characters wide; the angle field shows its name in the same room.
constexpr int kAngleLimit = 10;

}  // namespace

BEGIN_MESSAGE_MAP(CSetupVaro40Dlg, CNumberFieldDlg)
    ON_CBN_SELCHANGE(kSpeed, OnSelchangeSpeed)
    ON_CBN_SELCHANGE(kSync, OnSelchangeSync)
    ON_CBN_SELCHANGE(kChannel, OnSelchangeChannel)
    ON_EN_CHANGE(kSpeedValue, OnChangeSpeedValue)
    ON_EN_CHANGE(kFrequency, OnChangeFrequency)
    ON_NOTIFY(UDN_DELTAPOS, kSpeedSpin, OnDeltaposSpeed)
    ON_NOTIFY(UDN_DELTAPOS, kFrequencySpin, OnDeltaposFrequency)
    ON_MESSAGE(CNumericEditCtrl::WM_VALUE_REFUSED, OnValueRefused)
END_MESSAGE_MAP()

CSetupVaro40Dlg::CSetupVaro40Dlg(CWnd* parent) : CNumberFieldDlg(kDialogId, parent) {}

// Without a status the caller's object stays as it is; if it is the edited object itself, there is
// nothing to copy.
void CSetupVaro40Dlg::getSetupStatus(SetupStatus& status) const {
    if (m_status != nullptr && m_status != &status)
        status = *m_status;
}

// Only attaches controls and moves no values: OnOK reads the boxes itself, and the three edit
// fields are attached in OnInitDialog.
void CSetupVaro40Dlg::DoDataExchange(CDataExchange* pDX) {
    CNumberFieldDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kMeasurementType, m_typeBox);
    DDX_Control(pDX, kLens, m_lensBox);
    DDX_Control(pDX, kNd, m_ndBox);
    DDX_Control(pDX, kSync, m_syncBox);
    DDX_Control(pDX, kSpeed, m_speedBox);
    DDX_Control(pDX, kChannel, m_channelBox);
    DDX_Control(pDX, kSpeedSpin, m_speedSpin);
    DDX_Control(pDX, kFrequencySpin, m_frequencySpin);
    DDX_Control(pDX, kBuiltInOff, m_builtInOff);
    DDX_Control(pDX, kBuiltInOn, m_builtInOn);
    DDX_Control(pDX, kBuiltInAuto, m_builtInAuto);
}

BOOL CSetupVaro40Dlg::OnInitDialog() {
    CNumberFieldDlg::OnInitDialog();
    if (m_capability == nullptr || m_status == nullptr || m_sensor == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // OnOK compares the selected lens with this one to decide whether to ask for confirmation.
    m_lensAtOpening = m_status->getLens();
    fillBox(m_typeBox, m_capability->getListMode(), m_status->getMeasurementMethod());
    fillLenses();
    m_angleEdit.SubclassDlgItem(kAngle, this);
    m_angleEdit.setLimit(kAngleLimit);
    m_angleEdit.setRestricted(true);
    showArea();
    fillNds();
    fillBox(m_syncBox, m_capability->getListSync(), m_status->getSync());
    fillBox(m_speedBox, m_capability->getListSpeed(), m_status->getSpeed());
    fillChannels();

    m_speedEdit.SubclassDlgItem(kSpeedValue, this);
    m_frequencyEdit.SubclassDlgItem(kFrequency, this);
    setUpFrequency();

    applyRadioRule(m_status->getSpeed(), m_sensor->getInsertNd());
    refreshSpeedSection();
    refreshFrequency();
    showChannelFlags();
    m_initialised = true;
    return TRUE;
}

void CSetupVaro40Dlg::OnOK() {
    if (!valuesAccepted())
        return;
    // The question comes before the first write to the status, so declining it leaves the settings
    // unchanged and the dialog open.
    const int lens = selectedCode(m_lensBox);
    if (lens != m_lensAtOpening && AfxMessageBox(kStringChangeLens, MB_OKCANCEL) != IDOK)
        return;

    SetupStatus& status = *m_status;
    status.setLens(lens);
    status.setMeasurementMethod(selectedCode(m_typeBox));
    status.setMeasurementArea(m_area);
    const int speed = selectedCode(m_speedBox);
    status.setSpeed(speed);
    status.setNd(selectedCode(m_ndBox));
    // The speed decides which parameter is stored; for a speed that is neither manual nor a count,
    // both keep their earlier values.
    if (speed == kSpeedManual)
        status.setSyncManualDouble(static_cast<double>(m_microseconds) * kMicroseconds);
    else if (isCountSpeed(speed))
        status.setSyncManualParam(static_cast<float>(m_count));
    const int sync = selectedCode(m_syncBox);
    status.setSync(sync);
    // The frequency counts only for internal sync: 5994 hundredths are stored as 59.94 Hz.
    if (sync == kSyncInternal)
        status.setSyncInternalParam(static_cast<float>(static_cast<double>(m_hundredthsHz) * 0.01));
    status.setCalibrationCh(selectedCode(m_channelBox));
    m_sensor->setInsertNd(builtInNdChoice());
    status.setCalibrationMode(kCalNone);
    EndDialog(IDOK);
}

}  // namespace zeltvaro40
