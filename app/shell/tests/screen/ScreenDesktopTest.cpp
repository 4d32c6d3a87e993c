// `lumetra` on a desktop run by a window manager (openbox), worked with the mouse: at the first start the
// main window lies inside the work area, caption included; File, Print Preview and its Close button leave
// the main window where it was and as large, every time; the window manager's maximise button maximises it
// and its restore button gives back its place. The message after Keyboard Shortcuts' OK belongs to the main
// window: the window manager keeps it above the main window, whose keys (F3, which measures on the
// demonstration instrument) wait with it. The demonstration's Connect dialog shows its whole caption on the
// title bar the window manager gives it.

#include "ProgramOnScreen.h"
#include "WindowManager.h"
#include "XScreen.h"

namespace screen_desktop {

using program_on_screen::kDialogRole;
using program_on_screen::Program;
using program_on_screen::kPreviewBarMiddle;
using program_on_screen::kPreviewCloseButton;
using program_on_screen::panelCaption;
using program_on_screen::showsPreview;
using program_on_screen::visibleWindows;
using testing_support::WindowManager;

const std::vector<int> kDesktopDisplays = {230, 231, 232};

// The menu bar of the main window above its client area: its first item, File, at its left end.
constexpr QPoint kFileMenu(14, 10);

class ScreenDesktop : public program_on_screen::ProgramOnScreen {
protected:
    ScreenDesktop() : ProgramOnScreen(kDesktopDisplays) {}

    void SetUp() override {
        ProgramOnScreen::SetUp();
        m_manager = std::make_unique<WindowManager>();
        ASSERT_TRUE(m_manager->running()) << m_manager->error();
    }
    void TearDown() override { m_manager.reset(); }

    // The window's client area on the screen with the window manager's frame around it.
    static QRect outerFrame(const std::string& window) {
        const unsigned long id = std::stoul(window);
        return testing_support::shownWindow(id).geometry.marginsAdded(WindowManager::frameOf(id));
    }
    static QRect clientArea(const std::string& window) { return testing_support::shownWindow(std::stoul(window)).geometry; }

    // A click on the frame's title bar of openbox with its standard settings: the maximise (or restore)
    // button, second from the right end, 14 pixels wide, 2 from the close button, which is 3 from the edge.
    static void clickMaximiseButton(const std::string& window) {
        const QRect outer = outerFrame(window);
        const int title = WindowManager::frameOf(std::stoul(window)).top();
        const testing_support::ToolResult clicked = testing_support::runTool(
            {"xdotool", "mousemove", std::to_string(outer.right() - 3 - 14 - 2 - 7), std::to_string(outer.top() + title / 2),
             "click", "1"});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
    }

    // File, New from the File menu opened with a click: the document's list panel shows.
    void newDocument(const std::string& frame) {
        settledPicture(frame);
        const std::set<std::string> known = visibleWindows(true);
        click(frame, kFileMenu);
        const std::string fileMenu = waitForMenu(known);
        ASSERT_FALSE(fileMenu.empty()) << "the File menu did not open";
        press(fileMenu, {"n"});
        waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "File New");
    }

    std::unique_ptr<WindowManager> m_manager;
};

// The menu bar above the main window's client area, 20 pixels high.
constexpr int kMenuBarHeight = 20;

// The columns of the menu bar that show nothing painted: dark from the bar's top to its bottom, where a
// painted bar has its light face around every letter and button. The first and the last of them, or an
// empty text.
std::string unpaintedBarColumns(const QImage& window) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < window.width(); ++x) {
        bool dark = true;
        for (int y = 0; y < kMenuBarHeight && y < window.height() && dark; ++y) dark = qGray(window.pixel(x, y)) < 64;
        if (!dark) continue;
        if (first < 0) first = x;
        last = x;
    }
    return first < 0 ? std::string() : std::to_string(first) + " to " + std::to_string(last) + " of " + std::to_string(window.width());
}

// The client area below the menu bar painted in its last column: some of it is not dark.
bool clientPaintedToItsRightEnd(const QImage& window) {
    for (int y = kMenuBarHeight; y < window.height(); ++y)
        if (qGray(window.pixel(window.width() - 1, y)) >= 64) return true;
    return false;
}

// How wide the text is in the title font of openbox's standard settings (sans, bold, 8 points) at the
// screen's 96 dots per inch, as ImageMagick draws it with the font fontconfig gives; -1 when it cannot tell.
int titleFontWidth(const std::string& text) {
    const testing_support::ToolResult font = testing_support::runTool({"fc-match", "-f", "%{file}", "sans:bold"});
    if (font.status != 0 || font.output.empty()) return -1;
    const testing_support::ToolResult drawn = testing_support::runTool(
        {"convert", "-font", font.output, "-pointsize", "8", "-density", "96", "label:" + text, "-trim", "-format", "%w", "info:"});
    try {
        return drawn.status == 0 ? std::stoi(drawn.output) : -1;
    } catch (...) {
        return -1;
    }
}

// How wide the title is drawn on the title bar: the widest run of columns holding its light letters, which
// the window's icon at the left and the buttons at the right, narrower, lie apart from.
int titleWidthOn(const QImage& bar) {
    int widest = 0;
    int first = -1;
    int last = -1;
    for (int x = 0; x <= bar.width(); ++x) {
        bool light = false;
        for (int y = 0; x < bar.width() && y < bar.height(); ++y) light = light || qGray(bar.pixel(x, y)) >= 224;
        if (light) {
            // Letters stand at most a few columns apart.
            if (first < 0 || x - last > 4) first = x;
            last = x;
            widest = std::max(widest, last - first + 1);
        }
    }
    return widest;
}

}  // namespace screen_desktop

using namespace screen_desktop;

TEST_F(ScreenDesktop, TheMainWindowOpensInTheWorkAreaKeepsItsPlaceThroughPrintPreviewAndMaximises) {
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const QRect area = WindowManager::workArea();
    ASSERT_FALSE(area.isNull());
    EXPECT_EQ(testing_support::waitForStep("the main window inside the work area, caption included",
                                           [&] { return !WindowManager::frameOf(std::stoul(frame)).isNull() && area.contains(outerFrame(frame)); },
                                           std::chrono::seconds(60)),
              "")
        << "the frame lies at " << outerFrame(frame).x() << "," << outerFrame(frame).y();

    // A document to preview.
    ASSERT_NO_FATAL_FAILURE(newDocument(frame));
    const QRect before = clientArea(frame);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The maximised document's box now leads the menu bar: File is opened by its key.
        const std::set<std::string> known = visibleWindows(true);
        press(frame, {"alt+f"});
        const std::string menu = waitForMenu(known);
        ASSERT_FALSE(menu.empty()) << "the File menu did not open";
        press(menu, {"v"});
        waitUntilShown(frame, showsPreview, "File Print Preview");
        EXPECT_EQ(clientArea(frame), before) << "the preview moved or sized the window";
        click(frame, QPoint(kPreviewCloseButton, kPreviewBarMiddle));
        waitUntilShown(frame, [](const QImage& p) { return !showsPreview(p); }, "the preview's Close button");
        EXPECT_EQ(testing_support::waitForStep("the main window where it was", [&] { return clientArea(frame) == before; },
                                               std::chrono::seconds(30)),
                  "")
            << "now " << clientArea(frame).x() << "," << clientArea(frame).y() << " " << clientArea(frame).width() << " x "
            << clientArea(frame).height() << ", before " << before.x() << "," << before.y() << " " << before.width() << " x "
            << before.height();
    }

    // The window manager's maximise button: the window fills the work area, frame included; the button
    // again gives back its place.
    settledPicture(frame);
    clickMaximiseButton(frame);
    EXPECT_EQ(testing_support::waitForStep("the main window maximised",
                                           [&] {
                                               const QRect outer = outerFrame(frame);
                                               return outer.width() >= area.width() - 2 && outer.height() >= area.height() - 2;
                                           },
                                           std::chrono::seconds(60)),
              "");
    settledPicture(frame);
    clickMaximiseButton(frame);
    EXPECT_EQ(testing_support::waitForStep("the main window restored", [&] { return clientArea(frame) == before; },
                                           std::chrono::seconds(60)),
              "");
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

TEST_F(ScreenDesktop, AfterMaximisingTheMenuBarIsPaintedAcrossItsWholeWidth) {
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const QRect area = WindowManager::workArea();
    ASSERT_FALSE(area.isNull());
    // With a document, whose buttons stand at the bar's right end when it is maximised.
    ASSERT_NO_FATAL_FAILURE(newDocument(frame));
    const QRect before = clientArea(frame);
    const auto maximised = [&] {
        const QRect outer = outerFrame(frame);
        return outer.width() >= area.width() - 2 && outer.height() >= area.height() - 2;
    };
    struct Way {
        const char* name;
        bool byKeys;
    };
    // By the window manager's window menu (Alt+Space, then Maximize by its key) and by its maximise button.
    for (const Way way : {Way{"keys", true}, Way{"button", false}}) {
        SCOPED_TRACE(way.name);
        settledPicture(frame);
        if (way.byKeys) {
            press(frame, {"alt+space"});
            ASSERT_EQ(testing_support::waitForStep("the window manager's window menu",
                                                   [&] {
                                                       const auto shown = program_on_screen::windowsOnScreen();
                                                       return std::any_of(shown.begin(), shown.end(), [](const auto& w) {
                                                           return w.title.empty() && w.transientFor == 0 && w.geometry.width() > 40 &&
                                                                  w.geometry.height() > 100 && w.role.empty();
                                                       });
                                                   },
                                                   std::chrono::seconds(30)),
                      "");
            press(frame, {"x"});
        } else {
            clickMaximiseButton(frame);
        }
        ASSERT_EQ(testing_support::waitForStep("the main window maximised", maximised, std::chrono::seconds(60)), "");
        // The program has followed the window manager once the client area is painted to its right end.
        const QImage shown = waitUntilShown(frame, clientPaintedToItsRightEnd, std::string("maximised by ") + way.name);
        ASSERT_FALSE(shown.isNull());
        shown.save(QString::fromStdString(program_on_screen::buildFolder() + "/maximised-by-" + way.name + ".png"));
        EXPECT_EQ(unpaintedBarColumns(shown), "") << "the menu bar is not painted there (see maximised-by-" << way.name << ".png)";
        // Restored by the same button, for the next way.
        clickMaximiseButton(frame);
        ASSERT_EQ(testing_support::waitForStep("the main window restored", [&] { return clientArea(frame) == before; },
                                               std::chrono::seconds(60)),
                  "");
    }
    // Ended maximised, the program starts again maximised: the program maximises the window itself.
    settledPicture(frame);
    clickMaximiseButton(frame);
    ASSERT_EQ(testing_support::waitForStep("the main window maximised", maximised, std::chrono::seconds(60)), "");
    waitUntilShown(frame, clientPaintedToItsRightEnd, "maximised to end the program");
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);

    Program again;
    ASSERT_TRUE(again.running());
    const std::string second = startAndCloseWelcome("Escape");
    ASSERT_FALSE(second.empty()) << "no main window after the start again";
    ASSERT_EQ(testing_support::waitForStep("the main window maximised at the start",
                                           [&] {
                                               const QRect outer = outerFrame(second);
                                               return outer.width() >= area.width() - 2 && outer.height() >= area.height() - 2;
                                           },
                                           std::chrono::seconds(60)),
              "");
    const QImage started = waitUntilShown(second, clientPaintedToItsRightEnd, "started maximised");
    ASSERT_FALSE(started.isNull());
    started.save(QString::fromStdString(program_on_screen::buildFolder() + "/maximised-at-start.png"));
    EXPECT_EQ(unpaintedBarColumns(started), "") << "the menu bar is not painted there (see maximised-at-start.png)";
    exitFrom(second);
    EXPECT_EQ(again.wait(), 0);
}

TEST_F(ScreenDesktop, TheMessageAfterKeyboardShortcutsOkStaysAboveTheMainWindowAndTakesItsKeys) {
    // The demonstration instrument, so that F3 measures.
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    // Shortcut keys want a document.
    ASSERT_NO_FATAL_FAILURE(newDocument(frame));
    ASSERT_NO_FATAL_FAILURE(connectDemonstration(frame));

    // Settings, Shortcut Keys: F9 for the first command of the list, then OK.
    std::set<std::string> known = visibleWindows(true);
    press(frame, {"alt+s"});
    const std::string settings = waitForMenu(known);
    ASSERT_FALSE(settings.empty()) << "the Settings menu did not open";
    known = visibleWindows(true);
    press(settings, {"h"});
    const std::string shortcuts = waitForShown(
        "the Keyboard Shortcuts dialog",
        [](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == "Keyboard Shortcuts"; }, known,
        std::chrono::seconds(90));
    ASSERT_FALSE(shortcuts.empty());
    settledPicture(shortcuts);
    press(shortcuts, {"alt+c", "Down", "alt+n"});
    type(shortcuts, "F9");
    settledPicture(shortcuts);
    known = visibleWindows(true);
    press(shortcuts, {"alt+a", "Tab", "Return"});
    const std::string box = waitForShown(
        "the message that the menus show the keys after the next start",
        [](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == "Lumetra"; }, known,
        std::chrono::seconds(90));
    ASSERT_FALSE(box.empty());
    settledPicture(box);
    EXPECT_EQ(testing_support::shownWindow(std::stoul(box)).transientFor, std::stoul(frame)) << "the box belongs to the main window";

    // A click on the main window where the box does not cover it: the box stays above it, active.
    const QRect main = clientArea(frame);
    click(frame, QPoint(20, main.height() - 10));
    EXPECT_EQ(testing_support::waitForStep("the click handled and the box active above the main window",
                                           [&] {
                                               const auto shown = program_on_screen::windowsOnScreen();
                                               const auto at = [&](const std::string& id) {
                                                   const auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& w) {
                                                       return std::to_string(w.id) == id;
                                                   });
                                                   return it - shown.begin();
                                               };
                                               return WindowManager::activeWindow() == std::stoul(box) && at(box) > at(frame);
                                           },
                                           std::chrono::seconds(60)),
              "");

    // F3 measures from the main window; while the box waits it does nothing, and Return closes the box.
    known = visibleWindows(true);
    press(frame, {"F3"});
    press(box, {"Return"});
    EXPECT_TRUE(waitGone(box)) << "Return did not close the box";
    settledPicture(frame);
    for (const testing_support::ShownWindow& w : program_on_screen::windowsOnScreen())
        EXPECT_FALSE(w.role == kDialogRole && !known.count(std::to_string(w.id))) << "F3 opened " << w.title;
    // Once the box is gone, F3 measures and asks for the name.
    const std::string naming = pressForWindow(frame, {"F3"}, "Name and Comment");
    ASSERT_FALSE(naming.empty()) << "F3 measured nothing after the box";
    press(naming, {"Escape"});
    ASSERT_TRUE(waitGone(naming));
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

TEST_F(ScreenDesktop, TheDemonstrationsConnectDialogShowsItsWholeCaptionOnItsTitleBar) {
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const std::string demo = pressForWindow(frame, {"alt+i", "c"}, "Connection(Demo)");
    ASSERT_FALSE(demo.empty()) << "the demonstration instrument did not ask";
    settledPicture(demo);
    const int whole = titleFontWidth("Connection(Demo)");
    ASSERT_GT(whole, 0) << "the title's width in the window manager's font is not known";
    QImage bar;
    EXPECT_EQ(testing_support::waitForStep("the caption on the dialog's title bar",
                                           [&] {
                                               const QMargins margins = WindowManager::frameOf(std::stoul(demo));
                                               if (margins.top() <= 0) return false;
                                               const QRect outer = outerFrame(demo);
                                               bar = testing_support::screenArea(QRect(outer.left(), outer.top(), outer.width(), margins.top()));
                                               return titleWidthOn(bar) > 0;
                                           },
                                           std::chrono::seconds(60)),
              "");
    bar.save(QString::fromStdString(program_on_screen::buildFolder() + "/connect-title-bar.png"));
    // A title shortened with an ellipsis is far narrower; letters drawn apart differ by a pixel or two.
    EXPECT_GE(titleWidthOn(bar), whole - 3) << "the caption is drawn " << titleWidthOn(bar) << " pixels wide, whole it takes " << whole
                                            << " (see connect-title-bar.png)";
    press(demo, {"Return"});
    ASSERT_TRUE(waitGone(demo));
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}
