// The list panel of a `lumetra` document window worked by the keyboard on a screen of the test's own: F6
// takes the focus from the tree to the grid, and F6 or Shift+F6 back, so that the arrows go where the person
// last sent the focus. The document of four samples is made beforehand by the program's script runner.

#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_panel_keys {

using program_on_screen::Band;
using program_on_screen::Caption;
using program_on_screen::currentRow;
using program_on_screen::panelCaption;
using program_on_screen::visibleWindows;

const std::vector<int> kPanelKeysDisplays = {316, 317, 318};

class ScreenPanelKeys : public program_on_screen::ProgramOnScreen {
protected:
    ScreenPanelKeys() : ProgramOnScreen(kPanelKeysDisplays) {}
};

TEST_F(ScreenPanelKeys, F6TakesTheFocusFromTheTreeToTheGridAndBack) {
    const std::filesystem::path document = m_home.path() / "four.lmd";
    ASSERT_TRUE(makeMeasuredDocument(document, 4));
    const std::set<std::string> before = visibleWindows();
    testing_support::RunningTool lumetra({LUMETRA_PROGRAM, document.string()});
    ASSERT_TRUE(lumetra.running());
    const std::string welcome = waitForWindow("Type of New Documents", before);
    ASSERT_FALSE(welcome.empty()) << "no welcome dialog";
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    const std::string frame = waitForMainWindow(before);
    ASSERT_FALSE(frame.empty()) << "no main window";

    // The grid shows all samples with the last one, row 4, current.
    const QImage loaded = waitUntilShown(
        frame, [](const QImage& p) { return panelCaption(p).top >= 0 && currentRow(p).top >= 0; }, "the opened document");
    const Caption caption = panelCaption(loaded);
    const Band fourth = currentRow(loaded);
    ASSERT_GE(fourth.top, 0) << "no current row in the grid";
    const int pitch = fourth.bottom - fourth.top + 2;

    // A click into the tree below its only item, the document, gives the tree the focus and selects nothing.
    click(frame, QPoint(caption.left + 100, caption.top + 24 + 16 * 6));
    settledPicture(frame);

    // Each round: the keys, then Up, which moves the grid's current row up a row only when the keys left the
    // focus in the grid. A round trip that stopped in the tree leaves the row where it was.
    struct Case {
        std::vector<std::string> keys;
        const char* step;
    };
    const Case cases[] = {
        {{"F6"}, "F6 from the tree to the grid"},
        {{"F6", "F6"}, "F6 to the tree and F6 back to the grid"},
        {{"shift+F6", "F6"}, "Shift+F6 to the tree and F6 back to the grid"},
    };
    Band row = fourth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        settledPicture(frame);
        pressOnFocus(c.keys);
        settledPicture(frame);
        pressOnFocus({"Up"});
        const QImage after = waitUntilShown(
            frame, [&](const QImage& p) { return currentRow(p).top == row.top - pitch; }, c.step, std::chrono::seconds(20));
        const Band now = currentRow(after);
        ASSERT_EQ(now.top, row.top - pitch) << "Up did not reach the grid";
        row = now;
    }
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_panel_keys
