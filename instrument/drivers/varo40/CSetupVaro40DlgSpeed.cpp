// The speed section of the settings dialog: the manual time or count with its spin, the internal frequency,
// the built-in ND buttons, and the range reports of the two number fields.

#include <algorithm>
#include <climits>
#include <cmath>

#include "CSetupVaro40Dlg.h"
#include "SetupStatus.h"
#include "Varo40Ids.h"
#include "Varo40NumberField.h"
#include "ZeltVaro40.h"
#include "mfc/AfxFrameworkTexts.h"
#include "win32/CommonControls.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

// The manual time in seconds, with microsecond steps; the spin counts microseconds.
constexpr double kShortestSeconds = 0.005;
constexpr double kLongestSeconds = 120.0;
constexpr int kTimeDecimals = 6;
constexpr int kShortestMicroseconds = 5000;
constexpr int kLongestMicroseconds = 120000000;
constexpr int kFewestCounts = 1;
constexpr int kMostCounts = 16;
// The internal synchronisation in hertz, with steps of a hundredth.
constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 200.0;
constexpr int kFrequencyDecimals = 2;
constexpr int kLowestHundredthsHz = 2000;
constexpr int kHighestHundredthsHz = 20000;

// The built-in ND choices: off, on, automatic.
constexpr int kChoiceOff = 0;
constexpr int kChoiceOn = 1;
constexpr int kChoiceAuto = 2;

int clampedToSpin(const CSpinButtonCtrl& spin, int value) {
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

// The field's value in steps of its decimals, moved by the spin's step.
int steppedValue(const CNumericEditCtrl& field, const NMHDR* header) {
    CString text;
    field.GetText(text);
    int decimals = 0;
    field.GetDecimals(decimals);
    const long long moved = static_cast<long long>(scaledValue(text, decimals)) +
                            reinterpret_cast<const NMUPDOWN*>(header)->iDelta;
    return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
}

}  // namespace

bool CSetupVaro40Dlg::isCountSpeed(int speed) {
    return speed == kSpeedMulti || speed == kSpeedMultiA || speed == kSpeedMultiB;
}

int CSetupVaro40Dlg::currentSpeed() const { return m_initialised ? selectedCode(m_speedBox) : m_status->getSpeed(); }

void CSetupVaro40Dlg::refreshSpeedSection() {
    const int speed = currentSpeed();
    const int choice = builtInNdChoice();
    const bool manual = speed == kSpeedManual;
    const bool counted = isCountSpeed(speed);
    if (manual || counted) {
        m_speedEdit.SetRange(manual ? kShortestSeconds : kFewestCounts, manual ? kLongestSeconds : kMostCounts);
        m_speedEdit.SetDecimals(manual ? kTimeDecimals : 0);
        // The instrument's own value is shown; a failed read leaves the one held before.
        m_sensor->checkSpeed();
        if (manual) {
            m_microseconds = roundedToInt(m_status->getSyncManualDouble() * 1000000.0);
        } else {
            const double count = static_cast<double>(m_status->getSyncManualParam());
            m_count = roundedToInt(std::clamp(std::isnan(count) ? kFewestCounts : count, 1.0 * kFewestCounts, 1.0 * kMostCounts));
        }
        writeSpeedValue();
        m_speedSpin.SetRange32(manual ? kShortestMicroseconds : kFewestCounts,
                               manual ? kLongestMicroseconds : kMostCounts);
    }
    m_speedEdit.EnableWindow(manual || counted ? TRUE : FALSE);
    m_speedSpin.EnableWindow(manual || counted ? TRUE : FALSE);
    if (CWnd* seconds = GetDlgItem(kSeconds))
        seconds->ShowWindow(manual ? SW_SHOW : SW_HIDE);
    applyRadioRule(speed, choice);
}

void CSetupVaro40Dlg::setUpFrequency() {
    m_frequencyEdit.SetRange(kLowestHz, kHighestHz);
    m_frequencyEdit.SetDecimals(kFrequencyDecimals);
    m_hundredthsHz = roundedToInt(static_cast<double>(m_status->getSyncInternalParam()) * 100.0);
    writeFrequency();
    m_frequencySpin.SetRange32(kLowestHundredthsHz, kHighestHundredthsHz);
}

void CSetupVaro40Dlg::refreshFrequency() {
    const int sync = m_initialised ? selectedCode(m_syncBox) : m_status->getSync();
    m_frequencyEdit.EnableWindow(sync == kSyncInternal ? TRUE : FALSE);
    m_frequencySpin.EnableWindow(sync == kSyncInternal ? TRUE : FALSE);
}

void CSetupVaro40Dlg::OnSelchangeSpeed() { refreshSpeedSection(); }

void CSetupVaro40Dlg::OnSelchangeSync() { refreshFrequency(); }

void CSetupVaro40Dlg::applyRadioRule(int speed, int choice) {
    const bool manual = speed == kSpeedManual;
    if (m_sensor->getRomNumber() >= kRomBuiltInNd) {
        m_builtInOff.EnableWindow(TRUE);
        m_builtInOn.EnableWindow(TRUE);
        m_builtInAuto.EnableWindow(manual ? FALSE : TRUE);
        // The manual time knows no automatic ND.
        if (manual)
            checkBuiltInNd(choice == kChoiceOn ? kBuiltInOn : kBuiltInOff);
        else if (choice == kChoiceOff || choice == kChoiceOn || choice == kChoiceAuto)
            checkBuiltInNd(choice == kChoiceOff ? kBuiltInOff : (choice == kChoiceOn ? kBuiltInOn : kBuiltInAuto));
        return;
    }
    // Before ROM 1.10 only the manual time takes a built-in ND, and never an automatic one.
    m_builtInAuto.ShowWindow(SW_HIDE);
    m_builtInOff.EnableWindow(manual ? TRUE : FALSE);
    m_builtInOn.EnableWindow(manual ? TRUE : FALSE);
    if (manual)
        checkBuiltInNd(choice == kChoiceOff ? kBuiltInOff : kBuiltInOn);
}

int CSetupVaro40Dlg::builtInNdChoice() const {
    const auto chosen = [](const CButton& button) {
        return button.GetCheck() == BST_CHECKED && button.IsWindowEnabled();
    };
    if (chosen(m_builtInOn))
        return kChoiceOn;
    if (chosen(m_builtInOff))
        return kChoiceOff;
    if (chosen(m_builtInAuto))
        return kChoiceAuto;
    return -1;
}

void CSetupVaro40Dlg::checkBuiltInNd(int checkedId) {
    for (CButton* button : {&m_builtInOff, &m_builtInOn, &m_builtInAuto})
        button->SetCheck(button->GetDlgCtrlID() == checkedId ? BST_CHECKED : BST_UNCHECKED);
}

void CSetupVaro40Dlg::writeSpeedValue() {
    const int speed = currentSpeed();
    if (speed == kSpeedManual)
        m_speedEdit.SetText(scaledText(m_microseconds, kTimeDecimals));
    else if (isCountSpeed(speed))
        m_speedEdit.SetText(scaledText(m_count, 0));
}

void CSetupVaro40Dlg::writeFrequency() { m_frequencyEdit.SetText(scaledText(m_hundredthsHz, kFrequencyDecimals)); }

void CSetupVaro40Dlg::OnDeltaposSpeed(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int speed = currentSpeed();
    if (speed == kSpeedManual)
        m_microseconds = steppedValue(m_speedEdit, pNMHDR);
    else if (isCountSpeed(speed))
        m_count = steppedValue(m_speedEdit, pNMHDR);
    else
        return;
    m_spinStep = true;
    writeSpeedValue();
}

void CSetupVaro40Dlg::OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    m_hundredthsHz = steppedValue(m_frequencyEdit, pNMHDR);
    m_spinStep = true;
    writeFrequency();
}

void CSetupVaro40Dlg::OnChangeSpeedValue() {
    m_valueRejected = false;
    if (!m_initialised)
        return;
    const int speed = currentSpeed();
    if (speed == kSpeedManual)
        takeFieldChange(m_speedEdit, m_speedSpin, kTimeDecimals, m_microseconds, &CSetupVaro40Dlg::writeSpeedValue);
    else if (isCountSpeed(speed))
        takeFieldChange(m_speedEdit, m_speedSpin, 0, m_count, &CSetupVaro40Dlg::writeSpeedValue);
}

void CSetupVaro40Dlg::OnChangeFrequency() {
    m_valueRejected = false;
    if (m_initialised)
        takeFieldChange(m_frequencyEdit, m_frequencySpin, kFrequencyDecimals, m_hundredthsHz,
                        &CSetupVaro40Dlg::writeFrequency);
}

void CSetupVaro40Dlg::takeFieldChange(const CNumericEditCtrl& field, const CSpinButtonCtrl& spin, int decimals,
                                      int& value, void (CSetupVaro40Dlg::*write)()) {
    if (m_spinStep) {
        m_spinStep = false;
        value = clampedToSpin(spin, value);
        (this->*write)();
        return;
    }
    CString text;
    field.GetText(text);
    value = scaledValue(text, decimals);
}

LRESULT CSetupVaro40Dlg::OnValueRefused(WPARAM wParam, LPARAM) {
    // The field the focus goes to is checked when it is left in its turn.
    const int target = static_cast<int>(wParam);
    const int speed = currentSpeed();
    if (target != kSpeedValue && (speed == kSpeedManual || isCountSpeed(speed)))
        checkFieldRange(m_speedEdit, AFX_IDP_PARSE_REAL_RANGE);
    if (target != kFrequency)
        checkFieldRange(m_frequencyEdit, AFX_IDP_PARSE_REAL_RANGE);
    return 0;
}

}  // namespace zeltvaro40
