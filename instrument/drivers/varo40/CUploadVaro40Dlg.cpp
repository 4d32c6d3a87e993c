#include "CUploadVaro40Dlg.h"

#include <cstdlib>
#include <span>

#include "CUploadProgDlg.h"
#include "CalculateColorControl.h"
#include "DriverListStyle.h"
#include "InstrumentState.h"
#include "Varo40ColorSpaceBox.h"
#include "Varo40Ids.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

constexpr int kEndReadingCancelled = 10;

// Titles (each followed by its width) of the columns of each list kind; the colour columns are inserted
// apart from these, at the place the list kind gives them.
constexpr UINT kSampleColumns[] = {kColumnNumber, kColumnObserver, kColumnLens, kColumnNd, kColumnIntegralTime,
                                   kColumnSpeed, kColumnMode};
constexpr UINT kTargetColumns[] = {kColumnNumber, kColumnDataType, kColumnDataName, kColumnObserver, kColumnLens,
                                   kColumnNd, kColumnIntegralTime, kColumnSpeed, kColumnMode};

void insertColumn(CListCtrl& list, int column, UINT title) {
    list.InsertColumn(column, driverString(title), LVCFMT_CENTER, atoi(driverString(title + 1).GetString()));
}

}  // namespace

BEGIN_MESSAGE_MAP(CUploadVaro40Dlg, CDialog)
    ON_BN_CLICKED(kUploadSelectAll, OnSelectAll)
    ON_BN_CLICKED(kUploadUnselectAll, OnUnselectAll)
    ON_CBN_SELCHANGE(kUploadColorSpace, OnSelchangeColorSpace)
END_MESSAGE_MAP()

CUploadVaro40Dlg::CUploadVaro40Dlg(const CString& title, CWnd* parent)
    : CDialog(kDialogUpload, parent), m_title(title), m_calculator(std::make_unique<CalculateColorControl>()) {}

CUploadVaro40Dlg::~CUploadVaro40Dlg() = default;

void CUploadVaro40Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kUploadList, m_list);
    DDX_Control(pDX, kUploadColorSpace, m_colorSpaceBox);
}

BOOL CUploadVaro40Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    driver_list::applyDriverListStyle(m_list, LVS_EX_CHECKBOXES);
    insertColumns();

    const int result = readWithProgress();
    if (result == kReadingCancelled) {
        EndDialog(kEndReadingCancelled);
        return TRUE;
    }
    std::map<int, DataPack>& records = recordsOfList();
    // Nothing stored is said only of a reading that went through; a failed one leaves its own error.
    if (records.empty() && result == 0) {
        const CString text = driverString(kTextNoData);
        if (m_sensor != nullptr) {
            m_sensor->getInstrumentState()->setErrorCode(kErrorNothingStored);
            m_sensor->getInstrumentState()->setErrorMessage(text);
        }
        AfxMessageBox(text, MB_OK);
        EndDialog(result);
        return TRUE;
    }
    if (result != 0) {
        EndDialog(result);
        return TRUE;
    }
    for (auto& [slot, record] : records)
        addRow(slot, record);
    m_colorSpace = fillColorSpaceBox(m_colorSpaceBox, m_colorSpace);
    updateColorColumns();
    return TRUE;
}

int CUploadVaro40Dlg::readWithProgress() {
    CUploadProgDlg progress;
    progress.CenterWindow(AfxGetMainWnd());
    progress.ShowWindow(SW_SHOW);
    progress.setRange(1, isSampleList() ? kLastSample + 1 : kLastTarget);
    const CString uploaded = driverString(kTextUploaded);
    return readStoredRecords([&progress] { return progress.m_bCancel; },
                             [&progress, &uploaded](int slot, int count) {
                                 CString text;
                                 text.Format("%d / %d %s", slot, count, uploaded.GetString());
                                 progress.setMessage(text);
                                 progress.setPos(slot);
                             });
}

void CUploadVaro40Dlg::insertColumns() {
    int column = 0;
    for (const UINT title : isSampleList() ? std::span<const UINT>(kSampleColumns) : std::span<const UINT>(kTargetColumns)) {
        if (column == firstColorColumn())
            column += kColorColumns;
        insertColumn(m_list, column++, title);
    }
    insertColorColumns();
}

void CUploadVaro40Dlg::insertColorColumns() {
    const UINT first = m_colorSpace == kColorSpaceLvuv ? kColumnsLvuv
                       : m_colorSpace == kColorSpaceXyz ? kColumnsXyz
                                                        : kColumnsLvxy;
    for (int i = 0; i < kColorColumns; ++i)
        insertColumn(m_list, firstColorColumn() + i, first + static_cast<UINT>(2 * i));
}

void CUploadVaro40Dlg::OnSelchangeColorSpace() {
    if (m_colorSpaceBox.GetCurSel() < 0)
        return;
    m_colorSpace = selectedColorSpace(m_colorSpaceBox, m_colorSpace);
    updateColorColumns();
}

void CUploadVaro40Dlg::checkAllRows(BOOL checked) {
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, checked);
}

void CUploadVaro40Dlg::OnSelectAll() { checkAllRows(TRUE); }

void CUploadVaro40Dlg::OnUnselectAll() { checkAllRows(FALSE); }

void CUploadVaro40Dlg::OnOK() {
    m_targets.clear();
    m_samples.clear();
    std::map<int, DataPack>& records = recordsOfList();
    std::vector<DataPack>& chosen = isSampleList() ? m_samples : m_targets;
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
    if (m_clearMode != 0 &&
        AfxMessageBox(driverString(isSampleList() ? kTextClearSamples : kTextClearTargets), MB_OKCANCEL | MB_ICONQUESTION) !=
            IDOK)
        return;
    m_colorSpace = selectedColorSpace(m_colorSpaceBox, m_colorSpace);
    EndDialog(IDOK);
}

}  // namespace zeltvaro40
