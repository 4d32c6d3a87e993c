#include "UserNumberExchange.h"

#include <charconv>
#include <string>
#include <string_view>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"
#include "win32/Locale.h"

namespace zeltvaro10 {

namespace {

std::string userDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) == 0 || separator[0] == '\0')
        return ".";
    return separator;
}

std::string userText(double value, int decimals) {
    std::string text = formatInCLocale("%.*f", decimals, value);
    const std::string separator = userDecimalSeparator();
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// The whole text as a number in the user's format: blanks around it, an optional sign, the user's
// separator and no other.
bool parseUserNumber(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const std::string separator = userDecimalSeparator();
    std::string c(text);
    if (separator != ".") {
        if (c.find('.') != std::string::npos)
            return false;
        if (const auto at = c.find(separator); at != std::string::npos)
            c.replace(at, separator.size(), ".");
    }
    if (c.empty())
        return false;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    return error == std::errc() && end == c.data() + c.size();
}

}  // namespace

void exchangeUserNumber(CDataExchange* pDX, int controlId, double& value, double minimum, double maximum,
                        int decimals) {
    pDX->PrepareEditCtrl(controlId);
    CWnd* dialog = pDX->m_pDlgWnd;
    CString shown;
    dialog->GetDlgItemText(controlId, shown);
    if (pDX->m_bSaveAndValidate) {
        double read = 0.0;
        if (!parseUserNumber(shown.view(), read)) {
            AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_PARSE_REAL), MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
            pDX->Fail();
        }
        DDV_MinMaxDouble(pDX, read, minimum, maximum);
        value = read;
    }
    const std::string text = userText(value, decimals);
    if (shown.view() != text)
        dialog->SetDlgItemText(controlId, text.c_str());
}

}  // namespace zeltvaro10
