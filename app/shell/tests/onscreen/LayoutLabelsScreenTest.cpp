// The layout's graphs on each device they are drawn on: a chromaticity diagram inserted by the mouse at the
// sizes a person draws it shows no text over another, neither in the layout on the screen (96 pixels to the
// inch), nor on the page the print preview shows, nor on the printed page (600 dots to the inch, where the
// graph is laid out at its size on the screen and scaled).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CLumetraView.h"
#include "CoveredTexts.h"
#include "ScreenDriver.h"
#include "gdi/Printing.h"
#include "gdi/TextRecording.h"

namespace layout_labels_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

// The chromaticity diagram: the component list's third entry.
constexpr int kChromaticityEntry = 2;

class LayoutLabelsOnScreen : public AppOnScreen {
protected:
    // The texts drawn while `act` runs and the program then settles on the screen.
    template <class Act>
    std::vector<gdi::DrawnText> TextsDrawnBy(Act act) {
        gdi::TextRecording recording;
        act();
        SettledPicture();
        return recording.texts();
    }
    static void ExpectNoneCovered(const std::vector<gdi::DrawnText>& texts, const std::string& where) {
        EXPECT_FALSE(texts.empty()) << "nothing drawn " << where;
        const std::vector<std::string> covered = testing_support::coveredTexts(texts);
        EXPECT_TRUE(covered.empty()) << where << ": " << testing_support::joined(covered);
    }
};

TEST_F(LayoutLabelsOnScreen, AChromaticityDiagramShowsNoTextOverAnotherInTheLayoutItsPreviewOrItsPrint) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    ASSERT_NO_FATAL_FAILURE(EmptyFirstPageByKeys(doc));
    CLumetraView* view = CChildFrame::FrameOf(doc)->GetSheetView(0);
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);

    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{150, 120}, Size{100, 80}, Size{300, 250}}) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(at);
        // Dragged out from near the page's top left, as large as a person draws it (snapped to the page's
        // tenth of an inch).
        const RECT place{client.left + 20, client.top + 20, client.left + 20 + size.width, client.top + 20 + size.height};
        CDrawObj* object = nullptr;
        const std::vector<gdi::DrawnText> onScreen =
            TextsDrawnBy([&] { object = InsertByMouse(*view, kChromaticityEntry, place); });
        ASSERT_NE(object, nullptr);
        SettledPicture().save(QString::fromStdString(app_on_screen::buildFolder() + "/layout-labels-" + at + ".png"));
        ExpectNoneCovered(onScreen, "in the layout on the screen");

        // File, Print Preview: the page drawn for the printer, shown reduced and then at its size.
        const std::vector<gdi::DrawnText> onPage = TextsDrawnBy([&] {
            Press({"alt+f", "v"});
            ASSERT_EQ(waitForStep("the print preview", [&] { return main->IsPreviewMode(); }), "");
        });
        ExpectNoneCovered(onPage, "on the previewed page");
        Press({"Escape"});
        ASSERT_EQ(waitForStep("the print preview to close", [&] { return !main->IsPreviewMode(); }), "");

        // File, Print: the page drawn on the printer, into the file the print dialog is given.
        const std::string pdf = (home.path() / ("layout-labels-" + at + ".pdf")).string();
        const std::vector<gdi::DrawnText> printed = TextsDrawnBy([&] {
            const app_on_screen::KeyWhenShown printTo(gdi::kPrinterName, "Return", pdf);
            Press({"ctrl+p"});
            ASSERT_EQ(waitForStep("the printed file",
                                  [&] { return printTo.done() && testing_support::runTool({"pdfinfo", pdf}).status == 0; }),
                      "");
        });
        ExpectNoneCovered(printed, "on the printed page");

        // Edit, Select All and Del (Ctrl of Ctrl+P let go): the page is empty for the next size.
        Press({"alt+e", "l"});
        Press({"Delete"});
        ASSERT_EQ(waitForStep("the diagram to go", [&] { return doc->GetSheetObjects(0).IsEmpty(); }), "");
    }
}

}  // namespace layout_labels_screen
