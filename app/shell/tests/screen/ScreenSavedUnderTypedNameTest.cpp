// A document saved under a name the person typed with an extension of another kind is saved all the same,
// and the program ends at File Exit without asking about it again: nothing changed since the save.

#include <filesystem>

#include "ProgramOnScreen.h"

namespace screen_saved_under_typed_name {

using program_on_screen::Band;
using program_on_screen::nameOf;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kTypedNameDisplays = {293, 294, 295};

class ScreenSavedUnderTypedName : public program_on_screen::ProgramOnScreen {
protected:
    ScreenSavedUnderTypedName() : ProgramOnScreen(kTypedNameDisplays) {}
};

TEST_F(ScreenSavedUnderTypedName, ExitAfterSaveAsAsksNothing) {
    const std::string typed = (m_home.path() / "weird.txt").string();
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Return");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const QImage empty = testing_support::screenshot(std::stoul(frame));
    press(frame, {"alt+f", "n"});
    ASSERT_EQ(testing_support::waitForStep("a document window after File New",
                                           [&] { return testing_support::screenshot(std::stoul(frame)) != empty; }),
              "");
    ASSERT_NO_FATAL_FAILURE(connectDemonstration(frame));
    // The measuring window comes only after the naming dialog has gone: the entry in the grid tells that the
    // measurement is over, and keys typed before then go to that window.
    const Band measured = measureAndName(frame, "F4", "one", Band{});
    ASSERT_GE(measured.top, 0) << "the measured entry never showed";

    saveUnderName(frame, typed);
    if (HasFatalFailure()) return;

    // File, Exit: the document is as saved, so no question comes and the program ends.
    settledPicture(frame);
    const std::set<std::string> beforeExit = visibleWindows(true);
    press(frame, {"alt+f", "x"});
    // The program ends, or a window it did not show before asks something.
    std::string asked;
    ASSERT_EQ(testing_support::waitForStep(
                  "File Exit to end the program or ask",
                  [&] {
                      const std::set<std::string> now = visibleWindows(true);
                      if (!now.count(frame)) return true;
                      for (const std::string& window : now)
                          if (!beforeExit.count(window) && nameOf(window) != "") asked = window;
                      return !asked.empty();
                  },
                  std::chrono::seconds(90)),
              "");
    if (!asked.empty()) {
        keepPicture(asked, "typed-name-exit-question");
        ADD_FAILURE() << "File Exit asked \"" << nameOf(asked) << "\" about the document saved under " << typed;
        press(asked, {"n"});
        EXPECT_TRUE(waitGone(frame)) << "File Exit did not end the program";
    }
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_saved_under_typed_name
