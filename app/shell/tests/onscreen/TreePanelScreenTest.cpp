// The document window's list panel on a screen of the test's own, with the application started in this
// process as lumetra starts it (its main frame, child frames and panels, the person as the operator):
// File New by its keys shows the document's lists in the panel's tree, their texts and pictures drawn and
// the screen showing what the window's own picture shows; a click on the target list makes it the current
// list, the grid beside shows it, and a measurement then goes into the targets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CChildFrame.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CTreeListDlg.h"
#include "AppOnScreen.h"
#include "ScreenDriver.h"
#include "gdi/Pictures.h"
#include "gdi/RectFunctions.h"
#include "gdi/SystemMetrics.h"
#include "win32/Focus.h"

namespace tree_panel_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeyWhenShown;
using testing_support::pumpUntil;
using testing_support::waitForStep;

// The dark (text) pixels in the area; the pixels other than the background's.
int darkPixels(const QImage& picture, const RECT& area) {
    int dark = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.height()); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.width()); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

// The grey level of the darkest pixel in the area: text drawn black reaches the bottom of the scale, text
// drawn grey stays half way up.
int darkest(const QImage& picture, const QRect& area) {
    int level = 255;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) level = std::min(level, qGray(picture.pixel(x, y)));
    return level;
}

int pixelsUnlike(const QImage& picture, const RECT& area, QRgb background) {
    int unlike = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.height()); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.width()); ++x)
            if (picture.pixel(x, y) != background) ++unlike;
    return unlike;
}

class TreePanelOnScreen : public AppOnScreen {
protected:
    // The rectangle of the control's client area in the main window's client area.
    RECT inMainClient(HWND control) const {
        RECT rect{};
        GetClientRect(control, &rect);
        POINT origin{0, 0};
        ClientToScreen(control, &origin);
        POINT mainOrigin{0, 0};
        ClientToScreen(main->m_hWnd, &mainOrigin);
        OffsetRect(&rect, origin.x - mainOrigin.x, origin.y - mainOrigin.y);
        return rect;
    }
    // The screen shows what the main window paints of the control afresh.
    bool screenShowsOwnPicture(HWND control, const std::string& name) {
        const long differing = OwnPictureDiffers(ScreenRectOf(control), name);
        EXPECT_EQ(differing, 0) << "the screen does not show the window's own picture of " << name << " (see "
                                << app_on_screen::buildFolder() << "/" << name << "-*.png)";
        return differing == 0;
    }
};

TEST_F(TreePanelOnScreen, ShowsTheListsAndAClickOnTheTargetListMakesItCurrent) {
    // File New, by its keys.
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr) << "File New made no document";
    CTreeListDlg& panel = CChildFrame::FrameOf(doc)->GetTreeList();
    CTreeCtrl& tree = panel.GetTreeCtrl();
    ASSERT_TRUE(pumpUntil([&] { return tree.IsWindowVisible() != FALSE; })) << "the panel's tree is not shown";

    // Each list of the tree shows its text, and its picture before it.
    const QImage picture = gdi::renderWindow(main->m_hWnd);
    picture.save(QString::fromStdString(app_on_screen::buildFolder() + "/tree-panel-main-window.png"));
    const RECT treeArea = inMainClient(tree.m_hWnd);
    // Below the last row lies the tree's background.
    const QRgb background = picture.pixel(treeArea.left + 4, treeArea.bottom - 4);
    std::vector<std::string> texts;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE)) {
        const std::string text = tree.GetItemText(item).GetString();
        texts.push_back(text);
        SCOPED_TRACE(text);
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        label.OffsetRect(treeArea.left, treeArea.top);
        const RECT icon{label.left - 19, label.top, label.left - 3, label.bottom};
        EXPECT_GT(darkPixels(picture, label), 10) << "the text is not drawn";
        EXPECT_GT(pixelsUnlike(picture, icon, background), 20) << "the picture is not drawn";
    }
    // The document's root, the groups with the list of no target, the lists with all targets.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], "Groups");
    EXPECT_EQ(texts[3], "Lists");
    EXPECT_TRUE(screenShowsOwnPicture(tree.m_hWnd, "tree-panel-new"));
    EXPECT_EQ(panel.GetCurrentEntry(), 1) << "the list of no target is current in a new document";

    // A click on all targets.
    const HTREEITEM targets = tree.GetNextItem(tree.GetNextItem(tree.GetRootItem(), TVGN_CHILD), TVGN_NEXT);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(tree.GetChildItem(targets), &label, TRUE));
    CPoint at = label.CenterPoint();
    tree.ClientToScreen(&at);
    ClickAt(at);
    EXPECT_TRUE(pumpUntil([&] { return panel.GetCurrentEntry() == CTreeListDlg::kAllTargets; }))
        << "the click did not make the target list current (entry " << panel.GetCurrentEntry() << ")";
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    EXPECT_EQ(key, CListManager::kAllTargets);
    // The grid beside is the list grid, showing the targets.
    EXPECT_TRUE(panel.ShowsListGrid());
    EXPECT_TRUE(panel.GetListGrid().IsWindowVisible());
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetChildItem(targets));
    EXPECT_TRUE(screenShowsOwnPicture(tree.m_hWnd, "tree-panel-targets"));

    // The demonstration instrument connected from the Instrument menu, then Measure Sample by its key: with
    // the target list current the measurement is a target's.
    doc->GetSerializeData().SetTargetAutoName(true);
    {
        KeyWhenShown demo("Connection(Demo)", "Return");
        Press({"alt+i", "c"});
        ASSERT_TRUE(pumpUntil([&] { return demo.done() && app->m_bConnected; })) << "the demonstration instrument did not connect";
    }
    const auto count = [](const CListManager::EntryList* list) { return list ? list->size() : 0u; };
    const auto targetsBefore = count(doc->GetAllTargetList());
    Press({"F4"});
    EXPECT_TRUE(pumpUntil([&] { return count(doc->GetAllTargetList()) == targetsBefore + 1; })) << "no target was measured";
    EXPECT_EQ(count(doc->GetAllSampleList()), 0u);
}

// The layout taking the focus away from the list panel leaves the tree's labels as black as ever; only the
// selected item's highlight turns to the button face, as a tree without the focus shows its selection. Help
// About and the print preview, once closed, give the focus back to the tree: its selection shows in the
// highlight's colour again.
TEST_F(TreePanelOnScreen, ATreeWithoutTheFocusKeepsItsLabelsBlackAndAboutOrThePreviewGiveTheFocusBack) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr) << "File New made no document";
    CChildFrame* frame = CChildFrame::FrameOf(doc);
    CTreeCtrl& tree = frame->GetTreeList().GetTreeCtrl();
    CLumetraView* view = frame->GetSheetView(0);
    ASSERT_NE(view, nullptr);
    CRect layout;
    view->GetClientRect(&layout);
    view->ClientToScreen(&layout);

    struct Away {
        const char* what;
        std::function<void()> act;
        bool focusBack;  // the tree has the focus again afterwards
    };
    const Away aways[] = {
        {"a click on an empty spot of the layout",
         [&] {
             ClickAt(POINT{layout.right - 20, layout.bottom - 20});
             ASSERT_EQ(waitForStep("the layout to take the focus", [&] { return ::GetFocus() == view->m_hWnd; }), "");
         },
         false},
        {"Help About closed", [&] { OpenAndCloseAboutBox(); }, true},
        {"the print preview closed", [&] { OpenAndClosePreview(); }, true},
    };
    const QRgb face = app_on_screen::rgbOf(GetSysColor(COLOR_3DFACE));
    const QRgb highlight = app_on_screen::rgbOf(GetSysColor(COLOR_HIGHLIGHT));
    for (const Away& away : aways) {
        SCOPED_TRACE(away.what);
        // The person works in the tree first: a click on its selected item.
        CRect selected;
        ASSERT_TRUE(tree.GetItemRect(tree.GetSelectedItem(), &selected, TRUE));
        tree.ClientToScreen(&selected);
        ClickAt(selected.CenterPoint());
        ASSERT_EQ(waitForStep("the tree to take the focus", [&] { return ::GetFocus() == tree.m_hWnd; }), "");
        SettledPicture();

        away.act();
        if (HasFatalFailure()) return;
        const QImage shown = SettledPicture();
        ASSERT_FALSE(shown.isNull());
        const std::string name = std::string("tree-without-focus-") + std::to_string(&away - aways);
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/" + name + ".png"));
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE)) {
            SCOPED_TRACE(tree.GetItemText(item).GetString());
            const QRect label = LabelInPicture(tree, item);
            EXPECT_LT(darkest(shown, label), 80) << "the label is drawn grey (see " << name << ".png)";
            if (item == tree.GetSelectedItem()) {
                EXPECT_GT(app_on_screen::pixelsOf(shown, label, away.focusBack ? highlight : face), label.width() * label.height() / 2)
                    << (away.focusBack ? "the selection does not show in the highlight's colour"
                                       : "the selection does not show on the button face");
            }
        }
        EXPECT_EQ(::GetFocus() == tree.m_hWnd, away.focusBack);
    }
}

// The tree keeps the focus through whatever the person opens and closes by keys: after Help > About closed
// with Enter, the print preview closed with Escape, a message box answered with Enter, a menu closed with
// Escape and another document left again, Down moves the tree's selection to the next item, and the screen
// shows it there in the colour of a selection with the focus.
TEST_F(TreePanelOnScreen, DownMovesTheTreesSelectionAfterAboutThePreviewAMessageBoxAMenuAndAnotherDocument) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr) << "File New made no document";
    CTreeCtrl& tree = CChildFrame::FrameOf(doc)->GetTreeList().GetTreeCtrl();
    const auto itemNamed = [&](const std::string& name) {
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE))
            if (std::string(tree.GetItemText(item).GetString()).starts_with(name)) return item;
        return HTREEITEM{};
    };
    // Two groups made by Edit > Create Group, each named in the dialog.
    for (const char* name : {"G1", "G2"}) {
        const KeyWhenShown named("Group Name", "Return", name);
        Press({"alt+e", "g"});
        ASSERT_EQ(waitForStep(std::string("the group ") + name,
                              [&] {
                                  return named.done() && itemNamed(name) != nullptr &&
                                         app_on_screen::shownWindowTitled("Group Name") == nullptr;
                              }),
                  "");
    }
    const HTREEITEM g1 = itemNamed("G1");
    ASSERT_NE(g1, nullptr);
    const HTREEITEM next = tree.GetNextItem(g1, TVGN_NEXTVISIBLE);
    ASSERT_NE(next, nullptr);
    const QRgb highlight = app_on_screen::rgbOf(GetSysColor(COLOR_HIGHLIGHT));
    // The item the screen shows selected with the focus: its label on the highlight's colour.
    const auto shownSelected = [&](HTREEITEM item) {
        const QImage shown = SettledPicture();
        const QRect label = LabelInPicture(tree, item);
        return !shown.isNull() && app_on_screen::pixelsOf(shown, label, highlight) > label.width() * label.height() / 2;
    };

    struct Away {
        const char* what;
        std::function<void()> act;
    };
    const Away aways[] = {
        {"Help About closed with Enter",
         [&] {
             Press({"alt+h", "a"});
             ASSERT_EQ(waitForStep("the About box", [] { return CSplashWnd::GetSplashWnd() != nullptr && app_on_screen::screenWindowOf(CSplashWnd::GetSplashWnd()->m_hWnd) != nullptr; }), "");
             Press({"Return"});
             ASSERT_EQ(waitForStep("the About box to close", [] { return CSplashWnd::GetSplashWnd() == nullptr; }), "");
         }},
        {"the print preview closed with Escape", [&] { OpenAndClosePreview(); }},
        {"Delete Group's question answered No with Enter",
         [&] {
             const testing_support::WhenReady answer([] { return app_on_screen::shownWindowOfClass("#32770") != nullptr; },
                                                     [] { testing_support::pressKeys({"Return"}); });
             Press({"alt+e", "u"});
             ASSERT_EQ(waitForStep("the question to be answered", [&] { return answer.done() && app_on_screen::shownWindowOfClass("#32770") == nullptr; }), "");
         }},
        {"the File menu closed with Escape",
         [&] {
             Press({"alt+f", "Escape"});
             ASSERT_EQ(waitForStep("the menu to close", [] { return app_on_screen::shownWindowOfClass("#32768") == nullptr; }), "");
         }},
        {"a second document made with Ctrl+N, then left with Ctrl+F6",
         [&] {
             ASSERT_NE(NewDocumentByKeys(), nullptr);
             Press({"ctrl+F6"});
             ASSERT_EQ(waitForStep("the first document to come forward", [&] { return ActiveDocument() == doc; }), "");
         }},
    };
    for (const Away& away : aways) {
        SCOPED_TRACE(away.what);
        // The person clicks G1 in the tree.
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(g1, &label, TRUE));
        tree.ClientToScreen(&label);
        ClickAt(label.CenterPoint());
        ASSERT_EQ(waitForStep("G1 shown selected after the click", [&] { return shownSelected(g1); }), "");

        away.act();
        if (HasFatalFailure()) return;
        Press({"Down"});
        EXPECT_EQ(waitForStep("Down to move the selection shown on to the item after G1", [&] { return shownSelected(next); },
                              std::chrono::seconds(20)),
                  "")
            << "the focus is on " << ::GetFocus() << ", the tree is " << tree.m_hWnd;
        // Back to G1 for the next case.
        Press({"Up"});
    }
}

}  // namespace tree_panel_screen
