// What the screen shows of `lumetra`'s windows while the program, slow as the sanitized build is on a busy
// machine, has not yet painted them, watched frame by frame on a desktop (openbox): from the start, no window
// shows what lies beneath it (on a bare display black) before its first painting (the splash, the main
// window, the welcome dialog show the button face).

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"
#include "WindowManager.h"
#include "XScreen.h"

namespace screen_unpainted {

using program_on_screen::Program;
using testing_support::FrameWatch;
using testing_support::WindowManager;

const std::vector<int> kStartDisplays = {341, 342, 343};

// The bare screen in a colour no window of the program paints large areas in.
constexpr QRgb kDesktop = qRgb(0, 96, 96);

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
    EXPECT_GE(watch.looked(), 20) << "too few looks at the screen to see the start";
    EXPECT_TRUE(unpainted.empty()) << "windows showed the desktop through them (" << watch.looked() << " looks from "
                                   << watch.firstAt().count() << " to " << watch.lastAt().count() << " ms):\n"
                                   << keptFrames(unpainted, "start-unpainted");
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_unpainted
