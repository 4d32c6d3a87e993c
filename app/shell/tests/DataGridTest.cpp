// The data grids: cells of each item kind, user formulas of multi-record entries, backslashes, and the
// arrow keys that move from entry to entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "CSerializeData.h"
#include "DocumentTestSupport.h"
#include "ItemComposite.h"
#include "ModelTestSupport.h"
#include "grid/GridLayouts.h"
#include "win32/KeyboardState.h"
#include "win32/VirtualKeys.h"

namespace {

// A list grid in a popup host; not transposed unless asked.
struct GridHost {
    // The checks are EXPECT because gtest's ASSERT macros contain a return and cannot be used in a
    // constructor. A failed creation is therefore reported, but the test that made the host runs
    // on.
    explicit GridHost(bool transposed = false) : grid(transposed) {
        EXPECT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        EXPECT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
    }
    // The child window goes before its parent. Destroying the host first would take the grid's
    // window with it.
    ~GridHost() {
        grid.DestroyWindow();
        host.DestroyWindow();
    }
    CWnd host;
    CGridListWnd grid;
};

// The decimals travel in data1. CellKindsOfOneRecord expects them back as the places of the cell's
// style, so item(11101, 3) gives 3.
ItemMap item(int code, int decimals = 2) {
    ItemMap m;
    m.id = code;
    m.name = "item";
    m.data1 = decimals;
    return m;
}

class DataGridTest : public model_test::ResourceTest {
protected:
    // An entry of one record per group (property 2010) with the given values of item 11101.
    ItemComposite& makeEntry(int number, const std::vector<int>& groups, const std::vector<double>& values) {
        std::vector<CBaseData*> records;
        // values is read at every index of groups, so it must be at least as long. The entry's
        // records end up in m_records in the order of groups, which lets a test reach the latest
        // one with m_records.back().
        for (std::size_t i = 0; i < groups.size(); ++i) {
            auto record = std::make_unique<CBaseData>();
            record->SetNumber(number);
            PropertyMap group;
            group.id = 2010;
            group.value = groups[i];
            record->SetProperties({group});
            record->GetColorValues().push_back(ColorValue{values[i], 11101});
            // The raw pointer is taken before the unique_ptr is moved. The record stays at the
            // same address on the heap, so the pointer remains good while m_records owns it.
            records.push_back(record.get());
            m_records.push_back(std::move(record));
        }
        m_entries.push_back(std::make_unique<ItemComposite>(records, &m_settings, false));
        // The reference survives later calls: when m_entries grows it moves the unique_ptrs, not
        // the entries they own.
        return *m_entries.back();
    }

    // Declared first and so destroyed last: the entries, built from pointers to the records and to
    // these settings, go first, then the records.
    CSerializeData m_settings;
    std::vector<std::unique_ptr<CBaseData>> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
};

// The literals are escaped for C++ as well: "a\\b" is three characters and its expected text four.
// In the fourth case the bytes are x, 95, 5C, 5C; the first 5C belongs to the character begun by
// 95 and stays single, and only the last one is doubled.
TEST_F(DataGridTest, BackslashesDoubledOutsideDoubleByteCharacters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\b", "a\\\\b"},
        {"\\\\", "\\\\\\\\"},
        // Code page 932: 0x95 0x5C is one character whose trail byte is a backslash.
        {"\x95\x5C", "\x95\x5C"},
        {"x\x95\x5C\\", "x\x95\x5C\\\\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_STREQ(CMyGridWnd::EscapeBackslashes(CString(c.in)).GetString(), c.out);
    }
}

// The row given is that of the record at index, so the entry starts at row - index. For row 11 and
// index 1 it starts at row 10: "@503", the first group, becomes 10, "@504" becomes 11, and "@0" is
// the record's own row, 11. A reference that names no row replaces the whole formula with the last
// argument, here "-".
TEST_F(DataGridTest, FormulaRowsOfTheEntrysGroups) {
    const std::vector<int> type5 = {503, 504, 505};
    const struct {
        int row;
        int index;
        std::vector<int> groups;
        const char* formula;
        const char* expected;
    } cases[] = {
        {10, 0, type5, "=B@503+B@504+B@505", "=B10+B11+B12"},
        {11, 1, type5, "=B@503+B@504+B@0", "=B10+B11+B11"},
        {12, 2, type5, "=B@0*2", "=B12*2"},
        {7, 0, {}, "=B@0-C@0", "=B7-C7"},
        // A group the entry lacks, or "@0" without groups of its own, names no row.
        {7, 0, {501, 502}, "=B@503", "-"},
        {7, 0, {}, "=B@501", "-"},
        // Function names and other numbers stay.
        {4, 0, {}, "=@SUM(B@0..C@0)", "=@SUM(B4..C4)"},
        {4, 0, {}, "=B@5012", "=B@5012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_STREQ(CMyGridWnd::SubstituteFormulaRows(c.row, c.index, c.groups, CString(c.formula), "-").GetString(),
                     c.expected);
    }
}

TEST_F(DataGridTest, CellKindsOfOneRecord) {
    ItemComposite& entry = makeEntry(1, {0}, {0.5});
    // makeEntry has just added this entry's only record, so the last one in m_records is the one
    // to extend.
    CBaseData& record = *m_records.back();
    record.SetName("a\\b");
    record.SetComment("\x95\x5C");
    record.GetColorValues().push_back(ColorValue{1234.5, 301});
    // For item 12110 the value is itself a colour, kept as a double. Its cell is expected to have
    // no text and to show the colour as its interior.
    record.GetColorValues().push_back(ColorValue{static_cast<double>(RGB(10, 20, 30)), 12110});
    ToleranceEntry tolerance;
    // The value 0.5 of item 11101 lies between the bounds -1 and 1, so the sample case expects the
    // colours of a pass.
    tolerance.upper = 1.0f;
    tolerance.lower = -1.0f;
    tolerance.enabled = true;
    record.SetTolerance(11101, tolerance);
    // First puts the entry on its first record, the one CurrentItem then returns.
    entry.First();
    ItemComponent& child = *entry.CurrentItem();
    // The table below keeps only a pointer into this string, so it needs a named variable that
    // lives as long as the table. It is the text expected for item 11102, of which the record has
    // no value.
    const CString missing = text(11515);

    const struct {
        ItemMap item;
        bool targets;
        const char* value;
        int format;
        int places;
        bool coloured;
        COLORREF textColor;
        COLORREF interior;
    } cases[] = {
        // A passing value of a sample: the pass value colours; a target shows the number alone.
        {item(11101, 3), false, "0.5", GX_FMT_FIXED, 3, true, RGB(50, 100, 50), RGB(255, 255, 255)},
        {item(11101, 3), true, "0.5", GX_FMT_FIXED, 3, false, 0, 0},
        {item(301, 2), false, "1234.5", GX_FMT_EXPONENT, 2, false, 0, 0},
        {item(11102), false, missing.GetString(), GX_FMT_DEFAULT, 0, false, 0, 0},
        {item(1000), false, "a\\\\b", GX_FMT_DEFAULT, 0, false, 0, 0},
        {item(1001), false, "\x95\x5C", GX_FMT_DEFAULT, 0, false, 0, 0},
        {item(12110), false, "", GX_FMT_DEFAULT, 0, true, RGB(0, 0, 0), RGB(10, 20, 30)},
    };
    GridHost h;
    h.grid.SetRowCount(1);
    h.grid.SetColCount(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item.id) + (c.targets ? " target" : " sample"));
        // Each case writes the same cell, so it is cleared first to keep one case's result from
        // passing for the next one's.
        h.grid.ClearRange(CGXRange(1, 1));
        h.grid.WriteItemCell(1, 1, child, c.item, c.targets);
        CGXStyle style;
        ASSERT_TRUE(h.grid.ComposeStyle(1, 1, &style));
        EXPECT_STREQ(style.GetValue().GetString(), c.value);
        EXPECT_EQ(style.GetFormat(), c.format);
        EXPECT_EQ(style.GetPlaces(), c.places);
        EXPECT_EQ(bool(style.GetIncludeInterior()), c.coloured);
        // Colours are compared only where the style is expected to include an interior; the zeros
        // of the other rows are not used.
        if (c.coloured) {
            EXPECT_EQ(style.GetInterior(), c.interior);
            // The colour cell shows no text, so its text colour is not compared.
            if (c.item.id != 12110) {
                EXPECT_EQ(style.GetTextColor(), c.textColor);
            }
        }
    }
}

// Item 42501 has the second column, and each of the entry's three rows holds the same formula
// there. With 503, 504 and 505 in rows 1 to 3 it adds 1.0, 2.0 and 3.0, shown as "6.0" with the
// item's one decimal.
TEST_F(DataGridTest, TypeFiveEntryTakesThreeRowsWithFormulasOverThem) {
    // Column A is the first item.
    m_settings.AddFormula(42501, "=A@503+A@504+A@505", "sum");
    ItemComposite& entry = makeEntry(7, {503, 504, 505}, {1.0, 2.0, 3.0});
    const std::vector<ItemMap> items = {item(11101, 1), item(42501, 1)};
    for (const bool transposed : {false, true}) {
        SCOPED_TRACE(transposed ? "sideways" : "upright");
        GridHost h(transposed);
        h.grid.SetItemHeaders(items);
        h.grid.SetRowCount(3);
        ASSERT_EQ(h.grid.WriteEntryRows(1, entry, items, 5, false), 3u);

        CGXRange merged;
        // The entry number stands in one header cell merged over the entry's three records: column
        // 0 of rows 1 to 3 upright, row 0 of columns 1 to 3 sideways.
        ASSERT_TRUE(h.grid.GetMergedCellsRowCol(transposed ? 0 : 1, transposed ? 1 : 0, merged));
        EXPECT_EQ(transposed ? merged.left : merged.top, 1u);
        EXPECT_EQ(transposed ? merged.right : merged.bottom, 3u);
        EXPECT_STREQ(h.grid.GetShownCellText(1, 0).GetString(), "       7 ");
        for (ROWCOL row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row);
            // GetExpressionRowCol takes the grid's real coordinates, so the test swaps them when
            // the grid is transposed. GetShownCellText takes the upright row and column in both
            // cases. Sideways the records lie in columns A to C of row 1, hence "=A1+B1+C1".
            EXPECT_STREQ(h.grid.GetExpressionRowCol(transposed ? 2 : row, transposed ? row : 2).GetString(),
                         transposed ? "=A1+B1+C1" : "=A1+A2+A3");
            EXPECT_STREQ(h.grid.GetShownCellText(row, 2).GetString(), "6.0");
        }
    }
}

TEST_F(DataGridTest, FormulaNamingAGroupTheEntryLacksShowsTheDefaultText) {
    // One missing group is enough: the entry has 501 but not 503, and the difference as a whole
    // gives way to the default text.
    m_settings.AddFormula(42501, "=A@503-A@501", "difference");
    ItemComposite& entry = makeEntry(2, {501, 502}, {1.0, 2.0});
    GridHost h;
    const std::vector<ItemMap> items = {item(11101, 1), item(42501, 1)};
    h.grid.SetItemHeaders(items);
    h.grid.WriteEntryRows(1, entry, items, 4, false);
    EXPECT_STREQ(h.grid.GetShownCellText(1, 2).GetString(), text(11515).GetString());
    // The default text is stored as plain text, so there is nothing for the grid to evaluate.
    EXPECT_FALSE(h.grid.IsFormulaCell(1, 2));
}

TEST_F(DataGridTest, AGridMadeAsAPlainWindowIsInitialisedWhenCreated) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CGridListWnd grid(false);
    // The qualified call bypasses the Create that GridHost uses, so the set-up has to come from
    // the creation of the window itself.
    ASSERT_TRUE(grid.CWnd::Create(GX_WNDCLASS, "List", WS_CHILD, CRect(0, 0, 300, 200), &host, 1001));
    // Fatal, because the checks below dereference the parameter object.
    ASSERT_NE(grid.GetParam(), nullptr);
    // The list grid's own initial update ran.
    EXPECT_TRUE(grid.GetParam()->IsSelectionEnabled());
    EXPECT_FALSE(grid.GetParam()->GetNumberedRowHeaders());
    EXPECT_TRUE(grid.IsReadOnly());
    grid.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(DataGridTest, AGridWhoseWindowTextNamesAStoredLayoutStartsFromIt) {
    CGXGridParam layout;
    layout.GetData().SetRowCount(7);
    layout.GetData().SetColCount(3);
    layout.GetData().ChangeCellStyle(2, 3, CGXStyle().SetValue("stored"), gxOverride);
    // The layout is stored under a name outside of any grid, and it must be there before a window
    // with that text is created.
    GXStoreGridLayout("StoredList", layout);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    const struct {
        const char* text;
        ROWCOL rows, cols;
        const char* cell;
    } cases[] = {
        {"StoredList", 7, 3, "stored"},
        {"OtherList", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new grid for each case, since the layout is looked up by the window text at creation.
        CGridListWnd grid(false);
        ASSERT_TRUE(grid.CWnd::Create(GX_WNDCLASS, c.text, WS_CHILD, CRect(0, 0, 300, 200), &host, 1001));
        ASSERT_NE(grid.GetParam(), nullptr);
        EXPECT_EQ(grid.GetRowCount(), c.rows);
        EXPECT_EQ(grid.GetColCount(), c.cols);
        CString value;
        // In the second case the grid has no rows or columns, so cell (2, 3) lies outside it and
        // an empty value is expected.
        grid.GetValue(2, 3, value);
        EXPECT_STREQ(value.GetString(), c.cell);
        // The grid's own set-up still runs over the stored layout.
        EXPECT_TRUE(grid.IsReadOnly());
        grid.DestroyWindow();
    }
    // Removed so that a later grid with this window text does not start from the test's layout.
    GXRemoveGridLayout("StoredList");
    host.DestroyWindow();
}

// In a transposed grid an entry runs down a column, so selecting rows would pick one item across
// entries. The request then leaves the grid selecting cells.
TEST_F(DataGridTest, RowSelectModeOnlyWhileNotTransposed) {
    for (const bool transposed : {false, true}) {
        SCOPED_TRACE(transposed);
        GridHost h(transposed);
        h.grid.SetRowSelectMode(true);
        EXPECT_EQ(h.grid.GetParam()->GetListBoxMode(), transposed ? GX_SELECT_CELLS : GX_SELECT_ROWS);
    }
}

// Entries 1 (rows 1-2), 2 (row 3) and 3 (rows 4-5), then empty rows.
class ArrowKeyTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_host = std::make_unique<GridHost>();
        CGridListWnd& grid = m_host->grid;
        grid.SetColCount(1);
        grid.SetRowCount(10);
        // Neighbouring rows with the same number make up one entry. Rows 6 to 10 get no number,
        // which is where the arrow keys find the end of the entries.
        const int numbers[] = {1, 1, 2, 3, 3};
        for (ROWCOL row = 1; row <= 5; ++row) grid.WriteRowHeader(row, numbers[row - 1]);
    }
    void TearDown() override {
        // The grid's windows go while the document and main window of the base fixture still
        // exist.
        m_host.reset();
        DocumentTest::TearDown();
    }
    std::vector<DWORD> selected() {
        CRowColArray rows;
        m_host->grid.GetSelectedRows(rows, TRUE);
        return std::vector<DWORD>(rows.GetData(), rows.GetData() + rows.GetSize());
    }
    std::unique_ptr<GridHost> m_host;
};

// The state is the one after the key. From rows 1-2, down selects row 3, which has an entry on
// either side and so gives kMiddle. From rows 4-5, down finds no further entry: the selection
// stays, the state is kAtLast, and the key still counts as handled.
TEST_F(ArrowKeyTest, ArrowsMoveByEntriesAndSetTheRowPosition) {
    const struct {
        ROWCOL first, last;
        UINT key;
        std::vector<DWORD> rows;
        int state;
    } cases[] = {
        {4, 5, VK_DOWN, {4, 5}, CMyGridWnd::kAtLast},
        {1, 2, VK_UP, {1, 2}, CMyGridWnd::kAtFirst},
        {1, 2, VK_DOWN, {3}, CMyGridWnd::kMiddle},
        {3, 3, VK_DOWN, {4, 5}, CMyGridWnd::kAtLast},
        {4, 5, VK_UP, {3}, CMyGridWnd::kMiddle},
        {3, 3, VK_UP, {1, 2}, CMyGridWnd::kAtFirst},
    };
    CGridListWnd& grid = m_host->grid;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last) + (c.key == VK_UP ? " up" : " down"));
        grid.DeselectAll();
        grid.SelectRange(CGXRange().SetRows(c.first, c.last));
        EXPECT_TRUE(grid.HandleGridKey(c.key, 1, 0));
        EXPECT_EQ(selected(), c.rows);
        EXPECT_EQ(grid.GetRowPositionState(), c.state);
    }
}

// One row of an entry is enough to count: row 1 alone gives kAtFirst, although entry 1 also has
// row 2. Rows 1-5 touch the first and the last entry and give kAtBoth, as do rows 7-8, which hold
// no entry, and an empty selection.
TEST_F(ArrowKeyTest, SelectionsSetTheRowPositionUnlessStartedOnEntryNumbers) {
    CGridListWnd& grid = m_host->grid;
    const struct {
        ROWCOL first, last;
        int state;
    } cases[] = {
        {4, 5, CMyGridWnd::kAtLast},
        {3, 3, CMyGridWnd::kMiddle},
        {1, 1, CMyGridWnd::kAtFirst},
        {1, 5, CMyGridWnd::kAtBoth},
        {7, 8, CMyGridWnd::kAtBoth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        // Selecting a row first makes sure that DeselectAll has something to clear, so the empty
        // state is reached by a change in every case.
        grid.SelectRange(CGXRange().SetRows(9));
        grid.DeselectAll();
        EXPECT_FALSE(grid.HasSelection());
        EXPECT_EQ(grid.GetRowPositionState(), CMyGridWnd::kAtBoth);
        grid.SelectRange(CGXRange().SetRows(c.first, c.last));
        EXPECT_TRUE(grid.HasSelection());
        EXPECT_EQ(grid.GetRowPositionState(), c.state);
    }
    // A selection that starts over the entry numbers is not passed on when it changes.
    grid.DeselectAll();
    // Column 0 holds the entry numbers. After a start there, HasSelection stays false even though
    // row 3 is then selected.
    grid.OnSelectionStart(3, 0, 0, CPoint(0, 0));
    grid.SelectRange(CGXRange().SetRows(3));
    EXPECT_FALSE(grid.HasSelection());
}

TEST_F(ArrowKeyTest, ASingleEntryIsFirstAndLast) {
    CGridListWnd& grid = m_host->grid;
    // Going down to no rows drops the numbers written in SetUp, so that entry 1 is the only one
    // left.
    grid.SetRowCount(0);
    grid.SetRowCount(10);
    grid.WriteRowHeader(1, 1);
    for (const UINT key : {VK_UP, VK_DOWN}) {
        SCOPED_TRACE(key);
        grid.DeselectAll();
        grid.SelectRange(CGXRange().SetRows(1));
        EXPECT_TRUE(grid.HandleGridKey(key, 1, 0));
        EXPECT_EQ(selected(), std::vector<DWORD>{1});
        EXPECT_EQ(grid.GetRowPositionState(), CMyGridWnd::kAtBoth);
    }
}

TEST_F(ArrowKeyTest, CtrlArrowsAndOtherKeysGoToTheMainWindow) {
    CGridListWnd& grid = m_host->grid;
    grid.SelectRange(CGXRange().SetRows(3));
    MSG msg;
    // Key messages already waiting for the main window are taken out first, so that the list below
    // holds only what this test causes.
    while (PeekMessage(&msg, main->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
    }
    // Ctrl is set through the noted keyboard state, which lasts until the key-up below. Without
    // that key-up, 'N' would be tried with Ctrl held, and so would the keys of later tests.
    win32::noteKeyMessage(WM_KEYDOWN, VK_CONTROL);
    // False means the grid did not use the key. It is posted to the main window instead, and the
    // selection on row 3 does not move.
    EXPECT_FALSE(grid.HandleGridKey(VK_DOWN, 1, 0));
    win32::noteKeyMessage(WM_KEYUP, VK_CONTROL);
    EXPECT_FALSE(grid.HandleGridKey('N', 1, 0));
    std::vector<WPARAM> posted;
    while (PeekMessage(&msg, main->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) posted.push_back(msg.wParam);
    EXPECT_EQ(posted, (std::vector<WPARAM>{VK_DOWN, 'N'}));
    EXPECT_EQ(selected(), std::vector<DWORD>{3});
}

}  // namespace

namespace {

using RowSelectOptionTest = document_test::DocumentTest;

TEST_F(RowSelectOptionTest, TheOptionTakesEffectOnAClickOnlyWhileNotTransposed) {
    // The option is stored before the click because it is the start of a left click that applies
    // it to the grid.
    app->WriteProfileInt(CLumetraApp::kSection, "OptionRowSelectCK", 1);
    for (const bool transposed : {false, true}) {
        SCOPED_TRACE(transposed);
        GridHost h(transposed);
        h.grid.SetRowCount(5);
        h.grid.SetColCount(2);
        h.grid.OnLeftHit(1, 1, 1, 1, CPoint(0, 0), 0, GX_HITSTART);
        EXPECT_EQ(h.grid.GetParam()->GetListBoxMode(), transposed ? GX_SELECT_CELLS : GX_SELECT_ROWS);
    }
    // Turned off for the second half, which also leaves it off for the tests that follow.
    app->WriteProfileInt(CLumetraApp::kSection, "OptionRowSelectCK", 0);
    GridHost h;
    // Row mode is set directly so that the click has something to undo; otherwise the check could
    // pass on a grid that had selected cells all along.
    h.grid.SetRowSelectMode(true);
    h.grid.OnLeftHit(1, 1, 1, 1, CPoint(0, 0), 0, GX_HITSTART);
    EXPECT_EQ(h.grid.GetParam()->GetListBoxMode(), GX_SELECT_CELLS);
}

}  // namespace
