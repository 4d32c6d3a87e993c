// Every test program runs its tests with a HOME of its own, whatever its caller's environment: a test that
// writes into the default data folders below it fails by name, and the person's folders stay untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramOutput.h"
#include "TempFolder.h"

namespace data_folder_guard {

namespace fs = std::filesystem;

TEST(DataFolderGuard, FailsTheTestThatWroteIntoTheDefaultFoldersAndKeepsThePersonsFoldersUntouched) {
    struct Case {
        const char* tests;
        bool callerNamesDataFolders;  // LUMETRA_HOME and PAVEX_HOME set by whoever started the program
        int status;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"Probe.WritesIntoTheDefaultFolders",
         false,
         1,
         {".local/share/lumetra/HKEY_LOCAL_MACHINE.reg", ".local/share/pavex/ErrorLog.txt",
          "[  FAILED  ] Probe.WritesIntoTheDefaultFolders"}},
        {"Probe.WritesIntoTheDefaultFolders", true, 1, {"[  FAILED  ] Probe.WritesIntoTheDefaultFolders"}},
        // What the first wrote is gone before the second starts.
        {"Probe.WritesIntoTheDefaultFolders:Probe.WritesNothing",
         false,
         1,
         {"[  FAILED  ] Probe.WritesIntoTheDefaultFolders", "[       OK ] Probe.WritesNothing"}},
        {"ProbeAtEnd.*", false, 1, {"written into after the last test", ".local/share/lumetra/Profile.ini"}},
        {"Probe.WritesIntoAFolderOfItsOwn", false, 0, {"[       OK ] Probe.WritesIntoAFolderOfItsOwn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tests);
        const testing_support::TempFolder person("person");
        const testing_support::TempFolder callers("callers");
        const testing_support::TempFolder temporary("temporary");
        std::string command = "HOME=" + person.path().string() + " TMPDIR=" + temporary.path().string();
        if (c.callerNamesDataFolders)
            command +=
                " LUMETRA_HOME=" + (callers / "lumetra").string() + " PAVEX_HOME=" + (callers / "pavex").string();
        else
            command = "env -u LUMETRA_HOME -u PAVEX_HOME " + command;
        std::string output;
        EXPECT_EQ(
            testing_support::RunProgram(command + " " + DATA_FOLDER_GUARD_PROBE + " --gtest_filter=" + c.tests, output),
            c.status)
            << output;
        for (const std::string& text : c.shown)
            EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
        EXPECT_TRUE(fs::is_empty(person.path())) << "the person's HOME was written into";
        EXPECT_TRUE(fs::is_empty(callers.path())) << "the caller's data folders were written into";
        // The program's own HOME goes with it.
        EXPECT_TRUE(fs::is_empty(temporary.path()));
    }
}

}  // namespace data_folder_guard
