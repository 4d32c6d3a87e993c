// The mouse on the screen: a click reaches the button under it, a drag in a list view selects the rows it
// passes, the wheel scrolls the grid under it.

#include <gtest/gtest.h>

#include <string>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "grid/CGXGridWnd.h"
#include "mfc/CDialog.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CListCtrl.h"
#include "ui/ScreenSession.h"
#include "win32/Capture.h"
#include "win32/ControlMessages.h"
#include "win32/MouseKeys.h"

namespace {

// Puts mouse input into windows shown on an X screen and checks which window it reaches and what
// that window does with it. The click, drag and wheel tests run xdotool, so their events travel
// through the X server and take effect only while pumpUntil lets the program handle its messages.
// The batch test hands its events straight to the screen session instead, which fixes their order
// and lets several wait at once. Positions count from the native window whose id xdotool is given,
// and controls are reached as offsets inside it.
constexpr int kButton = 702;
constexpr int kCheckBox = 704;
constexpr int kList = 705;

std::string number(LONG n) { return std::to_string(n); }

class ScreenMouse : public testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, though TearDown still runs. The window
    // id is read only after the wait has found the dialog shown.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(screen_test::kControlsDialog));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
        window = std::to_string(screen_test::windowIdOf(dialog.m_hWnd));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CDialog dialog;
    std::string window;
};

TEST_F(ScreenMouse, AClickOnAButtonSendsItsCommand) {
    // Attached before the click so that the command cannot slip by unrecorded.
    screen_test::MessageLog log(dialog.m_hWnd);
    const POINT at = screen_test::centreOnScreenWindow(::GetDlgItem(dialog.m_hWnd, kButton));
    const auto clicked = testing_support::runTool(
        {"xdotool", "mousemove", "--window", window, number(at.x), number(at.y), "click", "1"});
    ASSERT_EQ(clicked.status, 0) << clicked.output;
    // The low word is the control's id and the high word the notification. BN_CLICKED is 0, so
    // this comes to plain 702.
    const WPARAM command = MAKEWPARAM(kButton, BN_CLICKED);
    // A status of 0 from xdotool says only that it ran; the command arrives once the program takes
    // its messages.
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        for (WPARAM w : log.wParams(WM_COMMAND))
            if (w == command) return true;
        return false;
    }));
}

TEST_F(ScreenMouse, ADragInAListViewSelectsTheRowsItPasses) {
    CListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dialog));
    list.InsertColumn(0, "Sample", LVCFMT_LEFT, 120);
    constexpr int kRows = 8;
    for (int i = 0; i < kRows; ++i) list.InsertItem(i, ("Sample " + std::to_string(i + 1)).c_str());
    // LVM_GETITEMRECT reads the rectangle's left member as the part wanted, so the zero set here
    // asks for the bounds of the whole row (LVIR_BOUNDS).
    RECT first{};
    RECT last{};
    ::SendMessage(list.m_hWnd, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&first));
    ::SendMessage(list.m_hWnd, LVM_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&last));
    const POINT origin = screen_test::centreOnScreenWindow(list.m_hWnd);
    RECT listRect{};
    ::GetClientRect(list.m_hWnd, &listRect);
    // From the middle of row 1 down to the middle of row 4, in the dialog's native window.
    const LONG x = origin.x;
    // Item rectangles count from the top of the list's client area, while origin is the list's
    // centre. With a centre at y 150 and a client height of 100, the top is 100, and a row from 20
    // to 36 has its middle at 128.
    const LONG top = origin.y - listRect.bottom / 2;
    const LONG fromY = top + (first.top + first.bottom) / 2;
    const LONG toY = top + (last.top + last.bottom) / 2;
    // One run makes the whole gesture. The halfway stop gives the list a move between the rows:
    // with rows of equal height it falls where row 2 meets row 3.
    const auto dragged = testing_support::runTool({"xdotool", "mousemove", "--window", window, number(x),
                                                   number(fromY), "mousedown", "1", "mousemove", "--window", window,
                                                   number(x), number((fromY + toY) / 2), "mousemove", "--window",
                                                   window, number(x), number(toY), "mouseup", "1"});
    ASSERT_EQ(dragged.status, 0) << dragged.output;
    const auto selected = [&](int row) { return list.GetItemState(row, LVIS_SELECTED) != 0; };
    // Waiting for the capture to go as well as for row 4 means the rows are read after the drag
    // has ended, not in the middle of it.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return selected(4) && ::GetCapture() != list.m_hWnd; }));
    const bool expected[kRows] = {false, true, true, true, true, false, false, false};
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(selected(row), expected[row]);
    }
    // The control belongs to the dialog, which TearDown destroys, so the local list object lets go
    // of it before leaving scope.
    list.UnsubclassWindow();
}

TEST_F(ScreenMouse, InputThatComesInOneBatchGoesWhereTheInputBeforeItSentIt) {
    // A busy program gets the person's press, moves and release at once. The button the press went to holds
    // the capture, so the moves and the release over the list are the button's (slid off: no click), and the
    // capture it let go of leaves the next click to the check box under it.
    using ui::detail::MouseInput;
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    ASSERT_NE(session, nullptr);
    ui::detail::ScreenWindow* native = session->windowOf(dialog.m_hWnd);
    ASSERT_NE(native, nullptr);
    const HWND button = ::GetDlgItem(dialog.m_hWnd, kButton);
    const POINT onButton = screen_test::centreOnScreenWindow(button);
    const POINT onList = screen_test::centreOnScreenWindow(::GetDlgItem(dialog.m_hWnd, kList));
    const POINT onCheckBox = screen_test::centreOnScreenWindow(::GetDlgItem(dialog.m_hWnd, kCheckBox));
    ULONGLONG time = 1000;
    // The keys are the state after the event: MK_LBUTTON for a press or a drag, 0 for a release.
    // Time advances before it is stored, so the first event carries 2000 and later ones keep
    // rising across both cases.
    const auto event = [&](MouseInput::Kind kind, POINT at, WPARAM keys) {
        MouseInput input;
        input.kind = kind;
        input.button = kind == MouseInput::Kind::Move ? 0 : 1;
        input.keys = keys;
        input.local = QPoint(at.x, at.y);
        input.time = time += 1000;
        session->mouse(*native, input);
    };
    const auto pressButton = [&] { event(MouseInput::Kind::Press, onButton, MK_LBUTTON); };
    struct Case {
        const char* what;
        bool pressTakenFirst;
    };
    const Case cases[] = {{"the press in the batch", false}, {"the press taken before the batch", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New logs for each case, so the counts below start from nothing.
        screen_test::MessageLog commands(dialog.m_hWnd);
        screen_test::MessageLog list(::GetDlgItem(dialog.m_hWnd, kList));
        // Here the button already holds the capture when the rest is queued. In the other case the
        // move and release are queued before any capture exists, and must still follow the press
        // ahead of them.
        if (c.pressTakenFirst) {
            pressButton();
            ASSERT_TRUE(testing_support::pumpUntil([&] { return ::GetCapture() == button; }));
        }
        // Queued before the program takes any of it.
        if (!c.pressTakenFirst) pressButton();
        event(MouseInput::Kind::Move, onList, MK_LBUTTON);
        event(MouseInput::Kind::Release, onList, 0);
        event(MouseInput::Kind::Press, onCheckBox, MK_LBUTTON);
        event(MouseInput::Kind::Release, onCheckBox, 0);
        const auto clicked = [&](int id) {
            int n = 0;
            for (WPARAM w : commands.wParams(WM_COMMAND)) n += w == MAKEWPARAM(id, BN_CLICKED) ? 1 : 0;
            return n;
        };
        // The check box's click ends the batch, so once it has come the earlier events have been
        // handled and the zero counts below mean something.
        EXPECT_TRUE(testing_support::pumpUntil([&] { return clicked(kCheckBox) == 1 && ::GetCapture() == nullptr; }));
        EXPECT_EQ(clicked(kButton), 0);
        EXPECT_EQ(list.count(WM_MOUSEMOVE) + list.count(WM_LBUTTONUP), 0);
    }
}

TEST(ScreenWheel, TheWheelScrollsTheGridUnderThePointer) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Grid", WS_OVERLAPPEDWINDOW, CRect(100, 100, 500, 400)));
    CGXGridWnd grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 380, 260), frame, 1));
    grid.Initialize();
    grid.SetRowCount(100);
    grid.SetColCount(4);
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    const std::string window = std::to_string(screen_test::windowIdOf(frame->m_hWnd));
    const POINT at = screen_test::centreOnScreenWindow(grid.m_hWnd);
    // Places the pointer once; the wheel clicks below name no position and act wherever it stands.
    const auto moved = testing_support::runTool(
        {"xdotool", "mousemove", "--window", window, number(at.x), number(at.y)});
    ASSERT_EQ(moved.status, 0) << moved.output;
    // Three rows a notch, the Windows default; button 5 turns the wheel towards the person, 4 away.
    struct Case {
        const char* button;
        int notches;
        int rowsMoved;
    };
    // The order matters: scrolling down first leaves room to scroll back up. From a top row of 1,
    // two notches lead to 7 and one notch back to 4.
    const Case cases[] = {{"5", 2, 6}, {"4", 1, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const ROWCOL before = grid.GetTopRow();
        const auto turned =
            testing_support::runTool({"xdotool", "click", "--repeat", std::to_string(c.notches), c.button});
        ASSERT_EQ(turned.status, 0) << turned.output;
        // Added as int because the step may be negative: 7 and -3 give 4.
        const auto wanted = static_cast<ROWCOL>(static_cast<int>(before) + c.rowsMoved);
        EXPECT_TRUE(testing_support::pumpUntil([&] { return grid.GetTopRow() == wanted; })) << grid.GetTopRow();
    }
    // Takes the grid's window, a child of the frame, with it while the grid object is still in
    // scope.
    frame->DestroyWindow();
}

}  // namespace
