// The tool-tip model: tools per control with their texts, and the mouse messages a dialog relays.

#include <gtest/gtest.h>

#include "mfc/CToolTipCtrl.h"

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
