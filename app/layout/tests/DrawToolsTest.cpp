// The drawing tools driven by mouse messages sent to a layout view: selecting with and without Shift,
// moving through outlines, copying with Ctrl, resizing, and the rectangle tools' press and release.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ArchiveBytes.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleCrmObj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawRect.h"
#include "CDrawTool.h"
#include "DataPushTestSupport.h"
#include "EmbeddedControlTestSupport.h"
#include "win32/MouseKeys.h"

namespace {

// Puts three 150 x 150 rectangles side by side and drives the view with window messages, so that
// the tests cover the path from the message through the current tool to the document. The y axis
// points up, which makes the tops -100 and the bottoms -250.
class DrawToolsTest : public layout_test::EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        // The current tool is static and outlives a test. It is reset here and again in TearDown
        // so that a test that stops halfway does not pass its tool on.
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        for (int i = 0; i < 3; ++i) {
            // Left edges at 100, 300 and 500, which leaves gaps of 50 between neighbours, so a
            // point in the middle of one never touches another.
            objects[i] = new CDrawRect(CRect(100 + 200 * i, -100, 250 + 200 * i, -250));
            doc->AddDrawObject(objects[i], 0);
        }
        // The tools work on a layout in edit mode; the last test shows a tool command having no
        // effect without it.
        doc->GetSerializeData().SetEditMode(true);
        // Cleared after the set-up, so a later IsModified speaks of the mouse action and not of
        // the objects added above.
        doc->SetModifiedFlag(FALSE);
    }
    void TearDown() override {
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        EmbeddedControlTest::TearDown();
    }
    // A mouse message at a point of the page.
    void Mouse(UINT message, CPoint page, UINT flags) {
        // Tests think in page units, while mouse messages carry window coordinates. SendMessage
        // returns after the handler has run, so the result can be checked at once.
        const CPoint point = view->PageToWindow(page);
        view->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint page, UINT flags = 0) {
        // MK_LBUTTON is set on the press but not on the release, as in real mouse messages; Shift
        // or Ctrl is passed with both.
        Mouse(WM_LBUTTONDOWN, page, MK_LBUTTON | flags);
        Mouse(WM_LBUTTONUP, page, flags);
    }
    // Press, three moves to the end point, no release.
    void DragTo(CPoint from, CPoint to, UINT flags = 0) {
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON | flags);
        for (int step = 1; step <= 3; ++step) {
            // Multiplies before dividing, so the third step is exactly the end point: from 300 to
            // 350 the x values are 316, 333 and 350.
            Mouse(WM_MOUSEMOVE, CPoint(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3), MK_LBUTTON | flags);
        }
    }
    std::vector<CDrawObj*> Page() { return List(doc->GetSheetObjects(0)); }
    std::vector<CDrawObj*> Selection() { return List(view->GetSelection()); }
    // Copies the pointers in list order, so that selection, page and outlines can be compared as
    // vectors.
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
    // Takes its argument by value, so the caller's positions stay as they were for later
    // comparisons.
    static std::vector<CRect> Moved(std::vector<CRect> positions, CSize by) {
        for (CRect& position : positions) position.OffsetRect(by);
        return positions;
    }
    static CPoint Middle(const CDrawObj* object) {
        const CRect& p = object->GetPosition();
        // Rounded to a multiple of ten, which the view's 10-unit grid leaves in place. The first
        // rectangle's centre x of 175 becomes 170 and its y of -175 becomes -170. A drag from here
        // by multiples of ten thus moves objects by exactly that distance.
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
    // The rows form one sequence: each starts from the selection that the row before it left, so
    // they cannot be reordered or run alone.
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
        // (800, -800) is to the right of and below all three rectangles, whose furthest corner is
        // (650, -250).
        Click(cases[i].on != nullptr ? Middle(cases[i].on) : CPoint(800, -800), cases[i].keys);
        EXPECT_EQ(Selection(), cases[i].selection);
    }
    // A click is also a press and a release, so this makes sure that none of the seven left a copy
    // or an outline behind.
    EXPECT_EQ(Page().size(), 3U);
    EXPECT_TRUE(doc->GetOutlineObjects().IsEmpty());
}

TEST_F(DrawToolsTest, ADragMovesOnlyTheOutlinesUntilTheRelease) {
    const std::vector<CDrawObj*> all(objects.begin(), objects.end());
    // With true the object joins the selection; with false, as in the tests below, it replaces it.
    for (CDrawObj* object : all) view->Select(object, true);
    const std::vector<CRect> before = Positions(all);
    const CSize by(50, -30);
    DragTo(Middle(objects[1]), Middle(objects[1]) + by);

    // Still between press and release: the objects have not moved, the outlines carry the offset,
    // and the document does not count as changed.
    EXPECT_EQ(Positions(all), before);
    EXPECT_EQ(Positions(List(doc->GetOutlineObjects())), Moved(before, by));
    EXPECT_FALSE(doc->IsModified());

    // The release moves the real objects by the outlines' offset and removes the outlines. The
    // selection survives in the same order.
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
    // Moves the copies to between -300 and -450, clear of the originals that end at -250.
    const CSize by(0, -200);
    DragTo(Middle(objects[0]), Middle(objects[0]) + by);
    // Ctrl comes with the release alone, after a press and moves without it, so the key state at
    // the release decides between moving and copying.
    Mouse(WM_LBUTTONUP, Middle(objects[0]) + by, MK_CONTROL);

    EXPECT_EQ(Positions(all), before);
    const std::vector<CDrawObj*> page = Page();
    ASSERT_EQ(page.size(), 6U);
    // Copies are appended behind the three originals in the same order, which lets them be
    // compared position by position.
    const std::vector<CDrawObj*> copies(page.begin() + 3, page.end());
    EXPECT_EQ(Selection(), copies);
    EXPECT_EQ(Positions(copies), Moved(before, by));
    for (CDrawObj* copy : copies) EXPECT_NE(dynamic_cast<CDrawRect*>(copy), nullptr);
}

// Ctrl and a drag copy an object: the copy stores what its original stores, but for where it lies. Each
// original has fields other than a new object's: its colours, its bank, and its class's own fields (the
// value sets of the colour plots come from a stored document, as no command sets them).
TEST_F(DrawToolsTest, ACtrlDragCopyStoresWhatItsOriginalStores) {
    using archive_bytes::Bytes;
    using archive_bytes::hex;
    // Below the three rectangles of the fixture, so a click in the middle cannot meet one of them.
    const CRect where(100, -400, 300, -550);
    // An object of the class read from the record of a new one whose last `tail.size()` bytes are `tail`.
    const auto readWithTail = [&]<class Object>(Object* fresh, const Bytes& tail) -> Object* {
        // Stores the new object and overwrites the end of its record. This works as long as the
        // class's own fields are the last ones written and the tail matches them byte for byte.
        Bytes bytes = layout_test::Stored(*fresh, doc);
        std::copy(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size()));
        // Takes the new object off the page and removes it, so that the one read from the changed
        // bytes is the only one of the pair left to click.
        doc->RemoveDrawObject(fresh, 0);
        fresh->Remove();
        auto* loaded = new Object;
        EXPECT_EQ(archive_bytes::archiveFailure(bytes, [&](CArchive& ar) {
                      ar.m_pDocument = doc;
                      loaded->Serialize(ar);
                  }),
                  -1);
        doc->AddDrawObject(loaded, 0);
        return loaded;
    };
    struct Case {
        const char* what;
        std::function<CDrawObj*()> make;
    };
    // The objects are made by functions, so each one joins the page when its turn comes and not
    // all at the start.
    const Case cases[] = {
        {"a rounded rectangle",
         [&] {
             auto* shape = new CDrawRect(where);
             shape->SetShape(1);
             shape->SetPenWidth(3);
             shape->SetBrushOn(FALSE);
             doc->AddDrawObject(shape, 0);
             return shape;
         }},
        {"a pseudo-colour object of value set 2 showing targets",
         [&] {
             auto* object = AddObject<CDrawOlePseudoColorObj>(where);
             object->SetValueSet(2);
             object->SetSource(0);
             object->SetUseUnlinkedTarget(TRUE);
             return object;
         }},
        {"a label in text mode 1 of source 2, preferring unlinked targets",
         [&] {
             auto* object = AddObject<CDrawOleLabelObj>(where);
             object->SetTextMode(1);
             object->SetSource(2);
             object->SetUseUnlinkedTarget(TRUE);
             return object;
         }},
        {"a picture showing targets", [&] {
             auto* object = AddObject<CDrawOleImageObj>(where);
             object->SetSource(0);
             object->SetUseUnlinkedTarget(TRUE);
             return object;
         }},
        // All sets, chosen set 2, second set off, third set on: 01 02000000 00 01.
        {"a colour plot of stored value sets",
         [&] { return readWithTail(AddObject<CDrawOleCrmObj>(where), hex("01 02000000 00 01")); }},
        {"a colour-difference plot of stored value sets, masters swapped",
         [&] {
             auto* fresh = AddObject<CDrawOleCrmDiffObj>(where);
             fresh->SetMasterSwap(TRUE);
             // The tail also covers the swap flag as its last byte, so 01 has to repeat the TRUE
             // set above; 00 would overwrite it.
             return readWithTail(fresh, hex("01 02000000 00 01 01"));
         }},
        {"a statistic object", [&] { return AddObject<CDrawOleStatisticObj>(where); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDrawObj* original = c.make();
        ASSERT_NE(original, nullptr);
        // Set for all classes alike, after the object is made, so that a copy which leaves out a
        // base field shows up in the comparison of the records.
        original->SetBank(3);
        original->SetLineColor(RGB(200, 10, 20));
        original->SetFillColor(RGB(30, 40, 50));
        const std::size_t before = Page().size();
        // Originals and copies of earlier cases stay on the page at this same place, so the click
        // has to pick the newest object. The assertion below makes sure the drag starts with that
        // one alone.
        Click(Middle(original));
        ASSERT_EQ(Selection(), std::vector<CDrawObj*>{original});
        const CSize by(0, -200);
        DragTo(Middle(original), Middle(original) + by);
        Mouse(WM_LBUTTONUP, Middle(original) + by, MK_CONTROL);

        const std::vector<CDrawObj*> page = Page();
        ASSERT_EQ(page.size(), before + 1);
        CDrawObj* copy = page.back();
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{copy});
        // Compares the runtime class, since a copy made as a base class could hold the same
        // position and still lose its own fields.
        EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, original->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(Positions({copy}), Moved({original->GetPosition()}, by));
        // The place is the one intended difference, so it is evened out before the stored bytes
        // are compared.
        copy->SetPosition(original->GetPosition());
        // Serialize is virtual, so the record includes the derived class's fields although the
        // parameter is the base type.
        const auto record = [&](CDrawObj& object) {
            return archive_bytes::stored([&](CArchive& ar) {
                ar.m_pDocument = doc;
                object.Serialize(ar);
            });
        };
        EXPECT_EQ(record(*copy), record(*original));
        // Empties the selection, so the next case's click starts from nothing selected.
        view->Select(nullptr, false);
    }
}

// A resize must leave no trace in the select tool: if the grabbed handle were still in force, the
// second drag would pull a corner of one object and not move all three.
TEST_F(DrawToolsTest, AfterAResizeSelectAllAndADragMoveEveryObject) {
    CDrawObj* a = objects[0];
    view->Select(a, false);
    // Handle 5 is the bottom-right corner.
    DragTo(CPoint(250, -250), CPoint(300, -300));
    Mouse(WM_LBUTTONUP, CPoint(300, -300), 0);
    // The top left corner stays at (100, -100) while the dragged corner follows to the release
    // point, making the 150-unit square 200 units wide and high.
    EXPECT_EQ(a->GetPosition(), CRect(100, -100, 300, -300));

    view->SendMessage(WM_COMMAND, 57642, 0);
    const std::vector<CDrawObj*> all(objects.begin(), objects.end());
    // Confirms that the command selected all three objects, without which the drag below would
    // prove nothing.
    ASSERT_EQ(Selection().size(), 3U);
    const std::vector<CRect> before = Positions(all);
    const CSize by(40, 20);
    // Starts on the third rectangle, not on the resized one, and all must move by the same offset,
    // whatever their size.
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
        // Makes sure the command has really changed the tool; the later check that it is back to
        // selecting would otherwise pass without any switch.
        ASSERT_NE(CDrawTool::s_currentShape, CDrawTool::kSelect);
        const std::size_t count = Page().size();
        // Press and release at one point give a shape no size, so the click acts as the select
        // tool would, and the tool falls back to selecting.
        Click(Middle(objects[1]));
        EXPECT_EQ(Page().size(), count);
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{objects[1]});
        EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);

        // A drag makes the shape from the release point to the press point.
        view->SendMessage(WM_COMMAND, c.command, 0);
        DragTo(CPoint(700, -300), CPoint(800, -400));
        Mouse(WM_LBUTTONUP, CPoint(800, -400), 0);
        // The count taken before the click still holds, because the click added nothing.
        ASSERT_EQ(Page().size(), count + 1);
        auto* made = dynamic_cast<CDrawRect*>(Page().back());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetShape(), c.shape);
        // The release point is stored as left and top and the press point as right and bottom, so
        // this rectangle is not normalised: left 800 is greater than right 700. Code that uses the
        // position must not assume left < right.
        EXPECT_EQ(made->GetPosition(), CRect(800, -400, 700, -300));
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{made});
        EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);
    }
    // Outside edit mode the tools are not chosen.
    doc->GetSerializeData().SetEditMode(false);
    view->SendMessage(WM_COMMAND, 51001, 0);
    // The last drag had already returned the tool to selecting, so the command has to leave it
    // there.
    EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);
}

}  // namespace
