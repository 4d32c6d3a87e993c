// The toolkit frames: docking bars whose state survives the profile, toolbars whose buttons are made from
// the button map and replaced in place, combo buttons reached through the manager, status panes, layout
// nodes of a child frame and tab windows.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempHome.h"
#include "grid/SECMDIChildWnd.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECStatusBar.h"
#include "grid/SECTabWnd.h"
#include "grid/SECToolBarManager.h"
#include "mfc/CWinApp.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace {

constexpr UINT kStatusWindowId = 0xE850;
constexpr UINT kConnect = 10301;
constexpr UINT kDisconnect = 10302;
constexpr UINT kGroupCombo = 10416;
constexpr UINT kGroupComboControl = 10420;

// Some entries of the application's map: text buttons with style 0 and no data, and the group combo.
const SECBtnMapEntry kButtonMap[] = {
    {RUNTIME_CLASS(SECTBTextButton), 57600, 0, {0, 0, 0, 0, 0}},
    {RUNTIME_CLASS(SECTBTextButton), kConnect, 0, {0, 0, 0, 0, 0}},
    {RUNTIME_CLASS(SECTBTextButton), kDisconnect, 0, {0, 0, 0, 0, 0}},
    {RUNTIME_CLASS(SECComboBtn), kGroupCombo, 0x30000000, {kGroupComboControl, 0x50300003, 0x002800C8, 300, 0}},
    {nullptr, 0, 0, {0, 0, 0, 0, 0}},
};
const UINT kMainButtons[] = {57600, 57601, 0, kConnect, 10303, 0, kGroupCombo};

class MainFrame : public SECMDIFrameWnd {
public:
    std::vector<std::pair<WPARAM, HWND>> notifications;

protected:
    LRESULT OnToolbarWindowNotify(WPARAM wParam, LPARAM lParam) {
        notifications.emplace_back(wParam, reinterpret_cast<HWND>(lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

const UINT kToolbarNotify = SECToolBarWndNotifyMessage();

BEGIN_MESSAGE_MAP(MainFrame, SECMDIFrameWnd)
    ON_REGISTERED_MESSAGE(kToolbarNotify, OnToolbarWindowNotify)
END_MESSAGE_MAP()

class ToolkitTest : public testing::Test {
protected:
    void SetUp() override { m_app.SetRegistryKey("Lumetra"); }

    // A frame (400 x 300) with a manager that knows the map; the frame deletes itself with its window.
    std::pair<MainFrame*, std::unique_ptr<SECToolBarManager>> makeFrame() {
        auto* frame = new MainFrame;
        EXPECT_TRUE(frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        frame->EnableDocking(CBRS_ALIGN_ANY);
        auto manager = std::make_unique<SECToolBarManager>(frame);
        frame->m_pControlBarManager = manager.get();
        manager->SetButtonMap(kButtonMap);
        manager->DefineDefaultToolBar(AFX_IDW_TOOLBAR, 11658, static_cast<UINT>(std::size(kMainButtons)), kMainButtons);
        return {frame, std::move(manager)};
    }
    std::vector<UINT> buttonsOf(SECCustomToolBar* bar) {
        std::vector<UINT> ids;
        for (int i = 0; i < bar->GetBtnCount(); ++i) ids.push_back(bar->GetItemID(i));
        return ids;
    }

    testing_support::TempHome m_home{"grid-toolkit"};
    CWinApp m_app{"Lumetra"};
};

}  // namespace

TEST_F(ToolkitTest, BarStateSurvivesTheProfile) {
    {
        auto [frame, manager] = makeFrame();
        SECControlBar status;
        ASSERT_TRUE(status.Create(frame, "Status", WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, 0x0F10, kStatusWindowId));
        status.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        EXPECT_FALSE(frame->DockControlBarEx(&status, AFX_IDW_DOCKBAR_TOP));  // the bar refuses the top
        ASSERT_TRUE(frame->DockControlBarEx(&status, AFX_IDW_DOCKBAR_RIGHT, 0, 1, 0.5F, 220));
        status.m_szHorz = CSize(180, 90);
        status.m_ptHorz = CPoint(4, 5);
        status.m_szFloat = CSize(210, 230);
        frame->ShowControlBar(&status, FALSE);
        frame->SaveBarState("Lumetra");
        manager->SaveState("Lumetra");
        frame->DestroyWindow();
    }
    auto [frame, manager] = makeFrame();
    SECControlBar status;
    ASSERT_TRUE(status.Create(frame, "Status", WS_CHILD | WS_VISIBLE, 0x0F10, kStatusWindowId));
    frame->LoadBarState("Lumetra");
    EXPECT_FALSE(status.IsFloating());
    EXPECT_EQ(status.GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(status.GetDockRow(), 1);
    EXPECT_EQ(status.GetDockCol(), 0);
    EXPECT_FLOAT_EQ(status.GetDockWidthFraction(), 0.5F);  // stored as 5000
    EXPECT_EQ(status.GetDockHeight(), 220);
    EXPECT_EQ(status.m_szHorz, CSize(180, 90));
    EXPECT_EQ(status.m_ptHorz, CPoint(4, 5));
    EXPECT_EQ(status.m_szFloat, CSize(210, 230));
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_EQ(m_app.GetProfileInt("Lumetra-Bar59472", "DockWidth", -1), 5000u);  // 0xE850
    // Floating at a point is kept as well.
    frame->FloatControlBar(&status, CPoint(300, 40));
    frame->SaveBarState("Lumetra");
    status.DestroyWindow();
    SECControlBar again;
    ASSERT_TRUE(again.Create(frame, "Status", WS_CHILD, 0, kStatusWindowId));
    frame->LoadBarState("Lumetra");
    EXPECT_TRUE(again.IsFloating());
    EXPECT_EQ(again.GetFloatPoint(), CPoint(300, 40));
    frame->DestroyWindow();
}

TEST_F(ToolkitTest, ReplacedButtonKeepsItsPlaceAndStyle) {
    auto [frame, manager] = makeFrame();
    SECCustomToolBar* bar = manager->GetToolBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsKindOf(RUNTIME_CLASS(SECControlBar)));
    EXPECT_TRUE(bar->GetButton(0)->IsKindOf(RUNTIME_CLASS(SECTBTextButton)));
    EXPECT_FALSE(bar->GetButton(1)->IsKindOf(RUNTIME_CLASS(SECTBTextButton)));  // not in the map
    const int place = bar->CommandToIndex(kConnect);
    ASSERT_EQ(place, 3);
    bar->SetButtonStyle(place, 0x0400);
    ASSERT_TRUE(bar->ReplaceButton(place, kDisconnect));
    EXPECT_EQ(buttonsOf(bar), (std::vector<UINT>{57600, 57601, 0, kDisconnect, 10303, 0, kGroupCombo}));
    EXPECT_EQ(bar->GetButtonStyle(place), 0x0400u);
    EXPECT_TRUE(bar->GetButton(place)->IsKindOf(RUNTIME_CLASS(SECTBTextButton)));
    EXPECT_FALSE(bar->ReplaceButton(7, kConnect));
    // The toolbar comes back with the replaced button after a restart.
    manager->SaveState("Lumetra");
    frame->DestroyWindow();
    auto [second, secondManager] = makeFrame();
    secondManager->LoadState("Lumetra");
    EXPECT_EQ(buttonsOf(secondManager->GetToolBar(AFX_IDW_TOOLBAR)),
              (std::vector<UINT>{57600, 57601, 0, kDisconnect, 10303, 0, kGroupCombo}));
    second->DestroyWindow();
}

TEST_F(ToolkitTest, DamagedSavedButtonsLeaveTheToolbarAsItIs) {
    m_app.WriteProfileString("Lumetra-ToolBar59392", "Buttons", "57600,x,57601");
    auto [frame, manager] = makeFrame();
    manager->LoadState("Lumetra");
    EXPECT_EQ(buttonsOf(manager->GetToolBar(AFX_IDW_TOOLBAR)), (std::vector<UINT>(std::begin(kMainButtons), std::end(kMainButtons))));
    frame->DestroyWindow();
}

TEST_F(ToolkitTest, ComboButtonsAreAnnouncedAndReachedThroughTheManager) {
    auto [frame, manager] = makeFrame();
    const UINT groupButtons[] = {kGroupCombo, 10410, 10409};
    manager->DefineDefaultToolBar(10916, 10917, 3, groupButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, AFX_IDW_TOOLBAR);
    // Both combo boxes were announced to the frame as made (0x101) with their control id.
    ASSERT_EQ(frame->notifications.size(), 2u);
    for (const auto& [wParam, combo] : frame->notifications) {
        EXPECT_EQ(LOWORD(wParam), kGroupComboControl);
        EXPECT_EQ(HIWORD(wParam), 0x101);
        EXPECT_EQ(GetDlgCtrlID(combo), static_cast<int>(kGroupComboControl));
    }
    manager->SendMessageToButtons(kGroupCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("TREE_ABS"));
    manager->SendMessageToButtons(kGroupCombo, CB_SETCURSEL, 0, 0);
    const std::vector<CWnd*> combos = manager->GetButtonWindows(kGroupCombo);
    ASSERT_EQ(combos.size(), 2u);
    for (CWnd* combo : combos) EXPECT_EQ(combo->SendMessage(CB_GETCOUNT), 1);
    // The second toolbar docks beside the first, in its row.
    SECCustomToolBar* group = manager->GetToolBar(10916);
    EXPECT_EQ(group->GetDockRow(), 0);
    EXPECT_EQ(group->GetDockCol(), 1);
    frame->DestroyWindow();
}

TEST_F(ToolkitTest, StatusPanesKeepTextColourAndBitmap) {
    auto [frame, manager] = makeFrame();
    SECStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT indicators[] = {0, 12329, 12330, 12331, 12332};
    ASSERT_TRUE(bar.SetIndicators(indicators, 5));
    bar.SetPaneInfo(0, 0, SBPS_STRETCH | SBPS_NOBORDERS, 1);
    bar.SetPaneText(1, "cd/m^2");
    const int pane = bar.CommandToIndex(12332);
    ASSERT_EQ(pane, 4);
    CBitmap* notConnected = reinterpret_cast<CBitmap*>(&bar);  // any address stands for the bitmap
    SECPaneInfoEx bitmapOnly;
    bitmapOnly.mask = SBP_BITMAP;
    bitmapOnly.pBitmap = notConnected;
    bitmapOnly.bkColor = RGB(1, 2, 3);  // not marked as set: ignored
    ASSERT_TRUE(bar.SetPaneInfoEx(pane, bitmapOnly));
    SECPaneInfoEx colour;
    colour.mask = SBP_BKCOLOR;
    colour.bkColor = RGB(120, 240, 120);
    ASSERT_TRUE(bar.SetPaneInfoEx(pane, colour));
    SECPaneInfoEx info;
    ASSERT_TRUE(bar.GetPaneInfoEx(pane, info));
    EXPECT_EQ(info.mask, SBP_BITMAP | SBP_BKCOLOR);
    EXPECT_EQ(info.pBitmap, notConnected);
    EXPECT_EQ(info.bkColor, RGB(120, 240, 120));
    EXPECT_EQ(bar.GetPaneText(1), "cd/m^2");
    EXPECT_EQ(bar.GetPaneStyle(0), SBPS_STRETCH | SBPS_NOBORDERS);
    EXPECT_EQ(bar.CommandToIndex(99), -1);
    EXPECT_FALSE(bar.SetPaneText(5, "beyond"));
    // The status bar lies along the bottom of the frame's client area.
    CRect client;
    frame->GetClientRect(&client);
    CRect place;
    bar.GetWindowRect(&place);
    frame->ScreenToClient(&place);
    EXPECT_EQ(place.bottom, client.bottom);
    frame->DestroyWindow();
}

TEST_F(ToolkitTest, LayoutNodesDockAtASideOrFloat) {
    auto* frame = new SECMDIChildWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Child", WS_OVERLAPPEDWINDOW, CRect(100, 50, 500, 350)));
    CWnd panel;
    ASSERT_TRUE(panel.Create(nullptr, "Panel", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 3601));
    SECDockingNode* node = frame->CreateLayoutNode(&panel, "Samples");
    CRect client;
    frame->GetClientRect(&client);
    // Docked at the top: the client's width, 2 pixels below its top, the default height.
    EXPECT_EQ(frame->GetLayoutNodeRect(node), CRect(0, 2, client.right, 2 + SECMDIChildWnd::kDefaultNodeSize));
    ASSERT_TRUE(frame->DockLayoutNode(node, SECDockingNode::dockLeft, 120));
    CRect panelRect;
    panel.GetWindowRect(&panelRect);
    frame->ScreenToClient(&panelRect);
    EXPECT_EQ(panelRect, CRect(0, 0, 120, client.bottom));
    ASSERT_TRUE(frame->FloatLayoutNode(node, CRect(150, 100, 350, 300)));
    panel.GetWindowRect(&panelRect);
    EXPECT_EQ(panelRect, CRect(150, 100, 350, 300));
    frame->ShowLayoutNode(node, FALSE);
    EXPECT_FALSE(node->IsVisible());
    EXPECT_FALSE(panel.IsWindowVisible());
    frame->DestroyWindow();
}

TEST_F(ToolkitTest, TabWindowShowsTheActiveTabOnly) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    SECTabWnd tabs;
    ASSERT_TRUE(tabs.Create(&host));
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.Create(nullptr, "first", WS_CHILD, CRect(0, 0, 1, 1), &tabs, tabs.GetNextSheetId()));
    EXPECT_EQ(tabs.AddTab(&first, ""), 0);
    ASSERT_TRUE(second.Create(nullptr, "second", WS_CHILD, CRect(0, 0, 1, 1), &tabs, tabs.GetNextSheetId()));
    EXPECT_EQ(tabs.AddTab(&second, "Category"), 1);
    EXPECT_EQ(first.GetDlgCtrlID(), 1);
    EXPECT_EQ(second.GetDlgCtrlID(), 2);
    int active = -1;
    ASSERT_TRUE(tabs.GetActiveTab(active));
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_FALSE(second.IsWindowVisible());
    // A click on the second tab of the strip.
    tabs.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(SECTabWnd::kTabWidth + 5, 200 - 5));
    EXPECT_EQ(tabs.GetActiveWnd(), &second);
    EXPECT_FALSE(first.IsWindowVisible());
    CRect sheet;
    second.GetClientRect(&sheet);
    EXPECT_EQ(sheet.Height(), 200 - SECTabWnd::kStripHeight);
    // Without the strip a sheet fills the tab window.
    tabs.ShowTabs(FALSE);
    second.GetClientRect(&sheet);
    EXPECT_EQ(sheet.Height(), 200);
    host.DestroyWindow();
}
