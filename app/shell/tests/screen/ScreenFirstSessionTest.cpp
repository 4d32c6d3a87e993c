// A new user's first sessions with `lumetra` on a screen of the test's own, by the mouse where a person
// reaches for it and by keys where a person types: the first start chooses the demonstration instrument in
// the starting options (it counts from the next start); the second takes the light-source type the welcome
// dialog opens with (the demonstration instrument imitates lights, so Y, x, y, Tcp and duv mean something),
// makes a document with File New, connects the demonstration's Varo-30, measures a lamp as the target into
// All targets chosen in the tree, makes a group, measures three lamps into it and links it to the target,
// makes row 2 current with a click, goes on in the grid by keys after Help About closed with Return (the
// keys reach the grid, where they went before), drags a spectral graph from the object toolbar into the
// layout, looks at the print preview, prints to a PDF file, exports the whole list as CSV, saves and ends;
// the third opens the document from the recent files. The pictures first-session-1.png and first-session-2.png stay in the
// build folder.

#include <chrono>
#include <set>
#include <sstream>
#include <string>

#include "ProgramOnScreen.h"

namespace screen_first_session {

using program_on_screen::kProgramEnd;
using program_on_screen::Band;
using program_on_screen::buildFolder;
using program_on_screen::Caption;
using program_on_screen::currentRow;
using program_on_screen::differingAwayFromEdges;
using program_on_screen::kEditTitle;
using program_on_screen::kFileTitle;
using program_on_screen::kInstrumentTitle;
using program_on_screen::kPlainSettingsTitle;
using program_on_screen::kPreviewBarMiddle;
using program_on_screen::kPreviewCloseButton;
using program_on_screen::kSpectralGraphButton;
using program_on_screen::objectButton;
using program_on_screen::panelCaption;
using program_on_screen::printedPage;
using program_on_screen::Program;
using program_on_screen::shownPage;
using program_on_screen::showsPreview;
using program_on_screen::visibleWindows;
using testing_support::runTool;
using testing_support::ToolResult;

const std::vector<int> kFirstSessionDisplays = {175, 176, 177};

// The list panel's tree below its caption: items 16 pixels high, the first one's middle 24 below the
// caption's top; the texts of the groups and lists reach past 100 to the right of its left edge.
QPoint treeItem(const Caption& caption, int row) { return QPoint(caption.left + 100, caption.top + 24 + 16 * row); }
// The list grid's top-left corner cell, which selects the whole table: in the header row, above the entry
// numbers left of a row's coloured band.
QPoint gridCorner(const Caption& caption, const Band& row) { return QPoint(row.left - 30, caption.top + 25); }

// The layout view below the list panel: from 350 below the panel's caption down to its horizontal scroll
// bar 90 above the window's bottom edge, across the panel's width but for the vertical scroll bar.
QRect layoutArea(const QImage& window, const Caption& caption) {
    const QPoint topLeft(caption.left + 4, caption.top + 350);
    return QRect(topLeft, QPoint(window.width() - 21, window.height() - 91));
}
// The area's right half.
QRect rightHalf(const QRect& area) { return QRect(area.center().x(), area.top(), area.right() - area.center().x(), area.height()); }
// A notch of the wheel scrolls the layout three lines of 10 pixels.
constexpr int kNotchPixels = 30;
// Six notches bring the empty part of the page below the template's graphs into view.
constexpr int kNotches = 6;

// The frame dragged for the new graph, in the main window: in the layout scrolled down by the wheel, the
// page is empty there, right of the template's spectral graph and below its chromaticity diagram.
const QRect kNewGraph(QPoint(650, 545), QPoint(990, 690));

// The pixels of measured curves in the area: a spectral graph draws the sample's and the target's curves in
// pure blue and pure green on its plot's grey; nothing else in the layout puts those colours next to that
// grey.
int curvePixels(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect().adjusted(2, 2, -2, -2));
    const QRgb plotGrey = qRgb(192, 192, 192);
    int curves = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (p != qRgb(0, 0, 255) && p != qRgb(0, 255, 0)) continue;
            for (int d : {-2, -1, 1, 2})
                if (picture.pixel(x + d, y) == plotGrey || picture.pixel(x, y + d) == plotGrey) {
                    ++curves;
                    break;
                }
        }
    return curves;
}
// The selected drawing object's handles, drawn inverted on the layout's colour.
int handlePixels(const QImage& picture, const QRect& area) {
    int handles = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) == qRgb(0x82, 0x61, 0x3F)) ++handles;
    return handles;
}

// The rows of a CSV file as Python's csv module reads them, the cells of a row joined by '|'.
std::vector<std::string> csvRows(const std::string& file) {
    const ToolResult read = runTool({"/usr/bin/python3", "-c",
                                     "import csv, sys\n"
                                     "with open(sys.argv[1], newline='') as f:\n"
                                     "    for row in csv.reader(f): print('|'.join(row))\n",
                                     file});
    std::vector<std::string> rows;
    if (read.status != 0) return rows;
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    return rows;
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell);
    if (!row.empty() && row.back() == '|') cells.emplace_back();
    return cells;
}

class ScreenFirstSession : public program_on_screen::ProgramOnScreen {
protected:
    ScreenFirstSession() : ProgramOnScreen(kFirstSessionDisplays) {}

    // The welcome dialog the program opens on its start, answered by a click on its button (dialog units of
    // its 290 x 184 template); it opens on the light-source type, after `reflectance` the documents File New
    // makes measure object colours.
    std::string startAndAnswerWelcome(bool reflectance, bool ok) {
        const QSize units(290, 184);
        const std::string welcome = waitForWelcome();
        EXPECT_FALSE(welcome.empty()) << "no welcome dialog";
        if (welcome.empty()) return {};
        if (reflectance) click(welcome, inDialog(welcome, units, QPoint(12, 109)));
        click(welcome, inDialog(welcome, units, ok ? QPoint(199, 170) : QPoint(258, 170)));
        EXPECT_TRUE(waitGone(welcome));
        return waitForMainWindow();
    }
};

// The names typed are in small letters: under load a shift that xdotool presses may come too late.
TEST_F(ScreenFirstSession, LightsMeasuredAgainstATargetExportSaveAndOpenAgain) {
    const std::string document = (m_home.path() / "lamps.lmd").string();
    const std::string exported = (m_home.path() / "export1.csv").string();
    const std::string printed = (m_home.path() / "lamps.pdf").string();
    // The first start: Settings, Starting Options, "Work without an instrument (demonstration)", OK; then
    // File, Exit. The choice counts from the next start.
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndAnswerWelcome(false, false);
        ASSERT_FALSE(frame.empty()) << "no main window";
        const std::string options = chooseFromMenu(frame, kPlainSettingsTitle, 1, 0, "Starting Options");
        ASSERT_FALSE(options.empty()) << "no starting options";
        const QSize units(270, 150);
        click(options, inDialog(options, units, QPoint(19, 39)));
        click(options, inDialog(options, units, QPoint(238, 14)));
        ASSERT_TRUE(waitGone(options));
        chooseFromMenu(frame, kFileTitle, 3, 2);
        ASSERT_TRUE(waitGone(frame, kProgramEnd)) << "File Exit did not end the program";
        EXPECT_EQ(lumetra.wait(), 0);
        ASSERT_NE(profileText().find("\"ConnectFlag\"=dword:00000000"), std::string::npos) << profileText();
    }

    QImage measured;
    QImage beforeSaving;
    QRect layout;
    Band firstSample;
    Band second;
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        // The welcome dialog's light source as it opens, then File, New: its list shows Y, x, y, Tcp and duv.
        const std::string frame = startAndAnswerWelcome(false, true);
        ASSERT_FALSE(frame.empty()) << "no main window";
        chooseFromMenu(frame, kFileTitle, 0, 0);
        const QImage made = waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; },
                                           "a document window after File New");
        const Caption caption = panelCaption(made);

        // Instrument, Connect: the demonstration asks which instrument it plays; its list opened by a
        // click, End chooses the Varo-30 (the last), whose measurements have spectra.
        const std::string demo = chooseFromMenu(frame, kInstrumentTitle, 0, 0, "Connection(Demo)");
        ASSERT_FALSE(demo.empty()) << "the demonstration instrument did not ask";
        const QSize demoUnits(126, 81);
        const std::set<std::string> beforeList = visibleWindows(true);
        click(demo, inDialog(demo, demoUnits, QPoint(110, 30)));
        // The click on OK waits until Return has closed the list: a click while it is open only closes it.
        const std::string list = waitForShown(
            "the instrument list", [](const testing_support::ShownWindow& w) { return w.role == "ComboLBox"; },
            beforeList, std::chrono::seconds(90));
        ASSERT_FALSE(list.empty()) << "the list did not open";
        press(demo, {"End", "Return"});
        ASSERT_TRUE(waitGone(list));
        click(demo, inDialog(demo, demoUnits, QPoint(63, 63)));
        ASSERT_TRUE(waitGone(demo));

        // All targets, clicked in the tree (document, Groups, No target, Lists, All targets), then F3.
        click(frame, treeItem(caption, 4));
        const Band target = measureAndName(frame, "F3", "white", Band{});
        // Edit, Create Group: the group the samples go to, made the current list.
        const std::string group = chooseFromMenu(frame, kEditTitle, 11, 2, "Group Name");
        ASSERT_FALSE(group.empty()) << "Create Group asked for no name";
        type(group, "lamps");
        press(group, {"Return"});
        ASSERT_TRUE(waitGone(group));
        // The group, clicked in the tree (below No target), and three samples measured with F4.
        click(frame, treeItem(caption, 3));
        firstSample = measureAndName(frame, "F4", "lamp 1", Band{});
        second = measureAndName(frame, "F4", "lamp 2", firstSample);
        const Band third = measureAndName(frame, "F4", "lamp 3", second);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(third.top - second.top, second.top - firstSample.top) << "the rows are not one below the other";
        EXPECT_EQ(firstSample.top, target.top) << "the group's list does not start at the grid's first row";

        // Edit, Select Target: "Target:" with the only target, white, links the group to it and the grid
        // shows the target above the samples.
        const QImage unlinked = settledPicture(frame);
        ASSERT_NO_FATAL_FAILURE(linkToTheOnlyTarget(frame, "the grid to show the linked samples"));

        // Linked, the group's list shows its target above the samples. A click on the entry number of the
        // grid's second row (where lamp 2 was measured, now lamp 1) makes it the current row; the layout's
        // graphs below the panel mark the current entry: another row shows otherwise, and the second row
        // again as before.
        const int below = third.bottom + 300;
        const QRect graphs(0, below, unlinked.width(), unlinked.height() - below - 60);
        const auto rowNumberAt = [&](const Band& row) { return QPoint(firstSample.left - 30, (row.top + row.bottom) / 2); };
        click(frame, rowNumberAt(second));
        measured = waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == second.top; },
                                  "row 2 to become the current row after a click");
        const QImage rowTwoGraphs = measured.copy(graphs);
        click(frame, rowNumberAt(third));
        waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == third.top && p.copy(graphs) != rowTwoGraphs; },
                       "the layout's graphs to mark row 3 once it is the current row");
        click(frame, rowNumberAt(second));
        measured = waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == second.top && p.copy(graphs) == rowTwoGraphs; },
                                  "the layout's graphs to mark row 2 as before once it is the current row again");

        // Help, About by keys, closed with Return: the keys go on to the grid, where they went before, so that
        // Down makes row 3 current and Up row 2 again.
        const std::set<std::string> withoutAbout = visibleWindows(true);
        press(frame, {"alt+h", "a"});
        const std::string about = waitForShown(
            "the About box after Alt+H, A", [](const testing_support::ShownWindow& w) { return w.role != program_on_screen::kMenuRole; },
            withoutAbout, std::chrono::seconds(90));
        ASSERT_FALSE(about.empty());
        settledPicture(about);
        press(about, {"Return"});
        ASSERT_TRUE(waitGone(about));
        press(frame, {"Down"});
        waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == third.top; },
                       "Down after the About box to make row 3 current", std::chrono::seconds(30));
        press(frame, {"Up"});
        measured = waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == second.top && p.copy(graphs) == rowTwoGraphs; },
                                  "Up to make row 2 current again");
        if (HasFailure()) return;

        // The wheel over the layout scrolls it down to the empty part of its page; nothing there draws
        // curves yet.
        layout = layoutArea(measured, caption);
        turnWheel(frame, layout.center(), kNotches);
        const QRect stays = layout.adjusted(0, 0, 0, -kNotches * kNotchPixels);
        const QImage scrolled = waitUntilShown(
            frame, [&](const QImage& p) { return p.copy(stays) == measured.copy(stays.translated(0, kNotches * kNotchPixels)); },
            "the layout to scroll down by the wheel");
        EXPECT_EQ(curvePixels(scrolled, rightHalf(layout)), 0) << "curves in the layout's right half before a graph is put there";
        // The spectral graph's button on the object toolbar, clicked, and the new graph's frame dragged in
        // the layout: it shows the current entry's spectrum and its target's.
        click(frame, objectButton(scrolled, kSpectralGraphButton));
        settledPicture(frame);
        drag(frame, kNewGraph.topLeft(), kNewGraph.bottomRight());
        const QImage inserted = waitUntilShown(frame, [&](const QImage& p) { return curvePixels(p, kNewGraph) > 100; },
                                               "the spectral graph dragged into the layout to show the measured spectra");
        EXPECT_NE(inserted.copy(kNewGraph), scrolled.copy(kNewGraph));
        if (HasFailure()) return;

        // File, Print Preview: the page as it prints, with the new graph's curves in its right half; the
        // Close button on the preview's bar gives the document window back.
        chooseFromMenu(frame, kFileTitle, 9, 2);
        const QImage preview = waitUntilShown(frame, showsPreview, "File Print Preview to show the page");
        preview.save(QString::fromStdString(buildFolder() + "/first-session-preview.png"));
        QPoint corner;
        const QImage page = shownPage(preview, corner);
        ASSERT_FALSE(page.isNull());
        EXPECT_GT(curvePixels(page, rightHalf(page.rect())), 50) << "the preview's page does not show the new graph";
        click(frame, QPoint(kPreviewCloseButton, kPreviewBarMiddle));
        waitUntilShown(frame, [](const QImage& p) { return !showsPreview(p); }, "the preview's Close button");

        // File, Print, to a PDF file: its page is the page the preview showed.
        const std::string printDialog = chooseFromMenu(frame, kFileTitle, 10, 2, "Lumetra PDF Printer");
        printToFile(printDialog, printed);
        if (HasFatalFailure()) return;
        const QImage printedOne = printedPage(printed, 1, "first-session-printed");
        ASSERT_FALSE(printedOne.isNull()) << "poppler draws no page of " << printed;
        EXPECT_EQ(differingAwayFromEdges(printedOne.copy(0, 0, page.width(), page.height()), page, "first-session-page"), 0);

        // A click on an empty point of the layout: the new graph is no longer selected.
        click(frame, QPoint(layout.left() + 12, layout.bottom() - 12));
        beforeSaving = waitUntilShown(frame, [&](const QImage& p) { return handlePixels(p, layout) == 0; },
                                      "a click beside the new graph to take its selection away");
        EXPECT_EQ(currentRow(beforeSaving).top, second.top) << "the current row moved";
        beforeSaving.save(QString::fromStdString(buildFolder() + "/first-session-1.png"));

        // The whole list: a click on the grid's corner selects the table; File, Export List, a typed name.
        click(frame, gridCorner(caption, firstSample));
        const std::string exportDialog = chooseFromMenu(frame, kFileTitle, 7, 1, "Save As");
        ASSERT_FALSE(exportDialog.empty()) << "Export List asked for no name";
        type(exportDialog, exported);
        press(exportDialog, {"Return"});
        ASSERT_TRUE(waitGone(exportDialog));
        ASSERT_EQ(testing_support::waitForStep("the exported file " + exported,
                                               [&] { return std::filesystem::exists(exported); }),
                  "");

        // Save: the document made by File New has no name yet, so Ctrl+S asks for one.
        saveUnderName(frame, document);
        if (HasFatalFailure()) return;
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }

    // The export, read by Python's csv module: comma-separated, the header row, the target the group is
    // compared with and the three lamps, each with its correlated colour temperature as a number of kelvin
    // that a white light has.
    const std::vector<std::string> rows = csvRows(exported);
    std::string all;
    for (const std::string& row : rows) all += row + "\n";
    ASSERT_EQ(rows.size(), 5u) << all;
    const std::vector<std::string> header = cellsOf(rows[0]);
    const auto temperature = std::find(header.begin(), header.end(), "Tcp");
    ASSERT_NE(temperature, header.end()) << all;
    const std::size_t column = static_cast<std::size_t>(temperature - header.begin());
    std::vector<std::string> temperatures;
    for (int i = 0; i <= 3; ++i) {
        const std::vector<std::string> cells = cellsOf(rows[static_cast<std::size_t>(i + 1)]);
        ASSERT_GT(cells.size(), column) << all;
        // The lamps' entry numbers as the grid shows them: right-aligned in eight characters, with the
        // blank after them that a loaded list writes (an entry measured into the shown list has none).
        if (i > 0) {
            const std::string number = std::string(7, ' ') + std::to_string(i);
            EXPECT_TRUE(cells[0] == number || cells[0] == number + " ") << "[" << cells[0] << "]";
        }
        EXPECT_EQ(cells[1], i == 0 ? std::string("white") : "lamp " + std::to_string(i));
        std::size_t used = 0;
        double kelvin = 0.0;
        EXPECT_NO_THROW(kelvin = std::stod(cells[column], &used)) << cells[column];
        EXPECT_EQ(used, cells[column].size()) << "not a number: " << cells[column];
        EXPECT_GT(kelvin, 4000.0);
        EXPECT_LT(kelvin, 7000.0);
        if (i > 0) temperatures.push_back(cells[column]);
    }

    // The third start: the newest recent file, clicked in the File menu, opens the document; its first row
    // shows as it did before the end.
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndAnswerWelcome(false, false);
        ASSERT_FALSE(frame.empty()) << "no main window on the third start";
        chooseFromMenu(frame, kFileTitle, 2, 1);
        // A picture that has settled may still be one the opening document paints over (a busy program
        // paints nothing for a while): the step waits for the first row as it was, and fails naming it.
        const QRect firstRow(firstSample.left, firstSample.top, firstSample.right - firstSample.left,
                             firstSample.bottom + 1 - firstSample.top);
        waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top >= 0 && p.copy(firstRow) == measured.copy(firstRow); },
                       "the document of the recent file to show its first row as before the end");
        EXPECT_EQ(visibleWindows(), std::set<std::string>{frame}) << "a message came with the recent file";
        // Row 2 clicked and the layout scrolled as before the end: the layout shows as it did then, with the
        // graph put in.
        click(frame, QPoint(firstSample.left - 30, (second.top + second.bottom) / 2));
        waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == second.top; }, "row 2 to become current again");
        turnWheel(frame, layout.center(), kNotches);
        waitUntilShown(frame, [&](const QImage& p) { return p.copy(layout) == beforeSaving.copy(layout); },
                       "the layout opened again to show as before the end");
        EXPECT_TRUE(keepPicture(frame, "first-session-2"));
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }

    // What the file holds, read by the program's own script runner: the group's three lamps with the
    // temperatures the export showed.
    const std::string script = (m_home.path() / "check.txt").string();
    {
        std::ofstream out(script);
        out << "OpenFile \"" << document << "\" => -1\nSelectSampleList \"lamps\" => -1\nGetListCount $count => -1\n";
        for (int i = 1; i <= 3; ++i) out << "GetItem " << i << " 0 1 $name" << i << " => -1\n";
        for (int i = 1; i <= 3; ++i)
            out << "GetItem " << i << " 0 " << column << " $temperature" << i << " => -1\n";
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const ToolResult read = runTool({LUMETRA_PROGRAM, "--script", script}, std::chrono::seconds(120));
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_NE(read.output.find("$count = 3"), std::string::npos) << read.output;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_NE(read.output.find("$name" + n + " = \"lamp " + n + "\""), std::string::npos) << read.output;
        EXPECT_NE(read.output.find("$temperature" + n + " = \"" + temperatures[static_cast<std::size_t>(i - 1)] + "\""),
                  std::string::npos)
            << read.output;
    }
}

}  // namespace screen_first_session
