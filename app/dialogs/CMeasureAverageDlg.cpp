/*
 * Drives a dialog that collects measurements, each a record of its format and its data per bank,
 * and tracks which of them take part in the average. With one bank the results arrive through
 * AddMeasurement; with more, MeasureBanks gets them from the attribute dialog. Both paths end in
 * AddRecord, which numbers, stores and shows the record. m_checked must stay in ascending number
 * order, because OnCheckChanged searches it with lower_bound and GetResults returns the records in
 * its order. A change to that set is followed by UpdateAverage and then UpdateDeviation.
 */
#include "CMeasureAverageDlg.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "CMeasurementAttributeDlg.h"
#include "ColorSpaceEntry.h"
#include "Devolux.h"
#include "MeasureIds.h"
#include "MultiPointIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

using namespace MeasureIds;

CMeasureAverageDlg::CMeasureAverageDlg(const CString& title, const int& commandId, CWnd* pParent)
    : CDialog(kAverageDialog, pParent), m_strTitle(title), m_nCommandId(commandId) {
    // These items serve until OnSelchangeColorSpace, called from OnInitDialog, replaces them with
    // those of the chosen entry.
    for (const int code : colorSpaceEntry(2).items) m_items.push_back(ItemValue{code, FLT_MIN});
}

CMeasureAverageDlg::~CMeasureAverageDlg() = default;

void CMeasureAverageDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kStoreSinglesCheck, m_nStoreSingles);
}

BEGIN_MESSAGE_MAP(CMeasureAverageDlg, CDialog)
    ON_BN_CLICKED(kMeasureButton, OnMeasure)
    ON_BN_CLICKED(kCheckAllButton, OnCheckAll)
    ON_BN_CLICKED(kUncheckAllButton, OnUncheckAll)
    ON_CBN_SELCHANGE(kColorSpaceCombo, OnSelchangeColorSpace)
    ON_MESSAGE(kCellChanged, OnCheckChanged)
END_MESSAGE_MAP()

BOOL CMeasureAverageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The order matters: InitGrid writes this text into the deviation rows, and
    // OnSelchangeColorSpace needs both the grid for its headers and the filled combo for its
    // selection.
    m_strNoValue = LoadAppString(kTextNoValue);
    InitGrid();
    FillColorSpaceCombo();
    OnSelchangeColorSpace();
    return TRUE;
}

Devolux* CMeasureAverageDlg::Instrument() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr ? app->m_pDevolux : nullptr;
}

void CMeasureAverageDlg::ShowStatus(const CString& text) const {
    const CLumetraApp* app = GetLumetraApp();
    if (app == nullptr) return;
    if (CMainFrame* frame = app->GetMainFrame()) frame->UpdateStatusWindow(app->m_pDevolux, text, app->m_bDemoMode, false);
}

void CMeasureAverageDlg::EnableControls(BOOL enable) {
    for (const int id : {kColorSpaceCombo, kMeasureButton, kCheckAllButton, kUncheckAllButton, IDOK, IDCANCEL}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
    }
}

void CMeasureAverageDlg::OnMeasure() {
    ShowStatus(LoadAppString(kTextMeasuring));
    // Disabling OK and Cancel too keeps those buttons from closing the dialog while doMeasurement
    // still calls back into it.
    EnableControls(FALSE);
    int result = 0;
    Devolux* control = Instrument();
    if (control != nullptr && m_nBankCount == 1) {
        control->setMeasurementColor(0);
        // The series runs in the instrument control's own dialog; each finished measurement comes back
        // through AddMeasurement while the call is still running. The vector it fills is not used.
        std::vector<MeasData> unused;
        result = control->doMeasurement(unused, m_nAverageTimes);
    } else if (control != nullptr) {
        result = MeasureBanks();
    }
    ShowStatus(CString());
    if (result == kInstrumentLost) {
        EndDialog(kInstrumentLost);
        return;
    }
    EnableControls(TRUE);
    GotoDlgCtrl(GetDlgItem(kMeasureButton));
}

int CMeasureAverageDlg::MeasureBanks() {
    CLumetraApp* app = GetLumetraApp();
    if (app == nullptr) return 0;
    CMeasurementAttributeDlg attribute(this);
    // The pointer is to a local object, so it is set back to null before the method returns.
    app->m_pAttributeDlg = &attribute;
    attribute.SetCalculator(m_pCalculator);
    attribute.SetAverageTimes(m_nAverageTimes);
    attribute.SetBankType(m_nBankType);
    attribute.SetColorSpace(static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, MultiPointIds::kAttributeColorEntry,
                                                                MultiPointIds::kAttributeColorDefault)));
    const INT_PTR result = attribute.DoModal();
    if (result == IDOK) {
        app->WriteProfileInt(CLumetraApp::kSection, MultiPointIds::kAttributeColorEntry, attribute.GetColorSpace());
        std::vector<MeasData> banks;
        std::vector<FormatMap> formats;
        std::vector<int> kinds;
        attribute.GetResults(banks, formats, kinds);
        FormatMap format;
        if (Devolux* control = Instrument()) control->getDataFormat(format);
        AddRecord(MeasurementRecord{format, std::move(banks)});
    }
    ShowStatus(CString());
    app->m_pAttributeDlg = nullptr;
    // An instrument lost in the attribute dialog ends this one too, so that the document disconnects.
    return result == kInstrumentLost ? kInstrumentLost : 0;
}

void CMeasureAverageDlg::AddMeasurement(const std::vector<MeasData>& data) {
    MeasurementRecord record;
    if (Devolux* control = Instrument()) control->getDataFormat(record.format);
    record.data = data;
    AddRecord(std::move(record));
}

void CMeasureAverageDlg::AddRecord(MeasurementRecord record) {
    // A measurement that arrives while the dialog has no window is dropped, since its rows could
    // not be shown.
    if (!::IsWindow(m_hWnd)) return;
    m_nValueCount = record.format.amount;
    // The first row is noted before ShowMeasurement moves m_nNextRow past the measurement. Numbers
    // only rise, so adding the new one at the back keeps m_checked sorted.
    m_firstRowOf[m_nNextNumber] = m_nNextRow;
    m_measurements[m_nNextNumber] = std::move(record);
    m_checked.push_back(m_nNextNumber);
    ShowMeasurement(m_nNextNumber);
    UpdateAverage();
    UpdateDeviation();
    ++m_nNextNumber;
}

void CMeasureAverageDlg::GetResults(std::vector<MeasurementRecord>& results) const {
    results.clear();
    results.reserve(static_cast<std::size_t>(m_nNextNumber) + 1);
    if (m_nNextNumber == 1) return;
    results.push_back(m_average);
    for (const int number : m_checked) {
        if (const auto it = m_measurements.find(number); it != m_measurements.end()) results.push_back(it->second);
    }
}

LRESULT CMeasureAverageDlg::OnCheckChanged(WPARAM wParam, LPARAM lParam) {
    const auto row = static_cast<ROWCOL>(wParam);
    const auto col = static_cast<ROWCOL>(lParam);
    // With 3 banks, rows 1 to 3 hold the average and 4 to 6 the deviation, so measurements start
    // at row 7.
    const auto firstMeasurementRow = static_cast<ROWCOL>(2 * m_nBankCount) + 1;
    if (row < firstMeasurementRow || row >= m_nNextRow) return 0;
    // Only the check column says whether a measurement takes part; the grid also reports the value
    // columns when a cell there is left, and their numbers are no check state.
    if (col != 1) return 0;
    // The header column repeats the measurement's number in each of its rows. Text that is no
    // number gives 0, which is not a key because numbering starts at 1.
    const int number = std::atoi(m_grid.GetValueRowCol(row, 0).GetString());
    if (m_measurements.find(number) == m_measurements.end()) return 0;
    const auto at = std::lower_bound(m_checked.begin(), m_checked.end(), number);
    const bool listed = at != m_checked.end() && *at == number;
    // Any text other than "0" counts as checked. A repeated report of the same state returns early
    // and spares the recalculation.
    if (m_grid.GetValueRowCol(row, col) != "0") {
        if (listed) return 0;
        m_checked.insert(at, number);
    } else {
        if (!listed) return 0;
        m_checked.erase(at);
    }
    UpdateAverage();
    UpdateDeviation();
    return 0;
}

void CMeasureAverageDlg::OnCheckAll() {
    m_checked.clear();
    // The map runs in ascending number order, which keeps m_checked sorted for lower_bound.
    // Setting the first row is enough, as the check cell covers all rows of its measurement.
    for (const auto& [number, row] : m_firstRowOf) {
        m_grid.SetStyleRange(CGXRange(row, 1), CGXStyle().SetControl(kCheckBoxControl).SetValue("1"));
        m_checked.push_back(number);
    }
    UpdateAverage();
    UpdateDeviation();
}

void CMeasureAverageDlg::OnUncheckAll() {
    for (const auto& [number, row] : m_firstRowOf) m_grid.SetValueRange(CGXRange(row, 1), "0");
    m_checked.clear();
    UpdateAverage();
    UpdateDeviation();
}

void CMeasureAverageDlg::OnOK() {
    // Copies the check box into m_nStoreSingles before the dialog closes. An empty selection keeps
    // the dialog open, so IDOK means at least one measurement is checked.
    if (!UpdateData(TRUE)) return;
    if (m_checked.empty()) {
        AfxMessageBox(kTextNoMeasurementChecked, MB_OK);
        return;
    }
    EndDialog(IDOK);
}
