// The text of a range as copying and exporting write it: rows as CR LF lines, cells joined by the grid's
// separator, the shown texts of numbers and of texts with backslashes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GermanUserLocale.h"
#include "GridHost.h"
#include "mfc/CMemFile.h"

namespace {

std::vector<BYTE> bytes(std::initializer_list<int> values) {
    std::vector<BYTE> out;
    for (int v : values) out.push_back(static_cast<BYTE>(v));
    return out;
}

std::vector<BYTE> written(CGXGridWnd& grid, const CGXRange& range) {
    CMemFile file;
    EXPECT_TRUE(grid.CopyRangeText(file, range));
    std::vector<BYTE> out(static_cast<std::size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!out.empty()) file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

std::vector<BYTE> bytesOf(const CString& text) { return std::vector<BYTE>(text.str().begin(), text.str().end()); }

// Rows 1 to 3, columns 1 to 3: a text, 0.5 with two places and a text with an escaped backslash; a hidden
// row; a covered range over (3,1)-(3,2) and the number 12.
class RangeTextTest : public GridHost {
protected:
    void SetUp() override {
        GridHost::SetUp();
        m_grid.SetRowCount(4);
        m_grid.SetColCount(3);
        m_grid.SetValueRange(CGXRange(1, 1), "Lamp");
        m_grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetValue(0.5).SetFormat(GX_FMT_FIXED).SetPlaces(2));
        m_grid.SetValueRange(CGXRange(1, 3), "a\\\\b");
        m_grid.SetValueRange(CGXRange(2, 1, 2, 3), "hidden");
        m_grid.HideRows(2, 2);
        m_grid.SetValueRange(CGXRange(3, 1), "Wide");
        m_grid.SetValueRange(CGXRange(3, 2), "under");
        m_grid.SetCoveredCellsRowCol(3, 1, 3, 2);
        m_grid.SetValueRange(CGXRange(3, 3), 12.0);
    }
    const CGXRange m_range{1, 1, 3, 3};
};

}  // namespace

TEST_F(RangeTextTest, WritesShownRowsAsLines) {
    const std::vector<BYTE> expected = bytes({
        0x4C, 0x61, 0x6D, 0x70,  // "Lamp"
        0x09,                    // the separator
        0x30, 0x2E, 0x35, 0x30,  // "0.50": 0.5 with two places
        0x09,
        0x61, 0x5C, 0x62,        // "a\b": the stored "\\" shows as one backslash
        0x0D, 0x0A,              // end of row 1; row 2 is hidden
        0x57, 0x69, 0x64, 0x65,  // "Wide": the covered range's text in its first cell
        0x09,                    // its second cell, empty
        0x09,
        0x31, 0x32,              // "12"
        0x0D, 0x0A,
    });
    EXPECT_EQ(written(m_grid, m_range), expected);
}

TEST_F(RangeTextTest, CopyOfTheSelectionIsTheSameText) {
    m_grid.SelectRange(m_range);
    EXPECT_EQ(bytesOf(m_grid.GetCopyText()), written(m_grid, m_range));
    // A single cell is its bare text.
    m_grid.DeselectAll();
    m_grid.SetCurrentCell(1, 2);
    EXPECT_EQ(m_grid.GetCopyText(), "0.50");
    EXPECT_EQ(written(m_grid, CGXRange(1, 2)), bytes({0x30, 0x2E, 0x35, 0x30}));
}

TEST_F(RangeTextTest, SeparatorIsTheGrids) {
    m_grid.SetCopySeparator(";");
    EXPECT_EQ(m_grid.GetRangeText(CGXRange(1, 1, 1, 2)), "Lamp;0.50\r\n");
}

TEST_F(RangeTextTest, CommaUserShowsTheCommaAndKeepsThePoint) {
    GermanUserLocale german;
    if (!german.enter()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
    EXPECT_EQ(m_grid.GetShownText(1, 2), "0,50");
    EXPECT_EQ(m_grid.GetValueRowCol(1, 2), "0.5");
    EXPECT_EQ(m_grid.GetExpressionRowCol(1, 2), "0.5");
    const std::vector<BYTE> text = written(m_grid, m_range);
    EXPECT_EQ(std::string(text.begin(), text.begin() + 15), "Lamp\t0,50\ta\\b\r\n");
    m_grid.SelectRange(m_range);
    EXPECT_EQ(bytesOf(m_grid.GetCopyText()), text);
    // A number stored from a formula keeps the point too.
    m_grid.SetExpressionRowCol(3, 3, "=A0+1.25");
    m_grid.SetValueRange(CGXRange(0, 1), 1.0);
    EXPECT_EQ(m_grid.GetValueRowCol(3, 3), "2.25");
    EXPECT_EQ(m_grid.GetShownText(3, 3), "2,25");
}

namespace {

// Five rows and three columns of texts "r<row>c<col>", the headers "R<row>" and "C<col>".
class SelectedCellsTextTest : public GridHost {
protected:
    void SetUp() override {
        GridHost::SetUp();
        m_grid.SetRowCount(5);
        m_grid.SetColCount(3);
        for (ROWCOL row = 0; row <= 5; ++row)
            for (ROWCOL col = 0; col <= 3; ++col) {
                const std::string text = row == 0 ? "C" + std::to_string(col)
                                         : col == 0 ? "R" + std::to_string(row)
                                                    : "r" + std::to_string(row) + "c" + std::to_string(col);
                if (row > 0 || col > 0) m_grid.SetValueRange(CGXRange(row, col), text.c_str());
            }
    }
};

}  // namespace

// A copy writes the selected cells only: a line for each row that holds one, a field for each column that
// holds one, empty where a cell of those is not selected; whole rows and columns come without the headers.
TEST_F(SelectedCellsTextTest, OnlyTheSelectedCellsAndTheirColumnsInLine) {
    struct Case {
        const char* what;
        std::vector<CGXRange> ranges;
        const char* text;
    };
    const Case cases[] = {
        {"one block", {CGXRange(2, 1, 3, 2)}, "r2c1\tr2c2\r\nr3c1\tr3c2\r\n"},
        {"two rows apart", {CGXRange().SetRows(2), CGXRange().SetRows(4)}, "r2c1\tr2c2\tr2c3\r\nr4c1\tr4c2\tr4c3\r\n"},
        {"two cells of one row", {CGXRange(5, 1), CGXRange(5, 3)}, "r5c1\tr5c3\r\n"},
        {"cells of two rows and columns", {CGXRange(1, 1), CGXRange(3, 3)}, "r1c1\t\r\n\tr3c3\r\n"},
        {"a column", {CGXRange().SetCols(2)}, "r1c2\r\nr2c2\r\nr3c2\r\nr4c2\r\nr5c2\r\n"},
        {"header cells selected as cells", {CGXRange(0, 2), CGXRange(4, 0, 4, 2)}, "\t\tC2\r\nR4\tr4c1\tr4c2\r\n"},
        {"one cell, bare", {CGXRange(3, 2)}, "r3c2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGXRangeList ranges;
        for (const CGXRange& range : c.ranges) ranges.AddTail(range);
        EXPECT_EQ(m_grid.GetRangeListText(ranges), c.text);
        // The copy of the same selection.
        m_grid.DeselectAll();
        for (const CGXRange& range : c.ranges) m_grid.SelectRange(range);
        EXPECT_EQ(m_grid.GetCopyText(), c.text);
    }
}
