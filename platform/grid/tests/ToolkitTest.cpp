// The toolkit frames: docking bars whose state survives the profile, toolbars whose buttons are made from
// the button map and replaced in place, combo buttons reached through the manager, status panes, layout
// nodes of a child frame and tab windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "TempHome.h"
#include "gdi/Drawing.h"
#include "gdi/Painting.h"
#include "grid/SECLayoutNodeSplitter.h"
#include "grid/SECMDIChildWnd.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECStatusBar.h"
#include "grid/SECTabWnd.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxRes.h"
#include "mfc/CWinApp.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"
#include "win32/MouseKeys.h"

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
    constexpr int kCaption = SECMDIChildWnd::kCaptionHeight;
    // Docked at the top: the client's width, 2 pixels below its top, the caption and the default height.
    EXPECT_EQ(frame->GetLayoutNodeRect(node), CRect(0, 2, client.right, 2 + kCaption + SECMDIChildWnd::kDefaultNodeSize));
    ASSERT_TRUE(frame->DockLayoutNode(node, SECDockingNode::dockLeft, 120));
    CRect panelRect;
    panel.GetWindowRect(&panelRect);
    frame->ScreenToClient(&panelRect);
    EXPECT_EQ(panelRect, CRect(0, kCaption, 120, client.bottom));
    CRect captionRect;
    node->GetCaptionWnd()->GetWindowRect(&captionRect);
    frame->ScreenToClient(&captionRect);
    EXPECT_EQ(captionRect, CRect(0, 0, 120, kCaption));
    // The pane starts after the sizing bar.
    EXPECT_EQ(frame->GetSizingBarRect(node), CRect(120, 0, 120 + SECMDIChildWnd::kSizingBar, client.bottom));
    ASSERT_TRUE(frame->FloatLayoutNode(node, CRect(150, 100, 350, 300)));
    panel.GetWindowRect(&panelRect);
    EXPECT_EQ(panelRect, CRect(150, 100, 350, 300));
    node->GetCaptionWnd()->GetWindowRect(&captionRect);
    EXPECT_EQ(captionRect, CRect(150, 100 - kCaption, 350, 100));
    frame->ShowLayoutNode(node, FALSE);
    EXPECT_FALSE(node->IsVisible());
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_FALSE(node->GetCaptionWnd()->IsWindowVisible());
    frame->DestroyWindow();
}

// The mouse's messages as the screen sends them: to the window under the mouse, then to the window holding
// the capture; points in that window's client coordinates.
static void Drag(CWnd& from, CPoint start, CPoint endScreen) {
    from.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
    CWnd* capture = CWnd::GetCapture();
    ASSERT_NE(capture, nullptr) << "the press took no capture";
    // Each point is taken where the window is when the message comes: a bar moves while it is dragged.
    for (const auto& [message, keys] : {std::pair<UINT, WPARAM>{WM_MOUSEMOVE, MK_LBUTTON}, {WM_LBUTTONUP, 0}}) {
        CPoint end = endScreen;
        capture->ScreenToClient(&end);
        capture->SendMessage(message, keys, MAKELPARAM(static_cast<WORD>(end.x), static_cast<WORD>(end.y)));
    }
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A document window of 600 x 400 (its client area, the window manager framing it) with its pane and a
// panel in a layout node, docked at the top with the default size.
struct FrameWithPanel {
    FrameWithPanel() {
        frame = new SECMDIChildWnd;
        EXPECT_TRUE(frame->Create(nullptr, "Child", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 50, 700, 450)));
        EXPECT_TRUE(pane.Create(nullptr, "Pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
        EXPECT_TRUE(panel.Create(nullptr, "Panel", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 3601));
        node = frame->CreateLayoutNode(&panel, "Samples");
    }
    ~FrameWithPanel() { frame->DestroyWindow(); }
    FrameWithPanel(const FrameWithPanel&) = delete;
    FrameWithPanel& operator=(const FrameWithPanel&) = delete;

    SECMDIChildWnd* frame = nullptr;  // deletes itself with its window
    CWnd pane;
    CWnd panel;
    SECDockingNode* node = nullptr;
};

TEST_F(ToolkitTest, ANodeDraggedByItsCaptionDocksAtTheSideItIsLetGoAtOrFloats) {
    FrameWithPanel window;
    SECMDIChildWnd* frame = window.frame;
    CWnd& panel = window.panel;
    SECDockingNode* node = window.node;
    CRect client;
    frame->GetClientRect(&client);
    auto at = [&](int x, int y) {
        CPoint point(x, y);
        frame->ClientToScreen(&point);
        return point;
    };
    const CPoint grab(30, 8);
    ASSERT_EQ(client, CRect(0, 0, 600, 400));
    struct Case {
        const char* where;
        CPoint drop;  // client coordinates
        SECDockingNode::Side side;
        int size;
        CRect window;  // where a floating node's window lies, client coordinates
    };
    // Floating, the window takes the room from where the caption is let go to the client area's edges (the
    // caption's 16 pixels below its top), its size before at most and a third of the room at least
    // (200 x 128), moved back inside where it would reach past the edges.
    const Case cases[] = {
        {"by the left side", {6, 200}, SECDockingNode::dockLeft, client.Width() / 3, {}},  // turned: a third
        {"by the right side", {client.right - 3, 150}, SECDockingNode::dockRight, client.Width() / 3, {}},  // kept
        {"by the bottom", {300, client.bottom - 10}, SECDockingNode::dockBottom, client.Height() / 3, {}},
        {"by the top", {300, 5}, SECDockingNode::dockTop, client.Height() / 3, {}},
        // 600 x 133 docked; the caption at 220, 192: 380 wide to the right edge, 133 high fits.
        {"in the middle", {250, 200}, SECDockingNode::floating, 0, {220, 208, 600, 341}},
        // 380 x 133 floating; at 450, 322 only 150 x 62 are left: 200 x 128, moved back to the corner.
        {"in the lower right corner", {480, 330}, SECDockingNode::floating, 0, {400, 272, 600, 400}},
        {"from floating, by the left side", {2, 100}, SECDockingNode::dockLeft, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CRect before;
        panel.GetWindowRect(&before);
        Drag(*node->GetCaptionWnd(), grab, at(c.drop.x, c.drop.y));
        EXPECT_EQ(node->GetSide(), c.side);
        if (c.side == SECDockingNode::floating) {
            CRect after;
            panel.GetWindowRect(&after);
            frame->ScreenToClient(&after);
            EXPECT_EQ(after, c.window);
            // The caption lies on top of the window.
            CRect caption;
            node->GetCaptionWnd()->GetWindowRect(&caption);
            frame->ScreenToClient(&caption);
            EXPECT_EQ(caption, CRect(after.left, after.top - SECMDIChildWnd::kCaptionHeight, after.right, after.top));
        } else if (c.size == 0) {
            // Docked from floating: the floating window's width, at most half the client's.
            EXPECT_EQ(node->GetSize(), std::min(before.Width(), client.Width() / 2));
        } else {
            EXPECT_EQ(node->GetSize(), c.size);
        }
    }
    // A press and release without a move changes nothing.
    Drag(*node->GetCaptionWnd(), grab, at(grab.x, grab.y));
    EXPECT_EQ(node->GetSide(), SECDockingNode::dockLeft);
}

// While the caption is dragged, an outline over the frame and its children shows where the node would go:
// the place it would float at in the middle, the side it would dock at near one. Letting go takes the
// outline away and puts the node there.
TEST_F(ToolkitTest, ADraggedNodeShowsAnOutlineOfWhereItWouldGo) {
    FrameWithPanel window;
    SECMDIChildWnd* frame = window.frame;
    SECDockingNode* node = window.node;
    frame->UpdateWindow();
    CWnd& caption = *node->GetCaptionWnd();
    const CPoint grab(30, 8);
    auto moveTo = [&](UINT message, CPoint client) {
        frame->ClientToScreen(&client);
        caption.ScreenToClient(&client);
        caption.SendMessage(message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                            MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
    };
    // A pixel of the pane's area, as the frame's picture holds it.
    auto pixel = [&](CPoint at) {
        const HDC dc = ::GetDC(frame->m_hWnd);
        const COLORREF colour = ::GetPixel(dc, at.x, at.y);
        ::ReleaseDC(frame->m_hWnd, dc);
        return colour;
    };
    // Docked at the top, 600 x 130; let go at 250, 200 it floats 380 x 130 from 220, 208.
    const CRect floating(220, 208, 600, 338);
    const CPoint onMiddleOutline(221, 250);  // on its left edge
    const COLORREF plain = pixel(onMiddleOutline);
    const CPoint onLeftOutline(1, 100);
    const COLORREF leftPlain = pixel(onLeftOutline);
    caption.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grab.x, grab.y));
    EXPECT_TRUE(frame->GetDragOutline().IsRectEmpty()) << "no outline before the mouse moves";
    moveTo(WM_MOUSEMOVE, CPoint(250, 200));
    EXPECT_EQ(frame->GetDragOutline(), floating);
    EXPECT_EQ(pixel(onMiddleOutline), plain ^ 0xFFFFFF) << "the outline is not drawn";
    // Near the left side: the place docked there, a third of the width, below the caption.
    moveTo(WM_MOUSEMOVE, CPoint(6, 200));
    EXPECT_EQ(frame->GetDragOutline(), CRect(0, SECMDIChildWnd::kCaptionHeight, 200, 400));
    EXPECT_EQ(pixel(onMiddleOutline), plain) << "the outline before stays";
    EXPECT_EQ(pixel(onLeftOutline), leftPlain ^ 0xFFFFFF);
    moveTo(WM_LBUTTONUP, CPoint(6, 200));
    EXPECT_TRUE(frame->GetDragOutline().IsRectEmpty());
    EXPECT_EQ(pixel(onLeftOutline), leftPlain) << "the outline stays after the drop";
    EXPECT_EQ(node->GetSide(), SECDockingNode::dockLeft);
}

// A docked node keeps its share of the frame as the frame grows and shrinks (a document window tiled or
// maximised), and comes back to the size it was given; a size the person drags to is its new share.
TEST_F(ToolkitTest, ADockedNodeKeepsItsShareOfTheFrame) {
    FrameWithPanel window;
    SECMDIChildWnd* frame = window.frame;
    SECDockingNode* node = window.node;
    struct Case {
        SECDockingNode::Side side;
        int given;
        CSize frameSize;
        int size;
    };
    const Case cases[] = {
        {SECDockingNode::dockTop, 100, {600, 200}, 50},    // half the height, half the size
        {SECDockingNode::dockTop, 100, {600, 400}, 100},   // back where it was given
        {SECDockingNode::dockTop, 100, {300, 300}, 75},    // only the height counts
        {SECDockingNode::dockLeft, 150, {300, 400}, 75},   // the width
        {SECDockingNode::dockRight, 150, {900, 400}, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        frame->MoveWindow(0, 0, 600, 400);
        frame->DockLayoutNode(node, c.side, c.given);
        frame->MoveWindow(0, 0, c.frameSize.cx, c.frameSize.cy);
        EXPECT_EQ(node->GetSize(), c.size);
    }
    // Dragged to 120 of 300 across: 240 of 600.
    frame->MoveWindow(0, 0, 300, 400);
    frame->DockLayoutNode(node, SECDockingNode::dockLeft, 50);
    const CRect bar = frame->GetSizingBarRect(node);
    CPoint end = bar.CenterPoint() + CSize(70, 0);
    frame->ClientToScreen(&end);
    Drag(*frame, bar.CenterPoint(), end);
    ASSERT_EQ(node->GetSize(), 120);
    frame->MoveWindow(0, 0, 600, 400);
    EXPECT_EQ(node->GetSize(), 240);
}

TEST_F(ToolkitTest, TheBarBetweenADockedNodeAndThePaneSizesTheNode) {
    FrameWithPanel window;
    SECMDIChildWnd* frame = window.frame;
    CWnd& pane = window.pane;
    SECDockingNode* node = window.node;
    struct Case {
        SECDockingNode::Side side;
        CSize move;
        int size;
    };
    // Each drag starts at the middle of the bar; the node grows or shrinks by the move across it.
    const Case cases[] = {
        {SECDockingNode::dockTop, {40, 30}, 130},
        {SECDockingNode::dockBottom, {0, -25}, 125},
        {SECDockingNode::dockLeft, {-60, 0}, 40},
        {SECDockingNode::dockRight, {-50, 7}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        frame->DockLayoutNode(node, c.side, 100);
        const CRect bar = frame->GetSizingBarRect(node);
        CPoint end = bar.CenterPoint() + c.move;
        frame->ClientToScreen(&end);
        Drag(*frame, bar.CenterPoint(), end);
        EXPECT_EQ(node->GetSize(), c.size);
        // The pane follows: it begins or ends at the bar.
        CRect paneRect;
        pane.GetWindowRect(&paneRect);
        frame->ScreenToClient(&paneRect);
        const CRect moved = frame->GetSizingBarRect(node);
        switch (c.side) {
        case SECDockingNode::dockTop: EXPECT_EQ(paneRect.top, moved.bottom); break;
        case SECDockingNode::dockBottom: EXPECT_EQ(paneRect.bottom, moved.top); break;
        case SECDockingNode::dockLeft: EXPECT_EQ(paneRect.left, moved.right); break;
        default: EXPECT_EQ(paneRect.right, moved.left); break;
        }
    }
}

TEST_F(ToolkitTest, TheSplitterBarIsDraggedBetweenItsPanes) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    CWnd one;
    CWnd two;
    ASSERT_TRUE(one.Create(nullptr, "one", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &host, 1));
    ASSERT_TRUE(two.Create(nullptr, "two", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &host, 2));
    SECLayoutFactory factory;
    auto* splitter = factory.CreateNode<SECLayoutNodeSplitter>();
    ASSERT_TRUE(splitter->Create(&host, CRect(0, 0, 0, 0), WS_VISIBLE, 60911));
    struct Case {
        bool stacked;
        CSize move;
        CRect first;
    };
    // 400 x 300: the bar starts at a third (133 across, 100 down) and is 4 pixels thick.
    const Case cases[] = {
        {false, {50, 0}, CRect(0, 0, 183, 300)},
        {false, {-1000, 0}, CRect(0, 0, 1, 300)},  // no further than the node's edge
        {true, {0, 40}, CRect(0, 0, 400, 140)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.right);
        splitter->RemovePane(0, 1);
        splitter->RemovePane(1, 0);
        splitter->AddPane(0, 0, factory.CreateNodeWnd(&one));
        splitter->AddPane(c.stacked ? 1 : 0, c.stacked ? 0 : 1, factory.CreateNodeWnd(&two));
        splitter->RecalcLayout(CRect(0, 0, 400, 300));
        // The splitter's window is its bar alone.
        CRect barWindow;
        splitter->GetWindowRect(&barWindow);
        host.ScreenToClient(&barWindow);
        EXPECT_EQ(barWindow, splitter->GetBarRect());
        CPoint end(2 + c.move.cx, 2 + c.move.cy);
        splitter->ClientToScreen(&end);
        Drag(*splitter, CPoint(2, 2), end);
        CRect first;
        one.GetWindowRect(&first);
        host.ScreenToClient(&first);
        EXPECT_EQ(first, c.first);
        CRect second;
        two.GetWindowRect(&second);
        host.ScreenToClient(&second);
        EXPECT_EQ(c.stacked ? second.top : second.left, (c.stacked ? first.bottom : first.right) + SECLayoutNodeSplitter::kBarWidth);
    }
    int across = 0;
    int down = 0;
    splitter->GetSplitterPositions(across, down);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(down, 140);
    host.DestroyWindow();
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
