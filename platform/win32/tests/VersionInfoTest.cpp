/*
 * Registers version data for the running program and reads it back through the Windows version
 * calls. A VersionInfoRegistration ties a VersionBlock to a module for as long as it lives, so its
 * place and scope within a test decide what the calls can find. blockOf() asks for the size, then
 * fetches the bytes, and VerQueryValue looks up translations and strings inside them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/VersionInfo.h"

namespace {

// The test program's own file as Windows code names it: its file name plus ".exe".
std::string programAsExe() {
    std::string path = moduleFilePath(GetModuleHandle(nullptr));
    return "C:\\Programs\\" + path.substr(path.find_last_of('/') + 1) + ".exe";
}

// String paths spell a pair as eight hex digits: 0x0411 with 932 (0x03a4) is 041103a4, and 0x0409
// with 1252 (0x04e4) is 040904e4.
const VersionTranslation kTranslations[] = {{0x0411, 932}, {0x0409, 1252}};
const VersionStringEntry kStrings[] = {
    {0x0411, 932, "ProductVersion", "1.50.0004"},
    {0x0409, 1252, "FileDescription", "Test program"},
};

std::vector<unsigned char> blockOf(const std::string& file) {
    // Starts at a value other than 0, so the check below proves that the call wrote it.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSize(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<unsigned char> block(size);
    if (size != 0) {
        EXPECT_TRUE(GetFileVersionInfo(file.c_str(), 0, size, block.data()));
    }
    return block;
}

}  // namespace

TEST(VersionInfo, AnswersTranslationsAndStringsOfTheModulesBlock) {
    const VersionInfoRegistration registration(GetModuleHandle(nullptr), VersionBlock{kTranslations, 2, kStrings, 2});
    const std::vector<unsigned char> block = blockOf(programAsExe());
    ASSERT_FALSE(block.empty());

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
    // Two pairs of two WORDs: 2 * 2 * 2 = 8 bytes, language first, then code page.
    ASSERT_EQ(length, 8u);
    WORD pairs[4];
    std::memcpy(pairs, value, sizeof pairs);
    EXPECT_EQ(pairs[0], 0x0411);
    EXPECT_EQ(pairs[1], 932);
    EXPECT_EQ(pairs[2], 0x0409);
    EXPECT_EQ(pairs[3], 1252);

    struct Case {
        const char* subBlock;
        const char* text;   // null: no such value
    };
    const Case cases[] = {
        {"\\StringFileInfo\\041103a4\\ProductVersion", "1.50.0004"},
        {"\\StringFileInfo\\041103A4\\productversion", "1.50.0004"},   // keys compare without letter case
        {"\\StringFileInfo\\040904e4\\FileDescription", "Test program"},
        {"\\StringFileInfo\\040904e4\\ProductVersion", nullptr},      // only under its own translation
        {"\\", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subBlock);
        // Cleared so that a pointer left by the case before cannot stand in for this one's.
        value = nullptr;
        const BOOL found = VerQueryValue(block.data(), c.subBlock, &value, &length);
        if (c.text == nullptr) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_STREQ(static_cast<const char*>(value), c.text);
        // The length counts the NUL: the 9 characters of 1.50.0004 give 10.
        EXPECT_EQ(length, std::strlen(c.text) + 1);
    }
}

TEST(VersionInfo, FilesWithoutABlockAndShortBuffersAreRefused) {
    // Has to run before the registration below, which gives the program a block.
    EXPECT_EQ(GetFileVersionInfoSize(programAsExe().c_str(), nullptr), 0u) << "nothing registered for the program";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));

    const VersionInfoRegistration registration(GetModuleHandle(nullptr), VersionBlock{kTranslations, 1, kStrings, 1});
    EXPECT_EQ(GetFileVersionInfoSize("C:\\Programs\\other.exe", nullptr), 0u);
    EXPECT_EQ(GetFileVersionInfoSize("", nullptr), 0u);
    const DWORD size = GetFileVersionInfoSize(programAsExe().c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> small(size - 1);
    EXPECT_FALSE(GetFileVersionInfo(programAsExe().c_str(), 0, size - 1, small.data()));

    const unsigned char notABlock[16] = {};
    void* value = nullptr;
    UINT length = 0;
    EXPECT_FALSE(VerQueryValue(notABlock, "\\VarFileInfo\\Translation", &value, &length));
}

TEST(VersionInfo, ALaterRegistrationHidesAnEarlierOneWhileItLives) {
    const VersionStringEntry first[] = {{0x0409, 1252, "ProductVersion", "1.0"}};
    const VersionStringEntry second[] = {{0x0409, 1252, "ProductVersion", "2.0"}};
    // kTranslations + 1 with a count of 1 offers the 0x0409/1252 pair alone, the one both strings
    // belong to.
    const VersionInfoRegistration outer(GetModuleHandle(nullptr), VersionBlock{kTranslations + 1, 1, first, 1});
    auto productVersion = [] {
        const std::vector<unsigned char> block = blockOf(programAsExe());
        void* value = nullptr;
        UINT length = 0;
        // The string is copied out while the block still exists, since value points into it.
        return VerQueryValue(block.data(), "\\StringFileInfo\\040904e4\\ProductVersion", &value, &length)
                   ? std::string(static_cast<const char*>(value))
                   : std::string();
    };
    {
        // The end of this scope removes the inner registration, and the outer one answers again.
        const VersionInfoRegistration inner(GetModuleHandle(nullptr), VersionBlock{kTranslations + 1, 1, second, 1});
        EXPECT_EQ(productVersion(), "2.0");
    }
    EXPECT_EQ(productVersion(), "1.0");
}
