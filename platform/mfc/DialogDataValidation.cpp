// Dialog data validation: range and length checks with the framework's prompts.

#include <charconv>
#include <limits>
#include <string>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"
#include "win32/ControlMessages.h"

namespace {

// Writes a bound the way it appears in the prompt.
template <class T>
std::string numberText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[64];
        // digits10 is 6 for float and 15 for double, so digits that only come from binary rounding
        // stay out: 0.1f is written as 0.1, not 0.100000001.
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                          std::numeric_limits<T>::digits10);
        return std::string(text, result.ptr);
    } else {
        return std::to_string(value);
    }
}

// Shows the range prompt with both bounds and fails the exchange; only on the way out.
template <class T>
void checkRange(CDataExchange* pDX, T value, T minVal, T maxVal, UINT prompt) {
    // Both bounds are allowed values. A floating-point NaN fails both comparisons and so counts as
    // out of range.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    const std::string low = numberText(minVal);
    const std::string high = numberText(maxVal);
    // The prompt has to come before Fail, which in MFC throws a CUserException; UpdateData takes
    // that as "already told" and returns FALSE without a second message.
    AfxMessageBox(AfxFormatFrameworkText(prompt, low.c_str(), high.c_str()), MB_ICONEXCLAMATION, prompt);
    pDX->Fail();
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    checkRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    checkRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    checkRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    // Short and byte values fit into int without loss, so they share its check.
    checkRange<int>(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    checkRange<int>(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE);
}
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
    checkRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_REAL_RANGE);
}
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    checkRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_REAL_RANGE);
}

// Works in both directions: when the dialog is filled it sets a typing limit on the control
// exchanged last, so it must follow that control's own exchange call. On the way out it checks the
// length.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        // Limits what can be typed while the dialog is open.
        const HWND control = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, pDX->m_idLastControl);
        if (control) {
            char name[16] = {};
            ::GetClassName(control, name, sizeof name);
            // The comparison is by content. The edit field inside a combo box is limited through
            // the combo box's own message, so the class decides which one is sent.
            const bool combo = std::string_view(name) == WC_COMBOBOX;
            ::SendMessage(control, combo ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        }
        return;
    }
    // A text of exactly nChars characters passes; with a limit of 8 the ninth is the first too
    // many.
    if (value.GetLength() > nChars) {
        const std::string count = std::to_string(nChars);
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_PARSE_STRING_SIZE, count.c_str()), MB_ICONEXCLAMATION,
                      AFX_IDP_PARSE_STRING_SIZE);
        pDX->Fail();
    }
}
