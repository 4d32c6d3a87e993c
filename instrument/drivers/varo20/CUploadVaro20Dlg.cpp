#include "CUploadVaro20Dlg.h"

#include <cstdlib>
#include <utility>

#include "CUploadProgDlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "InstrumentState.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

constexpr int kEndReadingCancelled = 10;
constexpr int kStateNothingStored = 150;
constexpr COLORREF kListBackground = RGB(192, 192, 192);
constexpr COLORREF kListTextBackground = RGB(210, 210, 210);
constexpr UINT kStringNoData = 20784;
constexpr UINT kStringNothingSelected = 20783;
constexpr UINT kStringAskClearTargets = 20562;
constexpr UINT kStringAskClearSamples = 20563;
constexpr UINT kFirstTitle = 20700;

}  // namespace

BEGIN_MESSAGE_MAP(CUploadVaro20Dlg, CDialog)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_UNSELECT_ALL, OnUnselectAll)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnSelchangeColorSpace)
END_MESSAGE_MAP()

CUploadVaro20Dlg::CUploadVaro20Dlg(const CString& title, CWnd* parent)
    : CDialog(IDD, parent), m_pCalc(std::make_unique<CalculateColorControl>()), m_strTitle(title) {}

CUploadVaro20Dlg::~CUploadVaro20Dlg() = default;

void CUploadVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceCombo);
    DDX_Check(pDX, IDC_LINK_TARGETS, m_bLinkTargets);
}

BOOL CUploadVaro20Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_bTargetMode || m_bClearMode != 0)
        if (CWnd* box = GetDlgItem(IDC_LINK_TARGETS))
            box->ShowWindow(SW_HIDE);
    if (m_pSensor == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_list.SetBkColor(kListBackground);
    m_list.SetTextBkColor(kListTextBackground);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    for (int column = 0; column < kStoredColumns; ++column) {
        const UINT offset = static_cast<UINT>(column);
        m_list.InsertColumn(column, driverString(kFirstTitle + offset), LVCFMT_CENTER,
                            atoi(driverString(kFirstWidth + offset).GetString()));
    }
    if (CHeaderCtrl* header = m_list.GetHeaderCtrl())
        header->EnableWindow(FALSE);

    int result = 0;
    {
        CUploadProgDlg progress(nullptr, kDialogUploadProgress);
        progress.CenterWindow(AfxGetMainWnd());
        progress.ShowWindow(SW_SHOW);
        result = m_bTargetMode ? uploadTargetList(progress) : uploadSampleList(progress);
    }
    if (result == kReadingCancelled) {
        EndDialog(kEndReadingCancelled);
        return TRUE;
    }
    // Nothing stored is said only of a reading that went through; a failed one leaves its own error.
    if (shownRecords().empty() && result == 0) {
        const CString text = driverString(kStringNoData);
        m_pSensor->getInstrumentState()->setErrorCode(kStateNothingStored);
        m_pSensor->getInstrumentState()->setErrorMessage(text);
        AfxMessageBox(text, MB_OK);
        EndDialog(result);
        return TRUE;
    }
    if (result != 0) {
        EndDialog(result);
        return TRUE;
    }
    initColorSpaceCombo();
    refreshColorColumns();
    return TRUE;
}

void CUploadVaro20Dlg::OnSelchangeColorSpace() {
    const int selected = m_colorSpaceCombo.GetCurSel();
    if (selected < 0)
        return;
    m_nColorSpace = static_cast<int>(m_colorSpaceCombo.GetItemData(selected));
    refreshColorColumns();
}

void CUploadVaro20Dlg::checkAllRows(BOOL checked) {
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, checked);
}

void CUploadVaro20Dlg::OnSelectAll() { checkAllRows(TRUE); }

void CUploadVaro20Dlg::OnUnselectAll() { checkAllRows(FALSE); }

void CUploadVaro20Dlg::OnBnClickedOk() {
    UpdateData(TRUE);
    m_chosenTargets.clear();
    m_chosenSamples.clear();
    std::vector<int> checked;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetCheck(row))
            checked.push_back(atoi(m_list.GetItemText(row, 0).GetString()));
    if (m_bTargetMode) {
        for (const int number : checked)
            if (const auto found = m_targets.find(number); found != m_targets.end())
                m_chosenTargets.push_back(found->second);
    } else {
        if (m_bLinkTargets) {
            for (const auto& [targetNo, target] : m_targets) {
                bool taken = false;
                for (auto number = checked.begin(); number != checked.end();) {
                    const auto sample = m_samples.find(*number);
                    if (sample == m_samples.end() || sample->second.targetNo != targetNo) {
                        ++number;
                        continue;
                    }
                    if (!taken)
                        m_chosenTargets.push_back(target);
                    taken = true;
                    m_chosenSamples.push_back(sample->second);
                    number = checked.erase(number);
                }
            }
        }
        for (const int number : checked)
            if (const auto found = m_samples.find(number); found != m_samples.end())
                m_chosenSamples.push_back(found->second);
    }
    if (m_chosenTargets.empty() && m_chosenSamples.empty()) {
        AfxMessageBox(driverString(kStringNothingSelected), MB_OK);
        return;
    }
    if (m_bClearMode != 0 &&
        AfxMessageBox(driverString(m_bTargetMode ? kStringAskClearTargets : kStringAskClearSamples),
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (const int selected = m_colorSpaceCombo.GetCurSel(); selected >= 0)
        m_nColorSpace = static_cast<int>(m_colorSpaceCombo.GetItemData(selected));
    CDialog::OnOK();
}

}  // namespace zeltvaro20
