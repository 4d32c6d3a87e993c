// Named grid layouts: a grid made from one gets its own copy, later changes on either side stay apart.

#include <gtest/gtest.h>

#include <memory>

#include "grid/GridLayouts.h"

TEST(StoredLayout, EachGridGetsItsOwnCopyOfTheLayoutAsStored) {
    CGXGridParam layout;
    layout.GetData().SetRowCount(4);
    layout.GetData().ChangeCellStyle(1, 1, CGXStyle().SetValue("a"), gxOverride);
    layout.SetNumberedRowHeaders(FALSE);
    layout.GetRangeList().AddTail(CGXRange(1, 1));
    GXStoreGridLayout("Layout", layout);
    // Changing the original after storing does not reach the stored layout.
    layout.GetData().SetRowCount(9);

    std::unique_ptr<CGXGridParam> first(GXCreateGridParamFromLayout("Layout"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetData().GetRowCount(), 4u);
    ASSERT_NE(first->GetData().GetCellStyle(1, 1), nullptr);
    EXPECT_STREQ(first->GetData().GetCellStyle(1, 1)->GetValue().GetString(), "a");
    EXPECT_FALSE(first->GetNumberedRowHeaders());
    // A selection is not part of a layout.
    EXPECT_EQ(first->GetRangeList().GetCount(), 0);

    first->GetData().SetRowCount(2);
    std::unique_ptr<CGXGridParam> second(GXCreateGridParamFromLayout("Layout"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetData().GetRowCount(), 4u);

    // Names are exact; a removed or unknown name gives none.
    EXPECT_EQ(GXCreateGridParamFromLayout("layout"), nullptr);
    EXPECT_EQ(GXCreateGridParamFromLayout(""), nullptr);
    GXRemoveGridLayout("Layout");
    EXPECT_EQ(GXCreateGridParamFromLayout("Layout"), nullptr);
}
