// The document window's list grid on a screen of the test's own, worked with the mouse: `lumetra` opens a
// document of four samples (measured beforehand by the program's script runner), whose last entry the
// grid shows selected; a click on the entry number of row 2 makes row 2 the selected, current row, and a
// right click on it opens the list's editing menu where the click was, which Escape closes. The pictures
// stay in the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramOnScreen.h"
#include "ScreenDriver.h"

namespace screen_listgrid_file {

using program_on_screen::buildFolder;
using program_on_screen::ProgramOnScreen;
using program_on_screen::Program;
using program_on_screen::selectionColoured;
using program_on_screen::visibleWindows;
using testing_support::runTool;
using testing_support::ToolResult;

// The displays of the application's screen tests.
const std::vector<int> kDisplays = {95, 96, 97};

// The grid's selected row, drawn in the selection colour across its cells: the first picture row with at
// least 150 such pixels (nothing else in the main window has so many in a line) finds it; its first such
// pixel is the left edge of its first cell, where no text is, and the run of that colour up and down from
// there is the row between its grid lines. Top -1 when there is none.
struct Band {
    int top = -1;
    int bottom = -1;
    int left = 0;
};

Band selectedRow(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        int count = 0;
        int first = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (!selectionColoured(picture.pixel(x, y))) continue;
            ++count;
            if (first < 0) first = x;
        }
        if (count < 150) continue;
        Band band{y, y, first};
        while (band.bottom + 1 < picture.height() && selectionColoured(picture.pixel(first, band.bottom + 1))) ++band.bottom;
        return band;
    }
    return Band{};
}

class ScreenListGrid : public ProgramOnScreen {
protected:
    ScreenListGrid() : ProgramOnScreen(kDisplays) {}

    void SetUp() override {
        ProgramOnScreen::SetUp();
        if (HasFatalFailure()) return;
        // Four samples measured on the demonstration instrument and saved, by the script runner.
        ASSERT_TRUE(makeMeasuredDocument(m_document, 4));
    }

    // Waits until the selected row of the window's picture satisfies `wanted`; keeps the last picture under
    // the step's name when it never does.
    Band waitForSelectedRow(const std::string& window, const std::string& step, const std::function<bool(const Band&)>& wanted) {
        Band band;
        QImage shown;
        const bool seen = testing_support::pumpUntil(
            [&] {
                shown = testing_support::screenshot(std::stoul(window));
                band = selectedRow(shown);
                return wanted(band);
            },
            std::chrono::seconds(60));
        shown.save(QString::fromStdString(buildFolder() + "/listgrid-" + step + ".png"));
        EXPECT_TRUE(seen) << "waited in vain for " << step;
        return band;
    }
    std::string m_document = (m_home.path() / "four.lmd").string();
    QImage m_loaded;
};

TEST_F(ScreenListGrid, AClickOnRowTwoMakesItCurrentAndARightClickOpensTheListMenu) {
    const std::set<std::string> before = visibleWindows();
    Program lumetra({m_document});
    ASSERT_TRUE(lumetra.running());
    // The welcome dialog comes first; Escape leaves the opened document as it is.
    const std::string welcome = waitForWelcome(before);
    ASSERT_FALSE(welcome.empty()) << "no welcome dialog";
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    const std::string frame = waitForMainWindow(before);
    ASSERT_FALSE(frame.empty()) << "no main window";

    // The loaded list shows its last entry, row 4, selected.
    const Band fourth = waitForSelectedRow(frame, "loaded", [](const Band& b) { return b.top >= 0; });
    ASSERT_GE(fourth.top, 0);
    m_loaded = settledPicture(frame);
    // Rows are as high as the band plus the grid line between them; the entry numbers stand left of it.
    const int pitch = fourth.bottom - fourth.top + 2;
    const int rowTwoY = (fourth.top + fourth.bottom) / 2 - 2 * pitch;
    click(frame, QPoint(fourth.left - 20, rowTwoY));
    const Band second = waitForSelectedRow(frame, "row-two", [&](const Band& b) { return b.top == fourth.top - 2 * pitch; });
    EXPECT_EQ(second.top, fourth.top - 2 * pitch) << "row 2 is not the selected row";
    EXPECT_EQ(second.bottom, fourth.bottom - 2 * pitch);
    // The current cell, row 2's entry number, is framed in black: the frame's two lines along the top and
    // the bottom of the cell, where only the digit was before.
    const auto blackInEntryNumber = [&](const QImage& picture, const Band& row) {
        int black = 0;
        for (int y = row.top - 1; y <= row.bottom + 1; ++y)
            for (int x = std::max(row.left - 40, 0); x < row.left - 1; ++x) black += qGray(picture.pixel(x, y)) < 30 ? 1 : 0;
        return black;
    };
    const QImage current = settledPicture(frame);
    EXPECT_GT(blackInEntryNumber(current, second), blackInEntryNumber(m_loaded, second) + 2 * 30)
        << "row 2's entry number is not framed as the current cell";

    // A right click on row 2 opens the editing menu at the click; Escape closes it and row 2 stays.
    const std::set<std::string> withoutMenu = visibleWindows(true);
    const int menuX = fourth.left + 100;
    click(frame, QPoint(menuX, rowTwoY), "3");
    const std::string menu = waitForMenu(withoutMenu);
    ASSERT_FALSE(menu.empty()) << "no context menu";
    const QImage menuPicture = settledPicture(menu);
    menuPicture.save(QString::fromStdString(buildFolder() + "/listgrid-context-menu.png"));
    int dark = 0;
    for (int y = 0; y < menuPicture.height(); ++y)
        for (int x = 0; x < menuPicture.width(); ++x) dark += qGray(menuPicture.pixel(x, y)) < 96 ? 1 : 0;
    EXPECT_GT(dark, 200) << "the menu shows no commands";
    const std::string geometry = runTool({"xdotool", "getwindowgeometry", menu}).output;
    const std::string frameGeometry = runTool({"xdotool", "getwindowgeometry", frame}).output;
    // The menu's corner is where the pointer was: the frame's corner plus the click.
    const auto position = [](const std::string& text) {
        int x = 0;
        int y = 0;
        const auto at = text.find("Position: ");
        if (at != std::string::npos) std::sscanf(text.c_str() + at, "Position: %d,%d", &x, &y);
        return std::pair<int, int>(x, y);
    };
    EXPECT_EQ(position(geometry), std::make_pair(position(frameGeometry).first + menuX, position(frameGeometry).second + rowTwoY))
        << geometry << frameGeometry;
    press(menu, {"Escape"});
    EXPECT_TRUE(waitGone(menu)) << "Escape did not close the menu";
    EXPECT_EQ(selectedRow(settledPicture(frame)).top, second.top);

    // File, Exit, typed in one stroke: nothing was changed, so nothing is asked.
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_listgrid_file
