// The user's documents folder: the XDG setting from the environment, else from the user-dirs file, else
// "Documents" in the home folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "ScopedVariable.h"
#include "TempFolder.h"
#include "win32/FileOperations.h"
#include "win32/KnownFolders.h"

using testing_support::ScopedVariable;

// Runs the lookup through its sources in order of rank, each case taking away or spoiling the one
// before, and then checks that the folder is made on request.
TEST(KnownFolders, TheDocumentsFolderFollowsTheXdgSettings) {
    const testing_support::TempFolder temp("p5docs");
    const std::filesystem::path home = temp.path();
    std::filesystem::create_directories(home / "config");
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        const char* userDirsLine;  // null: no user-dirs file
        std::string expected;
    };
    // The first case sets both sources to show which one wins, and its closing slash must be gone
    // from the result. In the second, $HOME is replaced by the home folder set below.
    const Case cases[] = {
        {"the environment first", "/srv/papers/", "XDG_DOCUMENTS_DIR=\"$HOME/Texts\"", "/srv/papers"},
        {"the user-dirs file", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/Texts\"", home.string() + "/Texts"},
        {"a relative entry counts as none", std::nullopt, "XDG_DOCUMENTS_DIR=\"Texts\"", home.string() + "/Documents"},
        {"nothing set", std::nullopt, nullptr, home.string() + "/Documents"},
    };
    // Both variables point into the temporary folder, so the real user's settings do not decide
    // the result.
    const ScopedVariable homeVariable("HOME", home.string());
    const ScopedVariable configVariable("XDG_CONFIG_HOME", (home / "config").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote. Removing a file that is not there is no error, so
        // the first round passes too.
        std::filesystem::remove(home / "config" / "user-dirs.dirs");
        if (c.userDirsLine) std::ofstream(home / "config" / "user-dirs.dirs") << "# written by a test\n" << c.userDirsLine << "\n";
        // Lives for one round only, so the setting of one case does not reach the next.
        const ScopedVariable documents("XDG_DOCUMENTS_DIR", c.variable);
        char folder[MAX_PATH] = "";
        ASSERT_TRUE(SHGetSpecialFolderPath(nullptr, folder, CSIDL_PERSONAL, FALSE));
        EXPECT_EQ(std::string(folder), c.expected);
    }
    char folder[MAX_PATH] = "";
    // The last case left no user-dirs file, so the lookup falls back to "Documents", and TRUE asks
    // for that folder to be created.
    EXPECT_TRUE(SHGetSpecialFolderPath(nullptr, folder, CSIDL_PERSONAL, TRUE));
    EXPECT_TRUE(std::filesystem::is_directory(home / "Documents")) << "made when asked to";
    EXPECT_FALSE(SHGetSpecialFolderPath(nullptr, folder, 0x001a, FALSE)) << "no other folder is known";
}
