// A drag of data of this process over a view with a drop target, driven step by step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "com/ui/COleDataObject.h"
#include "com/ui/COleDataSource.h"
#include "com/ui/COleDropTarget.h"
#include "com/ui/OleDragSession.h"
#include "mfc/CView.h"
#include "win32/MouseKeys.h"

namespace {

// Registered by name during static initialisation, so the source, the view and the expectations
// share one id assigned at run time.
const CLIPFORMAT kDraggedLayout = static_cast<CLIPFORMAT>(RegisterClipboardFormat("DragDropTest.Layout"));

// Answers as a layout does: nothing with Ctrl and Shift, a copy with Ctrl, else a move.
class CDropView : public CView {
public:
    // The calls in order of arrival, as text such as "over 20,20 ctrl". Tests compare the whole
    // list, so an extra or missing call fails as surely as a wrong one.
    std::vector<std::string> m_calls;
    std::vector<CLIPFORMAT> m_droppedFormats;
    std::string m_droppedText;

    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
        m_calls.push_back("enter " + where(dwKeyState, point));
        return effectOf(dwKeyState, pDataObject);
    }
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
        m_calls.push_back("over " + where(dwKeyState, point));
        return effectOf(dwKeyState, pDataObject);
    }
    void OnDragLeave() override { m_calls.push_back("leave"); }
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override {
        // The effect is logged as its number, so a copy (DROPEFFECT_COPY is 1) at client point
        // 50,40 gives "drop 1 at 50,40".
        m_calls.push_back("drop " + std::to_string(dropEffect) + " at " + std::to_string(point.x) + "," + std::to_string(point.y));
        // Starts the enumeration that GetNextFormat then walks until it returns false; the formats
        // are kept in the order in which they come.
        pDataObject->BeginEnumFormats();
        FORMATETC format;
        while (pDataObject->GetNextFormat(&format)) m_droppedFormats.push_back(format.cfFormat);
        // The block returned here belongs to the view, which frees it once the text is copied out.
        HGLOBAL block = pDataObject->GetGlobalData(kDraggedLayout);
        // The dragged bytes carry no terminating zero, so the length has to come from GlobalSize
        // and not from the characters.
        m_droppedText.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
        GlobalFree(block);
        return TRUE;
    }

private:
    static std::string where(DWORD keys, CPoint point) {
        std::string text = std::to_string(point.x) + "," + std::to_string(point.y);
        if (keys & MK_CONTROL) text += " ctrl";
        if (keys & MK_SHIFT) text += " shift";
        return text;
    }
    static DROPEFFECT effectOf(DWORD keys, COleDataObject* data) {
        if (!data->IsDataAvailable(kDraggedLayout)) return DROPEFFECT_NONE;
        // Has to come before the test of Ctrl alone, which would also match Ctrl with Shift and
        // answer a copy.
        if ((keys & MK_CONTROL) && (keys & MK_SHIFT)) return DROPEFFECT_NONE;
        return keys & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
};

// Each test gets a fresh view with a registered target and a source holding two formats. The tests
// then play the part of the mouse by calling the session with screen points and key states.
class DragDrop : public ::testing::Test {
protected:
    void SetUp() override {
        // At (100, 50) on the screen, so that client points differ from screen points.
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "Drop", WS_POPUP, 100, 50, 300, 200, nullptr, nullptr));
        // Comes after CreateEx because Register refuses a window that has no handle yet.
        ASSERT_TRUE(m_target.Register(&m_view));
        // Exactly the seven letters of "objects", with no room for a terminating zero; the drop
        // test expects the same seven back.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 7);
        std::memcpy(GlobalLock(block), "objects", 7);
        GlobalUnlock(block);
        // The order of the two CacheGlobalData calls matters: the drop test expects the layout
        // format to be enumerated before CF_TEXT.
        m_source.CacheGlobalData(kDraggedLayout, block);
        HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 1);
        m_source.CacheGlobalData(CF_TEXT, text);
    }
    void TearDown() override {
        // The target is taken off while the window handle still exists. In the test that revokes
        // the target itself, this is a second Revoke on the same target.
        m_target.Revoke();
        m_view.DestroyWindow();
    }

    COleDataSource m_source;
    COleDropTarget m_target;
    // A view deletes itself when its window goes.
    CDropView& m_view = *new CDropView;
};

}  // namespace

TEST_F(DragDrop, PointsAndKeyStatesReachTheTargetAndItsEffectsComeBackInOrder) {
    com::OleDragSession drag(m_source);
    // The session takes screen points and the view sees client points: 110 - 100 and 60 - 50 give
    // the "enter 10,10" expected below.
    EXPECT_EQ(drag.enter(m_view.m_hWnd, POINT{110, 60}, 0), DROPEFFECT_MOVE);
    EXPECT_EQ(drag.move(POINT{120, 70}, MK_CONTROL), DROPEFFECT_COPY);
    EXPECT_EQ(drag.move(POINT{130, 80}, MK_CONTROL | MK_SHIFT), DROPEFFECT_NONE);
    drag.leave();
    EXPECT_EQ(m_view.m_calls, (std::vector<std::string>{"enter 10,10", "over 20,20 ctrl", "over 30,30 ctrl shift", "leave"}));
    // One effect for the enter and one for each move; the leave adds none.
    EXPECT_EQ(drag.effects(), (std::vector<DROPEFFECT>{DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_NONE}));
}

TEST_F(DragDrop, ADropHandsOverTheDataObjectWithItsFormats) {
    com::OleDragSession drag(m_source);
    drag.enter(m_view.m_hWnd, POINT{110, 60}, 0);
    drag.move(POINT{150, 90}, MK_CONTROL);
    EXPECT_EQ(drag.drop(POINT{150, 90}, MK_CONTROL), DROPEFFECT_COPY);
    // 150 - 100 and 90 - 50 give 50,40. The drop arrives directly after the move at the same
    // point, with no further over call and no leave.
    EXPECT_EQ(m_view.m_calls, (std::vector<std::string>{"enter 10,10", "over 50,40 ctrl", "drop 1 at 50,40"}));
    EXPECT_EQ(m_view.m_droppedFormats, (std::vector<CLIPFORMAT>{kDraggedLayout, static_cast<CLIPFORMAT>(CF_TEXT)}));
    EXPECT_EQ(m_view.m_droppedText, "objects");
}

TEST_F(DragDrop, ADropTheTargetRefusedIsALeave) {
    com::OleDragSession drag(m_source);
    drag.enter(m_view.m_hWnd, POINT{110, 60}, MK_CONTROL | MK_SHIFT);
    // Ctrl with Shift made the view answer DROPEFFECT_NONE on entering, so the release of the
    // button ends in OnDragLeave and OnDrop is not called.
    EXPECT_EQ(drag.drop(POINT{110, 60}, MK_CONTROL | MK_SHIFT), DROPEFFECT_NONE);
    EXPECT_EQ(m_view.m_calls, (std::vector<std::string>{"enter 10,10 ctrl shift", "leave"}));
}

TEST_F(DragDrop, AWindowThatRevokedItsTargetGetsNothing) {
    // The window stays alive without a target, so both the enter and the drop must return
    // DROPEFFECT_NONE without a call to the view.
    m_target.Revoke();
    com::OleDragSession drag(m_source);
    EXPECT_EQ(drag.enter(m_view.m_hWnd, POINT{110, 60}, 0), DROPEFFECT_NONE);
    EXPECT_EQ(drag.drop(POINT{110, 60}, 0), DROPEFFECT_NONE);
    EXPECT_TRUE(m_view.m_calls.empty());
}

TEST(DropTarget, RegistersOnlyOnAWindowWithAHandleAndOnlyOnce) {
    CWnd unmade;
    COleDropTarget target;
    // Neither a CWnd before CreateEx nor a null pointer has a window handle to register on. Both
    // failures leave the target usable, as the later successful Register shows.
    EXPECT_FALSE(target.Register(&unmade));
    EXPECT_FALSE(target.Register(nullptr));

    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_TRUE(target.Register(&window));
    COleDropTarget second;
    EXPECT_FALSE(second.Register(&window));   // the window has its target
    EXPECT_EQ(com::dropTargetAt(window.m_hWnd), &target);
    // Frees the window for another target: the lookup gives null afterwards, and the second
    // target, refused a moment ago, now registers.
    target.Revoke();
    EXPECT_EQ(com::dropTargetAt(window.m_hWnd), nullptr);
    EXPECT_TRUE(second.Register(&window));
    // A plain window (not a view) accepts nothing by default.
    COleDataSource source;
    com::OleDragSession drag(source);
    EXPECT_EQ(drag.enter(window.m_hWnd, POINT{5, 5}, 0), DROPEFFECT_NONE);
    second.Revoke();
    window.DestroyWindow();
}
