/*
 * These tests write settings through CWinApp's profile calls and check both what the app reads
 * back and what the store really holds. After SetRegistryKey the store is the registry under
 * HKEY_CURRENT_USER; without that call it is an INI file. Looking at the store directly, through
 * storedValue or fileText, catches an error that writer and reader share and that a plain round
 * trip would hide. SetRegistryKey therefore comes before the first read or write in the registry
 * tests.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TempHomeTest.h"
#include "mfc/CWinApp.h"
#include "win32/Module.h"
#include "win32/Registry.h"

namespace {

class ProfileTest : public testing_support::TempHomeTest {
protected:
    // Reads in binary mode so that line ends arrive untouched and a test can spell out "\r\n". A
    // file that can't be opened gives an empty string.
    std::string fileText(const std::string& name) const {
        std::ifstream in(folder() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The type and bytes of a value as the registry holds it.
std::string storedValue(const char* path, const char* name, DWORD& type) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        // The two bracketed texts differ from the data the tests expect, so a failed comparison
        // shows which step went wrong. On this path type keeps the caller's value.
        return "<no key>";
    }
    char data[64] = {};
    // Goes in as the buffer's capacity and comes back as the number of bytes stored. The returned
    // string is built with that length, so zero bytes inside a value survive. A value above 64
    // bytes fails the query and ends as "<no value>".
    DWORD size = sizeof data;
    const LONG result = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::string(data, size) : "<no value>";
}

}  // namespace

TEST_F(ProfileTest, StoresIntegersAndStringsUnderTheApplicationsKey) {
    CWinApp app("Lumetra");
    // Constructing the app is enough to make it the current one.
    EXPECT_EQ(AfxGetApp(), &app);
    app.SetRegistryKey("Lumetra");
    EXPECT_STREQ(app.m_pszProfileName, "Lumetra");

    EXPECT_TRUE(app.WriteProfileInt("Lumetra", "ConnectFlag", 1));
    // A negative number is stored as a DWORD, here 0xFFFFFFFF. GetProfileInt hands it back
    // unsigned, and the cast to int in the loop below makes it -1 again.
    EXPECT_TRUE(app.WriteProfileInt("Lumetra", "AutoConnect", -1));
    EXPECT_TRUE(app.WriteProfileString("Lumetra", "Ill-WP_X", "95.047"));

    DWORD type = 0;
    // The path is Software, the registry key, the profile name and the section, which here share
    // one name. The explicit length 4 is needed because a string made from the bare literal would
    // stop at the first zero byte.
    EXPECT_EQ(storedValue("Software\\Lumetra\\Lumetra\\Lumetra", "ConnectFlag", type), std::string("\1\0\0\0", 4));
    EXPECT_EQ(type, REG_DWORD);
    // Six characters and the terminating zero, which is stored too, make 7 bytes.
    EXPECT_EQ(storedValue("Software\\Lumetra\\Lumetra\\Lumetra", "Ill-WP_X", type), std::string("95.047\0", 7));
    EXPECT_EQ(type, REG_SZ);

    struct Case {
        const char* section;
        const char* entry;
        int fallback;
        int expected;
    };
    // Where a stored integer should be found, the fallback differs from it, so a lookup that
    // wrongly misses can't pass.
    const Case integers[] = {
        {"Lumetra", "ConnectFlag", -1, 1},
        {"LUMETRA", "connectflag", -1, 1},   // names in any case
        {"Lumetra", "AutoConnect", 0, -1},
        {"Lumetra", "WelcomeStartFlag", 0, 0},
        {"Lumetra", "Ill-WP_X", 7, 7},       // a string is no integer
        {"Missing", "ConnectFlag", 5, 5},
    };
    for (const Case& c : integers) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.entry);
        EXPECT_EQ(static_cast<int>(app.GetProfileInt(c.section, c.entry, c.fallback)), c.expected);
    }
    EXPECT_EQ(app.GetProfileString("lumetra", "ILL-WP_X", "100"), "95.047");
    EXPECT_EQ(app.GetProfileString("Lumetra", "Ill-WP_Y", "100"), "100");
    EXPECT_EQ(app.GetProfileString("Lumetra", "ConnectFlag", "none"), "none");   // a DWORD is no string
    // With no default argument, a missing entry reads as empty text.
    EXPECT_EQ(app.GetProfileString("Lumetra", "Ill-WP_Y"), "");
}

TEST_F(ProfileTest, DeletesEntriesAndSectionsAndReadsCreateNothing) {
    CWinApp app("Lumetra");
    app.SetRegistryKey("Lumetra");
    EXPECT_EQ(app.GetProfileInt("Lumetra", "ViewSideways", 0), 0u);
    // Must come before the first write: only then does the absent hive file show that reading a
    // missing entry creates nothing.
    EXPECT_FALSE(std::filesystem::exists(registryHivePath(HKEY_CURRENT_USER)));

    app.WriteProfileInt("Settings", "A", 1);
    app.WriteProfileInt("Settings", "B", 2);
    // A null text deletes the one entry; B in the same section has to survive.
    EXPECT_TRUE(app.WriteProfileString("Settings", "A", nullptr));
    EXPECT_EQ(app.GetProfileInt("Settings", "A", -1), static_cast<UINT>(-1));
    EXPECT_EQ(app.GetProfileInt("Settings", "B", -1), 2u);
    // A null entry name deletes the whole section, B included.
    EXPECT_TRUE(app.WriteProfileString("Settings", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Settings", "B", -1), static_cast<UINT>(-1));
    HKEY key = nullptr;
    // The section's key itself must be gone, not just emptied of values.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Settings", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileTest, RoundTripsBinaryValues) {
    CWinApp app("Lumetra");
    app.SetRegistryKey("Lumetra");
    // The zero bytes and 0xff would expose any handling of the data as text, which would cut it
    // after the first byte.
    BYTE placement[] = {0x2c, 0x00, 0x00, 0x00, 0x12, 0xff};
    ASSERT_TRUE(app.WriteProfileBinary("Lumetra", "MainFramePlacement", placement, sizeof placement));
    DWORD type = 0;
    EXPECT_EQ(storedValue("Software\\Lumetra\\Lumetra\\Lumetra", "MainFramePlacement", type),
              std::string(reinterpret_cast<const char*>(placement), sizeof placement));
    EXPECT_EQ(type, REG_BINARY);

    BYTE* data = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(app.GetProfileBinary("Lumetra", "mainframeplacement", &data, &bytes));
    // The call hands over an array that the caller must release, so it is owned at once and freed
    // even if a later check fails.
    const std::unique_ptr<BYTE[]> owned(data);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), bytes),
              std::string(reinterpret_cast<const char*>(placement), sizeof placement));
    // Starts as a non-null pointer that is never dereferenced, while bytes still holds 6 from the
    // read above. The null and 0 checked below can thus only come from the failed call.
    BYTE* none = reinterpret_cast<BYTE*>(&bytes);
    EXPECT_FALSE(app.GetProfileBinary("Lumetra", "Missing", &none, &bytes));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(bytes, 0u);
}

TEST_F(ProfileTest, WithoutARegistryKeyTheProfileIsAnIniFile) {
    CWinApp app("Lumetra");
    EXPECT_STREQ(app.m_pszProfileName, "Lumetra.INI");
    app.WriteProfileInt("Lumetra", "ConnectFlag", 1);
    app.WriteProfileString("Lumetra", "Name", "Varo");
    BYTE data[] = {0x12, 0xAB};
    app.WriteProfileBinary("Lumetra", "Bytes", data, sizeof data);
    // Binary data as letters 'A' + half-byte, low half first: 0x12 -> "CB", 0xAB -> "LK".
    EXPECT_EQ(fileText("Lumetra.INI"), "[Lumetra]\r\nConnectFlag=1\r\nName=Varo\r\nBytes=CBLK\r\n");
    EXPECT_EQ(app.GetProfileInt("Lumetra", "ConnectFlag", 0), 1u);
    EXPECT_EQ(app.GetProfileString("Lumetra", "Name"), "Varo");
    BYTE* read = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(app.GetProfileBinary("Lumetra", "Bytes", &read, &bytes));
    const std::unique_ptr<BYTE[]> owned(read);
    // Stops the test on a wrong length, since the next lines index both bytes.
    ASSERT_EQ(bytes, 2u);
    EXPECT_EQ(read[0], 0x12);
    EXPECT_EQ(read[1], 0xAB);
    EXPECT_FALSE(std::filesystem::exists(registryHivePath(HKEY_CURRENT_USER)));
}

TEST_F(ProfileTest, TheApplicationNameDefaultsToTheProgramName) {
    const CWinApp app;
    const std::string path = moduleFilePath(nullptr);
    // Takes what follows the last slash. Without a slash, rfind gives npos, adding 1 wraps to 0,
    // and the whole path is compared.
    EXPECT_EQ(std::string(app.m_pszAppName), path.substr(path.rfind('/') + 1));
    EXPECT_EQ(app.m_pszRegistryKey, nullptr);
    EXPECT_EQ(app.m_hInstance, GetModuleHandle(nullptr));
}
