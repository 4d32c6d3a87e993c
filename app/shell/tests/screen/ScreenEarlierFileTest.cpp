// Files of the earlier product line opened by `lumetra` on a screen of the test's own, by keys as a person
// types them, each key going to the window that has the focus: File, Open of an earlier text file (".lmt"),
// a measurement on the demonstration instrument, then File, Close answered with Yes leaves the earlier file
// as it was, and File › 1 opens the converted document, which holds the measurement. A name typed with an
// earlier product's extension (".lmb") in File, Open opens that file, whatever type the dialog shows. In
// File, Save As such a name (".lmt") is refused with a message and the dialog stays: the program would read
// the file as an earlier one; a name of a type the program does not know (".bak") is kept, and File › 1
// opens it again.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_earlier_file {

using program_on_screen::Band;
using program_on_screen::currentRow;
using program_on_screen::kDialogRole;
using program_on_screen::panelCaption;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kEarlierFileDisplays = {270, 271, 272};

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The window the X server gives the keys to; 0 when it cannot tell.
unsigned long focusedWindow() {
    const testing_support::ToolResult focused = testing_support::runTool({"xdotool", "getwindowfocus", "-f"});
    try {
        return focused.status == 0 ? std::stoul(focused.output) : 0;
    } catch (...) {
        return 0;
    }
}

class ScreenEarlierFile : public program_on_screen::ProgramOnScreen {
protected:
    ScreenEarlierFile() : ProgramOnScreen(kEarlierFileDisplays) {}

    // Keys pressed as a person presses them: once the program has given the window the focus, to whatever
    // has it, nothing forced.
    void pressInFocus(const std::string& window, const std::vector<std::string>& keys) {
        ASSERT_EQ(waitForFocus(window), "");
        std::vector<std::string> argv = {"xdotool", "key", "--clearmodifiers"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        const testing_support::ToolResult pressed = testing_support::runTool(argv);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
    }
    void typeInFocus(const std::string& window, const std::string& text) {
        ASSERT_EQ(waitForFocus(window), "");
        const testing_support::ToolResult typed =
            testing_support::runTool({"xdotool", "type", "--clearmodifiers", "--delay", "30", text});
        ASSERT_EQ(typed.status, 0) << typed.output;
    }
    std::string waitForFocus(const std::string& window) {
        settledPicture(window);
        return testing_support::waitForStep("the program to give window " + window + " (" + program_on_screen::nameOf(window) +
                                                ") the focus",
                                            [&] { return focusedWindow() == std::stoul(window); });
    }
    // Presses the keys in the focused window and waits for a dialog of the title the keys open.
    std::string dialogAfter(const std::string& window, const std::vector<std::string>& keys, const std::string& title) {
        const std::set<std::string> before = visibleWindows(true);
        pressInFocus(window, keys);
        if (HasFatalFailure()) return {};
        return waitForShown("a dialog titled \"" + title + "\"",
                            [&](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == title; },
                            before, std::chrono::seconds(90));
    }
    // File, Open (Ctrl+O), the path typed and Return: the dialog takes it and goes.
    void openByTyping(const std::string& frame, const std::filesystem::path& path) {
        const std::string open = dialogAfter(frame, {"ctrl+o"}, "Open");
        ASSERT_FALSE(open.empty()) << "Ctrl+O showed no Open dialog";
        typeInFocus(open, path.string());
        pressInFocus(open, {"Return"});
        ASSERT_TRUE(waitGone(open)) << "the Open dialog did not take " << path.string();
    }
    // The main window's caption once it names a document.
    std::string captionWithDocument(const std::string& frame) {
        std::string caption;
        testing_support::waitForStep("a document in the main window's caption", [&] {
            caption = program_on_screen::nameOf(frame);
            return caption.starts_with("Lumetra - [");
        });
        return caption;
    }

    std::filesystem::path m_run = m_home.path() / "run.lmt";
};

TEST_F(ScreenEarlierFile, AnEarlierFileMeasuredAndClosedWithYesStaysAsItWasAndFileOneOpensTheConvertedDocument) {
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    std::filesystem::copy_file(LUMETRA_EARLIER_TEXT_FILE, m_run);
    const std::string earlier = bytesOf(m_run);
    const std::filesystem::path converted = m_home.path() / "run.lmd";

    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    openByTyping(frame, m_run);
    if (HasFatalFailure()) return;
    const QImage opened = waitUntilShown(frame, [](const QImage& p) { return currentRow(p).top >= 0; },
                                         "the converted document's last entry as the current row");
    EXPECT_EQ(captionWithDocument(frame), "Lumetra - [run.lmd]");

    // Instrument, Connect: the demonstration's instrument as it offers it. F4 measures a sample, named in
    // the naming dialog; it becomes the current row, below the last converted entry.
    const std::string demo = dialogAfter(frame, {"alt+i", "c"}, "Connection(Demo)");
    ASSERT_FALSE(demo.empty()) << "the demonstration instrument did not ask";
    pressInFocus(demo, {"Return"});
    ASSERT_TRUE(waitGone(demo));
    const Band last = currentRow(opened);
    const std::set<std::string> beforeMeasuring = visibleWindows();
    const std::string naming = dialogAfter(frame, {"F4"}, "Name and Comment");
    ASSERT_FALSE(naming.empty()) << "F4 showed no naming dialog";
    typeInFocus(naming, "lamp");
    pressInFocus(naming, {"Return"});
    ASSERT_TRUE(waitGone(naming));
    const QImage measured = waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top > last.bottom; },
                                           "the measured sample as the current row");
    const Band sample = currentRow(measured);
    ASSERT_TRUE(waitForOnly(beforeMeasuring));

    // File, Close: the question names the document; Yes saves it.
    const std::string question = dialogAfter(frame, {"alt+f", "c"}, "Lumetra");
    ASSERT_FALSE(question.empty()) << "closing the measured document asked nothing";
    pressInFocus(question, {"Return"});
    ASSERT_TRUE(waitGone(question));
    waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top < 0; }, "File Close");
    const std::string closed = bytesOf(m_run);
    EXPECT_TRUE(closed == earlier) << "the earlier file was written: " << closed.size() << " bytes";
    EXPECT_TRUE(std::filesystem::exists(converted));

    // File › 1 is the converted document: it opens with the measurement as its last entry, and nothing is
    // converted again.
    pressInFocus(frame, {"alt+f", "1"});
    waitUntilShown(frame, [&](const QImage& p) { return currentRow(p).top == sample.top; },
                   "File 1 to open the document with the measurement as its last entry");
    EXPECT_EQ(captionWithDocument(frame), "Lumetra - [run.lmd]");
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "~run.lmd")) << "File 1 converted the earlier file again";
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
    EXPECT_TRUE(bytesOf(m_run) == earlier) << "the earlier file was written at the end";
}

// The dialog opens on the type of the program's documents (".lmd"): the typed extension stays.
TEST_F(ScreenEarlierFile, ANameTypedWithAnEarlierExtensionOpensThatFile) {
    const std::filesystem::path typed = m_home.path() / "sample.lmb";
    std::filesystem::copy_file(LUMETRA_EARLIER_BINARY_FILE, typed);
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const std::set<std::string> before = visibleWindows();
    openByTyping(frame, typed);
    if (HasFatalFailure()) return;
    waitUntilShown(frame, [](const QImage& p) { return currentRow(p).top >= 0; }, "the converted document's entries");
    EXPECT_EQ(captionWithDocument(frame), "Lumetra - [sample.lmd]");
    EXPECT_TRUE(std::filesystem::exists(m_home.path() / "sample.lmd")) << "sample.lmb was not converted";
    EXPECT_EQ(visibleWindows(), before) << "a message came up";
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

// The dialog shows the type of the program's documents (".lmd"). The refused name stays in the name box,
// chosen, so that what the person types next replaces it.
TEST_F(ScreenEarlierFile, SaveAsRefusesAnEarlierExtensionAndKeepsAnUnknownOneThatFileOneOpensAgain) {
    const std::filesystem::path trap = m_home.path() / "trap.lmt";
    const std::filesystem::path kept = m_home.path() / "data.bak";
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    pressInFocus(frame, {"alt+f", "n"});
    waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "File New");

    const std::string saveAs = dialogAfter(frame, {"alt+f", "a"}, "Save As");
    ASSERT_FALSE(saveAs.empty()) << "File, Save As showed no dialog";
    typeInFocus(saveAs, trap.string());
    const std::set<std::string> withDialog = visibleWindows(true);
    pressInFocus(saveAs, {"Return"});
    const std::string refusal = waitForShown(
        "a message refusing " + trap.filename().string(),
        [](const testing_support::ShownWindow& w) { return w.role == kDialogRole && w.title == "Lumetra"; }, withDialog,
        std::chrono::seconds(60));
    ASSERT_FALSE(refusal.empty()) << "the Save As dialog took " << trap.string()
                                  << (std::filesystem::exists(trap) ? ", and wrote it" : "");
    keepPicture(refusal, "save-as-refuses-lmt");
    pressInFocus(refusal, {"Return"});
    ASSERT_TRUE(waitGone(refusal));
    EXPECT_TRUE(visibleWindows(true).count(saveAs)) << "the Save As dialog went with the message";
    EXPECT_FALSE(std::filesystem::exists(trap)) << "a document was written under the earlier product's name";

    typeInFocus(saveAs, kept.string());
    pressInFocus(saveAs, {"Return"});
    ASSERT_TRUE(waitGone(saveAs));
    ASSERT_EQ(testing_support::waitForStep("the saved document " + kept.string(), [&] { return std::filesystem::exists(kept); },
                                           std::chrono::seconds(60)),
              "");
    EXPECT_EQ(testing_support::waitForStep("the main window's caption to name data.bak",
                                           [&] { return program_on_screen::nameOf(frame) == "Lumetra - [data.bak]"; }),
              "");

    // File, Close, then File › 1: the document comes back from data.bak, read by what it holds.
    const std::set<std::string> open = visibleWindows();
    pressInFocus(frame, {"alt+f", "c"});
    waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top < 0; }, "File Close");
    pressInFocus(frame, {"alt+f", "1"});
    waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "File 1 to open data.bak");
    EXPECT_EQ(captionWithDocument(frame), "Lumetra - [data.bak]");
    EXPECT_EQ(visibleWindows(), open) << "a message came with the recent file";
    EXPECT_FALSE(std::filesystem::exists(trap));
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

}  // namespace screen_earlier_file
