// The user-formula items 42501 .. 42503 of a record.

#include <cfloat>

#include "CSerializeData.h"
#include "ItemComponent.h"

namespace {

// Reads, formats and judges a user-formula value, treating a code outside the fixed range like one
// the record has no value for. FLT_MAX marks a missing value and is tested before any formatting
// or judging. The limits come from the tolerance entry of the code and the pass and fail texts and
// colours from the settings, so without either there is no judgement.
bool IsFormulaItem(int code) { return code >= 42501 && code <= 42503; }

}  // namespace

double ItemComponent::GetFormulaValue(int code) const {
    double value = FLT_MAX;
    if (!IsFormulaItem(code) || !FindItemValue(code, value)) return FLT_MAX;
    return value;
}

void ItemComponent::GetFormulaText(int code, CString& text, bool judge) const {
    text = m_defaultText;
    const double value = GetFormulaValue(code);
    if (value != FLT_MAX) {
        CString format;
        format.Format("%%.%df", GetItemDecimals(code));
        text.Format(format.GetString(), value);
    }
    if (!judge) return;
    // The number is dropped here, so a judged column without an enabled tolerance shows the
    // default text, not the value.
    text = m_defaultText;
    const ToleranceEntry* entry = FindToleranceEntry(code);
    if (entry == nullptr || !entry->enabled || value == FLT_MAX || m_settings == nullptr) return;
    text = JudgeRange(code, *entry, value) == kPass ? m_settings->GetPassText() : m_settings->GetFailText();
}

void ItemComponent::JudgeFormulaValue(int code, double& value, COLORREF& textColor, COLORREF& backColor,
                                      bool& toleranceEnabled) const {
    value = FLT_MAX;
    textColor = RGB(0, 0, 0);
    backColor = RGB(255, 255, 255);
    toleranceEnabled = false;
    if (!IsFormulaItem(code) || !FindItemValue(code, value)) {
        value = FLT_MAX;
        return;
    }
    const ToleranceEntry* entry = FindToleranceEntry(code);
    if (entry == nullptr) return;
    // Reported even when the value is FLT_MAX, which then keeps black on white.
    toleranceEnabled = entry->enabled;
    if (!entry->enabled || value == FLT_MAX || m_settings == nullptr) return;
    if (JudgeRange(code, *entry, value) == kPass) {
        textColor = m_settings->GetPassValueTextColor();
        backColor = m_settings->GetPassValueBackColor();
    } else {
        textColor = m_settings->GetFailValueTextColor();
        backColor = m_settings->GetFailValueBackColor();
    }
}
