/*
 * Stores one map of bank results for every grid cell and shows the map of the current cell. The
 * pattern decides which cells are points and translates point numbers, used by the callers, into
 * cells, used inside. A measurement arrives through AddMeasuredData and goes to the current cell,
 * and OnMeasure moves to the next cell only after MeasureBank has returned. Button colours and the
 * OK button are derived from the measured flags of the banks.
 */
#include "CMultiMeasurementDlg.h"

#include <algorithm>
#include <cfloat>

#include "CLumetraApp.h"
#include "MeasureIds.h"
#include "MultiPointIds.h"
#include "enumBANK.h"
#include "mfc/MessageMap.h"

using namespace MultiPointIds;

namespace {

constexpr int kWhite = CCustomOwnerDrawButton::kWhite;
constexpr int kYellow = CCustomOwnerDrawButton::kYellow;
constexpr int kGreen = CCustomOwnerDrawButton::kGreen;
// Red marks only the current cell and is never returned by GetPointState, so a cell that is left
// needs its colour worked out again.
constexpr int kCurrent = CCustomOwnerDrawButton::kRed;

// Also rejects -1, the answer of CellOfPoint for a number outside the pattern.
bool InGrid(int cell) { return cell >= 0 && cell < MultiPoint::kCellCount; }

// A point's banks together, as the document preloads them: each its own record.
constexpr BankSampleFeed kPointFeed{false, 0, 0, false};
// A bank just measured: key 0, a spectrum named by its bank position.
constexpr BankSampleFeed kMultiPointFeed{true, -1, 0, true};

}  // namespace

// Every cell, point or not, starts with a blank record for each bank of the type. The map's size
// is therefore the number of banks to measure, which GetPointState compares against, and
// AddMeasuredData can recognise a foreign position by its absence.
CMultiMeasurementDlg::CMultiMeasurementDlg(int bankType, int pointCount, CWnd* pParent)
    : CBankResultDlg(kMultiDialog, {kMultiFirstRadio, kMultiMeasureButton, kMultiResultGrid, kMultiColorSpaceCombo}, pParent),
      m_nPointCount(pointCount) {
    m_nBankType = bankType;
    for (auto& cell : m_results) {
        for (const int position : bankPositionsOf(bankType)) cell[position] = BankResult{};
    }
    // GetPointCount and CellOfPoint use the pattern without a check, so it has to exist before a
    // caller can preload points.
    CreatePattern();
    LoadBankList();
}

CMultiMeasurementDlg::~CMultiMeasurementDlg() = default;

BEGIN_MESSAGE_MAP(CMultiMeasurementDlg, CBankResultDlg)
    ON_COMMAND_RANGE(kFirstPointButton, kLastPointButton, OnPointButton)
    ON_BN_CLICKED(kMultiMeasureButton, OnMeasure)
    ON_CBN_SELCHANGE(kMultiColorSpaceCombo, OnSelchangeColorSpace)
END_MESSAGE_MAP()

void CMultiMeasurementDlg::CreatePattern() { m_pPattern = makeMultiPoint(m_nPointCount); }

BOOL CMultiMeasurementDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strNoValue = LoadAppString(MeasureIds::kTextNoValue);
    InitResultGrid();
    FillBankRows();
    // The colour space applied here is the one m_nColorSpace already holds; the combo's selection
    // is read later, on a change or on OK.
    ApplyColorSpace();
    FillColorSpaceCombo();
    for (int cell = 0; cell < MultiPoint::kCellCount; ++cell) {
        CCustomOwnerDrawButton& button = m_buttons[static_cast<std::size_t>(cell)];
        // The point buttons have consecutive control ids, one per cell. Cells outside the pattern
        // are subclassed too and then hidden.
        button.SubclassDlgItem(static_cast<UINT>(kFirstPointButton + cell), this);
        button.ShowWindow(m_pPattern->IsPoint(cell) != 0 ? SW_SHOW : SW_HIDE);
        button.SetText(m_pPattern->GetLabel(cell));
        button.SetState(GetPointState(cell));
    }
    // Comes after the loop, which has given the current cell its progress colour like the others.
    SetButtonState(m_nCurrentCell, kCurrent);
    UpdateOkButton();
    m_grid.FitTimeColumn();
    ShowBankPosition();
    return TRUE;
}

void CMultiMeasurementDlg::InitResultGrid() { m_grid.Layout(this, kMultiResultGrid, 0); }

// Sorts the radios into used and unused ones; position 3 belongs to grid row 4, hence the added 1.
void CMultiMeasurementDlg::FillBankRows() {
    const std::vector<int> used = bankPositionsOf(m_nBankType);
    std::vector<int> disabled;
    std::vector<int> shaded;
    for (int position = 0; position < kRadioCount; ++position) {
        if (std::find(used.begin(), used.end(), position) != used.end()) continue;
        disabled.push_back(position);
        shaded.push_back(position + 1);
    }
    // Reflectance data have one bank and nothing to choose: every radio is off, no row shaded.
    if (m_nBankType == BANK_REFLECTANCE) {
        disabled = {0, 1, 2, 3, 4};
        shaded.clear();
    }
    m_nBankPosition = used.front();
    ShowBanks(disabled, shaded);
}

void CMultiMeasurementDlg::ApplyColorSpace() {
    const BankColorSpace& space = bankColorSpace(m_nColorSpace);
    for (std::size_t i = 0; i < m_headers.size(); ++i) m_headers[i] = space.headers[i];
    m_grid.ShowHeaders(m_headers);
    UseColorSpaceItems();
    ShowPoint();
}

// With two banks, none measured gives white, one gives yellow and both give green. A cell outside
// the grid counts as unmeasured.
int CMultiMeasurementDlg::GetPointState(int cell) const {
    if (!InGrid(cell)) return kWhite;
    const auto& banks = m_results[static_cast<std::size_t>(cell)];
    if (banks.empty()) return kWhite;
    const auto measured = std::count_if(banks.begin(), banks.end(), [](const auto& bank) { return bank.second.measured; });
    if (measured == 0) return kWhite;
    return static_cast<std::size_t>(measured) == banks.size() ? kGreen : kYellow;
}

void CMultiMeasurementDlg::UpdateOkButton() {
    bool any = false;
    // One measured bank at one point of the pattern is enough for OK, and preloaded banks count as
    // well. The search ends at the first such point.
    for (int cell = 0; cell < MultiPoint::kCellCount && !any; ++cell)
        any = m_pPattern->IsPoint(cell) != 0 && GetPointState(cell) != kWhite;
    EnableOk(any);
}

void CMultiMeasurementDlg::ShowPoint() {
    if (!::IsWindow(m_grid.m_hWnd)) return;
    // The rows may still show the previous point, and banks not measured here are skipped below,
    // so old values would remain without this.
    m_grid.ClearBankRows();
    for (const auto& [position, result] : m_results[static_cast<std::size_t>(m_nCurrentCell)]) {
        if (result.measured) ShowBank(position, result, kPointFeed);
    }
}

void CMultiMeasurementDlg::ShowBankRow(int position) {
    const auto& banks = m_results[static_cast<std::size_t>(m_nCurrentCell)];
    const auto found = banks.find(position);
    if (found != banks.end()) ShowBank(position, found->second, kMultiPointFeed);
}

void CMultiMeasurementDlg::SetButtonState(int cell, int state) {
    if (!InGrid(cell)) return;
    m_buttons[static_cast<std::size_t>(cell)].SetState(state);
    m_buttons[static_cast<std::size_t>(cell)].Invalidate();
}

// The order matters when both cells are the same, as after a click on the current point: red is
// set last and wins.
void CMultiMeasurementDlg::RefreshPointButtons() {
    SetButtonState(m_nPreviousCell, GetPointState(m_nPreviousCell));
    SetButtonState(m_nCurrentCell, kCurrent);
    RedrawWindow();
}

int CMultiMeasurementDlg::CellOfPoint(int n) const {
    return n >= 0 && n < GetPointCount() ? m_pPattern->GetPosition(n) : -1;
}

void CMultiMeasurementDlg::SetMeasuredData(const std::vector<MeasData>& data, const std::vector<FormatMap>& formats,
                                           const std::vector<int>& dataKinds, int n) {
    const int cell = CellOfPoint(n);
    if (!InGrid(cell)) return;
    auto& banks = m_results[static_cast<std::size_t>(cell)];
    // No more banks than the type has, and none that lacks its format or kind.
    const std::size_t count =
        std::min({data.size(), formats.size(), dataKinds.size(), bankPositionsOf(m_nBankType).size()});
    // Banks beyond the count keep what they held, since the point's map is not cleared first.
    for (std::size_t i = 0; i < count; ++i) {
        BankResult& result = banks[firstBankPositionOf(m_nBankType) + static_cast<int>(i)];
        result.data = data[i];
        result.format = formats[i];
        result.dataKind = dataKinds[i];
        // An empty list or FLT_MAX as its first value leaves the bank unmeasured, so it does not
        // colour the button or enable OK.
        result.measured = !data[i].values.empty() && data[i].values.front() != FLT_MAX;
    }
}

void CMultiMeasurementDlg::AddMeasuredData(const std::vector<MeasData>& data, const FormatMap& format, const int& dataKind) {
    if (data.empty()) return;
    TakeBankPosition();
    auto& banks = m_results[static_cast<std::size_t>(m_nCurrentCell)];
    const auto found = banks.find(m_nBankPosition);
    // A position the type lacks is ignored. Inserting it would raise the number of banks and keep
    // a complete point from turning green.
    if (found == banks.end()) return;
    found->second = MeasuredBank(data, format, dataKind);
    // Without a window the result is stored all the same, and OnInitDialog picks it up for the
    // colours and the grid.
    if (!::IsWindow(m_hWnd)) return;
    RefreshPointButtons();
    ShowBankRow(m_nBankPosition);
    UpdateOkButton();
    m_grid.FitTimeColumn();
}

void CMultiMeasurementDlg::GetResults(std::vector<MeasData>& data, std::vector<FormatMap>& formats,
                                      std::vector<int>& dataKinds, int n) const {
    data.clear();
    formats.clear();
    dataKinds.clear();
    const int cell = CellOfPoint(n);
    // The vectors were emptied before this check, so an unknown point returns empty lists and not
    // the caller's old contents.
    if (!InGrid(cell)) return;
    // The map is sorted by its key, which gives the banks in position order.
    for (const auto& [position, result] : m_results[static_cast<std::size_t>(cell)]) {
        // The blank records from the constructor are not handed out as they are; each unmeasured
        // bank is replaced by a placeholder for its position.
        const BankResult reported = result.measured ? result : Placeholder(position);
        data.push_back(reported.data);
        formats.push_back(reported.format);
        dataKinds.push_back(reported.dataKind);
    }
}

void CMultiMeasurementDlg::OnMeasure() {
    const int result = MeasureBank();
    if (result == MeasureIds::kInstrumentLost) {
        // Leaves before the current point moves on.
        EndDialog(MeasureIds::kInstrumentLost);
        return;
    }
    // The point moves on whatever the measurement gave, also after a failure.
    m_nPreviousCell = m_nCurrentCell;
    // The old cell was saved just before, so that RefreshPointButtons can give it back its
    // progress colour.
    m_nCurrentCell = m_pPattern->GetNextPosition(m_nCurrentCell);
    // A next position outside the grid leads to cell 0, which keeps the index valid for ShowPoint.
    if (!InGrid(m_nCurrentCell)) m_nCurrentCell = 0;
    ShowPoint();
    RefreshPointButtons();
}

void CMultiMeasurementDlg::OnPointButton(UINT nID) {
    m_nPreviousCell = m_nCurrentCell;
    // The distance from the first button's id is the cell: the id seven above it selects cell 7.
    // The message map admits only ids of the button range.
    m_nCurrentCell = static_cast<int>(nID) - kFirstPointButton;
    ShowPoint();
    RefreshPointButtons();
}

void CMultiMeasurementDlg::OnSelchangeColorSpace() {
    m_nColorSpace = SelectedColorSpace();
    ApplyColorSpace();
}

void CMultiMeasurementDlg::OnOK() {
    // Taken from the combo before the dialog's windows are destroyed, so the choice can still be
    // read from m_nColorSpace afterwards.
    m_nColorSpace = SelectedColorSpace();
    EndDialog(IDOK);
}
