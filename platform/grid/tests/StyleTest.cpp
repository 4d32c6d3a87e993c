// Styles: how a style combines with the one a cell has, what lies below a cell's own style, and fonts
// handed over as LOGFONT fields.

#include <gtest/gtest.h>

#include <cstring>

#include "GridHost.h"
#include "grid/CGXStyle.h"

namespace {

// The fields of a LOGFONT, as the drawing library's structure has them.
struct LogFontFields {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

}  // namespace

TEST(Style, CombiningModes) {
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    struct Case {
        GXModifyType mode;
        bool hasInterior;
        COLORREF interior;
        bool hasValue;
        bool hasReadOnly;
    };
    // The cell: red interior and a value. The change: blue interior and read-only.
    const Case cases[] = {
        {gxOverride, true, blue, true, true},
        {gxApplyNew, true, red, true, true},
        {gxCopy, true, blue, false, true},
        {gxExclude, false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CGXStyle cell = CGXStyle().SetInterior(red).SetValue("x");
        cell.ChangeStyle(CGXStyle().SetInterior(blue).SetReadOnly(TRUE), c.mode);
        EXPECT_EQ(cell.GetIncludeInterior() != 0, c.hasInterior);
        if (c.hasInterior) {
            EXPECT_EQ(cell.GetInterior(), c.interior);
        }
        EXPECT_EQ(cell.GetIncludeValue() != 0, c.hasValue);
        EXPECT_EQ(cell.GetIncludeReadOnly() != 0, c.hasReadOnly);
    }
}

TEST(Style, FontTravelsAsLogFontFields) {
    LogFontFields in;
    in.lfHeight = -11;
    in.lfWeight = 700;
    in.lfCharSet = 128;
    std::strcpy(in.lfFaceName, "MS UI Gothic");
    const CGXStyle style = CGXStyle().SetFont(CGXFont().SetLogFont(in));
    LogFontFields out;
    style.GetFont().GetLogFont(out);
    EXPECT_EQ(out.lfHeight, -11);
    EXPECT_EQ(out.lfWeight, 700);
    EXPECT_EQ(out.lfCharSet, 128);
    EXPECT_STREQ(out.lfFaceName, "MS UI Gothic");
}

TEST_F(GridHost, CellStyleOverridesRowColumnAndTable) {
    m_grid.SetRowCount(3);
    m_grid.SetColCount(3);
    m_grid.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetInterior(RGB(1, 1, 1)).SetHorizontalAlignment(GX_RIGHT));
    m_grid.SetStyleRange(CGXRange().SetCols(2), CGXStyle().SetInterior(RGB(2, 2, 2)));
    m_grid.SetStyleRange(CGXRange().SetRows(2), CGXStyle().SetInterior(RGB(3, 3, 3)));
    m_grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetInterior(RGB(4, 4, 4)));
    struct Case {
        ROWCOL row;
        ROWCOL col;
        COLORREF interior;
    };
    const Case cases[] = {{1, 1, RGB(1, 1, 1)}, {1, 2, RGB(2, 2, 2)}, {2, 1, RGB(3, 3, 3)}, {2, 2, RGB(4, 4, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        CGXStyle style;
        ASSERT_TRUE(m_grid.ComposeStyleRowCol(c.row, c.col, &style));
        EXPECT_EQ(style.GetInterior(), c.interior);
        EXPECT_EQ(style.GetHorizontalAlignment(), GX_RIGHT);
    }
    // Clearing takes the cell's own style away; what lies below shows again.
    m_grid.ClearCells(CGXRange(2, 2));
    CGXStyle style;
    m_grid.ComposeStyleRowCol(2, 2, &style);
    EXPECT_EQ(style.GetInterior(), RGB(3, 3, 3));
}
