// The number fields of the settings dialog: the manual integration time and the internal frequency, their
// spins, and what their texts become.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "CSetupVaro30Dlg.h"
#include "SetupStatus.h"
#include "Varo30Settings.h"
#include "win32/CommonControls.h"
#include "win32/Locale.h"

namespace zeltvaro30 {

namespace {

constexpr int kTimeDecimals = 3;
constexpr float kShortestSeconds = 0.04f;
constexpr float kLongestSeconds = 60.0f;
constexpr int kTimeSpinLow = -30000;  // 0.040 s
constexpr int kTimeSpinHigh = 29960;  // 60.000 s
constexpr int kFrequencyDecimals = 2;
constexpr float kLowestHz = 20.0f;
constexpr float kHighestHz = 250.0f;
constexpr int kLowestHundredths = 2000;
constexpr int kHighestHundredths = 25000;
// Settings that hold no frequency show, and keep, 60 Hz.
constexpr int kDefaultHundredths = 6000;
// Values from the instrument are brought into this many steps before any arithmetic on them.
constexpr double kStepsBound = 1.0e9;

int clampedToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

int roundedSteps(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::lround(std::clamp(value, -kStepsBound, kStepsBound)));
}

// The text as a whole number of its smallest steps, as the field's value is read: the user's decimal
// separator taken out, the fraction filled with zeros to `decimals` digits (digits beyond them dropped),
// then the leading integer, as atoi reads one.
int stepsOfText(const CString& text, int decimals) {
    char separator[8] = {};
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1)
        separator[0] = '.';
    std::string digits = text.str();
    std::string fraction;
    if (const std::size_t at = digits.find(separator); at != std::string::npos) {
        fraction = digits.substr(at + std::char_traits<char>::length(separator));
        digits.erase(at);
    }
    fraction.resize(static_cast<std::size_t>(std::max(decimals, 0)), '0');
    digits += fraction;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    return clampedToInt(value);
}

// `steps` smallest steps written with `decimals` decimals in the user's notation.
CString textOfSteps(int steps, int decimals) {
    const CUserNumericLocaleScope userNotation;
    CString text;
    text.Format("%.*f", decimals, static_cast<double>(steps) * std::pow(10.0, -decimals));
    return text;
}

int clampedToSpin(const CSpinButtonCtrl& spin, int value) {
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

int deltaOf(const NMHDR* header) { return reinterpret_cast<const NMUPDOWN*>(header)->iDelta; }

}  // namespace

int CSetupVaro30Dlg::frequencyDecimals() const { return currentMode() == kSyncInternal ? kFrequencyDecimals : kTimeDecimals; }

void CSetupVaro30Dlg::writeTime() { m_timeEdit.SetText(textOfSteps(m_timePosition + kTimePositionOffset, kTimeDecimals)); }

void CSetupVaro30Dlg::writeFrequency() { m_frequencyEdit.SetText(textOfSteps(m_hundredths, frequencyDecimals())); }

void CSetupVaro30Dlg::OnSelchangeSpeed() {
    const bool manual = currentSpeed() == kSpeedManual;
    m_timeSpin.EnableWindow(manual ? TRUE : FALSE);
    m_timeEdit.EnableWindow(manual ? TRUE : FALSE);
    if (manual) {
        m_timeEdit.SetRange(kShortestSeconds, kLongestSeconds);
        m_timeEdit.SetDecimals(kTimeDecimals);
        const double milliseconds = static_cast<double>(m_status->getSyncManualParam()) * 1000.0;
        m_timePosition = roundedSteps(milliseconds) - kTimePositionOffset;
        writeTime();
        m_timeSpin.SetRange32(kTimeSpinLow, kTimeSpinHigh);
    }
    // A manual time is taken without synchronisation.
    m_modeBox.EnableWindow(manual ? FALSE : TRUE);
}

void CSetupVaro30Dlg::OnSelchangeMode() {
    const bool internal = currentMode() == kSyncInternal;
    m_frequencySpin.EnableWindow(internal ? TRUE : FALSE);
    m_frequencyEdit.EnableWindow(internal ? TRUE : FALSE);
    if (internal) {
        m_frequencyEdit.SetRange(kLowestHz, kHighestHz);
        m_frequencyEdit.SetDecimals(kFrequencyDecimals);
        m_hundredths = roundedSteps(static_cast<double>(m_status->getSyncInternalParam()) * 100.0);
        if (m_hundredths == 0)
            m_hundredths = kDefaultHundredths;
        writeFrequency();
        m_frequencySpin.SetRange32(kLowestHundredths, kHighestHundredths);
    }
    adjustSpeedBox();
}

void CSetupVaro30Dlg::OnDeltaposTime(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    CString text;
    m_timeEdit.GetText(text);
    m_timePosition =
        clampedToInt(static_cast<long long>(stepsOfText(text, kTimeDecimals)) + deltaOf(pNMHDR) - kTimePositionOffset);
    m_spinStep = true;
}

void CSetupVaro30Dlg::OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    CString text;
    m_frequencyEdit.GetText(text);
    m_hundredths = clampedToInt(static_cast<long long>(stepsOfText(text, frequencyDecimals())) + deltaOf(pNMHDR));
    m_spinStep = true;
}

void CSetupVaro30Dlg::OnChangeTime() {
    if (!m_initialised)
        return;
    m_invalidInput = false;
    if (m_spinStep) {
        m_spinStep = false;
        m_timePosition = clampedToSpin(m_timeSpin, m_timePosition);
        writeTime();
        return;
    }
    CString text;
    m_timeEdit.GetText(text);
    m_timePosition = clampedToInt(static_cast<long long>(stepsOfText(text, kTimeDecimals)) - kTimePositionOffset);
}

void CSetupVaro30Dlg::OnChangeFrequency() {
    if (!m_initialised)
        return;
    m_invalidInput = false;
    if (m_spinStep) {
        m_spinStep = false;
        m_hundredths = clampedToSpin(m_frequencySpin, m_hundredths);
        writeFrequency();
        return;
    }
    CString text;
    m_frequencyEdit.GetText(text);
    m_hundredths = stepsOfText(text, frequencyDecimals());
}

LRESULT CSetupVaro30Dlg::OnRangeReported(WPARAM, LPARAM) {
    m_invalidInput = true;
    return 0;
}

}  // namespace zeltvaro30
