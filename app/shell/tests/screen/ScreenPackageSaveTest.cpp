// A package saved by `lumetra` on a screen of the test's own, by keys as a person types them: File, Save As
// with a name typed with ".lmx" writes the package and leaves the document its own name (the caption as
// before), so that Ctrl+S afterwards writes no other document of the package's name; and File › 1 is the
// package, which opens.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_package_save {

using program_on_screen::kDialogRole;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kPackageSaveDisplays = {290, 291, 292};

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ScreenPackageSave : public program_on_screen::ProgramOnScreen {
protected:
    ScreenPackageSave() : ProgramOnScreen(kPackageSaveDisplays) {}

    // The main window's caption once it names a document.
    static std::string captionWithDocument(const std::string& frame) {
        std::string caption;
        testing_support::waitForStep("a document in the main window's caption", [&] {
            caption = program_on_screen::nameOf(frame);
            return caption.starts_with("Lumetra - [");
        });
        return caption;
    }
    // File, Save As by its keys, the path typed and Return; waits for the file.
    void saveAsByTyping(const std::string& frame, const std::filesystem::path& path) {
        const std::string saveAs = pressForDialog(frame, {"alt+f", "a"}, "Save As");
        ASSERT_FALSE(saveAs.empty()) << "File, Save As showed no dialog";
        type(saveAs, path.string());
        press(saveAs, {"Return"});
        ASSERT_TRUE(waitGone(saveAs));
        ASSERT_EQ(testing_support::waitForStep("the package " + path.string(),
                                               [&] { return std::filesystem::exists(path); }, std::chrono::seconds(60)),
                  "");
    }
};

TEST_F(ScreenPackageSave, SaveAsAPackageKeepsTheDocumentsNameCtrlSWritesNoOtherFileAndFileOneOpensThePackage) {
    // The starting options first, on a fresh profile (the script runner below leaves the demonstration chosen).
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    // Another document, of the name the package will have.
    const std::filesystem::path other = m_home.path() / "panelB.lmd";
    ASSERT_TRUE(makeMeasuredDocument(other, 2));
    const std::string otherBytes = bytesOf(other);

    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Return");
    ASSERT_FALSE(frame.empty()) << "no main window";
    const QImage empty = testing_support::screenshot(std::stoul(frame));
    press(frame, {"ctrl+n"});
    ASSERT_EQ(testing_support::waitForStep("a document window after File New",
                                           [&] { return testing_support::screenshot(std::stoul(frame)) != empty; }),
              "");
    const std::string untitled = captionWithDocument(frame);
    ASSERT_EQ(untitled.find(".lmd"), std::string::npos) << untitled;

    saveAsByTyping(frame, m_home.path() / "panelB.lmx");
    if (HasFatalFailure()) return;
    settledPicture(frame);
    EXPECT_EQ(captionWithDocument(frame), untitled) << "the document took a name it was not saved under";
    EXPECT_TRUE(bytesOf(other) == otherBytes) << "Save As a package wrote panelB.lmd";

    // Ctrl+S: the document still has no file of its own, so it asks for a name; panelB.lmd is not written.
    const std::set<std::string> before = visibleWindows(true);
    settledPicture(frame);
    press(frame, {"ctrl+s"});
    std::string asked;
    testing_support::waitForStep(
        "Ctrl+S to ask for a name or to write a file",
        [&] {
            for (const testing_support::ShownWindow& w : program_on_screen::windowsOnScreen())
                if (!before.count(std::to_string(w.id)) && w.role == kDialogRole && w.title == "Save As")
                    asked = std::to_string(w.id);
            return !asked.empty() || bytesOf(other) != otherBytes;
        },
        std::chrono::seconds(60));
    EXPECT_FALSE(asked.empty()) << "Ctrl+S asked for no name";
    EXPECT_TRUE(bytesOf(other) == otherBytes) << "Ctrl+S wrote over panelB.lmd, another document";
    if (!asked.empty()) {
        press(asked, {"Escape"});
        ASSERT_TRUE(waitGone(asked));
    }

    // A package of a name no document has: File › 1 is the package, and it opens on its unpacked document.
    const std::filesystem::path package = m_home.path() / "pkgA.lmx";
    saveAsByTyping(frame, package);
    if (HasFatalFailure()) return;
    settledPicture(frame);
    EXPECT_EQ(captionWithDocument(frame), untitled);
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "pkgA.lmd")) << "only the package is written";
    const std::set<std::string> windows = visibleWindows();
    press(frame, {"alt+f", "1"});
    EXPECT_EQ(testing_support::waitForStep("File › 1 to open the package's document",
                                           [&] { return program_on_screen::nameOf(frame) == "Lumetra - [pkgA.lmd]"; },
                                           std::chrono::seconds(60)),
              "");
    EXPECT_TRUE(std::filesystem::exists(m_home.path() / "pkgA.lmd"));
    EXPECT_TRUE(waitForOnly(windows)) << "a message came with File › 1";
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
    EXPECT_TRUE(bytesOf(other) == otherBytes) << "panelB.lmd was written at the end";
}

}  // namespace screen_package_save
