/*
 * Turns one bank's data into three colour values and shows them in the bank's grid row.
 * calculateBankValues feeds spectra or colour values to the calculator in the way the
 * BankSampleFeed asks for, and its result goes to ShowBankRow with the matching BankColorSpace.
 * FLT_MAX runs through both as the mark for a missing value. Layout has to come before the other
 * grid methods, since it attaches the grid to its control and creates the rows and columns.
 */
#include "BankResultGrid.h"

#include <cfloat>

#include "CLumetraApp.h"
#include "CalculateColorControl.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "grid/CGXFont.h"

namespace {

constexpr int kTimestampProperty = 2005;
constexpr int kPropertyObserver = 2022;
constexpr int kPropertyIlluminant = 2023;
constexpr UINT kTextTimeHeader = 11719;

constexpr ROWCOL kColumns = 4;
constexpr ROWCOL kTimeColumn = 1;
constexpr ROWCOL kFirstResultColumn = 2;
constexpr std::array<int, 5> kColumnWidths = {50, 110, 50, 50, 50};
constexpr COLORREF kShade = RGB(192, 192, 192);

constexpr int kCalculateSample = 0;
constexpr int kRecordKey = 0;
constexpr int kColourSlot = 1;

// The order is a contract: the index is the combo entry, and bankColorSpaceOfProfileCode returns
// these same indexes, so a reordering has to change both. Code 1500, for example, gives entry 1,
// whose profileCode is 1500 again.
const std::array<BankColorSpace, kBankColorSpaceCount> kSpaces = {{
    {11712, 1300, {"Lv", "x", "y"}, {25301, 25302, 25303}, {11301, 11302, 11303}, "%.4lf"},
    {11716, 1500, {"Lv", "u'", "v'"}, {25301, 25502, 25503}, {11301, 11502, 11503}, "%.4lf"},
    {11711, 1000, {"X", "Y", "Z"}, {25001, 25002, 25003}, {11001, 11002, 11003}, "%.2lf"},
}};

bool IsSpectrum(const FormatMap& format) { return format.type == 1 || format.type == 3; }

// Observer and illuminant of colour values: the last of each, or the first illuminant and the last
// observer before it; 0 when absent.
void ObserverAndIlluminant(const MeasData& data, bool stopAtFirstIlluminant, int& observer, int& illuminant) {
    // Later properties overwrite earlier ones. With 2022 = 2, 2023 = 5, 2022 = 10, 2023 = 7 in
    // that order, stopping at the first illuminant gives observer 2 and illuminant 5; running to
    // the end gives 10 and 7.
    observer = 0;
    illuminant = 0;
    for (const PropertyMap& property : data.properties) {
        if (property.id == kPropertyObserver) observer = property.value;
        if (property.id == kPropertyIlluminant) {
            illuminant = property.value;
            if (stopAtFirstIlluminant) return;
        }
    }
}

CString FirstPropertyText(const MeasData& data, int id) {
    for (const PropertyMap& property : data.properties) {
        if (property.id == id) return property.text;
    }
    return CString();
}

}  // namespace

const BankColorSpace& bankColorSpace(int entry) {
    return entry == 1 || entry == 2 ? kSpaces[static_cast<std::size_t>(entry)] : kSpaces[0];
}

int bankColorSpaceOfProfileCode(int profileCode) {
    if (profileCode == 1000) return 2;
    if (profileCode == 1500) return 1;
    return 0;
}

std::array<double, 3> calculateBankValues(CalculateColorControl* calculator, const BankResult& result, int position,
                                          std::vector<ItemValue>& items, const BankSampleFeed& feed) {
    // Values that are not filled in below stay at FLT_MAX, so without a calculator, or with fewer
    // than three items, the cells show the no-value text.
    std::array<double, 3> values = {FLT_MAX, FLT_MAX, FLT_MAX};
    if (calculator == nullptr) return values;
    const FormatMap& format = result.format;
    const std::vector<double>& data = result.data.values;
    calculator->clearSampleData();
    if (IsSpectrum(format)) {
        // A negative setting means the bank's own position: -1 at position 3 gives attribute 3,
        // while a setting of 0 gives 0 for every bank.
        const int attribute = feed.spectrumAttribute < 0 ? position : feed.spectrumAttribute;
        if (feed.addWithKey)
            calculator->addSampleData(kRecordKey, format.type, format.pitch, format.shortWave, format.longWave, attribute, data);
        else
            calculator->setSampleData(format.type, format.pitch, format.shortWave, format.longWave, attribute, data);
    } else {
        const int attribute = feed.colourAttribute < 0 ? position : feed.colourAttribute;
        int observer = 0;
        int illuminant = 0;
        ObserverAndIlluminant(result.data, feed.illuminantStopsAtFirst, observer, illuminant);
        if (feed.addWithKey)
            calculator->addSampleData(kRecordKey, kColourSlot, observer, illuminant, attribute, data);
        else
            calculator->setSampleData(kColourSlot, observer, illuminant, attribute, data);
    }
    // The calculation has to take the same branch as the feeding above, since data added under a
    // key are asked for by that key.
    if (feed.addWithKey)
        calculator->calculateColor(kCalculateSample, kRecordKey, items);
    else
        calculator->calculateColor(kCalculateSample, items);
    // The caller reuses the items for the next bank, so each one is reset, including any beyond
    // the third, whose value is not returned.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < values.size()) values[i] = items[i].value;
        items[i].value = FLT_MIN;
    }
    return values;
}

void BankResultGrid::Layout(CWnd* dialog, int controlId, int rowHeight) {
    SubclassDlgItem(static_cast<UINT>(controlId), dialog);
    Initialize();
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));
    SetRowCount(kRows);
    SetColCount(kColumns);
    // The extra pixel is added to the height of header row 0, so a grid row of 18 pixels becomes
    // 19; the result applies to the header and all five bank rows.
    const int height = rowHeight > 0 ? rowHeight : GetRowHeight(0) + 1;
    SetRowHeight(0, kRows, height);
    // Column 0 holds the bank names and is counted besides the four value columns, hence five
    // widths and the inclusive bound.
    for (ROWCOL col = 0; col <= kColumns; ++col) SetColWidth(col, col, kColumnWidths[col]);
    SetValueRange(CGXRange(0, kTimeColumn), LoadAppString(kTextTimeHeader));
    SetStyleRange(CGXRange().SetTable(), CGXStyle().SetReadOnly(TRUE));
}

void BankResultGrid::ShadeRows(const std::vector<int>& rows) {
    for (const int row : rows) {
        // These are grid rows, not bank positions: row 0 is the header, and anything outside 1 to
        // 5 is passed over.
        if (row < 1 || row > kRows) continue;
        SetStyleRange(CGXRange().SetRows(static_cast<ROWCOL>(row)), CGXStyle().SetInterior(kShade));
    }
}

void BankResultGrid::ShowBankNames(const std::vector<ItemMap>& banks) {
    for (std::size_t k = 0; k < banks.size() && k < static_cast<std::size_t>(kRows); ++k)
        SetValueRange(CGXRange(static_cast<ROWCOL>(k + 1), 0), banks[k].name);
}

void BankResultGrid::ShowHeaders(const std::array<CString, 3>& headers) {
    for (std::size_t i = 0; i < headers.size(); ++i)
        SetValueRange(CGXRange(0, kFirstResultColumn + static_cast<ROWCOL>(i)), headers[i]);
}

// The range starts at row 1 and the time column, so the headers and the bank names stay.
void BankResultGrid::ClearBankRows() { SetValueRange(CGXRange(1, kTimeColumn, kRows, kColumns), ""); }

void BankResultGrid::ShowBankRow(int position, const MeasData& data, const std::array<double, 3>& values,
                                 const BankColorSpace& space, const CString& noValue) {
    // Position 0 is grid row 1 and position 4 is row 5; other positions have no row and are
    // ignored.
    if (position < 0 || position >= kRows) return;
    const auto row = static_cast<ROWCOL>(position + 1);
    SetValueRange(CGXRange(row, kTimeColumn), FirstPropertyText(data, kTimestampProperty));
    for (std::size_t i = 0; i < values.size(); ++i) {
        CString text = noValue;
        // The comparison is exact, so only the mark itself shows as missing. In Lv x y, a first
        // value of 12.3456 appears as 12.35 and a second of 0.31271 as 0.3127.
        if (values[i] != FLT_MAX) text.Format(i == 0 ? "%.2lf" : space.format, values[i]);
        SetValueRange(CGXRange(row, kFirstResultColumn + static_cast<ROWCOL>(i)), text);
    }
}

void BankResultGrid::FitTimeColumn() { ResizeColWidthsToFit(CGXRange().SetCols(kTimeColumn)); }
