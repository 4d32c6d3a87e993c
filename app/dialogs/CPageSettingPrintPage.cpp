/*
 * Edits header and footer texts, print choices and four margins on a page. The header, footer and
 * radio values travel through UpdateData, but the margins bypass it: each is held in m_margins as
 * whole tenths of a millimetre, read by ReadMargin and written by ShowMargin. An up-down step
 * arrives in two parts, first the delta, then the edit's change notice, joined by m_bDeltaPending.
 * A value reported as refused blocks OnApply until a margin edit changes again.
 */
#include "CPageSettingPrintPage.h"

#include <algorithm>
#include <cstdlib>

#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"
#include "mfc/CPropertySheet.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/Locale.h"
#include "win32/VirtualKeys.h"

namespace {

// Tenths of a millimetre the up-down controls keep, and the millimetres the edits accept.
constexpr std::array<int, 4> kLowest = {0, 0, 50, 50};
// In tenths as well, so margins end at 50.0 mm, and the last two, top and bottom, start at 5.0 mm.
constexpr int kHighest = 500;

// The separator can be longer than one character, so callers use its size; a failed or empty
// lookup gives ".".
std::string UserDecimalSeparator() {
    char separator[5] = {};
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) == 0 || separator[0] == '\0')
        return ".";
    return separator;
}

// The integer at the start of the text, as atoi reads it (0 when there is none).
int LeadingInteger(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Capping at 2^31 in each round keeps the next multiplication by ten far from overflow,
        // however many digits follow.
        value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL << 31);
    }
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageSettingPrintPage, CPropertyPage)
    ON_BN_CLICKED(CPageSettingPrintPage::kHeaderCheck, OnClickedHeader)
    ON_BN_CLICKED(CPageSettingPrintPage::kFooterCheck, OnClickedFooter)
    ON_EN_CHANGE(CPageSettingPrintPage::kHeaderEdit, OnChangeHeaderText)
    ON_EN_CHANGE(CPageSettingPrintPage::kFooterEdit, OnChangeFooterText)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, 1816, 1819, OnDeltaposMargin)
    ON_CONTROL_RANGE(EN_CHANGE, 1812, 1815, OnChangeMargin)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnValueRefused)
END_MESSAGE_MAP()

CPageSettingPrintPage::CPageSettingPrintPage() : CPropertyPage(IDD) {}

// Divides by ten into tenths of a millimetre, dropping the remainder: 1057 becomes 105 and
// GetMargins returns 1050. The array order is left, right, top, bottom, unlike that of RECT, and
// matches the edit and spin ids.
void CPageSettingPrintPage::SetMargins(const RECT& margins) {
    m_margins = {static_cast<int>(margins.left / 10), static_cast<int>(margins.right / 10),
                 static_cast<int>(margins.top / 10), static_cast<int>(margins.bottom / 10)};
}

RECT CPageSettingPrintPage::GetMargins() const {
    RECT margins{};
    margins.left = m_margins[0] * 10;
    margins.right = m_margins[1] * 10;
    margins.top = m_margins[2] * 10;
    margins.bottom = m_margins[3] * 10;
    return margins;
}

void CPageSettingPrintPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, kHeaderCheck, m_nHeader);
    DDX_Text(pDX, kHeaderEdit, m_strHeaderText);
    DDX_Check(pDX, kFooterCheck, m_nFooter);
    DDX_Text(pDX, kFooterEdit, m_strFooterText);
    DDX_Radio(pDX, kPrintOptionRadio, m_nPrintOption);
    DDX_Radio(pDX, kPrintModeRadio, m_nPrintMode);
}

// Each edit is subclassed before its range, decimals and text are set through the control object.
// m_bInitialised is raised last, so the change notices caused by filling the edits are ignored.
BOOL CPageSettingPrintPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    UpdateData(TRUE);
    OnClickedHeader();
    OnClickedFooter();
    for (std::size_t i = 0; i < m_marginEdits.size(); ++i) {
        CNumericEditCtrl& edit = m_marginEdits[i];
        edit.SubclassDlgItem(static_cast<UINT>(kMarginEdits[i]), this);
        edit.SetRange(static_cast<float>(kLowest[i]) / 10.0f, static_cast<float>(kHighest) / 10.0f);
        edit.SetDecimals(1);
        ShowMargin(static_cast<int>(i));
        SendDlgItemMessage(kMarginSpins[i], UDM_SETRANGE32, static_cast<WPARAM>(kLowest[i]), kHighest);
    }
    m_bInitialised = true;
    return TRUE;
}

// Only notes the key and passes it on. Enter can apply the page while the focus is still in an
// edit, and OnApply uses the flag to move it.
BOOL CPageSettingPrintPage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) m_bEnterOrEscape = true;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CPageSettingPrintPage::OnClickedHeader() {
    UpdateData(TRUE);
    if (CWnd* edit = GetDlgItem(kHeaderEdit)) edit->EnableWindow(m_nHeader == 1 ? TRUE : FALSE);
}

void CPageSettingPrintPage::OnClickedFooter() {
    UpdateData(TRUE);
    if (CWnd* edit = GetDlgItem(kFooterEdit)) edit->EnableWindow(m_nFooter == 1 ? TRUE : FALSE);
}

void CPageSettingPrintPage::OnChangeHeaderText() {
    if (!m_bInitialised) return;
    UpdateData(TRUE);
    CutText(kHeaderEdit, m_strHeaderText);
}

void CPageSettingPrintPage::OnChangeFooterText() {
    if (!m_bInitialised) return;
    UpdateData(TRUE);
    CutText(kFooterEdit, m_strFooterText);
}

// Text within the limit returns at once, so ordinary typing never rewrites the edits or moves the
// caret.
void CPageSettingPrintPage::CutText(int editId, CString& text) {
    if (text.GetLength() <= kMaxTextLength) return;
    text = text.Left(kMaxTextLength);
    UpdateData(FALSE);
    // The caret goes back to the end of the edit being typed in, not to the other one.
    SendDlgItemMessage(editId, EM_SETSEL, kMaxTextLength, kMaxTextLength);
    SendDlgItemMessage(editId, EM_SCROLLCARET);
}

void CPageSettingPrintPage::OnDeltaposMargin(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int index = MarginOf(nID, kMarginSpins);
    if (index < 0) return;
    // The step applies to the value the edit shows, not to the up-down's own position.
    m_margins[static_cast<std::size_t>(index)] = ReadMargin(index) + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    // Tells the next OnChangeMargin that the change comes from the arrows. With 12.0 shown and a
    // delta of 1, 121 is waiting in m_margins.
    m_bDeltaPending = true;
}

void CPageSettingPrintPage::OnChangeMargin(UINT nID) {
    if (!m_bInitialised) return;
    // Any change gives the value a new chance; the edit has to report it again if it is still out
    // of range.
    m_bValueError = false;
    const int index = MarginOf(nID, kMarginEdits);
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (m_bDeltaPending) {
        // The up-down has just written its own position into the edit: the stepped value replaces it.
        m_bDeltaPending = false;
        // The step was added without a limit: a top margin of 50 with a delta of -1 arrives as 49
        // and goes back to 50, shown as 5.0.
        m_margins[i] = std::clamp(m_margins[i], kLowest[i], kHighest);
        ShowMargin(index);
    } else {
        m_margins[i] = ReadMargin(index);
    }
}

LRESULT CPageSettingPrintPage::OnValueRefused(WPARAM, LPARAM) {
    m_bValueError = true;
    return 0;
}

BOOL CPageSettingPrintPage::OnApply() {
    UpdateData(TRUE);
    if (m_bEnterOrEscape) {
        // Leaving the edit lets it check the value it holds before the page is applied.
        if (CPropertySheet* sheet = GetSheet(); sheet && sheet->m_hWnd) {
            if (CWnd* ok = sheet->GetDlgItem(IDOK)) ok->SetFocus();
        }
        m_bEnterOrEscape = false;
    }
    // Tested after the focus change, because leaving the edit is what can bring in the report.
    // FALSE keeps the page from being applied.
    if (m_bValueError) return FALSE;
    return CPropertyPage::OnApply();
}

void CPageSettingPrintPage::OnCancel() {
    // Values no edit refuses, so that none of them holds the focus while the page closes.
    for (int id : kMarginEdits) SetDlgItemText(id, "10");
    // The texts written above also pass through OnChangeMargin and set the margins to 100, so
    // GetMargins is of use only after the page was accepted.
    CPropertyPage::OnCancel();
}

// Gives the position of the id in the array, or -1 when it is not there.
int CPageSettingPrintPage::MarginOf(UINT nID, const std::array<int, 4>& ids) {
    const auto it = std::find(ids.begin(), ids.end(), static_cast<int>(nID));
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Gets tenths without floating point by taking out the separator: "12.5" becomes "125", while "12"
// and "12." both become "120". An empty edit reads as 0. This relies on at most one decimal, which
// OnInitDialog sets for the edits.
int CPageSettingPrintPage::ReadMargin(int index) const {
    char buffer[64] = {};
    GetDlgItemText(kMarginEdits[static_cast<std::size_t>(index)], buffer, sizeof buffer);
    std::string text = buffer;
    const std::string separator = UserDecimalSeparator();
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        text += "0";
    } else {
        const std::string decimals = text.substr(at + separator.size());
        text = text.substr(0, at) + decimals + (decimals.empty() ? "0" : "");
    }
    return LeadingInteger(text);
}

void CPageSettingPrintPage::ShowMargin(int index) {
    // "%.1f" of the tenths, with the separator the person reads and types.
    const int tenths = m_margins[static_cast<std::size_t>(index)];
    // The sign is handled apart, because -5 / 10 is 0 and would lose it: -5 is shown as "-0.5" and
    // 105 as "10.5".
    const int whole = std::abs(tenths);
    const std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole / 10) + UserDecimalSeparator() + std::to_string(whole % 10);
    m_marginEdits[static_cast<std::size_t>(index)].SetText(CString(text.c_str()));
}
