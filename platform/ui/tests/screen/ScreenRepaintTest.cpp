// Repainting on the screen: what another window uncovers is painted anew, a frame the window manager
// resizes is laid out and painted at its new size, and a window made visible in a window on the screen
// paints itself as it comes.

#include <gtest/gtest.h>

#include <string>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "gdi/Pictures.h"
#include "grid/SECMDIFrameWnd.h"
#include "mfc/CButton.h"
#include "mfc/CDialog.h"

namespace {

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
