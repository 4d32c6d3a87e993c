// What the screen shows of `lumetra`'s windows while the program, slow as the sanitized build is on a busy
// machine, has not yet painted them, watched frame by frame on a desktop (openbox): from the start, no window
// shows what lies beneath it (on a bare display black) before its first painting (the splash, the main
// window, the welcome dialog show the button face); after OK in Settings, Tolerance, the list panel the dialog uncovered never shows a
// white block over its tree and grid while the grid is loaded again.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"
#include "WindowManager.h"
#include "XScreen.h"

namespace screen_unpainted {

using program_on_screen::Program;
using program_on_screen::currentRow;
using testing_support::FrameWatch;
using testing_support::WindowManager;

const std::vector<int> kStartDisplays = {341, 342, 343};
const std::vector<int> kToleranceDisplays = {344, 345, 346};

// The bare screen in a colour no window of the program paints large areas in.
constexpr QRgb kDesktop = qRgb(0, 96, 96);

// The rows of the picture holding a run of at least `run` pixels of the colour.
int rowsWithRun(const QImage& picture, QRgb colour, int run) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int length = 0;
        for (int x = 0; x < picture.width() && length < run; ++x) length = (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF) ? length + 1 : 0;
        if (length >= run) ++rows;
    }
    return rows;
}

// A block of a colour: so many rows with a run of it longer than any the program's painted windows hold,
// where a list or tree is crossed by its grid lines and borders.
constexpr int kBlockRows = 30;

// How long the area a dialog uncovered is watched after its OK, at least.
constexpr std::chrono::seconds kWatchAfterOk{5};

class ScreenUnpainted : public program_on_screen::ProgramOnScreen {
protected:
    explicit ScreenUnpainted(const std::vector<int>& displays) : ProgramOnScreen(displays) {}

    void SetUp() override {
        ProgramOnScreen::SetUp();
        if (HasFatalFailure()) return;
        m_manager = std::make_unique<WindowManager>();
        ASSERT_TRUE(m_manager->running()) << m_manager->error();
        ASSERT_TRUE(testing_support::colourDesktop(kDesktop));
    }
    void TearDown() override { m_manager.reset(); }

    // The frames kept by the watch, each in the build folder as <name>-<n>.png, named with when they were
    // taken; empty when there were none.
    static std::string keptFrames(const std::vector<FrameWatch::Frame>& frames, const std::string& name) {
        std::string said;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string file = program_on_screen::buildFolder() + "/" + name + "-" + std::to_string(i) + ".png";
            frames[i].picture.save(QString::fromStdString(file));
            said += file + " at " + std::to_string(frames[i].at.count()) + " ms\n";
        }
        return said;
    }

    std::unique_ptr<WindowManager> m_manager;
};

class ScreenStartUnpainted : public ScreenUnpainted {
protected:
    ScreenStartUnpainted() : ScreenUnpainted(kStartDisplays) {}
};

// The pixels of the desktop's colour inside the window's rectangle of the picture.
int desktopPixelsIn(const QImage& picture, const QRect& window) {
    const QRect inside = window & picture.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) count += (line[x] & 0xFFFFFF) == (kDesktop & 0xFFFFFF);
    }
    return count;
}

// A window mapped before it has been painted shows what lay beneath it: here the desktop's colour, on a
// bare X display black. A window that shows its background as it comes shows none of it.
constexpr int kSeenThrough = 2000;

TEST_F(ScreenStartUnpainted, NoWindowShowsWhatLiesBeneathBeforeItsFirstPainting) {
    // The whole screen, from before the program starts until its main window and welcome dialog have painted.
    FrameWatch watch(QRect(0, 0, 1280, 1024), [](const QImage& p, const std::vector<testing_support::ShownWindow>& windows) {
        return std::any_of(windows.begin(), windows.end(),
                           [&](const testing_support::ShownWindow& w) { return desktopPixelsIn(p, w.geometry) >= kSeenThrough; });
    }, true);
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string welcome = waitForWelcome();
    ASSERT_FALSE(welcome.empty()) << "no welcome dialog";
    const std::string frame = waitForMainWindow();
    ASSERT_FALSE(frame.empty()) << "no main window";
    settledPicture(frame);
    settledPicture(welcome);
    const std::vector<FrameWatch::Frame> unpainted = watch.stop();
    EXPECT_GE(watch.looked(), 10) << "too few looks at the screen to see the start";
    EXPECT_TRUE(unpainted.empty()) << "windows showed the desktop through them (" << watch.looked() << " looks from "
                                   << watch.firstAt().count() << " to " << watch.lastAt().count() << " ms):\n"
                                   << keptFrames(unpainted, "start-unpainted");
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

class ScreenToleranceUnpainted : public ScreenUnpainted {
protected:
    ScreenToleranceUnpainted() : ScreenUnpainted(kToleranceDisplays) {}
};

TEST_F(ScreenToleranceUnpainted, ClosedDialogLeavesNoWhiteBlockOverTheList) {
    // Three lamps measured into the samples, then two targets: the document opens on the targets' list, its
    // last target current.
    const std::string document = (m_home.path() / "lamps.lmd").string();
    ASSERT_TRUE(makeMeasuredDocument(document, 3, "SelectTargetList => -1\nMeasure => -1\nMeasure => -1\n"));
    Program lumetra({document});
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Return");
    ASSERT_FALSE(frame.empty()) << "no main window";
    ASSERT_GE(currentRow(settledPicture(frame)).top, 0) << "no current row in the grid";
    // Settings, Tolerance: a menu opened by its keys has its first item highlighted.
    const std::string tolerance = pressForWindow(frame, {"alt+s", "Return"}, "Tolerance Setting");
    ASSERT_FALSE(tolerance.empty()) << "no Tolerance dialog";
    settledPicture(tolerance);
    const unsigned long dialog = std::stoul(tolerance);
    const QRect uncovered = testing_support::shownWindow(dialog).geometry.marginsAdded(WindowManager::frameOf(dialog)) &
                            testing_support::shownWindow(std::stoul(frame)).geometry;
    ASSERT_FALSE(uncovered.isEmpty());
    // A white run as wide as three quarters of what the dialog covered crosses the tree and the grid
    // beside it, which no painted row does.
    const int run = uncovered.width() * 3 / 4;
    FrameWatch watch(
        uncovered,
        [run](const QImage& p, const std::vector<testing_support::ShownWindow>&) { return rowsWithRun(p, qRgb(255, 255, 255), run) >= kBlockRows; },
        false, dialog);
    const auto pressed = std::chrono::steady_clock::now();
    press(tolerance, {"Return"});
    ASSERT_TRUE(waitGone(tolerance));
    settledPicture(frame);
    // The grid is loaded again after the dialog has gone, seconds later on a busy machine: the watch goes on
    // for a while after the main window has settled.
    testing_support::pumpUntil([&] { return std::chrono::steady_clock::now() - pressed >= kWatchAfterOk; }, kWatchAfterOk);
    const std::vector<FrameWatch::Frame> white = watch.stop();
    EXPECT_GE(watch.looked(), 10) << "too few looks at the uncovered area";
    EXPECT_TRUE(white.empty()) << "a white block stood over the list after OK (" << watch.looked() << " looks from "
                               << watch.firstAt().count() << " to " << watch.lastAt().count() << " ms):\n"
                               << keptFrames(white, "tolerance-white");
    // OK in Tolerance changed the document: File, Exit asks whether to save it, and No ends the program.
    const std::string question = pressForWindow(frame, {"alt+f", "x"}, "Lumetra");
    ASSERT_FALSE(question.empty()) << "File Exit asked nothing";
    press(question, {"n"});
    EXPECT_TRUE(waitGone(frame, program_on_screen::kProgramEnd));
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_unpainted
