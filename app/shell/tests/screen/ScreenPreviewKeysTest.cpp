// File, Print Preview of `lumetra` worked by the keyboard alone on a screen of the test's own: each button of
// the preview's bar answers Alt with its underlined letter, and the letter alone, wherever the focus is in
// the preview (the page or one of the bar's buttons). The document prints its list on several pages, made
// beforehand by the program's script runner.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_preview_keys {

using program_on_screen::kPageWidth;
using program_on_screen::pageCorner;
using program_on_screen::pageWidthAt;
using program_on_screen::panelCaption;
using program_on_screen::shownPage;
using program_on_screen::showsPreview;
using program_on_screen::visibleWindows;

const std::vector<int> kPreviewKeysDisplays = {313, 314, 315};

class ScreenPreviewKeys : public program_on_screen::ProgramOnScreen {
protected:
    ScreenPreviewKeys() : ProgramOnScreen(kPreviewKeysDisplays) {}
};

int shownPageWidth(const QImage& p) { return showsPreview(p) ? pageWidthAt(p, pageCorner(p)) : 0; }

TEST_F(ScreenPreviewKeys, EachButtonOfThePreviewBarAnswersItsLetterWithAltAndAlone) {
    // 120 samples whose list (print mode 2) takes several pages.
    const std::filesystem::path document = m_home.path() / "many.lmd";
    ASSERT_TRUE(makeMeasuredDocument(document, 120, "Print 2 => -1\n"));
    const std::set<std::string> before = visibleWindows();
    testing_support::RunningTool lumetra({LUMETRA_PROGRAM, document.string()});
    ASSERT_TRUE(lumetra.running());
    const std::string welcome = waitForWindow("Type of New Documents", before);
    ASSERT_FALSE(welcome.empty()) << "no welcome dialog";
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    const std::string frame = waitForMainWindow(before);
    ASSERT_FALSE(frame.empty()) << "no main window";
    waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "the opened document");

    // The preview opens on page one, pixel for pixel (zoomed in).
    pressOnFocus({"alt+f", "v"});
    const QImage first = waitUntilShown(frame, showsPreview, "File Print Preview");
    QPoint corner;
    const QImage pageOne = shownPage(first, corner);
    ASSERT_FALSE(pageOne.isNull()) << "no page in the preview";
    const auto zoomedOut = [](const QImage& p) { return shownPageWidth(p) > 0 && shownPageWidth(p) < kPageWidth; };
    const auto zoomedIn = [](const QImage& p) { return shownPageWidth(p) == kPageWidth; };
    const auto pageTwo = [&](const QImage& p) {
        QPoint at;
        const QImage page = shownPage(p, at);
        return zoomedIn(p) && !page.isNull() && page != pageOne;
    };
    const auto backOnPageOne = [&](const QImage& p) {
        QPoint at;
        return shownPage(p, at) == pageOne;
    };

    // Each key in turn, to whichever window has the focus; the preview shows what its button does.
    struct Case {
        const char* key;
        const char* step;
        std::function<bool(const QImage&)> shows;
    };
    const Case cases[] = {
        {"alt+o", "Alt+O zooms out", zoomedOut},  {"alt+i", "Alt+I zooms in", zoomedIn},
        {"alt+n", "Alt+N shows page two", pageTwo}, {"alt+v", "Alt+V shows page one again", backOnPageOne},
        {"o", "O alone zooms out", zoomedOut},    {"i", "I alone zooms in", zoomedIn},
        {"n", "N alone shows page two", pageTwo},  {"v", "V alone shows page one again", backOnPageOne},
    };
    // Each key's page is laid out at the printer's resolution as the first one was: on a loaded machine it
    // takes as long, and gets as long to show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        settledPicture(frame);
        pressOnFocus({c.key});
        waitUntilShown(frame, c.shows, c.step);
    }

    // Alt+P: the preview gives way to the printer's dialog; Escape leaves the document window.
    const std::set<std::string> shown = visibleWindows();
    settledPicture(frame);
    pressOnFocus({"alt+p"});
    const std::string printDialog = waitForWindow("Lumetra PDF Printer", shown, std::chrono::seconds(30));
    ASSERT_FALSE(printDialog.empty()) << "Alt+P printed nothing";
    press(printDialog, {"Escape"});
    ASSERT_TRUE(waitGone(printDialog));
    waitUntilShown(frame, [](const QImage& p) { return !showsPreview(p); }, "the document after the print dialog");

    // Close: Alt+C, and C alone, each end the preview it opened again.
    for (const char* key : {"alt+c", "c"}) {
        SCOPED_TRACE(key);
        settledPicture(frame);
        pressOnFocus({"alt+f", "v"});
        waitUntilShown(frame, showsPreview, "File Print Preview again");
        settledPicture(frame);
        pressOnFocus({key});
        waitUntilShown(frame, [](const QImage& p) { return !showsPreview(p); }, std::string("Close by ") + key,
                       std::chrono::seconds(30));
    }
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_preview_keys
