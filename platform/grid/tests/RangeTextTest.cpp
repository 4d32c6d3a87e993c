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
