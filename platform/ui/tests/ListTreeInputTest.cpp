// A person's mouse and keys on list boxes, a list view with its header and a tree view, headless: each
// gesture's messages are posted as the screen posts them and dispatched by the thread's loop; the controls
// answer them and their dialog receives the notifications of ListTreeFixture.h's tables, the same that the
// screen tests expect. The pictures show the owner's items and the tree's lines and buttons.

#include <gtest/gtest.h>

#include <string>

#include "ListTreeFixture.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace list_tree_input {

using namespace list_tree_test;

void dispatchAll() {
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) AfxDispatchMessage(&message);
}

LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

void key(UINT message, UINT virtualKey) {
    PostMessage(GetFocus(), message, virtualKey, message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001u) : 1);
    dispatchAll();
}

// The messages the screen posts for the gesture, to the window under the pointer (the header over the top
// of the list view) or with the focus.
void deliver(HWND dialog, const Gesture& g) {
    HWND target = GetDlgItem(dialog, g.control);
    POINT at = gesturePoint(dialog, g);
    if (g.act == Act::DragDivider || g.act == Act::ClickTitle) {
        const HWND header = reinterpret_cast<HWND>(SendMessage(target, LVM_GETHEADER, 0, 0));
        ClientToScreen(target, &at);
        ScreenToClient(header, &at);
        target = header;
    }
    const LPARAM point = pointParam(at);
    const UINT held = g.act == Act::ShiftClick ? VK_SHIFT : (g.act == Act::CtrlClick ? VK_CONTROL : g.modifier);
    const UINT keys = held == VK_SHIFT ? MK_SHIFT : (held == VK_CONTROL ? MK_CONTROL : 0);
    if (held) key(WM_KEYDOWN, held);
    switch (g.act) {
    case Act::Click:
    case Act::ShiftClick:
    case Act::CtrlClick:
    case Act::ClickButton:
    case Act::ClickTitle:
        PostMessage(target, WM_LBUTTONDOWN, MK_LBUTTON | keys, point);
        PostMessage(target, WM_LBUTTONUP, keys, point);
        break;
    case Act::DoubleClick:
        PostMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessage(target, WM_LBUTTONUP, 0, point);
        PostMessage(target, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        PostMessage(target, WM_LBUTTONUP, 0, point);
        break;
    case Act::RightClick:
        PostMessage(target, WM_RBUTTONDOWN, MK_RBUTTON, point);
        PostMessage(target, WM_RBUTTONUP, 0, point);
        break;
    case Act::WheelDown:
    case Act::WheelUp: {
        POINT screen = at;
        ClientToScreen(target, &screen);
        const int delta = (g.act == Act::WheelDown ? -WHEEL_DELTA : WHEEL_DELTA) * g.amount;
        PostMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))), pointParam(screen));
        break;
    }
    case Act::Key:
        key(WM_KEYDOWN, g.virtualKey);
        key(WM_KEYUP, g.virtualKey);
        break;
    case Act::DragDivider:
        PostMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessage(target, WM_MOUSEMOVE, MK_LBUTTON, pointParam(POINT{at.x + g.amount, at.y}));
        PostMessage(target, WM_LBUTTONUP, 0, pointParam(POINT{at.x + g.amount, at.y}));
        break;
    }
    dispatchAll();
    if (held) key(WM_KEYUP, held);
}

class ListTreeInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(kDialog));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override { dialog.DestroyWindow(); }

    void run(const std::vector<Case>& cases) {
        int step = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE("case " + std::to_string(++step));
            dialog.m_log.clear();
            deliver(dialog.m_hWnd, c.gesture);
            EXPECT_EQ(dialog.m_log, c.notifications);
            EXPECT_EQ(shows(dialog.m_hWnd, c.gesture.control), c.shows);
        }
    }

    CListTreeDlg dialog;
};

TEST_F(ListTreeInput, ListBoxesAnswerClicksKeysAndTheWheel) { run(listBoxCases()); }

TEST_F(ListTreeInput, TheListViewAndItsHeaderAnswerTheMouseAndKeys) { run(listViewCases()); }

TEST_F(ListTreeInput, TheTreeViewAnswerClicksButtonsKeysAndTheWheel) { run(treeCases()); }

// The scroll state lives in the window's own scroll bar: the bar's requests move the first row shown, and the
// bar's position is that row.
TEST_F(ListTreeInput, TheScrollBarsRequestsMoveTheFirstRow) {
    const HWND tree = GetDlgItem(dialog.m_hWnd, kTree);
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(treeItemNamed(tree, "Lab : 2")));
    const auto firstRow = [&](int id) {
        const HWND control = GetDlgItem(dialog.m_hWnd, id);
        if (id == kListView) return static_cast<int>(SendMessage(control, LVM_GETTOPINDEX, 0, 0));
        if (id == kTree) {
            const auto first = reinterpret_cast<HTREEITEM>(SendMessage(control, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
            return first == treeItemNamed(control, "Groups") ? 1 : 0;
        }
        return static_cast<int>(SendMessage(control, LB_GETTOPINDEX, 0, 0));
    };
    struct Case {
        int control;
        WORD request;
        WORD thumb;
        int first;
    };
    // Lines one at a time, the thumb dragged to row 2, back to the top; the tree's seven rows show from the
    // second one.
    const Case cases[] = {{kSingleList, SB_LINEDOWN, 0, 1}, {kSingleList, SB_LINEDOWN, 0, 2}, {kSingleList, SB_TOP, 0, 0},
                          {kSingleList, SB_THUMBTRACK, 2, 2}, {kListView, SB_LINEDOWN, 0, 1}, {kTree, SB_LINEDOWN, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const HWND control = GetDlgItem(dialog.m_hWnd, c.control);
        SendMessage(control, WM_VSCROLL, MAKEWPARAM(c.request, c.thumb), 0);
        EXPECT_EQ(GetScrollPos(control, SB_VERT), c.first);
        EXPECT_EQ(firstRow(c.control), c.first);
    }
}

}  // namespace list_tree_input
