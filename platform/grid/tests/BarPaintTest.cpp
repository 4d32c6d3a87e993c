// The toolkit's bars on the frame's picture: the status bar's panes with their borders, texts, colours
// and bitmaps, and the repaint of one pane when its text changes; toolbars with their button pictures or
// texts, greyed, checked and pressed, their states from the update handlers while the program is idle,
// and a click that sends the command, the tip of a button the mouse rests on, shown without the "&" of
// an underlined letter; the tab window's strip.

#include <gtest/gtest.h>

#include <memory>

#include <QImage>

#include "TempHome.h"
#include "gdi/CBitmap.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "CommandFrame.h"
#include "PicturePixels.h"
#include "gdi/Painting.h"
#include "gdi/UiDrawing.h"
#include "grid/CToolBar.h"
#include "mfc/CCmdUI.h"
#include "mfc/MessageMap.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECStatusBar.h"
#include "grid/SECTabWnd.h"
#include "grid/SECToolBarManager.h"
#include "mfc/CWinApp.h"
#include "mfc/ResourceHandle.h"
#include "win32/Clock.h"
#include "win32/Cursors.h"
#include "win32/Menus.h"
#include "win32/Module.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/ToolTips.h"

namespace barpaint_file {

using grid_test::keep;
using grid_test::pixel;

int inkIn(const QImage& image, const CRect& rect, COLORREF ink) { return grid_test::pixelsOf(image, rect, ink); }

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class BarPaint : public testing::Test {
protected:
    void SetUp() override {
        m_frame = new SECMDIFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    }
    void TearDown() override {
        if (m_status.m_hWnd) m_status.DestroyWindow();
        m_frame->DestroyWindow();
    }

    testing_support::TempHome m_home{"grid-bar-paint"};
    CWinApp m_app{"Lumetra"};
    SECMDIFrameWnd* m_frame = nullptr;
    SECStatusBar m_status;
};

TEST_F(BarPaint, StatusBarShowsItsPanes) {
    // A message pane that stretches, a normal pane, a pane in its own colours with a bitmap, a disabled one.
    const UINT ids[] = {0, 0, 0, 0};
    ASSERT_TRUE(m_status.Create(m_frame));
    ASSERT_TRUE(m_status.SetIndicators(ids, 4));
    m_status.SetPaneInfo(0, 0, SBPS_STRETCH | SBPS_NOBORDERS, 1);
    m_status.SetPaneInfo(1, 0, SBPS_NORMAL, 60);
    m_status.SetPaneInfo(2, 0, SBPS_NORMAL, 60);
    m_status.SetPaneInfo(3, 0, SBPS_DISABLED, 40);
    const char* texts[] = {"Ready", "Normal", "WWW", "Off"};
    for (int i = 0; i < 4; ++i) m_status.SetPaneText(i, texts[i]);
    CBitmap mark;
    const std::vector<DWORD> blue(8 * 8, 0x000000FF);  // 32-bit pixels are stored blue, green, red
    ASSERT_TRUE(mark.CreateBitmap(8, 8, 1, 32, blue.data()));
    SECPaneInfoEx colours;
    colours.mask = SBP_BKCOLOR | SBP_TEXTCOLOR | SBP_BITMAP;
    colours.bkColor = kRed;
    colours.textColor = kWhite;
    colours.pBitmap = &mark;
    m_status.SetPaneInfoEx(2, colours);

    const QImage picture = gdi::renderWindow(m_frame->m_hWnd);
    keep(picture, "status-bar");
    CRect client;
    m_frame->GetClientRect(&client);
    CRect bar;
    m_status.GetWindowRect(&bar);
    m_frame->ScreenToClient(&bar);
    ASSERT_EQ(bar.bottom, client.bottom);
    ASSERT_GT(bar.Height(), 12);
    CRect panes[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_status.GetItemRect(i, &panes[i]));
        panes[i].OffsetRect(bar.left, bar.top);
    }
    // The panes fill the bar from the left; the first stretches so that the last ends near the right.
    EXPECT_LT(panes[0].left, 4);
    EXPECT_GT(panes[3].right, client.right - 5);
    EXPECT_LE(panes[3].right, client.right);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(pixel(picture, panes[0].left, panes[0].top), face) << "the message pane has no border";
    EXPECT_EQ(pixel(picture, panes[1].left, panes[1].top + 5), shadow) << "sunken: dark on the left";
    EXPECT_EQ(pixel(picture, panes[1].right - 1, panes[1].top + 5), light) << "and light on the right";
    EXPECT_GT(inkIn(picture, panes[0], text), 10);
    EXPECT_GT(inkIn(picture, panes[1], text), 10);
    EXPECT_GT(inkIn(picture, panes[2], kRed), 100);
    EXPECT_GT(inkIn(picture, panes[2], kWhite), 10) << "the pane's own text colour";
    EXPECT_EQ(inkIn(picture, panes[2], RGB(0, 0, 255)), 64) << "the 8 x 8 bitmap";
    EXPECT_EQ(inkIn(picture, panes[3], text), 0) << "a disabled pane shows no text";

    // A new text repaints its pane only.
    m_status.SetPaneText(1, "Changed");
    RECT update;
    ASSERT_TRUE(GetUpdateRect(m_status.m_hWnd, &update, FALSE));
    CRect expected;
    m_status.GetItemRect(1, &expected);
    EXPECT_EQ(CRect(update), expected);
    m_status.SetPaneText(2, "WWW");
    ASSERT_TRUE(GetUpdateRect(m_status.m_hWnd, &update, FALSE));
    EXPECT_EQ(CRect(update), expected) << "the same text again asks for no paint";
}

CRect shifted(CRect rect, int dx, int dy) {
    rect.OffsetRect(dx, dy);
    return rect;
}

// What the window shows now, without asking it to paint again.
QImage shownNow(HWND hwnd) {
    UpdateWindow(hwnd);
    const HDC dc = GetDC(hwnd);
    QImage image = gdi::imageOfDC(dc);
    ReleaseDC(hwnd, dc);
    return image;
}

constexpr COLORREF kBlue = RGB(0, 0, 255);

// A strip of two 16 x 15 pictures: a red and a blue 8 x 8 square on the toolbar grey.
void makeStrip(CBitmap& strip) {
    std::vector<DWORD> bits(32 * 15, 0x00C0C0C0);
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            bits[static_cast<std::size_t>(y * 32 + x)] = 0x00FF0000;
            bits[static_cast<std::size_t>(y * 32 + 16 + x)] = 0x000000FF;
        }
    }
    ASSERT_TRUE(strip.CreateBitmap(32, 15, 1, 32, bits.data()));
}

TEST_F(BarPaint, ToolBarShowsPicturesGreyedCheckedAndPressed) {
    auto* frame = new testing_support::CommandFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Tools", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame));
    bar.MoveWindow(0, 0, 200, 26);
    CBitmap strip;
    makeStrip(strip);
    ASSERT_EQ(bar.AddBitmap(2, &strip), 0);
    // Red, a separator, blue disabled, blue checked, and a button past the pictures that shows its text.
    TBBUTTON buttons[5];
    buttons[0] = {0, 40100, TBSTATE_ENABLED, TBSTYLE_BUTTON, 0, 0};
    buttons[1] = {0, 0, 0, TBSTYLE_SEP, 0, 0};
    buttons[2] = {1, 40101, 0, TBSTYLE_BUTTON, 0, 0};
    buttons[3] = {1, 40101, TBSTATE_ENABLED | TBSTATE_CHECKED, TBSTYLE_CHECK, 0, 0};
    buttons[4] = {5, 40102, TBSTATE_ENABLED, TBSTYLE_BUTTON, 0, 0};
    ASSERT_TRUE(bar.AddButtons(5, buttons));
    const QImage picture = gdi::renderWindow(bar.m_hWnd);
    keep(picture, "toolbar");
    const std::vector<CRect> places = bar.GetButtonRects();
    ASSERT_EQ(places.size(), 5u);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    EXPECT_EQ(inkIn(picture, places[0], kRed), 64) << "the red picture";
    EXPECT_EQ(pixel(picture, places[0].left, places[0].top), face) << "a flat button has no edge";
    EXPECT_GT(inkIn(picture, CRect(places[1].CenterPoint().x - 1, places[1].top, places[1].CenterPoint().x + 1, places[1].bottom), shadow), 10)
        << "the separator's etched line";
    EXPECT_EQ(inkIn(picture, places[2], kBlue), 0) << "a disabled picture is embossed grey";
    EXPECT_GT(inkIn(picture, places[2], shadow), 20);
    EXPECT_EQ(inkIn(picture, places[3], kBlue), 64);
    EXPECT_EQ(pixel(picture, places[3].left, places[3].top + 5), shadow) << "checked: sunken";
    EXPECT_GT(inkIn(picture, places[4], GetSysColor(COLOR_BTNTEXT)), 10) << "the tool tip text Connect";
    EXPECT_GT(places[4].Width(), places[0].Width());

    // Held down the button sinks; released on it, the command goes to the frame.
    const CPoint on = places[0].CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on.x, on.y));
    const QImage held = shownNow(bar.m_hWnd);
    EXPECT_EQ(pixel(held, places[0].left, places[0].top + 5), shadow);
    EXPECT_EQ(inkIn(held, shifted(places[0], 1, 1), kRed), 64) << "the picture moves with the button";
    EXPECT_TRUE(frame->commands.empty());
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(on.x, on.y));
    EXPECT_EQ(frame->commands, std::vector<UINT>{40100});
    EXPECT_EQ(pixel(shownNow(bar.m_hWnd), places[0].left, places[0].top + 5), face);
    // A disabled button takes no click; one left before the release sends nothing.
    const CPoint off = places[2].CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(off.x, off.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(off.x, off.y));
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on.x, on.y));
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(190, 5));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(190, 5));
    EXPECT_EQ(frame->commands, std::vector<UINT>{40100});
    bar.DestroyWindow();
    frame->DestroyWindow();
}

TEST_F(BarPaint, ManagerToolBarTakesItsStatesWhileTheProgramIsIdle) {
    // Text buttons of the manager's map without a toolbar bitmap: each shows its command's tool tip.
    const SECBtnMapEntry map[] = {
        {RUNTIME_CLASS(SECTBTextButton), 40100, 0, {0, 0, 0, 0, 0}},
        {RUNTIME_CLASS(SECTBTextButton), 40102, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    const UINT ids[] = {40100, 0, 40102};
    SECToolBarManager manager(m_frame);
    m_frame->m_pControlBarManager = &manager;
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    manager.SetButtonMap(map);
    SECCustomToolBar* bar = manager.DefineDefaultToolBar(AFX_IDW_TOOLBAR, 0, 3, ids);
    ASSERT_NE(bar, nullptr);
    const QImage enabled = gdi::renderWindow(m_frame->m_hWnd);
    keep(enabled, "manager-toolbar");
    CRect place;
    bar->GetWindowRect(&place);
    m_frame->ScreenToClient(&place);
    ASSERT_GT(place.Height(), 20);
    const std::vector<CRect> buttons = bar->GetButtonRects();
    ASSERT_EQ(buttons.size(), 3u);
    const CRect connect = shifted(buttons[2], place.left, place.top);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    EXPECT_GT(inkIn(enabled, connect, text), 10);

    // This frame handles none of the commands: once the program is idle they are greyed.
    m_app.m_pMainWnd = m_frame;
    m_app.OnIdle(0);
    m_app.m_pMainWnd = nullptr;
    const QImage greyed = shownNow(m_frame->m_hWnd);
    keep(greyed, "manager-toolbar-greyed");
    EXPECT_EQ(inkIn(greyed, connect, text), 0);
    EXPECT_GT(inkIn(greyed, connect, GetSysColor(COLOR_GRAYTEXT)), 10);
    // Idle again with nothing changed asks for no paint.
    m_app.m_pMainWnd = m_frame;
    m_app.OnIdle(0);
    m_app.m_pMainWnd = nullptr;
    RECT update;
    EXPECT_FALSE(GetUpdateRect(bar->m_hWnd, &update, FALSE));
    m_frame->m_pControlBarManager = nullptr;
}

// A text button takes its text once: its command's tool tip, else its entry in the manager's menus. When
// the frame's menu later names the command otherwise and another library's resources are current while the
// bar paints (its dialog is up), the buttons keep their texts and places and the bar looks as it did.
TEST_F(BarPaint, TextButtonsKeepTheTextsTheyTookFirst) {
    const SECBtnMapEntry map[] = {
        {RUNTIME_CLASS(SECTBTextButton), 40100, 0, {0, 0, 0, 0, 0}},
        {RUNTIME_CLASS(SECTBTextButton), 40104, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    const UINT ids[] = {40100, 40104};
    const UINT menus[] = {40900};
    SECToolBarManager manager(m_frame);
    m_frame->m_pControlBarManager = &manager;
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    manager.SetButtonMap(map);
    manager.SetMenuInfo(1, menus);
    SECCustomToolBar* bar = manager.DefineDefaultToolBar(AFX_IDW_TOOLBAR, 0, 2, ids);
    ASSERT_NE(bar, nullptr);
    const QImage first = gdi::renderWindow(m_frame->m_hWnd);
    const std::vector<CRect> places = bar->GetButtonRects();
    EXPECT_EQ(bar->GetButton(0)->m_strText, "Square");
    EXPECT_EQ(bar->GetButton(1)->m_strText, "Measure Sample");

    const HMENU shown = CreateMenu();
    const HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 40104, "&Measure: Target in All Targets, Else Sample\tF4");
    AppendMenu(shown, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Measurement");
    ::SetMenu(m_frame->m_hWnd, shown);
    {
        const CResourceScope library(moduleOfAddress(RUNTIME_CLASS(SECTBTextButton)));
        const QImage later = gdi::renderWindow(m_frame->m_hWnd);
        EXPECT_EQ(bar->GetButtonRects(), places);
        CRect place;
        bar->GetWindowRect(&place);
        m_frame->ScreenToClient(&place);
        const QRect area(place.left, place.top, place.Width(), place.Height());
        EXPECT_EQ(later.copy(area), first.copy(area)) << "the bar is drawn otherwise";
    }
    ::SetMenu(m_frame->m_hWnd, nullptr);
    DestroyMenu(shown);
    m_frame->m_pControlBarManager = nullptr;
}

// A frame whose update handler swaps a toolbar button for another command's, as a frame that shows Connect
// or Disconnect by the instrument's state does.
class CSwappingFrame : public SECMDIFrameWnd {
public:
    SECCustomToolBar* m_pBar = nullptr;
    UINT m_nFrom = 0;
    UINT m_nTo = 0;

protected:
    void OnUpdateSwap(CCmdUI* pCmdUI) {
        pCmdUI->Enable(TRUE);
        const int index = m_pBar != nullptr ? m_pBar->CommandToIndex(m_nFrom) : -1;
        if (index >= 0) m_pBar->ReplaceButton(index, m_nTo);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSwappingFrame, SECMDIFrameWnd)
    ON_UPDATE_COMMAND_UI(40102, OnUpdateSwap)
END_MESSAGE_MAP()

TEST_F(BarPaint, AnUpdateHandlerMayReplaceTheButtonItUpdates) {
    const SECBtnMapEntry map[] = {
        {RUNTIME_CLASS(SECTBTextButton), 40100, 0, {0, 0, 0, 0, 0}},
        {RUNTIME_CLASS(SECTBTextButton), 40102, 0, {0, 0, 0, 0, 0}},
        {RUNTIME_CLASS(SECTBTextButton), 40103, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    const UINT ids[] = {40100, 40102};
    auto* frame = new CSwappingFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Swapping", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    SECToolBarManager manager(frame);
    frame->m_pControlBarManager = &manager;
    frame->EnableDocking(CBRS_ALIGN_ANY);
    manager.SetButtonMap(map);
    frame->m_pBar = manager.DefineDefaultToolBar(AFX_IDW_TOOLBAR, 0, 2, ids);
    ASSERT_NE(frame->m_pBar, nullptr);
    frame->m_nFrom = 40102;
    frame->m_nTo = 40103;

    m_app.m_pMainWnd = frame;
    m_app.OnIdle(0);
    m_app.m_pMainWnd = nullptr;

    EXPECT_EQ(frame->m_pBar->GetItemID(1), 40103u);
    frame->m_pControlBarManager = nullptr;
    frame->DestroyWindow();
}

TEST_F(BarPaint, ToolTipShowsWhileTheMouseRestsOnAButton) {
    win32::ManualClock clock(1000);
    win32::ScopedClock installed(clock);
    const auto pump = [] {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
    };
    const SECBtnMapEntry map[] = {
        {RUNTIME_CLASS(SECTBTextButton), 40100, 0, {0, 0, 0, 0, 0}},
        {RUNTIME_CLASS(SECTBTextButton), 40102, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    const UINT ids[] = {40100, 40102};
    SECToolBarManager manager(m_frame);
    m_frame->m_pControlBarManager = &manager;
    manager.SetButtonMap(map);
    SECCustomToolBar* bar = manager.DefineDefaultToolBar(AFX_IDW_TOOLBAR, 0, 2, ids);
    ASSERT_NE(bar, nullptr);
    const CRect connect = bar->GetButtonRects()[1];
    CPoint on = connect.CenterPoint();
    bar->ClientToScreen(&on);
    SetCursorPos(on.x, on.y);
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(connect.CenterPoint().x, connect.CenterPoint().y));
    clock.advance(SECControlBar::kToolTipDelay - 100);
    pump();
    EXPECT_EQ(bar->GetToolTipWindow(), nullptr) << "not before the mouse has rested";
    clock.advance(100);
    pump();
    const HWND tip = bar->GetToolTipWindow();
    ASSERT_NE(tip, nullptr);
    char text[64] = {};
    GetWindowText(tip, text, sizeof text);
    EXPECT_STREQ(text, "Connect");
    EXPECT_TRUE(IsWindowVisible(tip));
    RECT where{};
    GetWindowRect(tip, &where);
    EXPECT_GT(where.top, on.y) << "below the mouse";
    const QImage picture = gdi::renderWindow(tip);
    keep(picture, "tool-tip");
    EXPECT_EQ(pixel(picture, 2, 2), GetSysColor(COLOR_INFOBK));
    EXPECT_GT(inkIn(picture, CRect(0, 0, picture.width(), picture.height()), GetSysColor(COLOR_INFOTEXT)), 20);

    // A command without a string of its own takes the label of its item in the frame's menu.
    const HMENU barMenu = CreateMenu();
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 40200, "&Print...\tCtrl+P");
    AppendMenu(barMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    SetMenu(m_frame->m_hWnd, barMenu);
    bar->ReplaceButton(0, 40200);
    const CRect print = bar->GetButtonRects()[0];
    CPoint onPrint = print.CenterPoint();
    bar->ClientToScreen(&onPrint);
    SetCursorPos(onPrint.x, onPrint.y);
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(print.CenterPoint().x, print.CenterPoint().y));
    EXPECT_EQ(bar->GetToolTipWindow(), nullptr) << "the mouse moved to another button";
    clock.advance(SECControlBar::kToolTipDelay);
    pump();
    ASSERT_NE(bar->GetToolTipWindow(), nullptr);
    GetWindowText(bar->GetToolTipWindow(), text, sizeof text);
    EXPECT_STREQ(text, "Print");

    // The mouse goes away: the tip goes with it.
    SetCursorPos(on.x, on.y + 200);
    clock.advance(SECControlBar::kToolTipDelay);
    pump();
    EXPECT_EQ(bar->GetToolTipWindow(), nullptr);
    EXPECT_FALSE(IsWindow(tip));
    SetMenu(m_frame->m_hWnd, nullptr);
    DestroyMenu(barMenu);
    m_frame->m_pControlBarManager = nullptr;
}

TEST_F(BarPaint, ATipShowsAMenuTextWithoutTheMarksOfItsUnderlinedLetter) {
    InitCommonControls();
    const auto tipPicture = [&](const char* text, DWORD style) {
        const HWND tip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP | style, 0, 0, 0, 0, m_frame->m_hWnd,
                                          nullptr, nullptr, nullptr);
        win32::showToolTipBelow(tip, text, POINT{100, 100});
        const QImage picture = gdi::renderWindow(tip);
        ::DestroyWindow(tip);
        return picture;
    };
    struct Case {
        const char* text;
        const char* shown;  // the text drawn as it is
    };
    const Case cases[] = {{"&Line Graph", "Line Graph"}, {"Fish && Chips", "Fish & Chips"}, {"Spectral Graph", "Spectral Graph"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QImage tip = tipPicture(c.text, 0);
        ASSERT_FALSE(tip.isNull());
        EXPECT_EQ(tip, tipPicture(c.shown, TTS_NOPREFIX));
    }
    // A tip that shows its texts as they are is wider by the mark.
    EXPECT_GT(tipPicture("&Line Graph", TTS_NOPREFIX).width(), tipPicture("Line Graph", TTS_NOPREFIX).width());
}

TEST_F(BarPaint, TabWindowShowsItsTabsAlongTheBottom) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    SECTabWnd tabs;
    ASSERT_TRUE(tabs.Create(&host));
    CWnd list;
    CWnd graph;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 1));
    ASSERT_TRUE(graph.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 2));
    tabs.AddTab(&list, "List");
    tabs.AddTab(&graph, "Graph");
    const QImage picture = gdi::renderWindow(tabs.m_hWnd);
    keep(picture, "tab-window");
    // The strip's tabs: 80 wide from the left along the bottom 22 pixels.
    const int top = 200 - SECTabWnd::kStripHeight;
    const CRect first(1, top + 2, 79, 198);
    const CRect second(81, top + 2, 159, 198);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    EXPECT_EQ(pixel(picture, 40, top + 3), GetSysColor(COLOR_WINDOW)) << "the active tab";
    EXPECT_EQ(pixel(picture, 120, top + 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(inkIn(picture, first, text), 10);
    EXPECT_GT(inkIn(picture, second, text), 10);
    EXPECT_EQ(pixel(picture, 200, top + 10), GetSysColor(COLOR_BTNFACE)) << "the strip beyond the tabs";

    // A click on the second tab activates it and repaints the strip alone.
    RECT update;
    ASSERT_FALSE(GetUpdateRect(tabs.m_hWnd, &update, FALSE));
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, top + 10));
    int active = -1;
    ASSERT_TRUE(tabs.GetActiveTab(active));
    EXPECT_EQ(active, 1);
    ASSERT_TRUE(GetUpdateRect(tabs.m_hWnd, &update, FALSE));
    EXPECT_EQ(CRect(update), CRect(0, top, 300, 200));
    const QImage turned = shownNow(tabs.m_hWnd);
    EXPECT_EQ(pixel(turned, 40, top + 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pixel(turned, 120, top + 3), GetSysColor(COLOR_WINDOW));
    tabs.DestroyWindow();
    host.DestroyWindow();
}

}  // namespace barpaint_file
