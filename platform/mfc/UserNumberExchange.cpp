#include "mfc/UserNumberExchange.h"

#include <charconv>
#include <string>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"
#include "win32/Locale.h"

namespace {

std::string userDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) return ".";
    return separator;
}

}  // namespace

namespace mfc {

CString userNumberText(double value, int decimals) {
    std::string text = formatInCLocale("%.*f", decimals, value);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, userDecimalSeparator());
    return CString(text.c_str());
}

bool parseUserNumber(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::string separator = userDecimalSeparator();
    std::string c(text);
    if (separator != ".") {
        if (c.find('.') != std::string::npos) return false;
        if (const auto at = c.find(separator); at != std::string::npos) c.replace(at, separator.size(), ".");
    }
    if (c.empty()) return false;
    double read = 0.0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), read);
    if (error != std::errc() || end != c.data() + c.size()) return false;
    value = read;
    return true;
}

}  // namespace mfc

namespace {

// Loading shows the value; saving reads the text and, with rewrite, shows what was read.
void exchangeUserNumber(CDataExchange* pDX, int nIDC, double& value, int decimals, double minimum, double maximum,
                        bool rewrite) {
    pDX->PrepareEditCtrl(nIDC);
    CWnd* dialog = pDX->m_pDlgWnd;
    CString shown;
    dialog->GetDlgItemText(nIDC, shown);
    if (pDX->m_bSaveAndValidate) {
        double read = 0.0;
        if (!mfc::parseUserNumber(shown.view(), read)) {
            AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_PARSE_REAL), MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
            pDX->Fail();
        }
        DDV_MinMaxDouble(pDX, read, minimum, maximum);
        value = read;
        if (!rewrite) return;
    }
    const CString text = mfc::userNumberText(value, decimals);
    if (shown != text) dialog->SetDlgItemText(nIDC, text);
}

}  // namespace

void DDX_UserNumber(CDataExchange* pDX, int nIDC, double& value, int decimals, double minimum, double maximum) {
    exchangeUserNumber(pDX, nIDC, value, decimals, minimum, maximum, true);
}

void DDX_UserNumberAsTyped(CDataExchange* pDX, int nIDC, double& value, int decimals, double minimum,
                           double maximum) {
    exchangeUserNumber(pDX, nIDC, value, decimals, minimum, maximum, false);
}
