// The grid of the averaged measurement: its layout, the rows of each measurement and the colour space
// its values are shown in.

#include <cfloat>

#include "CGridCheckBox.h"
#include "CLumetraApp.h"
#include "CMeasureAverageDlg.h"
#include "CalculateColorControl.h"
#include "ColorSpaceEntry.h"
#include "Devolux.h"
#include "MeasureIds.h"
#include "enumBANK.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "grid/CGXFont.h"
#include "grid/CGXGridParam.h"
#include "mfc/CComboBox.h"

using namespace MeasureIds;

namespace {

// Rows come in steps of this many.
constexpr ROWCOL kRowStep = 100;
constexpr ROWCOL kColumnCount = 5;
// Column 0 names the row, column 1 holds the check box and column 2 the bank name, which leaves
// columns 3 to 5 for values. An entry with more than three items would need a larger kColumnCount.
constexpr ROWCOL kFirstValueColumn = 3;
constexpr int kCheckColumnWidth = 20;
constexpr int kBankColumnWidth = 80;
constexpr int kValueColumnWidth = 60;

constexpr int kCalculateSample = 0;
constexpr int kRecordKey = 0;
constexpr int kColourSlot = 1;
constexpr int kPropertyGroup = 2010;
constexpr int kPropertyObserver = 2022;
constexpr int kPropertyIlluminant = 2023;

// Types 1 and 3 are handed to the calculator with their pitch and wavelength limits, other types
// with two property values instead.
bool IsSpectrum(const FormatMap& format) { return format.type == 1 || format.type == 3; }

// The value of the last row of that id; 0 when there is none.
int LastPropertyValue(const MeasData& data, int id) {
    int value = 0;
    for (const PropertyMap& row : data.properties) {
        if (row.id == id) value = row.value;
    }
    return value;
}

CGXStyle LockedStyle() { return CGXStyle().SetReadOnly(TRUE); }

}  // namespace

void CMeasureAverageDlg::InitGrid() {
    const auto banks = static_cast<ROWCOL>(m_nBankCount);
    m_grid.SubclassDlgItem(kGridControl, this);
    m_grid.Initialize();
    // The header column names the average, the deviation and each measurement by its number; the rows not
    // yet measured, and the check boxes' column, have no name.
    m_grid.GetParam()->SetNumberedRowHeaders(FALSE);
    m_grid.GetParam()->SetNumberedColHeaders(FALSE);
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    m_grid.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));

    m_grid.SetRowCount(kRowStep);
    m_grid.SetColCount(kColumnCount);
    m_grid.SetColWidth(1, 1, kCheckColumnWidth);
    m_grid.SetColWidth(2, 2, kBankColumnWidth);
    m_grid.SetColWidth(kFirstValueColumn, kColumnCount, kValueColumnWidth);
    m_grid.SetRowHeight(1, kRowStep, m_grid.GetRowHeight(0));
    m_nRowCapacity = kRowStep;

    m_grid.SetFrozenCols(1);
    m_grid.SetFrozenRows(2 * banks);
    // Row 0 is the header, rows 1 to N are the average and N + 1 to 2N the deviation; these stay
    // frozen while measurements scroll below. With 2 banks the first measurement starts at row 5.
    m_nNextRow = 2 * banks + 1;

    m_grid.SetValueRange(CGXRange(0, 2), LoadAppString(kTextBankHeader));
    const CString average = LoadAppString(kTextAverage);
    const CString deviation = LoadAppString(kTextDeviation);
    for (ROWCOL i = 1; i <= banks; ++i) {
        m_grid.SetValueRange(CGXRange(i, 0), average);
        m_grid.SetValueRange(CGXRange(banks + i, 0), deviation);
        m_grid.SetValueRange(CGXRange(i, kFirstValueColumn, i, kColumnCount), "0.00");
        m_grid.SetValueRange(CGXRange(banks + i, kFirstValueColumn, banks + i, kColumnCount), m_strNoValue);
    }

    m_grid.RegisterControl(kCheckBoxControl, new CGridCheckBox(&m_grid, m_hWnd));
    m_grid.SetCoveredCellsRowCol(1, 1, banks, 1);
    // One check cell spans the average's rows. It shows as checked, and the lock put on the whole
    // table below keeps it from being changed.
    m_grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(kCheckBoxControl).SetValue("1"));
    m_grid.ResizeColWidthsToFit(CGXRange().SetCols(0));

    // The check boxes of the measurements are unlocked one by one as they arrive.
    m_grid.SetStyleRange(CGXRange().SetTable(), LockedStyle());
}

void CMeasureAverageDlg::FillColorSpaceCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kColorSpaceCombo));
    if (combo == nullptr) return;
    combo->ResetContent();
    int selected = CB_ERR;
    for (const int entry : offeredColorSpaceEntries(m_nBankType)) {
        const int index = combo->AddString(LoadAppString(colorSpaceEntry(entry).textId));
        // List positions count only the entries offered for this bank type, so the entry number
        // itself is kept as item data for OnSelchangeColorSpace to read back.
        combo->SetItemData(index, static_cast<DWORD_PTR>(entry));
        if (entry == m_nColorSpaceEntry) selected = index;
    }
    // A stored entry that these data do not offer gives way to the first one offered.
    combo->SetCurSel(selected != CB_ERR ? selected : 0);
}

// Also run once from OnInitDialog. The items must be rebuilt before the rows are recalculated,
// because CalculateValues asks the calculator for exactly what m_items lists. Without a selection
// entry 0 is used.
void CMeasureAverageDlg::OnSelchangeColorSpace() {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(kColorSpaceCombo));
    const int index = combo != nullptr ? combo->GetCurSel() : CB_ERR;
    m_nColorSpaceEntry = index != CB_ERR ? static_cast<int>(combo->GetItemData(index)) : 0;
    const ColorSpaceEntry& entry = CurrentEntry();
    m_items.clear();
    for (std::size_t column = 0; column < entry.items.size(); ++column) {
        m_grid.SetValueRange(CGXRange(0, kFirstValueColumn + static_cast<ROWCOL>(column)), entry.headers[column]);
        m_items.push_back(ItemValue{entry.items[column], FLT_MIN});
    }
    RecalculateRows();
    UpdateAverage();
    UpdateDeviation();
}

const ColorSpaceEntry& CMeasureAverageDlg::CurrentEntry() const { return colorSpaceEntry(m_nColorSpaceEntry); }

void CMeasureAverageDlg::GetBankEntry(int position, int& id, CString& name) const {
    id = 0;
    name.Empty();
    Devolux* control = Instrument();
    if (control == nullptr || position < 1) return;
    std::vector<ItemMap> banks;
    control->getBankList(static_cast<enumBANK>(m_nBankType), banks);
    // Positions count from 1: with 2 banks, position 2 reads banks[1], while position 3 leaves id
    // 0 and an empty name.
    if (static_cast<std::size_t>(position) > banks.size()) return;
    id = banks[static_cast<std::size_t>(position - 1)].id;
    name = banks[static_cast<std::size_t>(position - 1)].name;
}

std::vector<double> CMeasureAverageDlg::CalculateValues(const MeasData& data, const FormatMap& format, int attribute) {
    // FLT_MAX is what ShowValues turns into the no-value text, so without a calculator the cells
    // show that text.
    std::vector<double> values(m_items.size(), FLT_MAX);
    if (m_pCalculator == nullptr) return values;
    // Each call adds its sample under the same key, so the previous one is cleared first.
    m_pCalculator->clearSampleData();
    if (IsSpectrum(format)) {
        m_pCalculator->addSampleData(kRecordKey, format.type, format.pitch, format.shortWave, format.longWave, attribute,
                                     data.values);
    } else {
        m_pCalculator->addSampleData(kRecordKey, kColourSlot, LastPropertyValue(data, kPropertyObserver),
                                     LastPropertyValue(data, kPropertyIlluminant), 0, data.values);
    }
    // m_items is both request and answer: the calculated values are read from its value fields,
    // which are then set back to FLT_MIN so that the next call starts from the same state.
    m_pCalculator->calculateColor(kCalculateSample, kRecordKey, m_items);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        values[i] = m_items[i].value;
        m_items[i].value = FLT_MIN;
    }
    return values;
}

void CMeasureAverageDlg::ShowValues(ROWCOL row, const std::vector<double>& values) {
    const ColorSpaceEntry& entry = CurrentEntry();
    for (std::size_t column = 0; column < values.size() && column < entry.valueFormats.size(); ++column) {
        CString text = m_strNoValue;
        // The exact comparison works because FLT_MAX converts to double without rounding.
        if (values[column] != FLT_MAX) text.Format(entry.valueFormats[column], values[column]);
        m_grid.SetValueRange(CGXRange(row, kFirstValueColumn + static_cast<ROWCOL>(column)), text);
    }
}

void CMeasureAverageDlg::ShowMeasurement(int number) {
    // AddRecord has to store the record before this call, as the index operator would otherwise
    // create an empty one here.
    MeasurementRecord& record = m_measurements[number];
    const ROWCOL firstRow = m_nNextRow;
    m_grid.ScrollCellInView(firstRow, 1);
    m_grid.SetStyleRange(CGXRange(firstRow, 1),
                         CGXStyle().SetControl(kCheckBoxControl).SetValue("1").SetReadOnly(FALSE));
    CString numberText;
    numberText.Format("%d", number);
    const auto banks = static_cast<ROWCOL>(m_nBankCount);
    for (ROWCOL position = 1; position <= banks; ++position) {
        const ROWCOL row = m_nNextRow;
        // Fewer banks than the dialog shows leave the rest of the rows without values.
        MeasData missing;
        // This refers to the stored record, so the bank id and name written below go into the
        // first measurement as well as into the average's copy.
        MeasData& data = position <= record.data.size() ? record.data[position - 1] : missing;
        int bankId = 0;
        CString bankName;
        GetBankEntry(static_cast<int>(position), bankId, bankName);
        m_grid.SetValueRange(CGXRange(row, 0), numberText);
        m_grid.SetValueRange(CGXRange(row, 2), bankName);
        // The flag is cleared only after the loop, so each bank of the first measurement adds its
        // own element to m_average.data, in bank order.
        if (m_bFirstPending) {
            // The average takes its format and property rows from the first measurement.
            m_grid.SetValueRange(CGXRange(position, 2), bankName);
            m_grid.SetValueRange(CGXRange(banks + position, 2), bankName);
            m_average.format = record.format;
            for (PropertyMap& property : data.properties) {
                if (property.id != kPropertyGroup) continue;
                property.value = bankId;
                property.text = bankName;
                break;
            }
            m_average.data.push_back(data);
        }
        ShowValues(row, CalculateValues(data, record.format, bankId));
        // The check cell grows with each bank and so covers only rows that already exist: with 3
        // banks from row 7 it spans row 7, then 7 to 8, then 7 to 9.
        m_grid.SetCoveredCellsRowCol(firstRow, 1, firstRow + position - 1, 1);
        ++m_nNextRow;
        GrowRows();
    }
    m_bFirstPending = false;
    m_grid.ScrollCellInView(m_nNextRow, 1);
    RedrawWindow();
}

// Called after each single advance of m_nNextRow, so one step of rows is enough. With capacity 100
// and next row 101 it inserts rows 101 to 200, gives them the header's height and the lock as
// InitGrid did for the first ones, and raises the capacity to 200. The row for the next bank or
// measurement is thus in place before it is written or scrolled to.
void CMeasureAverageDlg::GrowRows() {
    if (m_nNextRow <= m_nRowCapacity) return;
    m_grid.InsertRows(m_nNextRow, kRowStep);
    m_grid.SetRowHeight(m_nNextRow, m_nNextRow + kRowStep - 1, m_grid.GetRowHeight(0));
    m_grid.SetStyleRange(CGXRange().SetRows(m_nNextRow, m_nNextRow + kRowStep - 1), LockedStyle());
    m_nRowCapacity += kRowStep;
}

// Rewrites only the value cells, from the stored data and at the rows AddRecord noted; the caller
// refreshes average and deviation afterwards. Rows of banks that a record does not have are left
// as they are.
void CMeasureAverageDlg::RecalculateRows() {
    for (const auto& [number, record] : m_measurements) {
        const ROWCOL firstRow = m_firstRowOf[number];
        for (std::size_t position = 0; position < record.data.size() && position < static_cast<std::size_t>(m_nBankCount);
             ++position) {
            ShowValues(firstRow + static_cast<ROWCOL>(position), CalculateValues(record.data[position], record.format, 0));
        }
    }
}
