// The clipboard on a screen is the desktop's: text copied in the program is pasted by another program, and
// text another program copies is pasted in the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ScreenDriver.h"
#include "screen/ClipboardText.h"

namespace {

TEST(ScreenClipboard, TextCrossesBetweenTheProgramAndTheDesktopsOtherPrograms) {
    ASSERT_TRUE(testing_support::setClipboardText("Sample 12\tx=0.3127"));
    const auto other = testing_support::runTool({"xclip", "-o", "-selection", "clipboard"});
    ASSERT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(other.output, "Sample 12\tx=0.3127");

    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    const std::string file = std::string(folder ? folder : ".") + "/clipboard-from-another-program.txt";
    std::ofstream(file) << "Target 3";
    // xclip stays in the background to hand its text to whoever asks.
    const auto copied = testing_support::runTool({"xclip", "-i", "-selection", "clipboard", file});
    ASSERT_EQ(copied.status, 0) << copied.output;
    EXPECT_TRUE(testing_support::pumpUntil([] { return testing_support::clipboardText() == "Target 3"; }))
        << testing_support::clipboardText();
}

}  // namespace
