// Document windows of the application on a screen, worked by a person's mouse and keys: a document brought
// forward by a click on its caption, by the Window menu or by restoring it from its minimised caption shows
// its list panel; a minimised document is drawn inactive while another is active; a maximised document is
// named in brackets in the main window's title; Window, Tile shows every document's layout below its
// panel; the panel dragged by its caption into the layout shows an outline while it moves and floats
// inside the window with its grid in sight, and its inner splitter is a bar the mouse finds; a right click
// on the tree's chosen item and on a layout object opens their menus where the mouse is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CLumetraView.h"
#include "CSplitterCustom.h"
#include "CTreeListDlg.h"
#include "ScreenDriver.h"
#include "XScreen.h"
#include "gdi/SystemMetrics.h"
#include "ui/ScreenWindow.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/NonClient.h"

namespace document_windows_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::pixelsOf;
using app_on_screen::rgbOf;
using app_on_screen::WhenReady;
using testing_support::pumpUntil;
using testing_support::waitForStep;

constexpr const char* kMenuClass = "#32768";

// The layout view's background.
constexpr QRgb kLayoutBackground = qRgb(0x7D, 0x9E, 0xC0);

class DocumentWindowsOnScreen : public AppOnScreen {
protected:
    static CChildFrame* FrameOf(CLumetraDoc* doc) { return CChildFrame::FrameOf(doc); }
    // A part of a document window's frame (window coordinates of its layout) on the screen.
    static RECT OnScreen(HWND hwnd, const RECT& part) {
        const RECT window = ScreenRectOf(hwnd);
        return RECT{window.left + part.left, window.top + part.top, window.left + part.right, window.top + part.bottom};
    }
    static POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // A point of the caption, `along` pixels from its left end.
    static POINT OnCaption(CChildFrame* frame, int along) {
        const RECT caption = OnScreen(frame->m_hWnd, win32::nonClientLayout(frame->m_hWnd).caption);
        return POINT{caption.left + along, (caption.top + caption.bottom) / 2};
    }
    CChildFrame* ActiveFrame() const { return dynamic_cast<CChildFrame*>(main->MDIGetActive()); }
    // The screen shows the panel's tree as the window paints it afresh.
    void ExpectTreeShown(CChildFrame* frame, const std::string& name) {
        EXPECT_EQ(OwnPictureDiffers(ScreenRectOf(frame->GetTreeList().GetTreeCtrl().m_hWnd), name), 0)
            << "the tree is not shown as it paints itself (" << app_on_screen::buildFolder() << "/" << name << "-*.png)";
    }
    // Two documents, both restored, the second in front (as the main window's buttons leave them).
    void TwoRestoredDocuments(CChildFrame*& one, CChildFrame*& two) {
        CLumetraDoc* first = NewDocumentByKeys();
        CLumetraDoc* second = NewDocumentByKeys();
        ASSERT_TRUE(first != nullptr && second != nullptr);
        one = FrameOf(first);
        two = FrameOf(second);
        two->MDIRestore();
        ASSERT_FALSE(two->IsZoomed());
        ASSERT_EQ(ActiveFrame(), two);
        SettledPicture();
    }
};

TEST_F(DocumentWindowsOnScreen, ADocumentBroughtForwardShowsItsPanelAndAMinimisedOneIsDrawnInactive) {
    CChildFrame* one = nullptr;
    CChildFrame* two = nullptr;
    TwoRestoredDocuments(one, two);
    if (HasFatalFailure()) return;

    // A click on the first's caption, where it shows above the second.
    ClickAt(OnCaption(one, 60));
    ASSERT_EQ(waitForStep("the click on the first's caption to bring it forward", [&] { return ActiveFrame() == one; }), "");
    ExpectTreeShown(one, "forward-by-caption");

    // Window, 2: the second.
    Press({"alt+w", "2"});
    ASSERT_EQ(waitForStep("Window 2 to bring the second forward", [&] { return ActiveFrame() == two; }), "");
    ExpectTreeShown(two, "forward-by-window-menu");

    // The second's minimise button: the first is the active one, the minimised second is drawn inactive.
    ClickAt(Middle(OnScreen(two->m_hWnd, win32::nonClientLayout(two->m_hWnd).minimizeButton)));
    ASSERT_EQ(waitForStep("the minimise button to minimise the second",
                          [&] { return two->IsIconic() && ActiveFrame() == one; }),
              "");
    const QImage minimised = SettledPicture();
    minimised.save(QString::fromStdString(app_on_screen::buildFolder() + "/document-minimised.png"));
    const QRgb active = rgbOf(GetSysColor(COLOR_ACTIVECAPTION));
    const auto captionOf = [&](CChildFrame* frame) {
        return InPicture(OnScreen(frame->m_hWnd, win32::nonClientLayout(frame->m_hWnd).caption));
    };
    EXPECT_EQ(pixelsOf(minimised, captionOf(two), active), 0) << "the minimised document is drawn active";
    EXPECT_GT(pixelsOf(minimised, captionOf(one), active), 100) << "the active document is not drawn active";
    ExpectTreeShown(one, "forward-after-minimise");

    // A double click on the minimised caption restores the second in front.
    ClickAt(OnCaption(two, 40), "1", 2);
    ASSERT_EQ(waitForStep("the double click to restore the second",
                          [&] { return !two->IsIconic() && ActiveFrame() == two; }),
              "");
    ExpectTreeShown(two, "forward-by-restoring");
}

TEST_F(DocumentWindowsOnScreen, AMaximisedDocumentIsNamedInBracketsAndTileShowsEveryLayout) {
    CChildFrame* one = nullptr;
    CChildFrame* two = nullptr;
    TwoRestoredDocuments(one, two);
    if (HasFatalFailure()) return;
    CDocument* first = one->GetActiveDocument();
    const auto titleIs = [&](const std::string& expected) {
        return waitForStep("the main window's title " + expected,
                           [&] { return testing_support::shownWindow(std::stoul(window)).title == expected; });
    };
    const std::string app = main->GetTitle().GetString();

    // The first brought forward by a click on its caption: restored, it is named after the main window's
    // title.
    ClickAt(OnCaption(one, 60));
    ASSERT_EQ(waitForStep("the click on the first's caption to bring it forward", [&] { return ActiveFrame() == one; }), "");
    EXPECT_EQ(titleIs(app + " - " + first->GetTitle().GetString()), "");

    // Its caption's maximise button: the main window names it in brackets only, after its own title.
    ClickAt(Middle(OnScreen(one->m_hWnd, win32::nonClientLayout(one->m_hWnd).maximizeButton)));
    ASSERT_EQ(waitForStep("the maximise button to maximise the first", [&] { return one->IsZoomed() != FALSE; }), "");
    EXPECT_EQ(titleIs(app + " - [" + first->GetTitle().GetString() + "]"), "")
        << "the title reads " << testing_support::shownWindow(std::stoul(window)).title;

    // Window, Tile: both restored, one above the other, each showing its layout below its panel.
    Press({"alt+w", "t"});
    ASSERT_EQ(waitForStep("Tile to restore and place both", [&] { return !one->IsZoomed() && !two->IsZoomed(); }), "");
    const QImage tiled = SettledPicture();
    tiled.save(QString::fromStdString(app_on_screen::buildFolder() + "/documents-tiled.png"));
    for (CChildFrame* frame : {one, two}) {
        SCOPED_TRACE(frame == one ? "first" : "second");
        CRect client;
        frame->GetClientRect(&client);
        CRect panel;
        frame->GetTreeList().GetWindowRect(&panel);
        EXPECT_LT(panel.Height() * 2, client.Height()) << "the panel fills the window";
        const QRect view = InPicture(ScreenRectOf(frame->GetSheetView(0)->m_hWnd));
        EXPECT_GT(pixelsOf(tiled, view, kLayoutBackground), view.width() * view.height() / 4) << "no layout shows";
    }
}

TEST_F(DocumentWindowsOnScreen, ThePanelDroppedInTheLayoutFloatsInSightAndItsSplitterIsABarTheMouseFinds) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = FrameOf(doc);
    CTreeListDlg& panel = frame->GetTreeList();
    const RECT docked = ScreenRectOf(panel.m_hWnd);
    const QImage before = SettledPicture();

    // The panel's caption lies on top of its window: grabbed there and moved into the middle of the layout.
    const POINT grab{docked.left + 60, docked.top - SECMDIChildWnd::kCaptionHeight / 2};
    const POINT drop = Middle(ScreenRectOf(frame->GetSheetView(0)->m_hWnd));
    MouseMoveTo(grab);
    MouseButton(true);
    ASSERT_EQ(waitForStep("the press on the caption", [] { return GetCapture() != nullptr; }), "");
    MouseMoveTo(POINT{(grab.x + drop.x) / 2, (grab.y + drop.y) / 2});
    MouseMoveTo(drop);
    ASSERT_EQ(waitForStep("an outline where the panel is dragged to",
                          [&] {
                              POINT mouse{};
                              GetCursorPos(&mouse);
                              return mouse.x == drop.x && mouse.y == drop.y && !frame->GetDragOutline().IsRectEmpty();
                          }),
              "");
    CRect outline = frame->GetDragOutline();
    frame->ClientToScreen(&outline);
    // The screen shows the outline: along its edges what was there, inverted.
    const QRect edges = InPicture(outline);
    const std::vector<QPoint> onEdges = {{edges.left() + 1, edges.center().y()}, {edges.right() - 1, edges.center().y()},
                                         {edges.center().x(), edges.top() + 1}, {edges.center().x(), edges.bottom() - 1}};
    EXPECT_EQ(waitForStep("the screen to show the outline",
                          [&] {
                              const QImage shot = testing_support::screenshot(std::stoul(window));
                              const int band = shot.height() - before.height();
                              return std::all_of(onEdges.begin(), onEdges.end(), [&](const QPoint& p) {
                                  return shot.pixel(p.x(), p.y() + band) == (before.pixel(p) ^ 0x00FFFFFFU);
                              });
                          }),
              "");
    MouseButton(false);
    ASSERT_EQ(waitForStep("the drop to end the drag", [&] { return frame->GetDragOutline().IsRectEmpty() && GetCapture() == nullptr; }),
              "");

    // It floats where the outline showed, inside the document window and the main window, its grid in sight.
    const CRect floating(ScreenRectOf(panel.m_hWnd));
    EXPECT_EQ(floating, outline);
    CRect frameClient;
    frame->GetClientRect(&frameClient);
    frame->ClientToScreen(&frameClient);
    CRect mainClient;
    main->GetClientRect(&mainClient);
    main->ClientToScreen(&mainClient);
    CRect inside;
    EXPECT_EQ(inside.IntersectRect(floating, frameClient) ? inside : CRect(), floating) << "it reaches out of the document window";
    EXPECT_EQ(inside.IntersectRect(floating, mainClient) ? inside : CRect(), floating) << "it reaches out of the main window";
    EXPECT_LT(floating.Width(), CRect(docked).Width()) << "it floats at its full docked width";
    const CRect grid(ScreenRectOf(panel.GetGridArea().m_hWnd));
    EXPECT_TRUE(inside.IntersectRect(grid, floating) && inside.Width() >= 100 && inside.Height() >= 50) << "its grid is out of sight";
    EXPECT_EQ(OwnPictureDiffers(floating, "floating-panel"), 0);

    // The splitter between tree and grid: pressed on its sixth pixel across and dragged 40 pixels on.
    CSplitterCustom* splitter = panel.GetSplitter();
    ASSERT_NE(splitter, nullptr);
    const RECT bar = ScreenRectOf(splitter->m_hWnd);
    const bool stacked = splitter->IsStacked();
    const int across = stacked ? bar.bottom - bar.top : bar.right - bar.left;
    EXPECT_GE(across, 6) << "a bar the mouse hardly finds";
    const POINT press = stacked ? POINT{(bar.left + bar.right) / 2, bar.top + 5} : POINT{bar.left + 5, (bar.top + bar.bottom) / 2};
    const RECT treeBefore = ScreenRectOf(panel.GetTreeCtrl().m_hWnd);
    MouseMoveTo(press);
    MouseButton(true);
    ASSERT_EQ(waitForStep("the press on the splitter", [&] { return GetCapture() == splitter->m_hWnd; }), "");
    MouseMoveTo(stacked ? POINT{press.x, press.y + 20} : POINT{press.x + 20, press.y});
    MouseMoveTo(stacked ? POINT{press.x, press.y + 40} : POINT{press.x + 40, press.y});
    MouseButton(false);
    EXPECT_EQ(waitForStep("the tree to grow by the drag",
                          [&] {
                              const RECT now = ScreenRectOf(panel.GetTreeCtrl().m_hWnd);
                              return stacked ? now.bottom == treeBefore.bottom + 40 : now.right == treeBefore.right + 40;
                          }),
              "");
}

TEST_F(DocumentWindowsOnScreen, ARightClickOpensTheMenuOfTheTreesChosenItemAndOfALayoutObject) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = FrameOf(doc);
    CTreeCtrl& tree = frame->GetTreeList().GetTreeCtrl();
    SettledPicture();

    // A menu the person looks at, then closes with Escape.
    struct Seen {
        RECT place{};
        long painted = 0;
    };
    auto rightClickForMenu = [&](POINT at, Seen& seen) {
        std::unique_ptr<testing_support::RunningTool> escape;
        WhenReady look([] { return app_on_screen::shownWindowOfClass(kMenuClass) != nullptr; },
                       [&] {
                           const HWND menu = app_on_screen::shownWindowOfClass(kMenuClass);
                           seen.place = ScreenRectOf(menu);
                           pumpUntil([&] { return testing_support::paintsOf(app_on_screen::screenWindowOf(menu)->winId()) > 0; });
                           seen.painted = testing_support::paintsOf(app_on_screen::screenWindowOf(menu)->winId());
                           escape = app_on_screen::pressLater("Escape");
                       });
        const std::size_t shownBefore = person.menusShown.size();
        ClickAt(at, "3");
        EXPECT_EQ(waitForStep("a menu to open at the right click and close by Escape",
                              [&] { return look.done() && app_on_screen::shownWindowOfClass(kMenuClass) == nullptr; }),
                  "");
        if (escape) escape->wait();
        return person.menusShown.size() > shownBefore ? person.menusShown.back() : std::vector<UINT>();
    };

    // The tree: on the group chosen in it, its menu: Rename, Delete and Select Target.
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(tree.GetSelectedItem(), &label, TRUE));
    CPoint onGroup = label.CenterPoint();
    tree.ClientToScreen(&onGroup);
    Seen groupMenu;
    EXPECT_EQ(rightClickForMenu(onGroup, groupMenu), (std::vector<UINT>{10414, 10415, 10501}));
    EXPECT_EQ(groupMenu.place.left, onGroup.x) << "the menu opens where the mouse is";
    EXPECT_EQ(groupMenu.place.top, onGroup.y);
    EXPECT_GT(groupMenu.painted, 0) << "the menu was not drawn";

    // The layout: on the first object of the first sheet, the menu of its kind, which ends with Properties.
    CLumetraView* view = frame->GetSheetView(0);
    DrawObjList& objects = doc->GetSheetObjects(0);
    ASSERT_FALSE(objects.IsEmpty()) << "the new document's layout has no object";
    CRect shape = view->PageToWindow(objects.GetHead()->GetPosition());
    shape.NormalizeRect();
    CPoint onObject = shape.CenterPoint();
    view->ClientToScreen(&onObject);
    Seen objectMenu;
    const std::vector<UINT> offered = rightClickForMenu(onObject, objectMenu);
    ASSERT_FALSE(offered.empty()) << "no menu for the layout object";
    EXPECT_EQ(offered.back(), 10601u);
    EXPECT_EQ(objectMenu.place.left, onObject.x);
    EXPECT_EQ(objectMenu.place.top, onObject.y);
}

}  // namespace document_windows_screen
