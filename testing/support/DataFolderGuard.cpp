// Linked into every test program (lumetra_add_test): its tests never reach the person's data folders, nor
// share one with the tests that run at the same time. HOME is a folder of the program's own and LUMETRA_HOME
// and PAVEX_HOME are unset, whatever the caller's environment; so a test that takes no data folder of its
// own (testing_support::TempHome) writes into the default data folders below that HOME, fails, named, and
// what it wrote goes, so that the next test starts clean.

#include <gtest/gtest.h>

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the programs keep their data when LUMETRA_HOME and PAVEX_HOME are unset (win32/HomeFolders.cpp).
constexpr const char* kDefaultDataFolders[] = {".local/share/lumetra", ".local/share/pavex"};

// The files below the default data folders, relative to HOME; the folders themselves count for nothing,
// as every look at a data folder makes it.
std::vector<std::string> writtenFiles(const fs::path& home) {
    std::vector<std::string> files;
    for (const char* folder : kDefaultDataFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(home / folder, error), end; !error && it != end; it.increment(error))
            if (!it->is_directory(error))
                files.push_back(fs::relative(it->path(), home, error).string());
    }
    return files;
}

void forgetWritten(const fs::path& home) {
    std::error_code ignored;
    for (const char* folder : kDefaultDataFolders)
        fs::remove_all(home / folder, ignored);
}

class DataFolderListener : public testing::EmptyTestEventListener {
public:
    explicit DataFolderListener(fs::path home) : m_home(std::move(home)) {}

    // Called before the result is printed, so that the failure shows as the test's.
    void OnTestEnd(const testing::TestInfo&) override { check("while this test ran"); }
    // What an environment's tear-down or a thread left behind after the last test.
    void OnTestIterationEnd(const testing::UnitTest&, int) override { check("after the last test"); }

private:
    void check(const char* when) {
        const std::vector<std::string> files = writtenFiles(m_home);
        if (files.empty())
            return;
        std::string list;
        for (const std::string& file : files)
            list += "\n  " + file;
        ADD_FAILURE() << "the default data folders below the test program's HOME (" << m_home.string()
                      << ") were written into " << when << ":" << list
                      << "\nA test takes a data folder of its own (testing_support::TempHome); in the default one it "
                         "would share the profile, the registry and the single-instance lock with every test running "
                         "at the same time.";
        forgetWritten(m_home);
    }

    fs::path m_home;
};

class PrivateHome {
public:
    PrivateHome() : m_owner(::getpid()) {
        std::string pattern =
            (fs::temp_directory_path() / (std::string(program_invocation_short_name) + "-home-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "%s: no private HOME for the tests could be made in %s\n",
                         program_invocation_short_name, fs::temp_directory_path().c_str());
            std::_Exit(1);
        }
        m_path = pattern;
        ::setenv("HOME", m_path.c_str(), 1);
        ::unsetenv("LUMETRA_HOME");
        ::unsetenv("PAVEX_HOME");
        testing::UnitTest::GetInstance()->listeners().Append(new DataFolderListener(m_path));
    }
    ~PrivateHome() {
        // A child the tests forked and that ends with exit() leaves the folder to the program.
        if (::getpid() != m_owner)
            return;
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    pid_t m_owner;
    fs::path m_path;
};

// Made before main, so before any test or any object of a test.
const PrivateHome home [[maybe_unused]];

}  // namespace
