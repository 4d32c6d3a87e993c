// The drawing tools driven by mouse messages sent to a layout view: selecting with and without Shift,
// moving through outlines, copying with Ctrl, resizing, and the rectangle tools' press and release.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CDrawRect.h"
#include "CDrawTool.h"
#include "EmbeddedControlTestSupport.h"
#include "win32/MouseKeys.h"

namespace {

class DrawToolsTest : public layout_test::EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        for (int i = 0; i < 3; ++i) {
            objects[i] = new CDrawRect(CRect(100 + 200 * i, -100, 250 + 200 * i, -250));
            doc->AddDrawObject(objects[i], 0);
        }
        doc->GetSerializeData().SetEditMode(true);
        doc->SetModifiedFlag(FALSE);
    }
    void TearDown() override {
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        EmbeddedControlTest::TearDown();
    }
    // A mouse message at a point of the page.
    void Mouse(UINT message, CPoint page, UINT flags) {
        const CPoint point = view->PageToWindow(page);
        view->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint page, UINT flags = 0) {
        Mouse(WM_LBUTTONDOWN, page, MK_LBUTTON | flags);
        Mouse(WM_LBUTTONUP, page, flags);
    }
    // Press, three moves to the end point, no release.
    void DragTo(CPoint from, CPoint to, UINT flags = 0) {
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON | flags);
        for (int step = 1; step <= 3; ++step) {
            Mouse(WM_MOUSEMOVE, CPoint(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3), MK_LBUTTON | flags);
        }
    }
    std::vector<CDrawObj*> Page() { return List(doc->GetSheetObjects(0)); }
    std::vector<CDrawObj*> Selection() { return List(view->GetSelection()); }
    static std::vector<CDrawObj*> List(DrawObjList& list) {
        std::vector<CDrawObj*> items;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) items.push_back(list.GetNext(pos));
        return items;
    }
    std::vector<CRect> Positions(const std::vector<CDrawObj*>& list) {
        std::vector<CRect> positions;
        for (CDrawObj* object : list) positions.push_back(object->GetPosition());
        return positions;
    }
    static std::vector<CRect> Moved(std::vector<CRect> positions, CSize by) {
        for (CRect& position : positions) position.OffsetRect(by);
        return positions;
    }
    static CPoint Middle(const CDrawObj* object) {
        const CRect& p = object->GetPosition();
        return {(p.left + p.right) / 2 / 10 * 10, (p.top + p.bottom) / 2 / 10 * 10};
    }

    std::array<CDrawObj*, 3> objects{};
};

TEST_F(DrawToolsTest, ShiftClicksAddAndRemoveAndAPlainClickOnTheSelectionKeepsIt) {
    ASSERT_TRUE(view->IsActive());
    CDrawObj* a = objects[0];
    CDrawObj* b = objects[1];
    CDrawObj* c = objects[2];
    struct Case {
        CDrawObj* on;  // null: empty page
        UINT keys;
        std::vector<CDrawObj*> selection;
    };
    const Case cases[] = {
        {a, 0, {a}},
        {b, MK_SHIFT, {a, b}},
        {a, MK_SHIFT, {b}},
        {c, MK_SHIFT, {b, c}},
        {b, 0, {b, c}},      // pressed to move the whole selection
        {nullptr, MK_SHIFT, {b, c}},
        {nullptr, 0, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Click(cases[i].on != nullptr ? Middle(cases[i].on) : CPoint(800, -800), cases[i].keys);
        EXPECT_EQ(Selection(), cases[i].selection);
    }
    EXPECT_EQ(Page().size(), 3U);
    EXPECT_TRUE(doc->GetOutlineObjects().IsEmpty());
}

TEST_F(DrawToolsTest, ADragMovesOnlyTheOutlinesUntilTheRelease) {
    const std::vector<CDrawObj*> all(objects.begin(), objects.end());
    for (CDrawObj* object : all) view->Select(object, true);
    const std::vector<CRect> before = Positions(all);
    const CSize by(50, -30);
    DragTo(Middle(objects[1]), Middle(objects[1]) + by);

    EXPECT_EQ(Positions(all), before);
    EXPECT_EQ(Positions(List(doc->GetOutlineObjects())), Moved(before, by));
    EXPECT_FALSE(doc->IsModified());

    Mouse(WM_LBUTTONUP, Middle(objects[1]) + by, 0);
    EXPECT_EQ(Positions(all), Moved(before, by));
    EXPECT_TRUE(doc->GetOutlineObjects().IsEmpty());
    EXPECT_EQ(Selection(), all);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DrawToolsTest, AReleaseWithCtrlLeavesTheObjectsAndSelectsMovedCopies) {
    const std::vector<CDrawObj*> all(objects.begin(), objects.end());
    for (CDrawObj* object : all) view->Select(object, true);
    const std::vector<CRect> before = Positions(all);
    const CSize by(0, -200);
    DragTo(Middle(objects[0]), Middle(objects[0]) + by);
    Mouse(WM_LBUTTONUP, Middle(objects[0]) + by, MK_CONTROL);

    EXPECT_EQ(Positions(all), before);
    const std::vector<CDrawObj*> page = Page();
    ASSERT_EQ(page.size(), 6U);
    const std::vector<CDrawObj*> copies(page.begin() + 3, page.end());
    EXPECT_EQ(Selection(), copies);
    EXPECT_EQ(Positions(copies), Moved(before, by));
    for (CDrawObj* copy : copies) EXPECT_NE(dynamic_cast<CDrawRect*>(copy), nullptr);
}

TEST_F(DrawToolsTest, AfterAResizeSelectAllAndADragMoveEveryObject) {
    CDrawObj* a = objects[0];
    view->Select(a, false);
    // Handle 5 is the bottom-right corner.
    DragTo(CPoint(250, -250), CPoint(300, -300));
    Mouse(WM_LBUTTONUP, CPoint(300, -300), 0);
    EXPECT_EQ(a->GetPosition(), CRect(100, -100, 300, -300));

    view->SendMessage(WM_COMMAND, 57642, 0);
    const std::vector<CDrawObj*> all(objects.begin(), objects.end());
    ASSERT_EQ(Selection().size(), 3U);
    const std::vector<CRect> before = Positions(all);
    const CSize by(40, 20);
    DragTo(Middle(objects[2]), Middle(objects[2]) + by);
    Mouse(WM_LBUTTONUP, Middle(objects[2]) + by, 0);
    EXPECT_EQ(Positions(all), Moved(before, by));
}

TEST_F(DrawToolsTest, TheRectangleToolsCreateOnADragAndSelectOnAClick) {
    struct Case {
        UINT command;
        int shape;
    };
    const Case cases[] = {{51001, CDrawRect::line}, {51002, CDrawRect::roundRectangle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A click without a drag makes nothing and selects what lies under the point.
        view->Select(nullptr, false);
        view->SendMessage(WM_COMMAND, c.command, 0);
        ASSERT_NE(CDrawTool::s_currentShape, CDrawTool::kSelect);
        const std::size_t count = Page().size();
        Click(Middle(objects[1]));
        EXPECT_EQ(Page().size(), count);
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{objects[1]});
        EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);

        // A drag makes the shape from the release point to the press point.
        view->SendMessage(WM_COMMAND, c.command, 0);
        DragTo(CPoint(700, -300), CPoint(800, -400));
        Mouse(WM_LBUTTONUP, CPoint(800, -400), 0);
        ASSERT_EQ(Page().size(), count + 1);
        auto* made = dynamic_cast<CDrawRect*>(Page().back());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetShape(), c.shape);
        EXPECT_EQ(made->GetPosition(), CRect(800, -400, 700, -300));
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{made});
        EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);
    }
    // Outside edit mode the tools are not chosen.
    doc->GetSerializeData().SetEditMode(false);
    view->SendMessage(WM_COMMAND, 51001, 0);
    EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);
}

}  // namespace
