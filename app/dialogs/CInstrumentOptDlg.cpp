#include "CInstrumentOptDlg.h"

#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/Clock.h"
#include "win32/CommonControls.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

BEGIN_MESSAGE_MAP(CInstrumentOptDlg, CDialog)
    ON_BN_CLICKED(CInstrumentOptDlg::kIntervalCheck, OnClickedCheck)
    ON_BN_CLICKED(CInstrumentOptDlg::kAverageCheck, OnClickedCheck)
    ON_NOTIFY(DTN_DATETIMECHANGE, CInstrumentOptDlg::kIntervalTimePicker, OnDatetimechangeInterval)
END_MESSAGE_MAP()

CInstrumentOptDlg::CInstrumentOptDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CInstrumentOptDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kAverageCountEdit, m_nAverageCount);
    DDV_MinMaxInt(pDX, m_nAverageCount, kMinimumCount, kMaximumCount);
    if (m_bIntervalAllowed) {
        DDX_Text(pDX, kIntervalCountEdit, m_nIntervalCount);
        DDV_MinMaxInt(pDX, m_nIntervalCount, kMinimumCount, kMaximumCount);
        DDX_Check(pDX, kIntervalCheck, m_nIntervalCheck);
    } else {
        // The interval values are neither shown nor read.
        if (CWnd* check = GetDlgItem(kIntervalCheck)) check->EnableWindow(FALSE);
        if (CWnd* count = GetDlgItem(kIntervalCountEdit)) {
            count->SetWindowText("2");
            count->EnableWindow(FALSE);
        }
        if (CWnd* spin = GetDlgItem(kIntervalCountSpin)) spin->EnableWindow(FALSE);
        if (m_intervalTime.m_hWnd) m_intervalTime.EnableWindow(FALSE);
    }
    DDX_Check(pDX, kAverageCheck, m_nAverageCheck);
}

BOOL CInstrumentOptDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_intervalCountEdit.SubclassDlgItem(kIntervalCountEdit, this);
    m_averageCountEdit.SubclassDlgItem(kAverageCountEdit, this);
    SendDlgItemMessage(kIntervalCountSpin, UDM_SETRANGE32, kMinimumCount, kMaximumCount);
    SendDlgItemMessage(kAverageCountSpin, UDM_SETRANGE32, kMinimumCount, kMaximumCount);
    if (CWnd* placeholder = GetDlgItem(kTimePlaceholder)) {
        RECT place{};
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        m_intervalTime.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | DTS_TIMEFORMAT, place, this, kIntervalTimePicker);
        // The picker takes the placeholder's place in the dialog's order too: Tab reaches it after the count,
        // before the averaging and the buttons.
        m_intervalTime.SetWindowPos(placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::DestroyWindow(placeholder->m_hWnd);
        m_intervalTime.SetFormat("HH:mm:ss");
    }
    ShowIntervalTime();
    UpdateEnableStates();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CInstrumentOptDlg::PreTranslateMessage(MSG* pMsg) {
    // A step of the picker's arrows (its up-down buttons are a window of their own) or of the Up and Down
    // keys changes one field by one; anything else at the picker is typing.
    const bool arrowKey = pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    m_bArrow = pMsg->hwnd != m_intervalTime.m_hWnd || arrowKey;
    return CDialog::PreTranslateMessage(pMsg);
}

void CInstrumentOptDlg::OnClickedCheck() { UpdateEnableStates(); }

void CInstrumentOptDlg::UpdateEnableStates() {
    if (!UpdateData(TRUE)) {
        UpdateData(FALSE);
        return;
    }
    // Interval controls stay grey while interval measurement is not offered, whatever the check holds.
    const BOOL interval = m_bIntervalAllowed && m_nIntervalCheck == 1 ? TRUE : FALSE;
    const BOOL average = m_nAverageCheck == 1 ? TRUE : FALSE;
    for (int id : {kIntervalCountEdit, kIntervalCountSpin}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(interval);
    }
    if (m_intervalTime.m_hWnd) m_intervalTime.EnableWindow(interval);
    for (int id : {kAverageCountEdit, kAverageCountSpin}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(average);
    }
}

void CInstrumentOptDlg::OnDatetimechangeInterval(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    const IntervalTime previous{m_nIntervalHour, m_nIntervalMinute, m_nIntervalSecond};
    UpdateData(TRUE);
    const IntervalTime adjusted = AdjustChangedTime(previous, ReadPicker(), m_bArrow);
    StoreTime(adjusted);
    ShowTime(adjusted);
    UpdateData(FALSE);
}

void CInstrumentOptDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        UpdateData(FALSE);
        return;
    }
    if (m_bIntervalAllowed) {
        IntervalTime time = ReadPicker();
        bool told = false;
        if (time.Seconds() > kLongestInterval) {
            AfxMessageBox(kTooLongText, MB_OK);
            time = {12, 0, 0};
            told = true;
        }
        if (time.second % 10 != 0) {
            // Halves go up: 15 becomes 20, 55 the next minute.
            const int rounded = (time.second + 5) / 10 * 10;
            CString asRead;
            asRead.Format("%02d", time.second);
            CString asRounded;
            asRounded.Format("%2d", rounded);
            CString text;
            AfxFormatString2(text, kRoundedText, asRead, asRounded);
            AfxMessageBox(text, MB_OK, kRoundedText);
            const int total = time.Seconds() - time.second + rounded;
            time = {total / 3600, total / 60 % 60, total % 60};
            told = true;
        }
        StoreTime(time);
        if (told) {
            ShowTime(time);
            GotoDlgCtrl(&m_intervalTime);
            return;
        }
    }
    EndDialog(IDOK);
}

void CInstrumentOptDlg::ShowIntervalTime() { ShowTime({m_nIntervalHour, m_nIntervalMinute, m_nIntervalSecond}); }

CInstrumentOptDlg::IntervalTime CInstrumentOptDlg::ReadPicker() const {
    SYSTEMTIME shown;
    if (!m_intervalTime.m_hWnd || m_intervalTime.GetTime(&shown) != static_cast<DWORD>(GDT_VALID))
        return {m_nIntervalHour, m_nIntervalMinute, m_nIntervalSecond};
    return {shown.wHour, shown.wMinute, shown.wSecond};
}

void CInstrumentOptDlg::ShowTime(const IntervalTime& time) {
    if (!m_intervalTime.m_hWnd) return;
    SYSTEMTIME today;
    GetLocalTime(&today);
    today.wHour = static_cast<WORD>(time.hour);
    today.wMinute = static_cast<WORD>(time.minute);
    today.wSecond = static_cast<WORD>(time.second);
    today.wMilliseconds = 0;
    m_intervalTime.SetTime(&today);
}

void CInstrumentOptDlg::StoreTime(const IntervalTime& time) {
    m_nIntervalHour = time.hour;
    m_nIntervalMinute = time.minute;
    m_nIntervalSecond = time.second;
}
