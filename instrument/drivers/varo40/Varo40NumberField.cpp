/*
 * Converts between the text of a number field, whole steps and doubles, using the user's decimal
 * separator throughout. Reading into steps works on the characters alone and so avoids binary
 * rounding, while writing goes through one shared formatter. The range check reads the field as a
 * double and either rewrites it in its own decimals or warns and returns the focus.
 */
#include "Varo40NumberField.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CNumericEditCtrl.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"

namespace zeltvaro40 {

namespace {

std::string userDecimalSeparator() {
    char separator[8] = {};
    // The count includes the terminating zero, so 1 is an empty separator and 0 a failure; both
    // fall back to a point.
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1)
        return ".";
    return separator;
}

CString formatted(const char* format, int decimals, double value) {
    // The scope has to last until snprintf is done, since that takes its decimal separator from
    // the numeric locale.
    const CUserNumericLocaleScope scope;
    char text[64] = {};
    std::snprintf(text, sizeof text, format, decimals, value);
    return CString(text);
}

}  // namespace

int scaledValue(const CString& text, int decimals) {
    const std::string source = text.str();
    const std::string separator = userDecimalSeparator();
    const std::size_t at = source.find(separator);
    std::string digits = source.substr(0, at);
    std::string fraction = at == std::string::npos ? std::string() : source.substr(at + separator.size());
    // resize both pads and cuts: "1.2345678" with 6 decimals becomes 1234567, and "-0.5" with 2
    // becomes "-050", read as -50.
    fraction.resize(static_cast<std::size_t>(decimals > 0 ? decimals : 0), '0');
    digits += fraction;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return !digits.empty() && digits.front() == '-' ? INT_MIN : INT_MAX;
    // Text that does not begin with a number, an empty one included, gives 0.
    return error == std::errc() ? value : 0;
}

int roundedToInt(double value) {
    if (std::isnan(value))
        return 0;
    // The bounds are tested before rounding because converting a double outside the int range is
    // undefined.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::lround(value));
}

CString scaledText(long long steps, int decimals) {
    return formatted("%.*f", decimals, static_cast<double>(steps) * std::pow(10.0, -decimals));
}

CString fieldText(const CNumericEditCtrl& field, double value) {
    int decimals = 0;
    field.GetDecimals(decimals);
    return formatted("%.*f", decimals, value);
}

bool checkFieldRange(CNumericEditCtrl& field, UINT promptId) {
    CString text;
    field.GetText(text);
    double value = 0.0;
    {
        const CUserNumericLocaleScope scope;
        value = std::atof(text.GetString());
    }
    double minimum = 0.0;
    double maximum = 0.0;
    field.GetRange(minimum, maximum);
    // A NaN fails both comparisons and so is treated as outside the range.
    if (minimum <= value && value <= maximum) {
        field.SetText(fieldText(field, value));
        return true;
    }
    AfxMessageBox(AfxFormatFrameworkText(promptId, fieldText(field, minimum), fieldText(field, maximum)),
                  MB_OK | MB_ICONWARNING, promptId);
    field.SetFocus();
    field.SetSelection(0, field.GetCharCount());
    return false;
}

}  // namespace zeltvaro40
