// A document saved under the name of a file that another window of `lumetra` has open: two windows would
// then hold one file, and a later save in either would write over the other's data. On a screen of the
// test's own, by keys as a person types them: File, Save As in the second window with the first window's
// file typed is refused with a message before anything is written, and the dialog stays with the name
// chosen, so that the name typed next replaces it. By the script runner: the automation's SaveFileAs onto
// an open document's file answers that it failed and writes nothing.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_save_over_open_document {

using program_on_screen::kDialogRole;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kSaveOverOpenDocumentDisplays = {356, 357, 358};

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ScreenSaveOverOpenDocument : public program_on_screen::ProgramOnScreen {
protected:
    ScreenSaveOverOpenDocument() : ProgramOnScreen(kSaveOverOpenDocumentDisplays) {}

    std::filesystem::path m_first = m_home.path() / "first.lmd";
    std::filesystem::path m_second = m_home.path() / "second.lmd";
};

TEST_F(ScreenSaveOverOpenDocument, SaveAsOntoTheFileOfAnotherWindowIsRefusedAndTheDialogKeepsTheNameChosen) {
    // Two documents of their own: the first of two measurements, the second of one.
    ASSERT_TRUE(makeMeasuredDocument(m_first, 2));
    ASSERT_TRUE(makeMeasuredDocument(m_second, 1));
    const std::string firstBytes = bytesOf(m_first);

    const std::set<std::string> before = visibleWindows();
    Program lumetra({m_first.string()});
    ASSERT_TRUE(lumetra.running());
    const std::string welcome = waitForWelcome(before);
    ASSERT_FALSE(welcome.empty()) << "no welcome dialog";
    press(welcome, {"Escape"});
    ASSERT_TRUE(waitGone(welcome));
    const std::string frame = waitForWindow("Lumetra - [first.lmd]", before);
    ASSERT_FALSE(frame.empty()) << "the first document did not open";

    const std::string open = pressForWindow(frame, {"ctrl+o"}, "Open");
    ASSERT_FALSE(open.empty()) << "Ctrl+O showed no Open dialog";
    type(open, m_second.string());
    press(open, {"Return"});
    ASSERT_TRUE(waitGone(open));
    ASSERT_EQ(testing_support::waitForStep("the frame's caption to name the second document",
                                           [&] { return program_on_screen::nameOf(frame) == "Lumetra - [second.lmd]"; }),
              "");

    // In the second window, File, Save As with the first window's file. Return answers the message shown:
    // it would say Yes to a question whether to replace the file.
    const std::string saveAs = pressForDialog(frame, {"alt+f", "a"}, "Save As");
    ASSERT_FALSE(saveAs.empty()) << "File, Save As showed no dialog";
    type(saveAs, m_first.string());
    const std::set<std::string> withDialog = visibleWindows(true);
    press(saveAs, {"Return"});
    const std::string message = waitForShown(
        "a message about " + m_first.filename().string(),
        [](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == "Lumetra"; }, withDialog,
        std::chrono::seconds(60));
    ASSERT_FALSE(message.empty()) << "Save As took the file of the other window without a word";
    keepPicture(message, "save-as-onto-an-open-document");
    press(message, {"Return"});
    ASSERT_TRUE(waitGone(message));
    settledPicture(frame);
    ASSERT_TRUE(visibleWindows(true).count(saveAs)) << "the Save As dialog went: the file of the other window was taken";
    EXPECT_TRUE(bytesOf(m_first) == firstBytes) << "first.lmd, open in the other window, was written";
    EXPECT_EQ(program_on_screen::nameOf(frame), "Lumetra - [second.lmd]");

    // The name stays chosen: what the person types replaces it, in the folder the dialog shows.
    const std::filesystem::path third = m_home.path() / "third.lmd";
    type(saveAs, "third");
    press(saveAs, {"Return"});
    ASSERT_TRUE(waitGone(saveAs));
    ASSERT_EQ(testing_support::waitForStep("the saved document " + third.string(),
                                           [&] { return std::filesystem::exists(third); }, std::chrono::seconds(60)),
              "");
    EXPECT_EQ(testing_support::waitForStep("the frame's caption to name the third document",
                                           [&] { return program_on_screen::nameOf(frame) == "Lumetra - [third.lmd]"; }),
              "");
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
    EXPECT_TRUE(bytesOf(m_first) == firstBytes) << "first.lmd was written at the end";
}

// The script runner alone, without a screen: a document open from first.lmd, a new one measured, then
// SaveFileAs of the new one onto first.lmd answers 0 and leaves the file as it was; under a name no window
// has it saves (-1).
TEST(ScriptSaveOverOpenDocument, SaveFileAsOntoAnOpenDocumentsFileAnswersFailedAndWritesNothing) {
    testing_support::TempHome home("lumetra-script-held", true);
    const std::filesystem::path first = home / "first.lmd";
    const std::filesystem::path other = home / "other.lmd";
    ASSERT_TRUE(shell_test::makeMeasuredDocument(home / "make.txt", first, 2));
    const std::string firstBytes = bytesOf(first);

    const std::filesystem::path script = home / "held.txt";
    {
        std::ofstream out(script);
        out << "ConnectInstrument 0 => -1\n"
            << "OpenFile \"" << first.string() << "\" => -1\n"
            << "OpenFile \"\" => -1\n"
            << "SelectSampleList \"TREE_ALLSAMPLE\" => -1\n"
            << "Measure => -1\n"
            << "SaveFileAs \"" << first.string() << "\" => 0\n"
            << "SaveFileAs \"" << other.string() << "\" => -1\n";
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const testing_support::ToolResult ran =
        testing_support::runTool({LUMETRA_PROGRAM, "--script", script.string()}, std::chrono::seconds(300));
    EXPECT_EQ(ran.status, 0) << ran.output;
    EXPECT_TRUE(bytesOf(first) == firstBytes) << "first.lmd, open in another window, was written";
    EXPECT_TRUE(std::filesystem::exists(other)) << ran.output;
}

}  // namespace screen_save_over_open_document
