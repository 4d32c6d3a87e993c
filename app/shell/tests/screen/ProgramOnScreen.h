#pragma once
// What the tests of `lumetra` on a screen share: a screen of the test's own (Xvfb), the program started in
// the test's data folder, and a person's keys, eyes and waits. Every wait has a limit; a test that waited in
// vain names the step in its failure and keeps a picture of the window in the build folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QSize>

#include "MeasuredDocument.h"
#include "ScreenDriver.h"
#include "TempHome.h"
#include "XScreen.h"
#include "XvfbServer.h"

namespace program_on_screen {

inline std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

// The windows on the screen, topmost last, from one look that no window coming or going can cut short.
inline std::vector<testing_support::ShownWindow> windowsOnScreen() {
    bool reached = false;
    std::vector<testing_support::ShownWindow> shown = testing_support::shownWindows(&reached);
    EXPECT_TRUE(reached) << "the test's X server cannot be reached";
    return shown;
}

// The visible windows with a title; `untitled` also those without one (pop-up menus).
inline std::set<std::string> visibleWindows(bool untitled = false) {
    std::set<std::string> ids;
    for (const testing_support::ShownWindow& window : windowsOnScreen())
        if (untitled || !window.title.empty()) ids.insert(std::to_string(window.id));
    return ids;
}

// The title of a window on the screen; empty when it has none or is not shown.
inline std::string nameOf(const std::string& window) { return testing_support::shownWindow(std::stoul(window)).title; }

// A pop-up menu's native window is named after the menu's window class.
constexpr const char* kMenuRole = "#32768";
constexpr const char* kDialogRole = "#32770";

// A pop-up menu's items are 20 pixels high below a margin of 3, its separators 8: the middle of the item
// below so many of each.
inline int menuItemMiddle(int itemsAbove, int separatorsAbove) { return 3 + 20 * itemsAbove + 8 * separatorsAbove + 10; }

// The menu bars' titles: a point inside each in the main window (the bar without a document is File, View,
// Instrument, Settings, Help; with one File, Edit, View, Instrument, Measurement, Settings, Window, Help).
// A maximised document's system menu box moves the titles 18 pixels right; each point lies inside its title
// on both bars.
constexpr int kBarMiddle = 9;
constexpr int kFileTitle = 30;
constexpr int kPlainSettingsTitle = 190;
constexpr int kInstrumentTitle = 155;
constexpr int kEditTitle = 66;

// The object toolbar along the bottom of the main window, its buttons' middle 33 above the window's bottom
// edge: select, line, ellipse, then the graphs of the component list, 23 pixels apart, the spectral graph
// first and the colour-difference plot fifth.
constexpr int kObjectBarAboveBottom = 33;
constexpr int kSpectralGraphButton = 82;
constexpr int kColourDifferenceButton = kSpectralGraphButton + 4 * 23;
inline QPoint objectButton(const QImage& window, int button) { return QPoint(button, window.height() - kObjectBarAboveBottom); }

// The grid's current row, drawn in the selection colour across the grid's cells: the top and bottom of the
// first band of picture rows holding at least kRowPixels such pixels, and the first and last of them; top -1
// when there is none. Nothing else in the main window has so much of that colour in one line.
struct Band {
    int top = -1;
    int bottom = -1;
    int left = 0;
    int right = 0;
};
constexpr int kRowPixels = 300;

inline bool selectionColoured(QRgb p) { return qBlue(p) > 100 && qRed(p) < 60 && qGreen(p) < 60; }

inline Band currentRow(const QImage& picture) {
    Band band;
    for (int y = 0; y < picture.height(); ++y) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (!selectionColoured(picture.pixel(x, y))) continue;
            ++count;
            if (first < 0) first = x;
            last = x;
        }
        if (count >= kRowPixels) {
            if (band.top < 0) band = Band{y, y, first, last + 1};
            band.bottom = y;
        } else if (band.top >= 0) {
            break;
        }
    }
    return band;
}

// The list panel's caption: a band of the inactive caption's grey across the top of the panel. Its first
// row, its left end and its length; top -1 when there is none.
struct Caption {
    int top = -1;
    int left = 0;
    int width = 0;
};
inline bool isCaptionGrey(QRgb p) { return qRed(p) == 181 && qGreen(p) == 181 && qBlue(p) == 181; }

inline Caption panelCaption(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        Caption caption{y, -1, 0};
        int count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (!isCaptionGrey(picture.pixel(x, y))) continue;
            if (caption.left < 0) caption.left = x;
            caption.width = x + 1 - caption.left;
            ++count;
        }
        // A band, not the odd pixel of a letter's edge.
        if (count >= 100 && count * 10 >= caption.width * 9) return caption;
    }
    return Caption{};
}

// File, Print Preview: the main window shows the page on the workspace's grey, with a bar of buttons along
// its top (the middle of each button below); its printer's page is Letter at the screen's 96 dots per inch.
constexpr int kPreviewBarMiddle = 15;
constexpr int kPreviewPrintButton = 40;
constexpr int kPreviewNextPageButton = 120;
constexpr int kPreviewZoomInButton = 284;
constexpr int kPreviewZoomOutButton = 360;
constexpr int kPreviewCloseButton = 432;
constexpr int kPageWidth = 816;
constexpr int kPageHeight = 1056;

inline bool isWorkspaceGrey(QRgb p) { return qRed(p) == 128 && qGreen(p) == 128 && qBlue(p) == 128; }

// The top-left corner of the preview's page: a pixel of the page's blank margin (white paper, or what the
// page is filled with), the same colour to its right, below it and inwards along the diagonal, with the
// workspace's grey around the page to its left and above it (a grid's grey lines are one pixel thin, and a
// current cell's frame is no area of one colour). (-1, -1) when the picture shows none.
inline QPoint pageCorner(const QImage& picture) {
    constexpr int kRun = 6;
    auto run = [&](int x, int y, int dx, int dy, auto matches) {
        for (int i = 1; i <= kRun; ++i)
            if (!matches(picture.pixel(x + i * dx, y + i * dy))) return false;
        return true;
    };
    for (int y = kRun; y + kRun < picture.height(); ++y)
        for (int x = kRun; x + kRun < picture.width(); ++x) {
            const QRgb paper = picture.pixel(x, y);
            if (isWorkspaceGrey(paper) || !run(x, y, -1, 0, isWorkspaceGrey) || !run(x, y, 0, -1, isWorkspaceGrey)) continue;
            const auto isPaper = [paper](QRgb p) { return p == paper; };
            if (run(x, y, 1, 0, isPaper) && run(x, y, 0, 1, isPaper) && run(x, y, 1, 1, isPaper)) return QPoint(x, y);
        }
    return QPoint(-1, -1);
}
inline bool showsPreview(const QImage& picture) { return pageCorner(picture).x() >= 0; }

// The page's row at the corner: how far the paper reaches to the right, up to the grey or the dark edge
// of its shadow.
inline int pageWidthAt(const QImage& picture, QPoint corner) {
    int x = corner.x();
    while (x < picture.width() && !isWorkspaceGrey(picture.pixel(x, corner.y() + 2)) && qGray(picture.pixel(x, corner.y() + 2)) > 32) ++x;
    return x - corner.x();
}

// The preview's page as shown now, from its corner as far as the window shows it, and where it lies.
inline QImage shownPage(const QImage& window, QPoint& corner) {
    corner = pageCorner(window);
    if (corner.x() < 0) return QImage();
    // A scroll bar may take the window's last pixels.
    const int width = std::min(kPageWidth, window.width() - corner.x() - 20);
    const int height = std::min(kPageHeight, window.height() - corner.y() - 20);
    return window.copy(corner.x(), corner.y(), width, height);
}

// The page of the printed file at 96 dots per inch, as poppler draws it.
inline QImage printedPage(const std::string& pdf, int page, const std::string& name) {
    const std::string stem = buildFolder() + "/" + name;
    const testing_support::ToolResult drawn = testing_support::runTool(
        {"pdftoppm", "-r", "96", "-f", std::to_string(page), "-l", std::to_string(page), "-singlefile", "-png", pdf, stem});
    return drawn.status == 0 ? QImage(QString::fromStdString(stem + ".png")) : QImage();
}

// Pixels of the shown page that differ from the printed one by more than a tenth, away from the printed
// picture's colour edges: the two draw text and lines each in their own way, one pixel apart at most.
// Both pictures stay in the build folder as <name>-printed.png and <name>-shown.png.
inline long differingAwayFromEdges(const QImage& printed, const QImage& shown, const std::string& name) {
    const std::string expected = buildFolder() + "/" + name + "-printed.png";
    const std::string seen = buildFolder() + "/" + name + "-shown.png";
    if (printed.isNull() || shown.isNull() || printed.size() != shown.size()) return -1;
    printed.save(QString::fromStdString(expected));
    shown.save(QString::fromStdString(seen));
    const testing_support::ToolResult counted = testing_support::runTool(
        {"sh", "-c",
         "compare -fuzz 10% '" + expected + "' '" + seen + "' -compose src -highlight-color white -lowlight-color black png:- | "
         "convert png:- -colorspace gray \\( '" + expected + "' -morphology Edge Square:1 -colorspace gray -threshold 0 -negate \\) "
         "-compose multiply -composite -format '%[fx:round(mean*w*h)]' info:"});
    try {
        return counted.status == 0 ? std::stol(counted.output) : -1;
    } catch (...) {
        return -1;
    }
}

// How long the program may take to show its first windows: a sanitized build on a machine busy with other
// builds and tests takes minutes of wall time for seconds of its own.
constexpr std::chrono::minutes kProgramStart{5};
// How long the program may take to end once told to: File Exit keeps the bars' places and the settings in the
// profile, a file written again for every value, before the main window goes; a sanitized build then checks
// for leaks before the process ends.
constexpr std::chrono::minutes kProgramEnd{5};

// The program on the test's screen, started in the test's data folder with the arguments given. What it
// writes (a warning, a sanitizer's report, the end of a crash) goes to a file in the build folder; when the
// test has failed by the time the program is stopped, the file is kept and its text printed, else removed.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments = {}) {
        std::string pattern = buildFolder() + "/lumetra-output-XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) m_output = pattern;
        std::vector<std::string> argv{LUMETRA_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        m_run.emplace(argv, fd);
        if (fd >= 0) ::close(fd);
    }
    ~Program() {
        m_run.reset();
        if (m_output.empty()) return;
        if (!::testing::Test::HasFailure()) {
            std::filesystem::remove(m_output);
            return;
        }
        std::ifstream file(m_output);
        const std::string said((std::istreambuf_iterator<char>(file)), {});
        std::cout << "What " << LUMETRA_PROGRAM << " wrote (kept in " << m_output << "):\n"
                  << (said.size() > kShownOutput ? "...\n" + said.substr(said.size() - kShownOutput) : said) << std::endl;
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    bool running() const { return m_run->running(); }
    int wait() { return m_run->wait(kProgramEnd); }

private:
    // The end of a long output is what tells why the program stopped.
    static constexpr std::size_t kShownOutput = 20000;
    std::string m_output;
    std::optional<testing_support::RunningTool> m_run;
};

class ProgramOnScreen : public ::testing::Test {
protected:
    explicit ProgramOnScreen(const std::vector<int>& displays) : m_server(displays) {}

    void SetUp() override {
        ASSERT_TRUE(m_server.running()) << m_server.error();
        // CTest runs every test headless; the program runs on the server.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    std::string profileText() const {
        std::ifstream profile(m_home.path() / "HKEY_CURRENT_USER.reg");
        return std::string(std::istreambuf_iterator<char>(profile), {});
    }

    // Waits for a visible window whose title matches, one not in `known` when given.
    std::string waitForWindow(const std::string& title, const std::set<std::string>& known = {},
                              std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        return waitForShown("a window titled " + title,
                            [&](const testing_support::ShownWindow& w) { return w.title == title; }, known, limit);
    }
    // The welcome dialog the program opens on its start, one not in `known` when given.
    std::string waitForWelcome(const std::set<std::string>& known = {}) {
        return waitForWindow("Type of New Documents", known, kProgramStart);
    }
    // The program's main window: its caption also names the active document ("Lumetra - tiles.lmd"), in
    // brackets while it is maximised ("Lumetra - [tiles.lmd]").
    std::string waitForMainWindow(const std::set<std::string>& known = {}) {
        return waitForShown(
            "the main window",
            [](const testing_support::ShownWindow& w) { return w.title == "Lumetra" || w.title.starts_with("Lumetra - "); },
            known, kProgramStart);
    }
    // Waits for a pop-up menu that was not on the screen before (`known`: the windows then, menus among
    // them), and for its picture.
    std::string waitForMenu(const std::set<std::string>& known, std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        const std::string menu = waitForShown(
            "a pop-up menu", [](const testing_support::ShownWindow& w) { return w.role == kMenuRole; }, known, limit);
        if (!menu.empty()) settledPicture(menu);
        return menu;
    }
    // Waits for a visible window that `matches`, the topmost of them, one not in `known`.
    template <class Matches>
    std::string waitForShown(const std::string& step, Matches matches, const std::set<std::string>& known,
                             std::chrono::milliseconds limit) {
        std::string found;
        const std::string failed = testing_support::waitForStep(
            step,
            [&] {
                for (const testing_support::ShownWindow& w : windowsOnScreen())
                    if (!known.count(std::to_string(w.id)) && matches(w)) found = std::to_string(w.id);
                return !found.empty();
            },
            limit);
        EXPECT_EQ(failed, "") << "the keyboard focus then: " << testing_support::keyboardFocusText();
        return found;
    }
    bool waitGone(const std::string& window, std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        const std::string failed = testing_support::waitForStep(
            "window " + window + " (" + nameOf(window) + ") to go",
            [&] { return !visibleWindows(true).count(window); }, limit);
        EXPECT_EQ(failed, "");
        return failed.empty();
    }
    // Waits until every titled window shown is one of `known` again: the windows a command opened (its
    // dialogs, the instrument's Measurement window that stays up a moment after the data came in) have gone,
    // and the main window takes the person's next key or click.
    bool waitForOnly(const std::set<std::string>& known, std::chrono::milliseconds limit = std::chrono::seconds(90)) {
        const std::string failed = testing_support::waitForStep(
            "the windows the command opened to go",
            [&] {
                const std::set<std::string> now = visibleWindows();
                return std::includes(known.begin(), known.end(), now.begin(), now.end());
            },
            limit);
        EXPECT_EQ(failed, "");
        return failed.empty();
    }
    // File, Exit, typed in one stroke.
    void exitFrom(const std::string& frame) {
        settledPicture(frame);
        press(frame, {"alt+f", "x"});
        EXPECT_TRUE(waitGone(frame, kProgramEnd)) << "File Exit did not end the program";
    }
    // Keys the person presses while working in `window`: they go where the display sends keys, to the window
    // that has the focus, as a person's keys do. Nothing gives `window` the focus first: a focus the program
    // lost shows.
    static void press(const std::string& window, const std::vector<std::string>& keys) {
        const testing_support::ToolResult pressed = testing_support::pressKeys(keys);
        ASSERT_EQ(pressed.status, 0) << "keys for window " << window << ": " << pressed.output;
    }
    // A click at a point of the window, of the left button unless another is named ("3": the right one).
    static void click(const std::string& window, QPoint at, const char* button = "1") {
        const testing_support::ToolResult clicked = testing_support::runTool(
            {"xdotool", "mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", button});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }
    // A person's mouse: pressed at one point of the window and let go at another, through the points
    // between, as a hand moves.
    static void drag(const std::string& window, QPoint from, QPoint to) {
        const QPoint half = (from + to) / 2;
        const testing_support::ToolResult dragged = testing_support::runTool(
            {"xdotool", "mousemove", "--window", window, std::to_string(from.x()), std::to_string(from.y()), "mousedown", "1",
             "sleep", "0.2", "mousemove", "--window", window, std::to_string(half.x()), std::to_string(half.y()), "sleep", "0.2",
             "mousemove", "--window", window, std::to_string(to.x()), std::to_string(to.y()), "sleep", "0.2", "mouseup", "1"});
        ASSERT_EQ(dragged.status, 0) << dragged.output;
    }
    // Notches of the wheel at a point of the window, towards the person (the page goes up).
    static void turnWheel(const std::string& window, QPoint at, int notches) {
        const testing_support::ToolResult turned = testing_support::runTool(
            {"xdotool", "mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
             std::to_string(notches), "--delay", "100", "5"});
        ASSERT_EQ(turned.status, 0) << turned.output;
    }
    // Keys and text as a person gives them: to the window that has the focus, whichever the program gave it
    // last (after a dialog, a menu, a message box), not one the test chooses.
    static void pressOnFocus(const std::vector<std::string>& keys) {
        const testing_support::ToolResult pressed = testing_support::pressKeys(keys);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
    }
    static void typeOnFocus(const std::string& text) {
        const testing_support::ToolResult typed = testing_support::typeText(text);
        ASSERT_EQ(typed.status, 0) << typed.output;
    }
    // Text the person types while working in `window`, to the window that has the focus, as `press`.
    static void type(const std::string& window, const std::string& text) {
        const testing_support::ToolResult typed = testing_support::typeText(text);
        ASSERT_EQ(typed.status, 0) << "text for window " << window << ": " << typed.output;
    }
    // A picture of the window once it has painted and two pictures in a row, with no painting between
    // them, agree: the program has done with what the last key asked and painted it. A window that is not on
    // the screen, or that never settles, fails the calling test (a null picture then).
    static QImage settledPicture(const std::string& window) {
        const unsigned long id = std::stoul(window);
        QImage last;
        QImage shown;
        long lastPaints = -1;
        const std::string failed = testing_support::waitForStep(
            "the picture of window " + window + " (" + nameOf(window) + ") to settle",
            [&] {
                const long paints = testing_support::paintsOf(id);
                last = shown;
                shown = testing_support::screenshot(id);
                const bool still = paints > 0 && paints == lastPaints && testing_support::paintsOf(id) == paints;
                lastPaints = paints;
                return shown.isNull() || (still && shown == last);
            },
            std::chrono::seconds(60));
        EXPECT_EQ(failed, "");
        EXPECT_FALSE(shown.isNull()) << "window " << window << " is not on the screen";
        return failed.empty() ? shown : QImage();
    }
    // Waits until the window's settled picture shows what `shows` looks for; the picture then. Keeps the
    // last one as waited-for-<step>.png in the build folder when it never does.
    template <class Shows>
    static QImage waitUntilShown(const std::string& window, Shows shows, const std::string& step,
                                 std::chrono::milliseconds limit = std::chrono::seconds(120)) {
        QImage now;
        const std::string failed = testing_support::waitForStep(
            step,
            [&] {
                now = settledPicture(window);
                return !now.isNull() && shows(now);
            },
            limit);
        if (!failed.empty()) {
            std::string name = step;
            std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
            now.save(QString::fromStdString(buildFolder() + "/waited-for-" + name + ".png"));
            ADD_FAILURE() << failed;
        }
        return now;
    }
    // The settled picture, kept in the build folder.
    static bool keepPicture(const std::string& window, const std::string& name) {
        const QImage shown = settledPicture(window);
        return !shown.isNull() && shown.save(QString::fromStdString(buildFolder() + "/" + name + ".png"));
    }
    // The size of the window as the screen shows it.
    static QSize sizeOf(const std::string& window) { return settledPicture(window).size(); }
    // A point of a dialog given in the dialog units of its template, `units` wide and high.
    static QPoint inDialog(const std::string& dialog, QSize units, QPoint at) {
        const QSize shown = sizeOf(dialog);
        return QPoint(at.x() * shown.width() / units.width(), at.y() * shown.height() / units.height());
    }
    // Opens the menu of the bar by a click on its title and clicks its item; waits for a window of the
    // title when one is given.
    std::string chooseFromMenu(const std::string& frame, int title, int itemsAbove, int separatorsAbove,
                               const std::string& windowTitle = {}) {
        const std::set<std::string> withoutMenu = visibleWindows(true);
        settledPicture(frame);
        click(frame, QPoint(title, kBarMiddle));
        const std::string popup = waitForMenu(withoutMenu);
        EXPECT_FALSE(popup.empty()) << "the menu did not open";
        if (popup.empty()) return {};
        const std::set<std::string> before = visibleWindows();
        click(popup, QPoint(40, menuItemMiddle(itemsAbove, separatorsAbove)));
        return windowTitle.empty() ? std::string() : waitForWindow(windowTitle, before);
    }
    // Measures with the function key, names the new entry in the naming dialog, and waits for the grid's
    // current row to move below `previous` (the new entry becomes the current one) and for the measuring
    // window to go; the row then.
    Band measureAndName(const std::string& frame, const char* key, const std::string& name, const Band& previous) {
        const std::set<std::string> before = visibleWindows();
        const std::string naming = pressForWindow(frame, {key}, "Name and Comment");
        EXPECT_FALSE(naming.empty()) << "no naming dialog after " << key;
        if (naming.empty()) return previous;
        // The name field has the focus with its proposal selected: typing replaces it.
        type(naming, name);
        press(naming, {"Return"});
        EXPECT_TRUE(waitGone(naming));
        Band now;
        EXPECT_EQ(testing_support::waitForStep("the grid's current row to move down to the new entry " + name,
                                               [&] {
                                                   now = currentRow(testing_support::screenshot(std::stoul(frame)));
                                                   return now.top > previous.bottom;
                                               }),
                  "");
        EXPECT_TRUE(waitForOnly(before));
        return now;
    }
    // Instrument, Connect, with a document open: the demonstration asks which instrument it plays, and
    // Return takes the one it offers. Any failure is fatal to the calling test.
    void connectDemonstration(const std::string& frame) {
        const std::string demo = pressForWindow(frame, {"alt+i", "c"}, "Connection(Demo)");
        ASSERT_FALSE(demo.empty()) << "the demonstration instrument did not ask";
        press(demo, {"Return"});
        ASSERT_TRUE(waitGone(demo));
    }
    // Edit, Select Target: "Target:" with the only target links the current group to it, and the grid
    // shows the target above the samples (`step` names what the grid then shows).
    void linkToTheOnlyTarget(const std::string& frame, const std::string& step) {
        const QImage unlinked = settledPicture(frame);
        const std::string choice = chooseFromMenu(frame, kEditTitle, 14, 3, "Select Target");
        ASSERT_FALSE(choice.empty()) << "no Select Target dialog";
        const QSize choiceUnits(230, 70);
        click(choice, inDialog(choice, choiceUnits, QPoint(12, 14)));
        click(choice, inDialog(choice, choiceUnits, QPoint(198, 14)));
        ASSERT_TRUE(waitGone(choice));
        waitUntilShown(frame, [&](const QImage& p) { return p != unlinked; }, step);
    }
    // Closes the welcome dialog the program opens on its start and gives back the main window.
    std::string startAndCloseWelcome(const char* welcomeKey) {
        const std::string welcome = waitForWelcome();
        EXPECT_FALSE(welcome.empty()) << "no welcome dialog";
        if (welcome.empty()) return {};
        press(welcome, {welcomeKey});
        EXPECT_TRUE(waitGone(welcome));
        return waitForMainWindow();
    }
    // Presses the keys on the window once it has done with the last command and waits for a new window of
    // the title.
    std::string pressForWindow(const std::string& window, const std::vector<std::string>& keys,
                               const std::string& title) {
        const std::set<std::string> before = visibleWindows();
        settledPicture(window);
        press(window, keys);
        return waitForWindow(title, before);
    }
    // A first start: the person chooses to work without an instrument in the starting options, which
    // counts from the next start, and ends the program.
    void chooseToWorkWithoutAnInstrument() {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Return");
        ASSERT_FALSE(frame.empty()) << "no main window";
        const std::string options = pressForWindow(frame, {"alt+s", "s"}, "Starting Options");
        ASSERT_FALSE(options.empty()) << "no starting options";
        // The focus is on the chosen "Work with an instrument"; Down chooses "Work without an instrument".
        press(options, {"Down", "Return"});
        ASSERT_TRUE(waitGone(options));
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
        EXPECT_NE(profileText().find("\"ConnectFlag\"=dword:00000000"), std::string::npos) << profileText();
    }

    // A document of `samples` measurements on the demonstration instrument, made and saved by the program's
    // script runner off the screen; `beforeSave` holds script lines run before the save. True when the
    // runner ended well (its output is reported otherwise).
    bool makeMeasuredDocument(const std::filesystem::path& document, int samples, const std::string& beforeSave = {}) {
        return shell_test::makeMeasuredDocument(m_home.path() / "make.txt", document, samples, beforeSave);
    }
    // Ctrl+S on a document that has no name yet: the Save As dialog takes the typed path, and the file is
    // there. Any failure is fatal to the calling test.
    void saveUnderName(const std::string& frame, const std::string& path) {
        const std::string saveAs = pressForWindow(frame, {"ctrl+s"}, "Save As");
        ASSERT_FALSE(saveAs.empty()) << "File Save asked for no name";
        type(saveAs, path);
        press(saveAs, {"Return"});
        ASSERT_TRUE(waitGone(saveAs));
        ASSERT_EQ(testing_support::waitForStep("the saved document " + path, [&] { return std::filesystem::exists(path); },
                                               std::chrono::seconds(60)),
                  "");
    }
    // The print dialog of the program's printer takes the typed path of the file to print to; the file is
    // whole once poppler reads it. Any failure is fatal to the calling test.
    void printToFile(const std::string& printDialog, const std::string& pdf) {
        ASSERT_FALSE(printDialog.empty()) << "no print dialog";
        type(printDialog, pdf);
        press(printDialog, {"Return"});
        ASSERT_TRUE(waitGone(printDialog));
        ASSERT_EQ(testing_support::waitForStep("the printed file " + pdf,
                                               [&] { return testing_support::runTool({"pdfinfo", pdf}).status == 0; },
                                               std::chrono::seconds(120)),
                  "");
    }
    // The keys to the window that has the focus once `window` has done with the last command; waits for a new
    // window of the title.
    std::string pressOnFocusForWindow(const std::string& window, const std::vector<std::string>& keys,
                                      const std::string& title) {
        const std::set<std::string> before = visibleWindows();
        settledPicture(window);
        pressOnFocus(keys);
        return waitForWindow(title, before);
    }
    // Presses the keys on the window and waits for the dialog they open: a window of the dialogs' class
    // and the title, not on the screen before.
    std::string pressForDialog(const std::string& window, const std::vector<std::string>& keys, const std::string& title) {
        const std::set<std::string> before = visibleWindows(true);
        settledPicture(window);
        press(window, keys);
        return waitForShown("a dialog titled \"" + title + "\"",
                            [&](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == title; },
                            before, std::chrono::seconds(90));
    }

    testing_support::XvfbServer m_server;
    // Its paths are typed into file dialogs.
    testing_support::TempHome m_home{"lumetra-screen", true};
};

}  // namespace program_on_screen
