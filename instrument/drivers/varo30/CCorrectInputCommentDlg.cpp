#include "CCorrectInputCommentDlg.h"

#include <ctime>

#include "mfc/CDataExchange.h"
#include "win32/Clock.h"
#include "win32/VariantTime.h"

namespace zeltvaro30 {

CCorrectInputCommentDlg::CCorrectInputCommentDlg(const CString& title, CWnd* parent)
    : CDialog(IDD, parent), m_strTitle(title) {}

void CCorrectInputCommentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAG, m_tagEdit);
    DDX_Text(pDX, IDC_COMMENT, m_strComment);
    DDV_MaxChars(pDX, m_strComment, kMaxCommentLength);
}

BOOL CCorrectInputCommentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SYSTEMTIME now;
    GetSystemTime(&now);
    SystemTimeToVariantTime(&now, &m_dTagTime);
    m_tagEdit.SetWindowText(formatTagTime(m_dTagTime));
    return TRUE;
}

CString CCorrectInputCommentDlg::formatTagTime(double tagTime) {
    SYSTEMTIME utc;
    SYSTEMTIME local;
    if (!VariantTimeToSystemTime(tagTime, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return CString();
    std::tm shown{};
    shown.tm_year = local.wYear - 1900;
    shown.tm_mon = local.wMonth - 1;
    shown.tm_mday = local.wDay;
    shown.tm_hour = local.wHour;
    shown.tm_min = local.wMinute;
    shown.tm_sec = local.wSecond;
    // Whether summer time applies is the library's to find out, as it fills in the day of the week.
    shown.tm_isdst = -1;
    if (std::mktime(&shown) == static_cast<std::time_t>(-1))
        return CString();
    char text[128] = {};
    if (std::strftime(text, sizeof text, "%c", &shown) == 0)
        return CString();
    return CString(text);
}

}  // namespace zeltvaro30
