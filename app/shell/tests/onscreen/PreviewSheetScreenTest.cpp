// The print preview on a screen: whichever sheet the document's print mode previews, once the preview is
// closed the document window shows again the sheet the person had chosen, and that sheet's view is the one
// the window's commands and keys go to.

#include <gtest/gtest.h>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CLumetraView.h"
#include "ScreenDriver.h"
#include "gdi/PrintPreview.h"
#include "grid/SECTabWnd.h"

namespace preview_sheet_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

class PreviewSheetOnScreen : public AppOnScreen {
protected:
    int ActiveSheet(CChildFrame& child) const {
        int sheet = -1;
        child.GetTabWnd().GetActiveTab(sheet);
        return sheet;
    }
    // The person's click on the sheet's tab in the strip along the tab window's bottom edge.
    void ClickSheetTab(CChildFrame& child, int sheet) {
        SECTabWnd& tabs = child.GetTabWnd();
        const CRect area = tabs.GetSheetRect();
        POINT at{sheet * SECTabWnd::kTabWidth + SECTabWnd::kTabWidth / 2, area.bottom + SECTabWnd::kStripHeight / 2};
        tabs.ClientToScreen(&at);
        ClickAt(at);
    }
};

TEST_F(PreviewSheetOnScreen, ClosingThePreviewShowsTheSheetThePersonWasOn) {
    struct Case {
        int printMode;
        int previewed;  // the sheet the preview shows
    };
    const Case cases[] = {
        {0, 0},  // the first sheet is brought to the front for its preview
        {1, 1},
        {2, 0},  // the list is printed; the first sheet's view stands for the document
    };
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CChildFrame* child = CChildFrame::FrameOf(doc);
    ASSERT_NE(child, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printMode);
        if (ActiveSheet(*child) != 1) {
            SettledPicture();
            ClickSheetTab(*child, 1);
            ASSERT_EQ(waitForStep("Sheet 2 chosen by its tab", [&] { return ActiveSheet(*child) == 1; }), "");
        }
        doc->GetSerializeData().SetPrintMode(c.printMode);
        int previewed = -1;
        const app_on_screen::WhenReady noting([&] { return main->IsPreviewMode() != FALSE; },
                                              [&] {
                                                  auto* preview = dynamic_cast<CPreviewView*>(main->GetActiveView());
                                                  CView* view = preview != nullptr ? preview->GetPrintView() : nullptr;
                                                  previewed = view == child->GetSheetView(0) ? 0 : view == child->GetSheetView(1) ? 1 : -1;
                                              });
        OpenAndClosePreview({"alt+f", "v"});
        EXPECT_EQ(previewed, c.previewed);
        EXPECT_EQ(ActiveSheet(*child), 1) << "the document window came back on another sheet";
        EXPECT_TRUE(child->GetSheetView(1)->IsWindowVisible());
        EXPECT_FALSE(child->GetSheetView(0)->IsWindowVisible());
        EXPECT_EQ(child->GetActiveView(), child->GetSheetView(1));
    }
}

}  // namespace preview_sheet_screen
