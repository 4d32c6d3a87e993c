// The layout view of a document window: drawing order, keys in and out of edit mode, deletion and the
// context menu of the drawing objects.

#include <array>

#include "CDrawRect.h"
#include "DocumentTestSupport.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace {

using document_test::DocumentTest;

// Writes down the menus it is shown and picks nothing.
class MenuOperator : public document_test::AnswerOperator {
public:
    // The items are copied into menus, so they can be checked after the call that showed the menu
    // has returned.
    UINT popupMenu(const AfxPopupMenuRequest& request) override {
        menus.push_back(request.items);
        return 0;
    }
    // One entry per menu shown, oldest first: size() tells how often a menu opened and back() is
    // the latest one.
    std::vector<std::vector<AfxPopupMenuItem>> menus;
};

// Starts each test with a new document holding three separate rectangles on page 0. objects keeps
// their addresses in drawing order, so a test can compare the page or the selection with them by
// pointer.
class LayoutViewTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        // The cast gives null for a view of another class, so the walk goes on until the first
        // CLumetraView and stops there.
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr && view == nullptr;) {
            view = dynamic_cast<CLumetraView*>(doc->GetNextView(pos));
        }
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 3; ++i) {
            // Squares of 150 units with gaps of 50, x running 100 to 250, 300 to 450 and 500 to
            // 650. Page y falls going down, so the top edge is -100 and the bottom edge -250.
            objects[i] = new CDrawRect(CRect(100 + 200 * i, -100, 250 + 200 * i, -250));
            doc->AddDrawObject(objects[i], 0);
        }
    }
    void SetEditMode(bool on) { doc->GetSerializeData().SetEditMode(on); }
    // SendMessage returns only after the command has been handled, so a test can look at the
    // result in its next line.
    void Command(UINT id) { view->SendMessage(WM_COMMAND, id, 0); }
    std::vector<CDrawObj*> Page() {
        std::vector<CDrawObj*> page;
        DrawObjList& list = doc->GetSheetObjects(0);
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) page.push_back(list.GetNext(pos));
        return page;
    }
    std::vector<CDrawObj*> Selection() {
        std::vector<CDrawObj*> selected;
        DrawObjList& list = view->GetSelection();
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) selected.push_back(list.GetNext(pos));
        return selected;
    }

    CLumetraDoc* doc = nullptr;
    CLumetraView* view = nullptr;
    std::array<CDrawObj*, 3> objects{};
};

// The cases share one page and build on each other, so their order matters. The list runs from the
// bottom object to the top one.
TEST_F(LayoutViewTest, OrderingCommandsKeepTheListEnds) {
    SetEditMode(true);
    CDrawObj* a = objects[0];
    CDrawObj* b = objects[1];
    CDrawObj* c = objects[2];
    struct Case {
        CDrawObj* selected;
        UINT command;
        std::vector<CDrawObj*> order;
    };
    // The first four cases hit a list end and change nothing. Then a goes one step up (b, a, c),
    // to the top (b, c, a) and one step down (b, a, c), and finally c goes to the bottom (c, b,
    // a).
    const Case cases[] = {
        {c, 10102, {a, b, c}},  // to front: already on top
        {c, 10104, {a, b, c}},  // one step forward: already last
        {a, 10103, {a, b, c}},  // to back: already at the bottom
        {a, 10105, {a, b, c}},  // one step backward: already first
        {a, 10104, {b, a, c}},
        {a, 10102, {b, c, a}},
        {a, 10105, {b, a, c}},
        {c, 10103, {c, b, a}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        // With false the earlier selection is replaced, so just the one object of this case is
        // moved.
        view->Select(k.selected, false);
        Command(k.command);
        EXPECT_EQ(Page(), k.order);
    }
    // Outside edit mode the order stays.
    SetEditMode(false);
    view->Select(a, false);
    Command(10102);
    EXPECT_EQ(Page(), (std::vector<CDrawObj*>{c, b, a}));
}

TEST_F(LayoutViewTest, EscapeAndArrowKeysInAndOutOfEditMode) {
    CDrawObj* object = objects[1];
    const CRect start = object->GetPosition();
    view->Select(object, false);
    SetEditMode(false);
    view->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(object->GetPosition(), start) << "arrows move nothing outside edit mode";
    view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(Selection().empty()) << "escape clears the selection in any mode";

    SetEditMode(true);
    view->Select(object, false);
    // Cleared here so that the check after the loop reports what the arrow keys did and not the
    // setup.
    doc->SetModifiedFlag(FALSE);
    struct Case {
        UINT key;
        CSize step;
    };
    // Up adds to y because page coordinates grow upwards. The four steps cancel out and the object
    // ends where it began, yet the document has to count as modified.
    const Case cases[] = {{VK_LEFT, {-10, 0}}, {VK_UP, {0, 10}}, {VK_RIGHT, {10, 0}}, {VK_DOWN, {0, -10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Taken before the key is sent and from the current position, as each step starts where
        // the last one ended.
        CRect expected = object->GetPosition();
        expected.OffsetRect(c.step);
        view->SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(object->GetPosition(), expected);
    }
    EXPECT_TRUE(doc->IsModified());
    view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(LayoutViewTest, TheDeleteKeyDeletesTheSelectionThroughTheFramesKeys) {
    // The key as the program's loop meets it: the main frame's key table makes it Edit, Delete.
    auto press = [&] {
        // Dispatched as a queued message would be; SendMessage would go straight to the view's
        // window procedure and pass by the frame's key table.
        MSG msg{};
        msg.hwnd = view->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_DELETE;
        AfxDispatchMessage(&msg);
    };
    view->Select(objects[1], false);
    SetEditMode(false);
    press();
    EXPECT_EQ(Page().size(), 3u) << "nothing is deleted outside edit mode";
    SetEditMode(true);
    // Selected anew, so the second press does not depend on what the first press and the change of
    // mode left selected.
    view->Select(objects[1], false);
    press();
    EXPECT_EQ(Page(), (std::vector<CDrawObj*>{objects[0], objects[2]}));
    EXPECT_TRUE(Selection().empty());
}

// After the delete command objects[0] and objects[2] hold stale addresses, so the rest of the test
// uses objects[1] alone.
TEST_F(LayoutViewTest, DeletedObjectsLeaveNoPointerBehind) {
    SetEditMode(true);
    view->Select(objects[0], false);
    // With true the object joins the selection, which makes two selected objects and hence two
    // outlines.
    view->Select(objects[2], true);
    view->CreateMoveOutlines();
    ASSERT_EQ(doc->GetOutlineObjects().GetCount(), 2);
    // Outlines made again replace (and free) the earlier ones.
    view->CreateMoveOutlines();
    EXPECT_EQ(doc->GetOutlineObjects().GetCount(), 2);
    Command(10101);
    EXPECT_EQ(Page(), (std::vector<CDrawObj*>{objects[1]}));
    EXPECT_TRUE(Selection().empty());
    // Everything that walks the page or the selection runs over what is left.
    view->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    Command(57642);
    EXPECT_EQ(Selection(), (std::vector<CDrawObj*>{objects[1]}));
    doc->UpdateAllViews(nullptr, CLumetraView::kHintObjects, nullptr);
    // Paints what is invalid at once, so that drawing runs inside this test too.
    view->UpdateWindow();
}

// A person's right click, pressed and let go over an object, selects it and opens its menu.
TEST_F(LayoutViewTest, ARightClickSelectsTheObjectFirstAndOpensItsMenu) {
    MenuOperator menus;
    AfxSetOperator(&menus);
    view->Select(objects[0], false);
    auto rightClick = [&](CPoint page) {
        // Mouse messages carry window coordinates packed into two 16-bit halves, so the page point
        // is converted first.
        const CPoint point = view->PageToWindow(page);
        const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
        view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, at);
        view->SendMessage(WM_RBUTTONUP, 0, at);
    };
    // Inside the second rectangle, which spans x 300 to 450 and y -100 to -250.
    const CPoint onSecond(320, -170);
    rightClick(onSecond);
    EXPECT_EQ(Selection(), (std::vector<CDrawObj*>{objects[1]}));
    ASSERT_EQ(menus.menus.size(), 1u) << "a plain shape outside edit mode gets the control menu";

    // Right of the last rectangle (650) and below all three (-250).
    rightClick(CPoint(700, -900));
    EXPECT_EQ(menus.menus.size(), 1u) << "no menu over the empty page";
    EXPECT_EQ(Selection(), (std::vector<CDrawObj*>{objects[1]}));

    SetEditMode(true);
    rightClick(onSecond);
    ASSERT_EQ(menus.menus.size(), 2u);
    bool deletes = false;
    for (const AfxPopupMenuItem& item : menus.menus.back()) deletes = deletes || (item.id == 10101 && item.enabled);
    EXPECT_TRUE(deletes) << "the edit menu offers Delete for the selection";
    // Puts person back in charge before menus, a local object, goes out of scope.
    AfxSetOperator(&person);
}

}  // namespace
