// Folder searches with Windows wildcards and the attributes of single entries, on a private folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The shared fixture is header-only; this test program does not link the testing kit.
#include "../../../testing/support/TempHome.h"
#include "win32/FindFile.h"
#include "win32/LastError.h"

namespace {

// Every name the search gives, in its order; empty when FindFirstFile finds nothing.
std::vector<std::string> found(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(pattern.c_str(), &data);
    // A failed search has no handle to step through or close, so this returns before the loop.
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFile has already filled in the first match, so the name is stored before
    // FindNextFile overwrites the data. A plain while loop would lose that first name.
    do {
        names.push_back(data.cFileName);
    } while (FindNextFile(search, &data));
    // Read straight after the loop, because FindClose is another call that may change the last
    // error.
    EXPECT_EQ(GetLastError(), 18u);  // ERROR_NO_MORE_FILES
    EXPECT_TRUE(FindClose(search));
    return names;
}

// Gives each test a fresh folder with five files of five bytes each and one subfolder. The names
// mix upper and lower case, and one has no dot, so that the patterns can tell these cases apart.
class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"b.lmd", "A.LMD", "c.txt", "ab.lmd.bak", "noext"}) std::ofstream(home / name) << "12345";
        std::filesystem::create_directory(home / "sub");
    }
    std::string at(const std::string& pattern) const { return (home.path() / pattern).string(); }

    testing_support::TempHome home{"win32-find"};
};

}  // namespace

TEST_F(FindFileTest, WildcardsWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    // The vectors are compared element by element, so the order counts as well as the names. "?"
    // stands for one character, which is why "?.LMD" finds b.lmd, and "*.lmd" leaves out
    // ab.lmd.bak because the pattern must reach the end of the name.
    const Case cases[] = {
        {"*.lmd", {"A.LMD", "b.lmd"}},
        {"?.LMD", {"A.LMD", "b.lmd"}},
        {"*.lmd*", {"A.LMD", "ab.lmd.bak", "b.lmd"}},
        {"b.lmd", {"b.lmd"}},
        {"B.LMD", {"b.lmd"}},
        {"*.*", {".", "..", "A.LMD", "ab.lmd.bak", "b.lmd", "c.txt", "noext", "sub"}},  // every name, as on Windows
        {"n*t", {"noext"}},
        {"*.csv", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(found(at(c.pattern)), c.names);
    }
}

TEST_F(FindFileTest, WindowsPathsAndWhatIsFound) {
    const std::string windowsStyle = home.path().string() + "\\c.txt";
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(windowsStyle.c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "c.txt");
    // Each file holds the text "12345", hence five bytes.
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // A pattern without wildcards has one match, so the search ends after the first entry.
    EXPECT_FALSE(FindNextFile(search, &data));
    EXPECT_TRUE(FindClose(search));
    EXPECT_FALSE(FindClose(search));  // closed already

    search = FindFirstFile(at("su?").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // "su?" fits only the subfolder, so this entry must carry the directory bit that c.txt lacked.
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(search);
}

TEST_F(FindFileTest, NothingFound) {
    WIN32_FIND_DATA data;
    EXPECT_EQ(FindFirstFile(at("*.csv").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // Here the folder itself is missing, and the error differs from that of an existing folder
    // without a match.
    EXPECT_EQ(FindFirstFile(at("missing/*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FindFileTest, AttributesOfOneEntry) {
    // The whole value is compared, not one bit, so a plain file or folder must carry no further
    // attributes.
    EXPECT_EQ(GetFileAttributes(at("c.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributes(at("sub").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(at("missing").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // A broken link is still an entry of the folder.
    std::filesystem::create_symlink(home / "nowhere", home / "link");
    // The target "nowhere" does not exist, so a lookup that followed the link would report the
    // entry as missing.
    EXPECT_NE(GetFileAttributes(at("link").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(found(at("link")), std::vector<std::string>{"link"});
}
