// The tool tips of a dialog: tools per control with their texts, the mouse messages a dialog relays, and the
// tip window that shows while the mouse rests on a control, with a text's "&" as its style says.

#include <gtest/gtest.h>

#include "mfc/CToolTipCtrl.h"
#include "win32/Clock.h"
#include "win32/Cursors.h"
#include "win32/ToolTips.h"

TEST(ToolTipCtrl, ToolsKeepTheirTextsAndOnlyMouseMessagesAreRelayed) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.CreateEx(0, nullptr, "", WS_CHILD, 0, 0, 10, 10, host.m_hWnd, nullptr));
    ASSERT_TRUE(second.CreateEx(0, nullptr, "", WS_CHILD, 20, 0, 10, 10, host.m_hWnd, nullptr));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&host));

    tips.AddTool(&first, "Load a file");
    tips.AddTool(&second, "Save");
    tips.AddTool(&second, "Save a file");  // replaces, does not add
    CString text;
    tips.GetText(text, &second);
    EXPECT_EQ(text.str(), "Save a file");
    EXPECT_EQ(tips.GetToolCount(), 2);
    tips.UpdateTipText("Open", &first);
    tips.GetText(text, &first);
    EXPECT_EQ(text.str(), "Open");
    tips.DelTool(&first);
    tips.GetText(text, &first);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(tips.GetToolCount(), 1);

    MSG move{};
    move.hwnd = second.m_hWnd;
    move.message = 0x0200;  // WM_MOUSEMOVE
    MSG key{};
    key.hwnd = first.m_hWnd;
    key.message = 0x0100;  // WM_KEYDOWN
    tips.RelayEvent(&move);
    tips.RelayEvent(&key);
    EXPECT_EQ(tips.m_nRelayedEvents, 1);
    EXPECT_EQ(tips.m_hLastRelayed, second.m_hWnd);
    host.DestroyWindow();
}

TEST(ToolTipCtrl, TheTipShowsWhileTheMouseRestsOnItsControl) {
    win32::ManualClock clock(1000);
    win32::ScopedClock installed(clock);
    const auto pump = [] {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
    };
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr));
    CWnd path;
    ASSERT_TRUE(path.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 20, host.m_hWnd, nullptr));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&host));
    tips.AddTool(&path, "/home/operator/sounds/done.wav");
    const auto moveOnto = [&](const CWnd& control, POINT screen) {
        SetCursorPos(screen.x, screen.y);
        MSG move{};
        move.hwnd = control.m_hWnd;
        move.message = WM_MOUSEMOVE;
        tips.RelayEvent(&move);
    };
    const POINT onPath{150, 120};
    moveOnto(path, onPath);
    clock.advance(CToolTipCtrl::kDelay - 100);
    pump();
    EXPECT_FALSE(tips.IsTipShown()) << "not before the mouse has rested";
    clock.advance(100);
    pump();
    ASSERT_TRUE(tips.IsTipShown());
    char text[64] = {};
    GetWindowText(tips.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "/home/operator/sounds/done.wav");
    RECT where{};
    GetWindowRect(tips.m_hWnd, &where);
    EXPECT_GT(where.top, onPath.y) << "below the mouse";
    EXPECT_GT(where.right - where.left, 60) << "as wide as its text";
    EXPECT_EQ(GetWindow(tips.m_hWnd, GW_OWNER), host.m_hWnd);

    // A click takes it away; resting again brings it back.
    MSG press{};
    press.hwnd = path.m_hWnd;
    press.message = WM_LBUTTONDOWN;
    tips.RelayEvent(&press);
    EXPECT_FALSE(tips.IsTipShown());
    moveOnto(path, onPath);
    clock.advance(CToolTipCtrl::kDelay);
    pump();
    EXPECT_TRUE(tips.IsTipShown());

    // The mouse leaves the control (and the dialog, which relays nothing more): the tip goes.
    SetCursorPos(onPath.x, onPath.y + 300);
    clock.advance(CToolTipCtrl::kDelay);
    pump();
    EXPECT_FALSE(tips.IsTipShown());

    // Switched off, no tip shows; moving onto the dialog itself shows none either.
    tips.Activate(FALSE);
    moveOnto(path, onPath);
    clock.advance(CToolTipCtrl::kDelay);
    pump();
    EXPECT_FALSE(tips.IsTipShown());
    tips.Activate(TRUE);
    moveOnto(host, POINT{250, 180});
    clock.advance(CToolTipCtrl::kDelay);
    pump();
    EXPECT_FALSE(tips.IsTipShown());
    host.DestroyWindow();
}

TEST(ToolTipCtrl, ATipMadeWithoutPrefixesShowsAPathsAmpersand) {
    win32::ManualClock clock(1000);
    win32::ScopedClock installed(clock);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr));
    CWnd path;
    ASSERT_TRUE(path.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 20, host.m_hWnd, nullptr));
    // The width of the tip shown for the text while the mouse rests on the control.
    const auto shownWidth = [&](DWORD style, const char* text) {
        CToolTipCtrl tips;
        EXPECT_TRUE(tips.Create(&host, style));
        tips.AddTool(&path, text);
        SetCursorPos(150, 120);
        MSG move{};
        move.hwnd = path.m_hWnd;
        move.message = WM_MOUSEMOVE;
        tips.RelayEvent(&move);
        clock.advance(CToolTipCtrl::kDelay);
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
        EXPECT_TRUE(tips.IsTipShown());
        RECT where{};
        GetWindowRect(tips.m_hWnd, &where);
        return where.right - where.left;
    };
    // A menu text's "&" marks its underlined letter and takes no room; a path's is one of its letters.
    EXPECT_EQ(shownWidth(0, "/home/R&D/done.wav"), shownWidth(0, "/home/RD/done.wav"));
    EXPECT_GT(shownWidth(TTS_NOPREFIX, "/home/R&D/done.wav"), shownWidth(TTS_NOPREFIX, "/home/RD/done.wav"));
    host.DestroyWindow();
}
