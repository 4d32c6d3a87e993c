// Repainting on the screen: what another window uncovers is painted anew, a frame the window manager
// resizes is laid out and painted at its new size, a window made visible in a window on the screen
// paints itself as it comes, and a window painted anew shows no half-painted picture on the way.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "gdi/Pictures.h"
#include "grid/SECMDIFrameWnd.h"
#include "mfc/CButton.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/CWinApp.h"
#include "mfc/CWnd.h"
#include "win32/Dialogs.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "XScreen.h"

namespace {

// A frame that takes its time to paint, filled with the colour of its window's number, and a panel in it
// filled with its own, which looks at the screen as it starts painting.
struct SlowFrame {
    static inline COLORREF frameColour = RGB(200, 200, 200);
    static inline COLORREF panelColour = RGB(200, 0, 0);
    static inline HWND frame = nullptr;
    static inline QImage seenByPanel;

    static void fill(HWND hwnd, COLORREF colour) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        const HBRUSH brush = CreateSolidBrush(colour);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
    }
    static LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
        fill(hwnd, frameColour);
        // Longer than the screen lets a busy loop go without showing what was painted.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return 0;
    }
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
        seenByPanel = testing_support::screenPicture(screen_test::windowIdOf(frame));
        fill(hwnd, panelColour);
        return 0;
    }
    static void registerClass(const char* name, WNDPROC proc) {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = proc;
        windowClass.lpszClassName = name;
        RegisterClass(&windowClass);
    }
    static void registerClasses() {
        registerClass("SlowFrame", &frameProc);
        registerClass("SlowPanel", &panelProc);
    }
};

TEST(ScreenRepaint, AWindowPaintedAnewShowsNoPictureHalfPaintedOnTheWay) {
    SlowFrame::registerClasses();
    SlowFrame::frame = CreateWindowEx(0, "SlowFrame", "Slow", WS_POPUP | WS_VISIBLE, 60, 60, 300, 200, nullptr, nullptr,
                                      nullptr, nullptr);
    ASSERT_NE(SlowFrame::frame, nullptr);
    const HWND panel = CreateWindowEx(0, "SlowPanel", "", WS_CHILD | WS_VISIBLE, 40, 40, 200, 100, SlowFrame::frame,
                                      nullptr, nullptr, nullptr);
    ASSERT_TRUE(screen_test::waitUntilShown(SlowFrame::frame));
    const unsigned long window = screen_test::windowIdOf(SlowFrame::frame);
    ASSERT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(SlowFrame::frame), "slow-before"), 0);
    const QImage before = testing_support::screenPicture(window);

    // Both painted anew in another colour: the frame first, the panel after it.
    SlowFrame::panelColour = RGB(0, 0, 200);
    SlowFrame::seenByPanel = QImage();
    RedrawWindow(SlowFrame::frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(screen_test::awaitStep("the panel's WM_PAINT", [] { return !SlowFrame::seenByPanel.isNull(); }));
    // As the panel started, the screen still showed the whole picture from before, not the frame painted
    // over the panel's place.
    EXPECT_EQ(testing_support::differingPixels(before, SlowFrame::seenByPanel, "slow-on-the-way"), 0);
    EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(SlowFrame::frame), "slow-after"), 0);
    DestroyWindow(panel);
    DestroyWindow(SlowFrame::frame);
}

TEST(ScreenRepaint, WhatAnotherWindowUncoversIsPaintedAnew) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(screen_test::kControlsDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    const unsigned long window = screen_test::windowIdOf(dialog.m_hWnd);
    ASSERT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), "controls-before"), 0);
    screen_test::MessageLog log(dialog.m_hWnd);
    RECT frame{};
    ::GetWindowRect(dialog.m_hWnd, &frame);
    {
        // Another program's window over the dialog, then gone again.
        const std::string geometry = "300x200+" + std::to_string(frame.left + 20) + "+" + std::to_string(frame.top + 20);
        testing_support::RunningTool cover({"xmessage", "-name", "cover", "-geometry", geometry, "covering"});
        ASSERT_TRUE(cover.running());
        const auto shown = testing_support::runTool({"xdotool", "search", "--sync", "--onlyvisible", "--classname", "cover"});
        ASSERT_EQ(shown.status, 0) << shown.output;
    }
    EXPECT_TRUE(testing_support::pumpUntil([&] { return log.count(WM_PAINT) > 0; })) << "no WM_PAINT after uncovering";
    EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), "controls-after"), 0);
    dialog.DestroyWindow();
}

// A window in one colour that looks at the screen as it starts painting, once it is asked to.
struct LookingWindow {
    static inline HWND window = nullptr;
    static inline bool looking = false;
    static inline QImage seen;

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
        if (looking && seen.isNull()) seen = testing_support::screenPicture(screen_test::windowIdOf(window));
        SlowFrame::fill(hwnd, RGB(200, 200, 200));
        return 0;
    }
};

// Where a message box was, the screen shows the window under it again at once, as a desktop that keeps each
// window's picture does: the window painting the place anew (or the program going on with its work) does
// not leave the box's picture there meanwhile.
TEST(ScreenRepaint, WhatAnAnsweredMessageBoxCoveredShowsBeforeTheWindowUnderItPaintsAnew) {
    SlowFrame::registerClass("LookingWindow", &LookingWindow::proc);
    LookingWindow::window = CreateWindowEx(0, "LookingWindow", "Under the box", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60,
                                           500, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(LookingWindow::window, nullptr);
    ASSERT_TRUE(screen_test::waitUntilShown(LookingWindow::window));
    const unsigned long window = screen_test::windowIdOf(LookingWindow::window);
    ASSERT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(LookingWindow::window), "under-the-box-before"), 0);
    const QImage before = testing_support::screenPicture(window);
    CWinApp app("Under the box");
    CWnd main;
    main.Attach(LookingWindow::window);
    app.m_pMainWnd = &main;
    int pressed = -1;
    screen_test::WhenReady person([] { return !screen_test::shownWindows(WC_DIALOG).empty(); },
                                  [&] {
                                      LookingWindow::looking = true;
                                      testing_support::RunningTool press({"xdotool", "windowfocus", "--sync",
                                                                          std::to_string(screen_test::windowIdOf(screen_test::shownDialog())),
                                                                          "key", "Return"});
                                      pressed = press.wait();
                                  });
    EXPECT_EQ(AfxMessageBox("The measurement is done.", MB_OK), IDOK);
    EXPECT_EQ(pressed, 0);
    // The program goes on with its work before it reads its queue again (no message is taken here).
    QImage shown;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        shown = testing_support::screenPicture(window);
    } while (shown != before && std::chrono::steady_clock::now() < end);
    EXPECT_EQ(testing_support::differingPixels(before, shown, "under-the-box-while-busy"), 0)
        << "the box's picture stays while the program works on";
    EXPECT_TRUE(screen_test::awaitStep("the WM_PAINT of the window the box covered", [] { return !LookingWindow::seen.isNull(); }));
    EXPECT_EQ(testing_support::differingPixels(before, LookingWindow::seen, "under-the-box-as-it-paints"), 0)
        << "the box's picture stays until the window under it has painted";
    app.m_pMainWnd = nullptr;
    main.Detach();
    DestroyWindow(LookingWindow::window);
    LookingWindow::looking = false;
}

TEST(ScreenRepaint, AFrameResizedOnTheScreenIsLaidOutAndPaintedAtItsNewSize) {
    auto* frame = new SECMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Resized", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    const unsigned long window = screen_test::windowIdOf(frame->m_hWnd);
    screen_test::MessageLog log(frame->m_hWnd);
    const auto resized = testing_support::runTool({"xdotool", "windowsize", "--sync", std::to_string(window), "640", "480"});
    ASSERT_EQ(resized.status, 0) << resized.output;
    RECT client{};
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        ::GetClientRect(frame->m_hWnd, &client);
        return client.right == 640 && client.bottom == 480;
    })) << client.right << " x " << client.bottom;
    EXPECT_GT(log.count(WM_SIZE), 0);
    // The docked layout follows: the client window between the bars fills the frame.
    EXPECT_EQ(frame->GetDockClientRect().Width(), 640);
    EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(frame->m_hWnd), "frame-resized"), 0);
    frame->DestroyWindow();
}

// A bar of buttons put up in a frame already on the screen (as the print preview puts up its bar) shows
// as soon as it is made, as on Windows: nothing else in the frame changes to make it paint.
TEST(ScreenRepaint, AWindowMadeVisibleInAShownWindowPaintsItself) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(screen_test::kControlsDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    const unsigned long window = screen_test::windowIdOf(dialog.m_hWnd);
    ASSERT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), "made-visible-before"), 0);
    CButton button;
    ASSERT_TRUE(button.Create("Made later", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(4, 4, 124, 30), &dialog, 1));
    screen_test::MessageLog log(button.m_hWnd);
    EXPECT_TRUE(screen_test::awaitStep("the new button's WM_PAINT", [&] { return log.count(WM_PAINT) > 0; }));
    EXPECT_EQ(testing_support::waitForPicture(window, gdi::renderWindow(dialog.m_hWnd), "made-visible-after"), 0);
    dialog.DestroyWindow();
}

}  // namespace
