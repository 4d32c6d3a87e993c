// The sheet tabs of a document window on a screen of the test's own: on every road that makes a document
// window while the layout's edit mode shows the object toolbar along the bottom of the main window, the tab
// strip lies just above the toolbar, and a click on "Sheet 2" shows the second sheet. The roads: File › Open
// as the first document, Ctrl+N as the only one and over a maximised one, and File › 1 after a restart (the
// main window not maximised). Keys go to the window that has the focus.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_sheet_tabs {

using program_on_screen::kObjectBarAboveBottom;
using program_on_screen::Program;

const std::vector<int> kSheetTabsDisplays = {270, 271, 272};

// The tabs are 80 pixels wide, side by side from the strip's left end; the current one is drawn in the
// window colour (white) on the strip's face grey, the others in that grey.
constexpr int kTabWidth = 80;
// The object toolbar is 26 pixels high around its buttons' middle: the strip ends above it.
constexpr int kObjectBarHalf = 13;

bool isWhite(QRgb p) { return p == qRgb(255, 255, 255); }
bool isFaceGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 150 && qRed(p) < 255; }

// The current sheet tab: a white block as wide as a tab (less its edge lines), with the strip's grey to its
// right, above and below its label at least 8 rows of it, in the lower part of the window and right of the instrument status window
// docked along the window's left edge (whose own tab strip looks the same). Empty when the window shows none.
constexpr int kStatusWindowRight = 150;
// The label's rows within the block, where the white is broken by its letters.
constexpr int kLabelRows = 12;

QRect currentTab(const QImage& picture) {
    // By the block's left edge: its rows from the first to the last, and how many of them are whole.
    std::map<int, std::pair<QRect, int>> blocks;
    for (int y = picture.height() / 2; y < picture.height(); ++y) {
        for (int x = kStatusWindowRight; x < picture.width();) {
            if (!isWhite(picture.pixel(x, y))) {
                ++x;
                continue;
            }
            int end = x;
            while (end < picture.width() && isWhite(picture.pixel(end, y))) ++end;
            const int length = end - x;
            bool greyBeyond = end + 24 < picture.width();
            for (int i = 2; greyBeyond && i < 24; ++i) greyBeyond = isFaceGrey(picture.pixel(end + i, y));
            if (length >= kTabWidth - 4 && length <= kTabWidth && greyBeyond) {
                auto& [block, whole] = blocks[x];
                if (block.isEmpty() || block.bottom() < y - kLabelRows) {
                    block = QRect(x, y, length, 1);
                    whole = 0;
                }
                block.setBottom(y);
                ++whole;
            }
            x = end;
        }
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        if (block->second.second >= 8) return block->second.first;
    return QRect();
}

class ScreenSheetTabs : public program_on_screen::ProgramOnScreen {
protected:
    ScreenSheetTabs() : ProgramOnScreen(kSheetTabsDisplays) {}

    // The document window just made shows its tab strip above the object toolbar, "Sheet 1" current, and a
    // click on "Sheet 2" makes the second sheet current.
    void expectSecondSheetReached(const std::string& frame, const std::string& road) {
        SCOPED_TRACE(road);
        const QImage shown = waitUntilShown(frame, [](const QImage& p) { return !currentTab(p).isEmpty(); },
                                            "the sheet tabs after " + road);
        const QRect first = currentTab(shown);
        if (first.isEmpty()) return;
        const int toolbarTop = shown.height() - kObjectBarAboveBottom - kObjectBarHalf;
        EXPECT_LT(first.bottom(), toolbarTop) << "the tab strip is not above the object toolbar";
        EXPECT_GT(first.bottom(), toolbarTop - 30) << "the tab strip is not just above the object toolbar";
        click(frame, QPoint(first.left() + kTabWidth + kTabWidth / 2, first.center().y()));
        const QImage second = waitUntilShown(
            frame, [&](const QImage& p) { return currentTab(p).left() == first.left() + kTabWidth; },
            "Sheet 2 to be current after " + road);
        EXPECT_EQ(currentTab(second).top(), first.top());
        // Back to the first sheet, as the next road expects it.
        click(frame, QPoint(first.center().x(), first.center().y()));
        waitUntilShown(frame, [&](const QImage& p) { return currentTab(p).left() == first.left(); },
                       "Sheet 1 to be current again after " + road);
    }
    // A document window made by the keys (to the window that has the focus): the main window's caption
    // names it in brackets once it shows, maximised.
    void waitForDocument(const std::string& frame, const std::string& title) {
        const std::string caption = "Lumetra - [" + title + "]";
        EXPECT_EQ(testing_support::waitForStep("the main window to name " + title,
                                               [&] { return program_on_screen::nameOf(frame) == caption; }),
                  "");
    }
};

TEST_F(ScreenSheetTabs, SecondSheetIsReachedOnEveryRoadThatMakesADocumentWindow) {
    const std::filesystem::path document = m_home.path() / "tabs.lmd";
    ASSERT_TRUE(makeMeasuredDocument(document, 1));
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Return");
        ASSERT_FALSE(frame.empty()) << "no main window";
        const std::string open = pressOnFocusForWindow(frame, {"ctrl+o"}, "Open");
        ASSERT_FALSE(open.empty()) << "Ctrl+O showed no Open dialog";
        typeOnFocus(document.string());
        pressOnFocus({"Return"});
        ASSERT_TRUE(waitGone(open));
        waitForDocument(frame, "tabs.lmd");
        expectSecondSheetReached(frame, "File Open of the first document");

        // Ctrl+F4 closes it; Ctrl+N then makes the only document again, and once more over it.
        settledPicture(frame);
        pressOnFocus({"ctrl+F4"});
        EXPECT_EQ(testing_support::waitForStep("the document window to close",
                                               [&] { return program_on_screen::nameOf(frame) == "Lumetra"; }),
                  "");
        settledPicture(frame);
        pressOnFocus({"ctrl+n"});
        waitForDocument(frame, "Lumetra1");
        expectSecondSheetReached(frame, "Ctrl+N without a document");
        settledPicture(frame);
        pressOnFocus({"ctrl+n"});
        waitForDocument(frame, "Lumetra2");
        expectSecondSheetReached(frame, "Ctrl+N over a maximised document");
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Return");
        ASSERT_FALSE(frame.empty()) << "no main window on the second start";
        settledPicture(frame);
        pressOnFocus({"alt+f", "1"});
        waitForDocument(frame, "tabs.lmd");
        expectSecondSheetReached(frame, "File 1 after a restart");
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
}

}  // namespace screen_sheet_tabs
