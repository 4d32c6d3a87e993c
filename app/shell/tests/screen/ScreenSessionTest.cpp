// A person's first sessions with `lumetra` on a screen of the test's own, by keys only. The first start
// chooses to work without an instrument in the starting options (the choice counts from the next start);
// the second start opens File New, connects the demonstration instrument from the Instrument menu,
// measures a target (F3) and two samples (F4), names each in the naming dialog, saves with Ctrl+S under a
// typed name and ends; a third start opens the document from the File menu's recent files. What the
// document holds is read back from the saved file by the program's script runner; pictures of the main
// window, the options sheet, the naming dialog and the About box stay in the build folder.

#include "ProgramOnScreen.h"

namespace screen_session_file {

using program_on_screen::Band;
using program_on_screen::buildFolder;
using program_on_screen::currentRow;
using program_on_screen::Program;
using program_on_screen::visibleWindows;
using testing_support::runTool;
using testing_support::ToolResult;

// The displays of the application's screen tests (the platform's own use :91 to :94).
const std::vector<int> kSessionDisplays = {95, 96, 97};

// The dark (text) pixels of the picture in the rectangle [left, right) x [top, bottom).
int darkPixelsIn(const QImage& picture, int left, int top, int right, int bottom) {
    int dark = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, picture.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, picture.width()); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

// The dark pixels of letters in the rectangle: a dark run as long as a cell's edge (the current cell's frame,
// a grid line) is no letter's stroke.
int letterPixelsIn(const QImage& picture, int left, int top, int right, int bottom) {
    constexpr int kLineRun = 14;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, picture.width());
    bottom = std::min(bottom, picture.height());
    const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 96; };
    const auto run = [&](int x, int y, int dx, int dy) {
        int length = 1;
        for (int i = 1; x - i * dx >= left && y - i * dy >= top && dark(x - i * dx, y - i * dy); ++i) ++length;
        for (int i = 1; x + i * dx < right && y + i * dy < bottom && dark(x + i * dx, y + i * dy); ++i) ++length;
        return length;
    };
    int letters = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (dark(x, y) && run(x, y, 1, 0) < kLineRun && run(x, y, 0, 1) < kLineRun) ++letters;
    return letters;
}

class ScreenSession : public program_on_screen::ProgramOnScreen {
protected:
    ScreenSession() : ProgramOnScreen(kSessionDisplays) {}

    // Measures with the function key and names the new entry in the naming dialog; the grid's current row
    // then moves below `previous` (the new entry is the current one), and the measuring window goes.
    void measureAndName(const std::string& frame, const std::vector<std::string>& keys, const std::string& name,
                        const char* picture, Band& previous) {
        const std::set<std::string> before = visibleWindows();
        const std::string naming = pressForWindow(frame, keys, "Name and Comment");
        ASSERT_FALSE(naming.empty()) << "no naming dialog after " << keys.front();
        if (picture) {
            EXPECT_TRUE(keepPicture(naming, picture));
        }
        // The name field has the focus with its proposal selected: typing replaces it.
        type(naming, name);
        press(naming, {"Return"});
        ASSERT_TRUE(waitGone(naming));
        Band now;
        EXPECT_EQ(testing_support::waitForStep(
                      "the grid's current row to move down to the new entry " + name,
                      [&] {
                          now = currentRow(testing_support::screenshot(std::stoul(frame)));
                          return now.top > previous.bottom;
                      },
                      std::chrono::seconds(60)),
                  "");
        EXPECT_TRUE(waitForOnly(before));
        previous = now;
    }
};

TEST_F(ScreenSession, MeasureSaveQuitAndOpenAgainFromTheRecentFiles) {
    const std::string document = (m_home.path() / "session.lmd").string();
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Return");
        ASSERT_FALSE(frame.empty()) << "no main window";

        // File, New: a document of the Normal template the welcome dialog chose.
        const QImage empty = testing_support::screenshot(std::stoul(frame));
        press(frame, {"alt+f", "n"});
        ASSERT_EQ(testing_support::waitForStep(
                      "a document window after File New",
                      [&] { return testing_support::screenshot(std::stoul(frame)) != empty; }),
                  "");
        // Instrument, Connect, with the document open.
        ASSERT_NO_FATAL_FAILURE(connectDemonstration(frame));
        // Measure Target and Measure Sample by their function keys; each entry comes into the grid as its
        // current row, one row below the last. The names are in small letters: under load a shift that xdotool
        // presses may come too late.
        const QImage unmeasured = settledPicture(frame);
        Band first;
        measureAndName(frame, {"F3"}, "paper target", "session-naming-dialog", first);
        Band second = first;
        measureAndName(frame, {"F4"}, "sample one", nullptr, second);
        Band third = second;
        measureAndName(frame, {"F4"}, "sample two", nullptr, third);
        EXPECT_EQ(third.top - second.top, second.top - first.top) << "the rows are not one below the other";
        const QImage measured = settledPicture(frame);
        measured.save(QString::fromStdString(buildFolder() + "/session-main-window.png"));
        // The first row, no longer current, shows its name and values in dark letters where the grid was
        // empty before (the empty grid with the focus may frame its current cell there).
        EXPECT_EQ(letterPixelsIn(unmeasured, first.left, first.top, first.right, first.bottom + 1), 0);
        EXPECT_GT(letterPixelsIn(measured, first.left, first.top, first.right, first.bottom + 1), 100)
            << "the first entry's row shows nothing";
        // The main toolbar below the menu bar shows its buttons (New, Open, Save, ...).
        EXPECT_GT(darkPixelsIn(measured, 0, 20, 400, 44), 100) << "the main toolbar shows nothing";
        // The status bar along the bottom shows its panes' texts (the instrument, the state).
        EXPECT_GT(darkPixelsIn(measured, 0, measured.height() - 16, measured.width(), measured.height()), 100)
            << "the status bar shows nothing";

        // Save: the document made by File New has no name yet, so Ctrl+S asks for one.
        saveUnderName(frame, document);
        if (HasFatalFailure()) return;

        // The options sheet, looked at and left.
        const std::string options = pressForDialog(frame, {"alt+s", "o"}, "Options");
        ASSERT_FALSE(options.empty()) << "no options sheet";
        EXPECT_TRUE(keepPicture(options, "session-options-sheet"));
        press(options, {"Escape"});
        ASSERT_TRUE(waitGone(options));

        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Escape");
        ASSERT_FALSE(frame.empty()) << "no main window on the second start";
        // The newest of the recent files is the saved document: its window comes up, and no message that it
        // could not be opened (the frame's title keeps the program's name).
        const QImage empty = settledPicture(frame);
        press(frame, {"alt+f", "1"});
        EXPECT_EQ(testing_support::waitForStep(
                      "the document window of the recent file",
                      [&] { return testing_support::screenshot(std::stoul(frame)) != empty; }),
                  "");
        settledPicture(frame);
        EXPECT_EQ(visibleWindows(), std::set<std::string>{frame});
        EXPECT_TRUE(keepPicture(frame, "session-reopened"));
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }

    // What the file holds, read by the program's own script runner (the grid is not drawn on the screen).
    const std::string script = (m_home.path() / "check.txt").string();
    std::ofstream(script) << "OpenFile \"" << document << "\" => -1\n"
                          << "SelectSampleList \"TREE_ALLSAMPLE\" => -1\n"
                          << "GetListCount $count => -1\n"
                          << "GetItem 1 0 1 $first => -1\n"
                          << "GetItem 2 0 1 $second => -1\n"
                          << "GetItem 3 0 1 $third => -1\n";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const ToolResult read = runTool({LUMETRA_PROGRAM, "--script", script}, std::chrono::seconds(120));
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_NE(read.output.find("$count = 3"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("$first = \"paper target\""), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("$second = \"sample one\""), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("$third = \"sample two\""), std::string::npos) << read.output;
}

// How many pixels of the area are dark (text), the area given in the dialog units of a window `units`
// wide and high.
int darkPixels(const QImage& picture, QSize units, QRect area) {
    const double sx = static_cast<double>(picture.width()) / units.width();
    const double sy = static_cast<double>(picture.height()) / units.height();
    int dark = 0;
    for (int y = static_cast<int>(area.top() * sy); y < static_cast<int>((area.bottom() + 1) * sy); ++y)
        for (int x = static_cast<int>(area.left() * sx); x < static_cast<int>((area.right() + 1) * sx); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

TEST_F(ScreenSession, TheAboutBoxShowsTheProgramAndClosesWithEnterOrEscape) {
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    // The About box's layout in dialog units: its size, the line with the program's name and version, the
    // line below it, and the note, empty unless the program has something to say.
    const QSize units(240, 150);
    const QRect nameAndVersion(146, 20, 88, 10);
    const QRect description(146, 34, 88, 20);
    const QRect note(146, 70, 88, 24);
    for (const char* closing : {"Return", "Escape"}) {
        SCOPED_TRACE(closing);
        // The About box is the splash window with its button: a dialog without a caption.
        const std::string about = pressForDialog(frame, {"alt+h", "a"}, "");
        ASSERT_FALSE(about.empty()) << "no About box";
        const QImage shown = settledPicture(about);
        ASSERT_FALSE(shown.isNull());
        shown.save(QString::fromStdString(buildFolder() + "/session-about-box.png"));
        EXPECT_GT(darkPixels(shown, units, nameAndVersion), 20) << "the program's name and version are not shown";
        EXPECT_GT(darkPixels(shown, units, description), 20) << "the description is not shown";
        EXPECT_EQ(darkPixels(shown, units, note), 0) << "a note nobody set is shown";
        press(about, {closing});
        EXPECT_TRUE(waitGone(about));
    }
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_session_file
