// The layout's graphs on the screen: a chromaticity diagram drawn at the sizes a person draws it shows no
// text over another, as the screen's device draws them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CDrawObjToolBar.h"
#include "CDrawTool.h"
#include "CLumetraView.h"
#include "CoveredTexts.h"
#include "ScreenDriver.h"
#include "gdi/TextRecording.h"
#include "win32/MouseKeys.h"

namespace layout_labels_screen {

using app_on_screen::AppOnScreen;
using testing_support::pumpUntil;

class LayoutLabelsOnScreen : public AppOnScreen {
protected:
    // The entry's component dragged over the position, as the tool takes a person's drag.
    static void Insert(CLumetraView& view, const char* menuText, const CRect& position) {
        const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
        ASSERT_NE(toolBar, nullptr);
        int entry = 0;
        while (entry < toolBar->GetEntryCount() && toolBar->GetMenuText(entry) != menuText) ++entry;
        ASSERT_LT(entry, toolBar->GetEntryCount()) << menuText << " is not in the component list";
        view.SendMessage(WM_COMMAND, CDrawObjToolBar::kFirstCommand + static_cast<UINT>(entry), 0);
        const CPoint from = view.PageToWindow(position.TopLeft());
        const CPoint to = view.PageToWindow(position.BottomRight());
        view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }
};

TEST_F(LayoutLabelsOnScreen, AChromaticityDiagramShowsNoTextOverAnotherAtTheSizesAPersonDraws) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = CChildFrame::FrameOf(doc);
    CLumetraView* view = frame->GetSheetView(0);
    ASSERT_NE(view, nullptr);
    doc->GetSerializeData().SetEditMode(true);
    // A click in the layout makes it the view the person works in.
    CRect inView;
    view->GetClientRect(&inView);
    CPoint at(inView.right - 20, inView.bottom - 20);
    view->ClientToScreen(&at);
    ClickAt(at);
    ASSERT_TRUE(pumpUntil([&] { return frame->GetActiveView() == view; })) << "the layout is not the active view";
    // The template's objects go, so the new one shows at the page's top left.
    view->SendMessage(WM_COMMAND, 57642, 0);
    view->SendMessage(WM_COMMAND, CLumetraView::kEditDelete, 0);
    struct Size {
        int width;
        int height;
    };
    const std::vector<Size> sizes = {{150, 120}, {100, 80}, {300, 250}, {154, 125}, {96, 77}, {298, 250}};
    for (const Size& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(at);
        const CRect position(20, -20, 20 + size.width * 100 / 96, -20 - size.height * 100 / 96);
        Insert(*view, "Chromaticity Diagram", position);
        ASSERT_FALSE(doc->GetSheetObjects(0).IsEmpty()) << "active " << view->IsActive() << " shape " << CDrawTool::s_currentShape;
        CDrawObj* object = doc->GetSheetObjects(0).GetTail();
        ASSERT_NE(object, nullptr);
        std::vector<gdi::DrawnText> texts;
        {
            gdi::TextRecording recording;
            view->Invalidate(FALSE);
            const QImage shown = SettledPicture();
            shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/layout-labels-" + at + ".png"));
            texts = recording.texts();
        }
        EXPECT_FALSE(texts.empty());
        const std::vector<std::string> covered = testing_support::coveredTexts(texts);
        EXPECT_TRUE(covered.empty()) << testing_support::joined(covered);
        view->Select(object, false);
        view->SendMessage(WM_COMMAND, CLumetraView::kEditDelete, 0);
    }
}

}  // namespace layout_labels_screen
