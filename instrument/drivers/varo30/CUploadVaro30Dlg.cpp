#include "CUploadVaro30Dlg.h"

#include <cstdlib>
#include <utility>

#include "CalculateColorControl.h"
#include "DriverListStyle.h"
#include "DriverText.h"
#include "InstrumentState.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

using driver_text::driverString;

namespace zeltvaro30 {

namespace {

constexpr int kEndReadingCancelled = 10;

}  // namespace

BEGIN_MESSAGE_MAP(CUploadVaro30Dlg, CDialog)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_UNSELECT_ALL, OnUnselectAll)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnSelchangeColorSpace)
END_MESSAGE_MAP()

CUploadVaro30Dlg::CUploadVaro30Dlg(const CString& title, CWnd* parent)
    : CDialog(IDD, parent), m_calculator(std::make_unique<CalculateColorControl>()), m_title(title) {}

CUploadVaro30Dlg::~CUploadVaro30Dlg() = default;

void CUploadVaro30Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceBox);
}

BOOL CUploadVaro30Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    if (m_sensor == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    driver_list::applyDriverListStyle(m_list, LVS_EX_CHECKBOXES);
    insertColumns();

    const int result = readList();
    if (result == kReadingCancelled) {
        EndDialog(kEndReadingCancelled);
        return TRUE;
    }
    // Nothing stored is said only of a reading that went through; a failed one leaves its own error.
    if (shownRecords().empty() && result == 0) {
        const CString text = driverString(kTextNoDataAvailable);
        m_sensor->getInstrumentState()->setErrorCode(kErrorNothingStored);
        m_sensor->getInstrumentState()->setErrorMessage(text);
        AfxMessageBox(text, MB_OK);
        EndDialog(result);
        return TRUE;
    }
    if (result != 0) {
        EndDialog(result);
        return TRUE;
    }
    const std::pair<UINT, int> spaces[] = {
        {kTextLvxy, kColorSpaceLvxy}, {kTextLvuv, kColorSpaceLvuv}, {kTextXyz, kColorSpaceXyz}};
    for (const auto& [text, code] : spaces) {
        const int index = m_colorSpaceBox.AddString(driverString(text));
        m_colorSpaceBox.SetItemData(index, static_cast<DWORD_PTR>(code));
        if (code == m_colorSpace)
            m_colorSpaceBox.SetCurSel(index);
    }
    updateColorColumns();
    return TRUE;
}

void CUploadVaro30Dlg::OnSelchangeColorSpace() {
    const int selected = m_colorSpaceBox.GetCurSel();
    if (selected < 0)
        return;
    m_colorSpace = static_cast<int>(m_colorSpaceBox.GetItemData(selected));
    updateColorColumns();
}

void CUploadVaro30Dlg::checkAllRows(BOOL checked) {
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, checked);
}

void CUploadVaro30Dlg::OnSelectAll() { checkAllRows(TRUE); }

void CUploadVaro30Dlg::OnUnselectAll() { checkAllRows(FALSE); }

void CUploadVaro30Dlg::OnOK() {
    m_targets.clear();
    m_samples.clear();
    std::map<int, DataPack>& records = shownRecords();
    std::vector<DataPack>& chosen = m_targetMode ? m_targets : m_samples;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row))
            continue;
        const auto record = records.find(atoi(m_list.GetItemText(row, 0).GetString()));
        if (record != records.end())
            chosen.push_back(record->second);
    }
    if (chosen.empty()) {
        AfxMessageBox(driverString(kTextNothingSelected), MB_OK);
        return;
    }
    if (m_clearMode &&
        AfxMessageBox(driverString(m_targetMode ? kTextClearSelectedTargets : kTextClearSelectedSamples),
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (const int selected = m_colorSpaceBox.GetCurSel(); selected >= 0)
        m_colorSpace = static_cast<int>(m_colorSpaceBox.GetItemData(selected));
    EndDialog(IDOK);
}

}  // namespace zeltvaro30
