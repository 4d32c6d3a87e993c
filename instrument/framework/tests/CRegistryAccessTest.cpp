/*
 * Checks reading and writing of settings through CRegistryAccess against a registry kept as a file
 * in a temporary home folder. Tests open an application key, write values by section and name, and
 * read them back through the same object, through a second one or from the text of the file
 * itself. The last test takes write permission away and does its checks in a child process, which
 * reports through its exit code. The fixture gives each test its folder and repairs the
 * permissions afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "CRegistryAccess.h"
#include "TempHomeTest.h"
#include "win32/Registry.h"

namespace {

// Each test keeps its registry in a fresh home folder, which another user may enter (see the read-only test).
class CRegistryAccessTest : public testing_support::TempHomeTest {
protected:
    // The base class runs first, because folder() is read right after it.
    void SetUp() override {
        TempHomeTest::SetUp();
        m_home = folder().string();
        chmod(m_home.c_str(), 0755);
    }
    void TearDown() override {
        // The read-only test removes the write permission of the folder, and without it an
        // ordinary user cannot delete files inside. It is restored before the base class tears
        // down.
        chmod(m_home.c_str(), 0755);
        TempHomeTest::TearDown();
    }

    // Reads the whole hive file as text. If the file cannot be opened the result is empty, so a
    // search in it fails instead of the test crashing.
    static std::string hiveText() {
        std::ifstream file(registryHivePath(HKEY_LOCAL_MACHINE));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string m_home;
};

}  // namespace

TEST_F(CRegistryAccessTest, WithoutAnApplicationKeyReadsGiveDefaultsAndWritesFail) {
    // OpenAppKey is left out on purpose here: the object must cope with calls made before any key
    // is open.
    CRegistryAccess registry;
    EXPECT_EQ(registry.ReadInt("Varo-40", "MeasurementBaudrate", 38400), 38400);
    // The buffer starts with other text, so the check below proves that the default was really
    // copied into it.
    char buffer[31] = "untouched";
    registry.ReadString("Varo-40", "MeasurementCOM", "COM1", buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "COM1");
    EXPECT_FALSE(registry.WriteInt("Varo-40", "MeasurementBaudrate", 9600));
    EXPECT_FALSE(registry.WriteString("Varo-40", "MeasurementCOM", "COM3"));
    // A write that fails for want of an open key does not turn the access read-only.
    EXPECT_FALSE(registry.isReadOnly());
}

TEST_F(CRegistryAccessTest, ValuesAreStoredUnderTheMachineKeyOfTheApplication) {
    CRegistryAccess registry;
    // ASSERT rather than EXPECT, since without a key the writes below would fail too and only add
    // noise.
    ASSERT_NE(registry.OpenAppKey("Lumetra"), nullptr);
    EXPECT_FALSE(registry.isReadOnly());
    EXPECT_TRUE(registry.WriteInt("Varo-40", "MeasurementBaudrate", 38400));
    EXPECT_TRUE(registry.WriteString("Varo-40", "MeasurementCOM", "COM4"));

    // The hive in its regedit text form: 38400 is 0x9600; the string keeps no escape.
    const std::string text = hiveText();
    // The doubled backslashes are C++ escapes; the file holds single ones. The section name
    // becomes a subkey of the application's key.
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\SoftWare\\Lumetra\\Varo-40]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"MeasurementBaudrate\"=dword:00009600"), std::string::npos) << text;
    EXPECT_NE(text.find("\"MeasurementCOM\"=\"COM4\""), std::string::npos) << text;
}

TEST_F(CRegistryAccessTest, ReadsBackDwordAndStringValuesOrTheirDefaults) {
    {
        // The writer lives in its own block and is gone before the reader opens, so the values
        // must come from the stored registry and not from anything the writer still remembers.
        CRegistryAccess writer;
        writer.OpenAppKey("Lumetra");
        ASSERT_TRUE(writer.WriteInt("Common", "ColorSpace", 1500));
        ASSERT_TRUE(writer.WriteInt("Varo-40", "Offset", -5));
        ASSERT_TRUE(writer.WriteString("Varo-40", "WCSFilePath", "C:\\Cal\\white.wcb"));
        ASSERT_TRUE(writer.WriteString("Varo-40", "Empty", ""));
    }
    CRegistryAccess registry;
    ASSERT_NE(registry.OpenAppKey("Lumetra"), nullptr);

    // Where a value exists, the fallback differs from it, so a read that wrongly gave the default
    // would be noticed. The -5 is stored as the DWORD 0xFFFFFFFB and must come back with its sign.
    struct IntCase { const char* section; const char* name; int fallback; int expected; };
    const IntCase ints[] = {
        {"Common", "ColorSpace", 1300, 1500},
        {"Varo-40", "Offset", 0, -5},               // a DWORD read back as a signed int
        {"Common", "Missing", 1300, 1300},          // no such value
        {"Varo-30", "ColorSpace", 1300, 1300},      // no such section
        {"Varo-40", "WCSFilePath", 7, 7},           // a string is no DWORD
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.name);
        EXPECT_EQ(registry.ReadInt(c.section, c.name, c.fallback), c.expected);
    }

    // A stored empty string counts as a value: with the fallback x the result is still empty. Only
    // a missing value, a missing section or a value of another type gives the fallback.
    struct StringCase { const char* section; const char* name; const char* fallback; const char* expected; };
    const StringCase strings[] = {
        {"Varo-40", "WCSFilePath", "", "C:\\Cal\\white.wcb"},
        {"Varo-40", "Empty", "x", ""},
        {"Varo-40", "WCUFilePath", "none", "none"},   // no such value
        {"Varo-20", "WCSFilePath", "none", "none"},   // no such section
        {"Varo-40", "Offset", "dflt", "dflt"},        // a DWORD is no string
    };
    for (const StringCase& c : strings) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.name);
        char buffer[257];
        // Refilled for every case, so a call that writes nothing shows up as stale and not as the
        // result of the case before.
        std::snprintf(buffer, sizeof(buffer), "stale");
        registry.ReadString(c.section, c.name, c.fallback, buffer, sizeof(buffer));
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST_F(CRegistryAccessTest, ReadStringNeverWritesPastTheCallersBuffer) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    ASSERT_TRUE(registry.WriteString("Varo-40", "MeasurementCOM", "COM12345"));

    // Eight characters without a terminator. With a size of 5 the call may use indexes 0 to 4,
    // four characters and the closing zero, so the f at index 5 must survive.
    char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', '#'};
    registry.ReadString("Varo-40", "MeasurementCOM", "COM1", buffer, 5);
    EXPECT_STREQ(buffer, "COM1");         // cut to four characters and terminated
    EXPECT_EQ(buffer[5], 'f');            // nothing beyond the given size
    // The default is cut by the same rule as a stored value: four characters of it fit.
    registry.ReadString("Varo-40", "Missing", "a long default", buffer, 5);
    EXPECT_STREQ(buffer, "a lo");
    registry.ReadString("Varo-40", "MeasurementCOM", "COM1", buffer, 0);
    EXPECT_STREQ(buffer, "a lo");         // a zero-sized buffer is left alone
}

TEST_F(CRegistryAccessTest, AMachineKeyThatCannotBeWrittenIsStillRead) {
    {
        CRegistryAccess writer;
        writer.OpenAppKey("Lumetra");
        ASSERT_TRUE(writer.WriteInt("Varo-40", "MeasurementBaudrate", 38400));
        ASSERT_TRUE(writer.WriteString("Varo-40", "MeasurementCOM", "COM4"));
    }
    // An ordinary user may read the machine's registry but not change it.
    chmod(registryHivePath(HKEY_LOCAL_MACHINE).c_str(), 0444);
    // With the folder closed to writing as well, no new file can be created in it and the hive
    // cannot be replaced by a fresh copy.
    chmod(m_home.c_str(), 0555);

    // Giving up root cannot be undone, so the checks run in a child and the test process keeps its
    // rights for the clean-up.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Root ignores permission bits, so a child running as root first becomes another user. The
        // group goes first, because after setuid the process no longer has the right to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            // The parent turns this code into a skipped test. _exit is used so that the child does
            // not run the exit handlers or flush the output buffers it inherited from the parent.
            _exit(77);
        }
        CRegistryAccess registry;
        int failures = 0;
        // Failures are counted by hand, because a gtest expectation that fails in the child would
        // be recorded only in the child's memory and never reach the parent.
        const auto check = [&failures](bool ok, const char* what) {
            if (!ok) {
                std::fprintf(stderr, "failed: %s\n", what);
                ++failures;
            }
        };
        check(registry.OpenAppKey("Lumetra") != nullptr, "the application key opens");
        check(registry.isReadOnly(), "the access is read-only");
        check(registry.ReadInt("Varo-40", "MeasurementBaudrate", 9600) == 38400, "the DWORD is read");
        char buffer[31] = "";
        registry.ReadString("Varo-40", "MeasurementCOM", "COM1", buffer, sizeof(buffer));
        check(std::string(buffer) == "COM4", "the string is read");
        check(!registry.WriteInt("Varo-40", "MeasurementBaudrate", 9600), "a DWORD write fails");
        check(!registry.WriteString("Varo-40", "MeasurementCOM", "COM9"), "a string write fails");
        // 9600 is both the fallback and the value of the refused write, so either a lost value or
        // a write that went through would be seen here.
        check(registry.ReadInt("Varo-40", "MeasurementBaudrate", 9600) == 38400, "the value is unchanged");
        check(registry.ReadInt("Common", "ColorSpace", 1300) == 1300, "a missing section gives the default");
        _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False when a signal ended the child, in which case there is no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "cannot act as an ordinary user here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's messages above";
}
