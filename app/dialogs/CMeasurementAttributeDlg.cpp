/*
 * Keeps the results of one sample in a map keyed by bank position and redraws the grid from it.
 * SetBankType has to come first, because the preload, the dialog's setup and the returned records
 * all take their positions from the type. A measurement started by OnMeasure is stored through
 * AddMeasuredData, which works with or without an open window. GetResults finally turns the map
 * into three parallel vectors.
 */
#include "CMeasurementAttributeDlg.h"

#include <algorithm>
#include <cfloat>

#include "CLumetraApp.h"
#include "MeasureIds.h"
#include "MultiPointIds.h"
#include "enumBANK.h"
#include "mfc/MessageMap.h"
#include "mfc/VocabrixSession.h"

using namespace MultiPointIds;

namespace {

constexpr int kRowHeight = 18;

// All preloaded or measured banks shown together: a spectrum named by its position.
constexpr BankSampleFeed kResultsFeed{false, -1, 0, false};
// A bank just measured: key 0, both kinds of data named by the bank position.
constexpr BankSampleFeed kAttributeFeed{true, -1, -1, false};

// A type without a title of its own gives 0, and the caller then shows the general title alone.
UINT TitleOf(int bankType) {
    switch (bankType) {
    case BANK_CONTRAST: return kTextContrastTitle;
    case BANK_RGB: return kTextRgbTitle;
    case BANK_RGB_CONTRAST: return kTextRgbContrastTitle;
    default: return 0;
    }
}

}  // namespace

CMeasurementAttributeDlg::CMeasurementAttributeDlg(CWnd* pParent)
    : CBankResultDlg(kAttributeDialog,
                     {kAttributeFirstRadio, kAttributeMeasureButton, kAttributeResultGrid, kAttributeColorSpaceCombo}, pParent) {}

BEGIN_MESSAGE_MAP(CMeasurementAttributeDlg, CBankResultDlg)
    ON_BN_CLICKED(kAttributeMeasureButton, OnMeasure)
    ON_CBN_SELCHANGE(kAttributeColorSpaceCombo, OnSelchangeColorSpace)
END_MESSAGE_MAP()

void CMeasurementAttributeDlg::SetBankType(int bankType) {
    m_nBankType = bankType;
    LoadBankList();
}

// Builds the controls from the bank type: positions the type lacks are disabled and shaded, and
// the first one it has becomes the chosen bank.
BOOL CMeasurementAttributeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strNoValue = LoadAppString(MeasureIds::kTextNoValue);
    CString title;
    if (const UINT first = TitleOf(m_nBankType); first != 0) title = LoadAppString(first);
    title += LoadAppString(kTextAttributeTitle);
    SetWindowText(title);

    const std::vector<int> used = bankPositionsOf(m_nBankType);
    std::vector<int> unused;
    for (int position = 0; position < kRadioCount; ++position) {
        if (std::find(used.begin(), used.end(), position) == used.end()) unused.push_back(position);
    }
    m_nBankPosition = used.front();
    m_grid.Layout(this, kAttributeResultGrid, kRowHeight);
    std::vector<int> shaded;
    // Bank positions count from 0 and grid rows from 1, so position 2 is shaded in row 3.
    for (const int position : unused) shaded.push_back(position + 1);
    ShowBanks(unused, shaded);

    FillColorSpaceCombo();
    // The combo must be filled before its selection is read, and the selection read before
    // ApplyColorSpace, which also draws the preloaded results.
    m_nColorSpace = SelectedColorSpace();
    ApplyColorSpace();
    // Any stored entry enables OK, even a preloaded one that has no values yet.
    EnableOk(!m_results.empty());
    m_grid.FitTimeColumn();
    ShowBankPosition();
    return TRUE;
}

void CMeasurementAttributeDlg::LoadValueHeaders() {
    const BankColorSpace& space = bankColorSpace(m_nColorSpace);
    const VocabrixSession words;
    for (std::size_t i = 0; i < m_headers.size(); ++i) m_headers[i] = words.text(space.wordIds[i]);
}

// Headers, items and values all depend on the colour space, so the rows are redrawn after every
// change.
void CMeasurementAttributeDlg::ApplyColorSpace() {
    LoadValueHeaders();
    m_grid.ShowHeaders(m_headers);
    UseColorSpaceItems();
    ShowResults();
}

void CMeasurementAttributeDlg::ShowResults() {
    // Without a grid window nothing is drawn; the results stay in the map and appear when
    // OnInitDialog applies the colour space.
    if (!::IsWindow(m_grid.m_hWnd)) return;
    m_grid.ClearBankRows();
    for (const auto& [position, result] : m_results) {
        // A preloaded bank without values waits for its measurement.
        if (result.data.values.empty() || result.data.values.front() == FLT_MAX) continue;
        ShowBank(position, result, kResultsFeed);
    }
}

void CMeasurementAttributeDlg::ShowBankRow(int position) {
    const auto found = m_results.find(position);
    if (found != m_results.end()) ShowBank(position, found->second, kAttributeFeed);
}

void CMeasurementAttributeDlg::SetMeasuredData(const std::vector<MeasData>& data, const std::vector<FormatMap>& formats,
                                               const std::vector<int>& dataKinds) {
    // A preload replaces everything stored before, including banks it does not mention.
    m_results.clear();
    // No more banks than the type has, and none that lacks its format or kind.
    const std::size_t count =
        std::min({data.size(), formats.size(), dataKinds.size(), bankPositionsOf(m_nBankType).size()});
    // The shortest list sets the limit: three data elements with two formats fill two banks.
    // Element i belongs to the type's first position plus i.
    for (std::size_t i = 0; i < count; ++i) {
        BankResult& result = m_results[firstBankPositionOf(m_nBankType) + static_cast<int>(i)];
        result.data = data[i];
        result.format = formats[i];
        result.dataKind = dataKinds[i];
        // FLT_MAX as the first value marks a bank without a measurement, just as an empty list
        // does.
        result.measured = !data[i].values.empty() && data[i].values.front() != FLT_MAX;
    }
}

void CMeasurementAttributeDlg::AddMeasuredData(const std::vector<MeasData>& data, const FormatMap& format,
                                               const int& dataKind) {
    if (data.empty()) return;
    TakeBankPosition();
    const std::vector<int> used = bankPositionsOf(m_nBankType);
    // A position outside the type is dropped, since GetResults would never report it.
    if (std::find(used.begin(), used.end(), m_nBankPosition) == used.end()) return;
    m_results[m_nBankPosition] = MeasuredBank(data, format, dataKind);
    // The result is already stored at this point; only the display needs the window.
    if (!::IsWindow(m_hWnd)) return;
    EnableOk(true);
    ShowBankRow(m_nBankPosition);
    m_grid.FitTimeColumn();
}

void CMeasurementAttributeDlg::GetResults(std::vector<MeasData>& data, std::vector<FormatMap>& formats,
                                          std::vector<int>& dataKinds) const {
    data.clear();
    formats.clear();
    dataKinds.clear();
    // Walking the type's positions instead of the map keeps the three vectors equally long and in
    // position order, even where the map has gaps. A record that exists is passed on as stored,
    // and a placeholder fills a position that has none.
    for (const int position : bankPositionsOf(m_nBankType)) {
        const auto found = m_results.find(position);
        const BankResult reported = found != m_results.end() ? found->second : Placeholder(position);
        data.push_back(reported.data);
        formats.push_back(reported.format);
        dataKinds.push_back(reported.dataKind);
    }
}

void CMeasurementAttributeDlg::OnMeasure() {
    const int result = MeasureBank();
    if (result == MeasureIds::kInstrumentLost) {
        // The dialog closes with this code as its result, so the caller can tell a lost instrument
        // from OK or Cancel.
        EndDialog(MeasureIds::kInstrumentLost);
        return;
    }
    // After other outcomes earlier results are still in the map, so OK depends on them and not on
    // this measurement.
    EnableOk(!m_results.empty());
}

void CMeasurementAttributeDlg::OnSelchangeColorSpace() {
    m_nColorSpace = SelectedColorSpace();
    ApplyColorSpace();
}

void CMeasurementAttributeDlg::OnOK() {
    // The combo is read while its window still exists; m_nColorSpace keeps the choice after the
    // dialog has closed.
    m_nColorSpace = SelectedColorSpace();
    EndDialog(IDOK);
}
