/*
 * Runs the registry calls over hives kept as text files, from round trips and exact file text to
 * error codes, access rights and two processes writing at once. Tests usually make a key through
 * createKey, fill it with setDword or setString, and then look at the result through a fresh
 * handle or in the file that registryHivePath names. Where that file lies depends on the home
 * variables and on the current program family, both of which outlive a single test, so the fixture
 * sets them up and puts them back. Handles belong to the test that opened them and are closed
 * there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../../../testing/support/TempHomeTest.h"
#include "win32/Module.h"
#include "win32/Registry.h"

namespace {

// Each test gets its own home folders, so hives start empty. The two program families get a folder each
// inside the temporary home, so that a test sees which family's hive a value went to; TempHome puts both
// variables back afterwards.
class RegistryTest : public testing_support::TempHomeTest {
protected:
    // The base fixture runs first because both paths are built from its folder. Only the variables
    // are set here; the two family folders are not created.
    void SetUp() override {
        TempHomeTest::SetUp();
        m_home = folder().string();
        setenv("LUMETRA_HOME", (m_home + "/lumetra").c_str(), 1);
        setenv("PAVEX_HOME", (m_home + "/pavex").c_str(), 1);
    }
    // One test switches the family to Pavex; without this reset, later tests in the same process
    // would look for their hives in the wrong folder.
    void TearDown() override {
        setProgramFamily(ProgramFamily::Lumetra);
        TempHomeTest::TearDown();
    }

    // A file that cannot be opened gives an empty string, so a missing hive shows up as a failed
    // comparison.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_home;
};

// Creates missing parent keys along the path and returns a handle with full access, which the
// caller must close. A failure is recorded but does not stop the test, and the handle is then not
// usable.
HKEY createKey(HKEY root, const char* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, disposition),
              ERROR_SUCCESS);
    return key;
}

LONG setDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// The size counts the closing NUL, so "COM12" is stored as 6 bytes, which is what the size queries
// below report. A null name addresses the key's default value.
LONG setString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
}

// A replaced file has a new inode: the new contents are written to a file of their own first.
ino_t inodeOf(const std::string& path) {
    // Gives 0 when the file cannot be examined, for example before the hive is first written.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

TEST_F(RegistryTest, RoundTripsDwordAndStringWithNamesInAnyCase) {
    DWORD disposition = 0;
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    ASSERT_EQ(setDword(key, "ConnectFlag", 0xFFFFFFFFu), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "LastFolder", "C:\\Data \"old\""), ERROR_SUCCESS);
    // The name in another case must reach the value set above; the 1 read back later, in place of
    // 0xFFFFFFFF, shows that it was replaced and not added beside it.
    ASSERT_EQ(setDword(key, "CONNECTFLAG", 1), ERROR_SUCCESS);   // the same value, rewritten
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Opening through the creating call with a different spelling must report an existing key, or
    // the hive would hold the same key twice.
    HKEY again = createKey(HKEY_CURRENT_USER, "SOFTWARE\\lumetra\\LUMETRA\\lumetra", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(again);

    HKEY read = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\LUMETRA\\Lumetra\\LUMETRA", 0, KEY_READ, &read), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof number;
    ASSERT_EQ(RegQueryValueEx(read, "connectflag", nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(number, 1u);

    // The text holds a backslash and quotes, which have to be escaped in the hive file and
    // restored on reading.
    char text[64] = {};
    size = sizeof text;
    ASSERT_EQ(RegQueryValueEx(read, "LASTFOLDER", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(text, "C:\\Data \"old\"");
    EXPECT_EQ(size, 14u);   // 13 characters and the NUL
    RegCloseKey(read);
}

TEST_F(RegistryTest, KeepsEachHiveAsRegeditText) {
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra");
    setDword(key, "ConnectFlag", 1);
    setString(key, "LastFolder", "C:\\Data");
    // The zero byte in the middle shows that binary data goes by its size and does not end at a
    // NUL.
    const BYTE placement[] = {0x2c, 0x00, 0xff};
    RegSetValueEx(key, "Placement", 0, REG_BINARY, placement, sizeof placement);
    setString(key, nullptr, "default");
    RegCloseKey(key);
    HKEY machine = createKey(HKEY_LOCAL_MACHINE, "SoftWare\\Lumetra\\Varo-40");
    setDword(machine, "WCUOnOff", 0);
    RegCloseKey(machine);

    // Each parent key gets a header of its own although it holds no values, and the values stand
    // in the order they were written. The default value appears as "@" without quotes.
    EXPECT_EQ(readFile(registryHivePath(HKEY_CURRENT_USER)),
              "REGEDIT4\n"
              "\n[HKEY_CURRENT_USER\\Software]\n"
              "\n[HKEY_CURRENT_USER\\Software\\Lumetra]\n"
              "\n[HKEY_CURRENT_USER\\Software\\Lumetra\\Lumetra]\n"
              "\n[HKEY_CURRENT_USER\\Software\\Lumetra\\Lumetra\\Lumetra]\n"
              "\"ConnectFlag\"=dword:00000001\n"
              "\"LastFolder\"=\"C:\\\\Data\"\n"
              "\"Placement\"=hex:2c,00,ff\n"
              "@=\"default\"\n");
    EXPECT_EQ(registryHivePath(HKEY_LOCAL_MACHINE), m_home + "/lumetra/HKEY_LOCAL_MACHINE.reg");
    EXPECT_NE(readFile(registryHivePath(HKEY_LOCAL_MACHINE)).find("\"WCUOnOff\"=dword:00000000\n"), std::string::npos);
}

// A program writes back every setting it holds at exit; a hive rewritten (and synced to disk) for each
// unchanged value made leaving the program take seconds. The file is replaced whole on a write, so its inode
// tells whether it was written.
TEST_F(RegistryTest, AValueWrittenAgainUnchangedLeavesTheHiveFileAlone) {
    HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Settings");
    ASSERT_EQ(setDword(key, "Interval", 5), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "Folder", "C:\\Data"), ERROR_SUCCESS);
    struct Case {
        const char* what;
        std::function<LONG()> write;
        bool rewritten;
    };
    // Has the same four bytes as the stored number, so only the type differs in the case that
    // writes it as REG_BINARY; that alone must cause a rewrite.
    const DWORD five = 5;
    // The order matters because the cases share one key: the first needs Interval still to be the
    // DWORD 5, and the third turns it into binary data.
    const Case cases[] = {
        {"the same number", [&] { return setDword(key, "Interval", 5); }, false},
        {"the same text, the name in another case", [&] { return setString(key, "FOLDER", "C:\\Data"); }, false},
        {"the same bytes as another type", [&] { return RegSetValueEx(key, "Interval", 0, REG_BINARY,
                                                                        reinterpret_cast<const BYTE*>(&five), sizeof five); },
         true},
        {"another number", [&] { return setDword(key, "Interval", 6); }, true},
        {"a new value", [&] { return setDword(key, "Count", 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since the case before may have replaced the file.
        const ino_t before = inodeOf(registryHivePath(HKEY_CURRENT_USER));
        ASSERT_EQ(c.write(), ERROR_SUCCESS);
        EXPECT_EQ(inodeOf(registryHivePath(HKEY_CURRENT_USER)) != before, c.rewritten);
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadsAHiveWrittenByHand) {
    // The fixture only names this folder, and an output stream does not create directories.
    std::filesystem::create_directories(m_home + "/lumetra");
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the key is opened. Its CRLF line ends and comment line must be accepted,
    // although the hives written by the calls use plain line feeds.
    std::ofstream(registryHivePath(HKEY_LOCAL_MACHINE))
        << "REGEDIT4\r\n\r\n"
           "; a note of the person who edited the file\r\n"
           "[HKEY_LOCAL_MACHINE\\SoftWare\\Lumetra\\Varo-30]\r\n"
           "\"MeasurementCOM\"=\"COM3\"\r\n"
           "\"MeasurementBaudrate\"=dword:00002580\r\n"
           "\"Broken\"=dword:xyz\r\n"
           "\"Lines\"=\"a\\x0ab\"\r\n"
           "\"Multi\"=hex(7):61,00,00\r\n";
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Lumetra\\Varo-30", 0, KEY_READ, &key), ERROR_SUCCESS);
    struct Case {
        const char* name;
        LONG result;
        DWORD type;
        std::string data;
    };
    // The DWORD 0x2580 is 9600 and comes back low byte first, as 80 25 00 00. In "a\x0ab" the
    // escape takes exactly two hex digits, so the "b" stays a letter and the result is "a", a line
    // feed and "b". The number in hex(7) is the value type, REG_MULTI_SZ. Explicit lengths keep
    // the NULs in the expected data.
    const Case cases[] = {
        {"MeasurementCOM", ERROR_SUCCESS, REG_SZ, std::string("COM3\0", 5)},
        {"MeasurementBaudrate", ERROR_SUCCESS, REG_DWORD, std::string("\x80\x25\0\0", 4)},   // 9600
        {"Broken", ERROR_FILE_NOT_FOUND, 0, ""},                                            // unreadable line skipped
        {"Lines", ERROR_SUCCESS, REG_SZ, std::string("a\nb\0", 4)},
        {"Multi", ERROR_SUCCESS, REG_MULTI_SZ, std::string("a\0\0", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char data[16] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size), c.result);
        // For a value that is not found, the type and data in the table are fillers and are not
        // compared.
        if (c.result == ERROR_SUCCESS) {
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(std::string(data, size), c.data);
        }
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReportsMissingKeysValuesAndSmallBuffers) {
    HKEY key = nullptr;
    // A failed open must leave the handle null.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SoftWare\\Lumetra", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);

    key = createKey(HKEY_LOCAL_MACHINE, "SoftWare\\Lumetra\\Varo-30");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "MeasurementCOM", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);

    setString(key, "MeasurementCOM", "COM12");
    DWORD type = 0;
    // Without a data buffer the call only reports type and size: five characters and the NUL make
    // 6.
    EXPECT_EQ(RegQueryValueEx(key, "MeasurementCOM", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);
    char small[3] = {};
    size = sizeof small;
    // Three bytes are too few, and the size changes from the room offered to the room needed, so a
    // caller can allocate 6 bytes and ask again.
    EXPECT_EQ(RegQueryValueEx(key, "MeasurementCOM", nullptr, &type, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);

    // A string where a DWORD is expected keeps its type; the caller sees REG_SZ, not a number.
    DWORD number = 0;
    // Four bytes cannot hold the 6 of the string, hence ERROR_MORE_DATA, yet the type is still
    // filled in.
    size = sizeof number;
    EXPECT_EQ(RegQueryValueEx(key, "MeasurementCOM", nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size), ERROR_MORE_DATA);
    EXPECT_EQ(type, REG_SZ);

    // Deletion ignores case too, so the second call, with the original spelling, finds nothing
    // left.
    EXPECT_EQ(RegDeleteValue(key, "measurementcom"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "MeasurementCOM"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    // A closed handle is recognised and refused. The write below reports the handle and not its
    // null data.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(key, "x", 0, REG_DWORD, nullptr, 0), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeletesOnlyKeysWithoutSubKeys) {
    // Creates the whole path and closes the handle at once, so no open key plays a part in the
    // deletions.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra"));
    // Refused because the key still has a sub key; the leaf has to go first. The parent must then
    // still open, since deleting a leaf does not remove the keys above it.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "software\\lumetra\\lumetra\\lumetra"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra"), ERROR_FILE_NOT_FOUND);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadOnlyKeyRefusesWrites) {
    // The value is written through a handle with full access, so that the refused writes below
    // have something they could have changed.
    HKEY key = createKey(HKEY_LOCAL_MACHINE, "SoftWare\\Lumetra\\Varo-40");
    setString(key, "WCSFilePath", "std.wcs");
    RegCloseKey(key);

    HKEY read = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SoftWare\\Lumetra\\Varo-40", 0, KEY_READ, &read), ERROR_SUCCESS);
    EXPECT_EQ(setString(read, "WCSFilePath", "other.wcs"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(read, "WCSFilePath"), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    // The rights of the parent handle decide: asking for KEY_ALL_ACCESS on the child does not help
    // when the parent was opened for reading.
    EXPECT_EQ(RegCreateKeyEx(read, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
    char text[32] = {};
    DWORD size = sizeof text;
    // Reading still works through the same handle, and the old text shows that neither refused
    // call took effect.
    EXPECT_EQ(RegQueryValueEx(read, "WCSFilePath", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "std.wcs");
    RegCloseKey(read);
}

TEST_F(RegistryTest, TheGeneratorFamilyKeepsItsOwnHives) {
    // Must come before the key is created, because the family decides which folder the hive goes
    // to.
    setProgramFamily(ProgramFamily::Pavex);
    HKEY key = createKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brantel\\Hardware");
    setString(key, "DeviceName", "Generator");
    RegCloseKey(key);
    EXPECT_EQ(registryHivePath(HKEY_LOCAL_MACHINE), m_home + "/pavex/HKEY_LOCAL_MACHINE.reg");
    EXPECT_TRUE(std::filesystem::exists(m_home + "/pavex/HKEY_LOCAL_MACHINE.reg"));
    EXPECT_FALSE(std::filesystem::exists(m_home + "/lumetra/HKEY_LOCAL_MACHINE.reg"));
}

TEST_F(RegistryTest, TwoProcessesWritingTheSameHiveLoseNoValue) {
    constexpr int kValuesEach = 40;
    // Made before the fork, so both processes open an existing key and compete only over its
    // values.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra"));
    // Holds the child back until the parent is ready to write; otherwise one side could finish
    // before the other starts.
    int go[2];
    ASSERT_EQ(pipe(go), 0);

    // Both processes write their own values into the same key at the same time.
    auto writeValues = [](const char* prefix) {
        // Runs after the fork in each process, so each has a handle of its own.
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra", 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
            return false;
        }
        bool ok = true;
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = prefix + std::to_string(i);
            // The write stands to the left of && so that it still runs after an earlier failure;
            // with the operands swapped, one failure would skip all later values.
            ok = setDword(key, name.c_str(), static_cast<DWORD>(i)) == ERROR_SUCCESS && ok;
        }
        RegCloseKey(key);
        return ok;
    };

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports only through its exit status, as a failed check recorded there would not
    // reach the parent. It leaves with _exit so that it never returns into the test framework,
    // where the fixture's teardown would run a second time on the shared folder.
    if (child == 0) {
        char byte = 0;
        const bool started = read(go[0], &byte, 1) == 1;
        _exit(started && writeValues("Child") ? 0 : 1);
    }
    // One byte releases the child, and the parent starts its own writes straight away so that the
    // two overlap.
    ASSERT_EQ(write(go[1], "g", 1), 1);
    EXPECT_TRUE(writeValues("Parent"));
    int status = 0;
    // The values may be counted only once the child has ended, when its last write is done.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(go[0]);
    close(go[1]);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lumetra\\Lumetra\\Lumetra", 0, KEY_READ, &key), ERROR_SUCCESS);
    int found = 0;
    // A write replaces the hive file whole, so a process working from an outdated copy would wipe
    // out values of the other. Each value must equal its index, and all 2 * 40 = 80 must be there.
    for (const char* prefix : {"Parent", "Child"}) {
        for (int i = 0; i < kValuesEach; ++i) {
            DWORD value = 0;
            DWORD size = sizeof value;
            const std::string name = prefix + std::to_string(i);
            if (RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size) == ERROR_SUCCESS &&
                value == static_cast<DWORD>(i)) {
                ++found;
            }
        }
    }
    RegCloseKey(key);
    EXPECT_EQ(found, 2 * kValuesEach);
}
