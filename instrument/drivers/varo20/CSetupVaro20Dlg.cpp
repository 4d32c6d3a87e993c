/*
 * Lets the user edit a copy of the measurement setup: method, lens, area, speed, synchronisation
 * and calibration channel. OnInitDialog fills the lists from the capability object and selects the
 * codes held in m_status; the codes travel as item data, so list positions carry no meaning. The
 * change handlers enable the time and frequency fields and show the channel's mode. OnOK writes
 * the choices to m_status once all checks have passed, and the caller fetches them with
 * getSetupStatus. Capability and adapter slots have to be in place before the dialog opens,
 * because the lists are filled then.
 */
#include "CSetupVaro20Dlg.h"

#include <climits>
#include <cstdio>

#include "CapIterator.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/VirtualKeys.h"

namespace zeltvaro20 {

namespace {

// The speed code that makes the time field count; with any other speed the field is disabled and
// its value not stored.
constexpr int kSpeedManual = 7;
// The synchronisation code that does the same for the frequency field.
constexpr int kSyncInternal = 3;
// The adapter memories are the lens codes 4, 5 and 6.
constexpr int kFirstAdapterLens = 4;
// A channel's text starts with two characters for the mode and two for the observer; its name
// begins at this position.
constexpr int kIdInText = 4;
constexpr UINT kStringAskLens = 20570;
constexpr UINT kStringNoTime = 20574;
constexpr UINT kStringNoFrequency = 20575;

}  // namespace

BEGIN_MESSAGE_MAP(CSetupVaro20Dlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CHANNEL, OnSelchangeChannel)
    ON_CBN_SELCHANGE(IDC_SPEED, OnSelchangeSpeed)
    ON_CBN_SELCHANGE(IDC_SYNC, OnSelchangeSync)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TIME_SPIN, OnDeltaposTime)
    ON_NOTIFY(UDN_DELTAPOS, IDC_FREQUENCY_SPIN, OnDeltaposFrequency)
    ON_EN_CHANGE(IDC_TIME, OnChangeTime)
    ON_EN_CHANGE(IDC_FREQUENCY, OnChangeFrequency)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnRangeError)
END_MESSAGE_MAP()

CSetupVaro20Dlg::CSetupVaro20Dlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_status(std::make_unique<SetupStatus>()),
      m_timeEdit(std::make_unique<CNumericEditCtrl>(CNumericEditCtrl::Family::Varo20)),
      m_frequencyEdit(std::make_unique<CNumericEditCtrl>(CNumericEditCtrl::Family::Varo20)) {}

CSetupVaro20Dlg::~CSetupVaro20Dlg() = default;

// The dialog works on its own copy, so the caller's object does not change until getSetupStatus is
// called.
void CSetupVaro20Dlg::setSetupStatus(const SetupStatus& status) { *m_status = status; }

void CSetupVaro20Dlg::getSetupStatus(SetupStatus& status) const { status = *m_status; }

void CSetupVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHANNEL_MODE, m_modeLabel);
}

// Return and Escape act without moving the focus, so the field being edited has not yet checked
// its value; OnOK makes up for that when m_key is set. The flag must be set before the base call,
// which may already lead to OnOK.
BOOL CSetupVaro20Dlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        m_key = true;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CSetupVaro20Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (auto [box, id] : {std::pair{&m_methodBox, IDC_METHOD}, {&m_lensBox, IDC_LENS}, {&m_areaBox, IDC_AREA},
                           {&m_speedBox, IDC_SPEED}, {&m_syncBox, IDC_SYNC}, {&m_channelBox, IDC_CHANNEL}})
        box->SubclassDlgItem(id, this);
    m_timeEdit->SubclassDlgItem(IDC_TIME, this);
    m_frequencyEdit->SubclassDlgItem(IDC_FREQUENCY, this);
    m_timeSpin.SubclassDlgItem(IDC_TIME_SPIN, this);
    m_frequencySpin.SubclassDlgItem(IDC_FREQUENCY_SPIN, this);

    rebuildModeNames();
    // Kept so that OnOK can tell whether the lens was changed and ask only then.
    m_startLens = m_status->getLens();
    if (m_capability != nullptr) {
        fillList(m_methodBox, m_capability->getListMode(), m_status->getMeasurementMethod());
        fillLenses();
        fillList(m_areaBox, m_capability->getListArea(), m_status->getMeasurementArea());
        // The area is shown but cannot be changed here, whatever selectAndEnable decided.
        m_areaBox.EnableWindow(FALSE);
        fillList(m_speedBox, m_capability->getListSpeed(), m_status->getSpeed());
        fillList(m_syncBox, m_capability->getListSync(), m_status->getSync());
        fillChannels();
    }

    // The fields show what the instrument holds, even beyond their own ranges, so that OK with nothing typed
    // keeps it; what is no whole number the field could show stays empty, to be typed.
    m_timeEdit->SetRange(kMinSeconds, kMaxSeconds);
    m_timeEdit->SetDecimals(0);
    // The result is empty when there is no usable whole number; valuesKnown later asks for it if
    // the manual speed is chosen.
    m_time = driver_reply::roundedWithin(m_status->getSyncManualParam(), INT_MAX);
    char text[32] = "";
    if (m_time)
        std::snprintf(text, sizeof text, "%d", *m_time);
    m_timeEdit->SetText(text);
    m_timeSpin.SetRange32(kMinSeconds, kMaxSeconds);

    m_frequencyEdit->SetRange(kMinHz, kMaxHz);
    m_frequencyEdit->SetDecimals(kFrequencyDecimals);
    // The frequency is held as a whole number of hundredths, so 59.94 Hz is 5994. The spin range
    // below uses the same unit.
    m_frequency = driver_reply::roundedWithin(m_status->getSyncInternalParam() * 100.0, INT_MAX);
    writeFrequency();
    m_frequencySpin.SetRange32(kMinHundredths, kMaxHundredths);

    // Called by hand to set the first state of the dependent fields. m_initialised is still false,
    // so the three handlers take their codes from m_status; this works even for a code that has no
    // entry in its list.
    OnSelchangeSpeed();
    OnSelchangeSync();
    OnSelchangeChannel();
    m_initialised = true;
    return TRUE;
}

// Next returns the current item and moves on, so the loop needs no step of its own. The item data
// is set at the position AddString returns, which holds for a sorted list too.
void CSetupVaro20Dlg::fillList(CComboBox& box, CapIterator* list, int current) {
    box.ResetContent();
    if (list != nullptr) {
        for (list->First(); !list->IsDone();) {
            const ItemMap item = list->Next();
            box.SetItemData(box.AddString(item.name), static_cast<DWORD_PTR>(item.id));
        }
    }
    selectAndEnable(box, current);
}

// The list is enabled only if the current code was found and there is something else to choose. A
// code without an entry leaves the list without a selection and disabled.
void CSetupVaro20Dlg::selectAndEnable(CComboBox& box, int current) {
    bool found = false;
    for (int entry = 0; entry < box.GetCount() && !found; ++entry) {
        if (static_cast<int>(box.GetItemData(entry)) == current) {
            box.SetCurSel(entry);
            found = true;
        }
    }
    box.EnableWindow(found && box.GetCount() > 1 ? TRUE : FALSE);
}

// Returns 0 if nothing is selected.
int CSetupVaro20Dlg::selectedCode(const CComboBox& box) {
    const int entry = box.GetCurSel();
    return entry >= 0 ? static_cast<int>(box.GetItemData(entry)) : 0;
}

// Lens code 5, for example, is slot 1, and its entry reads as the lens name followed by the slot's
// comment in brackets. Skipping an empty slot with continue cannot stall the loop, since Next has
// already moved on.
void CSetupVaro20Dlg::fillLenses() {
    m_lensBox.ResetContent();
    if (CapIterator* lenses = m_capability->getListLens()) {
        for (lenses->First(); !lenses->IsDone();) {
            const ItemMap item = lenses->Next();
            CString text = item.name;
            const int slot = item.id - kFirstAdapterLens;
            if (slot >= 0 && slot < kAdapterSlots) {
                // An adapter memory is offered only while it holds a correction.
                if (!m_slots.present[static_cast<std::size_t>(slot)])
                    continue;
                text += "(" + m_slots.comments[static_cast<std::size_t>(slot)] + ")";
            }
            m_lensBox.SetItemData(m_lensBox.AddString(text), static_cast<DWORD_PTR>(item.id));
        }
    }
    selectAndEnable(m_lensBox, m_status->getLens());
}

// Maps mode codes to names for fillChannels. Without a capability object the map is left empty.
void CSetupVaro20Dlg::rebuildModeNames() {
    m_modeNames.clear();
    if (m_capability == nullptr)
        return;
    if (CapIterator* modes = m_capability->getListCalMode()) {
        for (modes->First(); !modes->IsDone();) {
            const ItemMap item = modes->Next();
            m_modeNames[item.id] = item.name;
        }
    }
}

// Expects a capability object, which OnInitDialog checks first. An item with id 3 and the text
// "0102Studio" has mode 1 and observer 2 and is listed as "CH03 : Studio".
void CSetupVaro20Dlg::fillChannels() {
    rebuildModeNames();
    m_channelBox.ResetContent();
    if (CapIterator* channels = m_capability->getListCalList()) {
        for (channels->First(); !channels->IsDone();) {
            const ItemMap item = channels->Next();
            // The id indexes m_channelModes below, so ids outside the array are dropped.
            if (item.id < 0 || item.id >= static_cast<int>(m_channelModes.size()))
                continue;
            const int mode = driver_reply::fieldInt(item.name.Left(2));
            const int observer = driver_reply::fieldInt(item.name.Mid(2, 2));
            const auto name = m_modeNames.find(mode);
            // Stored before the observer test, so the mode label is also known for a channel that
            // is left out of the list, such as the one now active.
            m_channelModes[static_cast<std::size_t>(item.id)] = name != m_modeNames.end() ? name->second : CString();
            // A channel made for another observer cannot be used.
            if (observer != 0 && observer != m_status->getObserver())
                continue;
            CString text;
            text.Format("CH%02d : %s", item.id, item.name.Mid(kIdInText).GetString());
            m_channelBox.SetItemData(m_channelBox.AddString(text), static_cast<DWORD_PTR>(item.id));
        }
    }
    selectAndEnable(m_channelBox, m_status->getCalibrationCh());
}

void CSetupVaro20Dlg::OnSelchangeSpeed() {
    const int speed = m_initialised ? selectedCode(m_speedBox) : m_status->getSpeed();
    m_timeEdit->EnableWindow(speed == kSpeedManual ? TRUE : FALSE);
    m_timeSpin.EnableWindow(speed == kSpeedManual ? TRUE : FALSE);
}

void CSetupVaro20Dlg::OnSelchangeSync() {
    const int sync = m_initialised ? selectedCode(m_syncBox) : m_status->getSync();
    m_frequencyEdit->EnableWindow(sync == kSyncInternal ? TRUE : FALSE);
    m_frequencySpin.EnableWindow(sync == kSyncInternal ? TRUE : FALSE);
}

// A channel outside the array gives an empty label. UpdateData(FALSE) then brings the label to the
// dialog.
void CSetupVaro20Dlg::OnSelchangeChannel() {
    const int channel = m_initialised ? selectedCode(m_channelBox) : m_status->getCalibrationCh();
    m_modeLabel = channel >= 0 && channel < static_cast<int>(m_channelModes.size())
                      ? m_channelModes[static_cast<std::size_t>(channel)]
                      : CString();
    UpdateData(FALSE);
}

// Notes that a numeric field has reported a value outside its range; OnOK does not go on while the
// flag is set.
LRESULT CSetupVaro20Dlg::OnRangeError(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    m_rangeError = true;
    return 0;
}

// Everything that can stop the dialog from closing comes before the first write to m_status, so a
// refused lens question leaves the setup unchanged.
void CSetupVaro20Dlg::OnOK() {
    if (m_key) {
        // The field that has the focus checks its value as the focus leaves it.
        GetDlgItem(IDOK)->SetFocus();
        m_key = false;
    }
    if (m_rangeError)
        return;
    // Has to come before the values are stored, because m_time and m_frequency are dereferenced
    // below without another test.
    if (!valuesKnown())
        return;
    const int lens = selectedCode(m_lensBox);
    if (lens != m_startLens &&
        AfxMessageBox(driver_text::driverString(kStringAskLens), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    m_status->setLens(lens);
    m_status->setMeasurementMethod(selectedCode(m_methodBox));
    m_status->setMeasurementArea(selectedCode(m_areaBox));
    m_status->setSpeed(selectedCode(m_speedBox));
    if (m_status->getSpeed() == kSpeedManual)
        m_status->setSyncManualParam(static_cast<float>(*m_time));
    m_status->setSync(selectedCode(m_syncBox));
    // Turns hundredths back into hertz, 5994 into 59.94. With another synchronisation the stored
    // frequency stays as it was.
    if (m_status->getSync() == kSyncInternal)
        m_status->setSyncInternalParam(static_cast<float>(*m_frequency * 0.01));
    m_status->setCalibrationCh(selectedCode(m_channelBox));
    EndDialog(IDOK);
}

// A missing value matters only if the selected speed or synchronisation uses it. The time is
// checked first; if it is missing, the user gets that message alone and the focus moves to the
// field.
bool CSetupVaro20Dlg::valuesKnown() {
    const auto known = [this](const std::optional<int>& value, UINT text, int field) {
        if (value)
            return true;
        AfxMessageBox(driver_text::driverString(text), MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(field)->SetFocus();
        return false;
    };
    return (selectedCode(m_speedBox) != kSpeedManual || known(m_time, kStringNoTime, IDC_TIME)) &&
           (selectedCode(m_syncBox) != kSyncInternal || known(m_frequency, kStringNoFrequency, IDC_FREQUENCY));
}

// Replaces whatever was typed in both fields before closing. m_status is not written, so
// getSetupStatus still returns the setup passed in.
void CSetupVaro20Dlg::OnCancel() {
    m_timeEdit->SetText("0");
    m_frequencyEdit->SetText("60");
    CDialog::OnCancel();
}

}  // namespace zeltvaro20
