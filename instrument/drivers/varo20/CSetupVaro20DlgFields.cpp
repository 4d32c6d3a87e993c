// The two number fields of the settings dialog: the manual time and the internal frequency, typed or
// stepped with their spin buttons.

#include <algorithm>
#include <string>

#include "CSetupVaro20Dlg.h"
#include "DriverReply.h"
#include "Varo20DisplayTriple.h"
#include "grid/CellText.h"
#include "win32/CommonControls.h"

namespace zeltvaro20 {

namespace {

int clampedToSpin(const CSpinButtonCtrl& spin, int value) {
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

int deltaOf(const NMHDR* header) { return reinterpret_cast<const NMUPDOWN*>(header)->iDelta; }

}  // namespace

int CSetupVaro20Dlg::hundredthsOf(const CString& text) {
    std::string digits = text.GetString();
    const std::string separator = grid::userDecimalSeparator();
    const std::size_t at = digits.find(separator);
    if (at == std::string::npos) {
        digits += "00";
    } else {
        std::string decimals = digits.substr(at + separator.size());
        decimals.resize(2, '0');
        digits = digits.substr(0, at) + decimals;
    }
    return driver_reply::fieldInt(CString(digits));
}

void CSetupVaro20Dlg::writeFrequency() {
    if (!m_frequency) {
        m_frequencyEdit->SetText("");
        return;
    }
    // "%.2f" of the hertz, in the user's notation as the field takes it.
    std::string text = fixedText(*m_frequency * 0.01, kFrequencyDecimals).GetString();
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, grid::userDecimalSeparator());
    m_frequencyEdit->SetText(CString(text));
}

void CSetupVaro20Dlg::OnDeltaposTime(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    CString text;
    GetDlgItemText(IDC_TIME, text);
    m_time = driver_reply::fieldInt(text) + deltaOf(pNMHDR);
    m_spin = true;
    m_timeEdit->SetText(CString(std::to_string(*m_time)));
    // A field that reports no change of its own takes the step here.
    if (m_spin)
        OnChangeTime();
}

void CSetupVaro20Dlg::OnChangeTime() {
    m_rangeError = false;
    if (m_initialised) {
        if (m_spin) {
            m_spin = false;
            m_time = clampedToSpin(m_timeSpin, m_time.value_or(0));
            m_timeEdit->SetText(CString(std::to_string(*m_time)));
        } else {
            CString text;
            GetDlgItemText(IDC_TIME, text);
            m_time = driver_reply::fieldInt(text);
        }
    }
    m_spin = false;
}

void CSetupVaro20Dlg::OnDeltaposFrequency(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    CString text;
    GetDlgItemText(IDC_FREQUENCY, text);
    m_frequency = hundredthsOf(text) + deltaOf(pNMHDR);
    m_spin = true;
    writeFrequency();
    if (m_spin)
        OnChangeFrequency();
}

void CSetupVaro20Dlg::OnChangeFrequency() {
    m_rangeError = false;
    if (m_initialised) {
        if (m_spin) {
            m_spin = false;
            m_frequency = clampedToSpin(m_frequencySpin, m_frequency.value_or(0));
            writeFrequency();
        } else {
            CString text;
            GetDlgItemText(IDC_FREQUENCY, text);
            m_frequency = hundredthsOf(text);
        }
    }
    m_spin = false;
}

}  // namespace zeltvaro20
