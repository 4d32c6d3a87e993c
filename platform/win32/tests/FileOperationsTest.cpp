// Moving without replacing, deleting and unique temporary files, on a private folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// The shared fixture is header-only; this test program does not link the testing kit.
#include "../../../testing/support/TempHome.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends. The calls
// that follow then move or delete a complete file that nothing holds open.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string, so a comparison with expected text fails instead of throwing.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileOperations, MoveNeverReplaces) {
    testing_support::TempHome home("win32-files");
    writeText(home / "a", "first");
    writeText(home / "b", "second");
    // Cleared first, so that the code checked after the refused move cannot be left over from an
    // earlier call.
    SetLastError(0);
    EXPECT_FALSE(MoveFile((home / "a").c_str(), (home / "b").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(readText(home / "a"), "first");
    EXPECT_EQ(readText(home / "b"), "second");

    // A Windows-style path works too.
    const std::string windowsStyle = home.path().string() + "\\c";
    EXPECT_TRUE(MoveFile((home / "a").c_str(), windowsStyle.c_str()));
    EXPECT_FALSE(std::filesystem::exists(home / "a"));
    EXPECT_EQ(readText(home / "c"), "first");

    // The target "d" is free here, so only the missing source can make the move fail.
    EXPECT_FALSE(MoveFile((home / "missing").c_str(), (home / "d").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileOperations, DeleteFile) {
    testing_support::TempHome home("win32-files");
    writeText(home / "a", "x");
    EXPECT_TRUE(DeleteFile((home / "a").c_str()));
    EXPECT_FALSE(std::filesystem::exists(home / "a"));
    // The first delete took the file away, so the same call must now fail and give the reason.
    EXPECT_FALSE(DeleteFile((home / "a").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileOperations, CreateDirectoryMakesOneFolder) {
    testing_support::TempHome home("win32-files");
    EXPECT_TRUE(CreateDirectory((home / "pictures").c_str(), nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(home / "pictures"));
    EXPECT_FALSE(CreateDirectory((home / "pictures").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectory((home / "missing" / "deeper").c_str(), nullptr)) << "one level only";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileOperations, TempFilesAreNewAndDistinct) {
    testing_support::TempHome home("win32-files");
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        char name[MAX_PATH];
        // A number of 0 asks the function to pick one and to create the file. The return value is
        // the number used, and 0 means failure, so the name is looked at only after the assertion.
        const UINT number = GetTempFileName(home.path().c_str(), "lmdoc", 0, name);
        ASSERT_NE(number, 0u);
        const std::filesystem::path made(name);
        EXPECT_EQ(made.parent_path(), home.path());
        // Only the first three characters of the prefix go into the name: "lmdoc" becomes "lmd".
        EXPECT_EQ(made.filename().string().substr(0, 3), "lmd");
        EXPECT_EQ(made.extension(), ".TMP");
        EXPECT_TRUE(std::filesystem::is_regular_file(made));
        EXPECT_EQ(std::filesystem::file_size(made), 0u);
        names.insert(name);
    }
    // The set drops duplicates, so 20 entries after 20 rounds prove that no name came twice.
    EXPECT_EQ(names.size(), 20u);

    // A given number only makes the name.
    char name[MAX_PATH];
    // The number is written in hexadecimal after the prefix, so "ab" and 0x1A2B give "ab1A2B.TMP".
    // The shorter prefix is used whole.
    EXPECT_EQ(GetTempFileName("C:\\Data", "ab", 0x1A2B, name), 0x1A2Bu);
    EXPECT_STREQ(name, "C:\\Data\\ab1A2B.TMP");

    EXPECT_EQ(GetTempFileName((home / "no-such-folder").c_str(), "x", 0, name), 0u);
    // 300 characters exceed MAX_PATH, so the resulting name could not fit into the caller's
    // buffer.
    EXPECT_EQ(GetTempFileName(std::string(300, 'a').c_str(), "x", 0, name), 0u);
}
