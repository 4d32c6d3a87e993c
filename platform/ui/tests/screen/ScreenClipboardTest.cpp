// The clipboard on a screen is the desktop's: text copied in the program is pasted by another program, and
// text another program copies is pasted in the program.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "ScreenDriver.h"
#include "win32/Clipboard.h"

namespace {

void copy(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    EXPECT_NE(SetClipboardData(CF_TEXT, block), nullptr);
    CloseClipboard();
}

std::string pasted() {
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr)) return {};
    std::string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

TEST(ScreenClipboard, TextCrossesBetweenTheProgramAndTheDesktopsOtherPrograms) {
    copy("Sample 12\tx=0.3127");
    const auto other = testing_support::runTool({"xclip", "-o", "-selection", "clipboard"});
    ASSERT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(other.output, "Sample 12\tx=0.3127");

    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    const std::string file = std::string(folder ? folder : ".") + "/clipboard-from-another-program.txt";
    std::ofstream(file) << "Target 3";
    // xclip stays in the background to hand its text to whoever asks.
    const auto copied = testing_support::runTool({"xclip", "-i", "-selection", "clipboard", file});
    ASSERT_EQ(copied.status, 0) << copied.output;
    EXPECT_TRUE(testing_support::pumpUntil([] { return pasted() == "Target 3"; })) << pasted();
}

}  // namespace
