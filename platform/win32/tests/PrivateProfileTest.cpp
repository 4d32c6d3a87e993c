/*
 * Runs the private profile calls against real files in a temporary home, covering reads of
 * strings, integers and name lists, then writes. The fixture puts the same sample INI text on disk
 * before a test starts, and the tests reach it through the path held in m_path. Reads go through
 * the calls and are compared with tables of expected results, while writes are mostly checked
 * against the exact bytes of the file. A change to the sample text therefore has to be carried
 * into the expected texts and values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../../testing/support/TempHomeTest.h"
#include "win32/Module.h"
#include "win32/PrivateProfile.h"

namespace {

// The INI file of the tests: mixed case, blanks around names and values, comments, quotes.
constexpr const char* kIni =
    "; Varo-30 settings\r\n"
    "[Varo-30]\r\n"
    "  Port = COM3  \r\n"
    "BaudRate=9600\r\n"
    "Quoted = \"  spaced  \"\r\n"
    "Negative=-12abc\r\n"
    "Letters=abc\r\n"
    "Plus=+7\r\n"
    "Empty=\r\n"
    ";Commented=1\r\n"
    "\r\n"
    "[ WhiteCalb ]\r\n"
    "Standard=C:\\cal\\std.wcs\r\n";

// The INI files of a test lie in a folder of their own beside the data folder, so that a name without a
// folder is seen to go to the data folder and not beside the file used last.
class PrivateProfileTest : public testing_support::TempHomeTest {
protected:
    void SetUp() override {
        // Comes first because the base fixture supplies the folder that the next line builds on.
        TempHomeTest::SetUp();
        m_folder = (folder() / "files").string();
        // create_directory also returns false for a folder that exists already, so this proves the
        // folder is new as well as present.
        ASSERT_TRUE(std::filesystem::create_directory(m_folder));
        m_path = m_folder + "/Varo30.ini";
        write(kIni);
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next call reads it; binary mode keeps the line ends as given.
    void write(const std::string& text) const { std::ofstream(m_path, std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Besides fetching the text, checks on each read that the returned length leaves out the
    // closing NUL. The buffer takes at most 127 characters of text.
    std::string value(const char* section, const char* key, const char* fallback) const {
        char buffer[128];
        const DWORD length = GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, m_path.c_str());
        EXPECT_EQ(length, std::strlen(buffer));
        return buffer;
    }

    std::string m_folder;
    std::string m_path;
};

}  // namespace

TEST_F(PrivateProfileTest, ReadsStringsWithWindowsRules) {
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        const char* expected;
    };
    // The null default comes back as an empty string, and "[ WhiteCalb ]" is found by its name
    // without the inner blanks.
    const Case cases[] = {
        {"varo-30", "PORT", "x", "COM3"},              // names in any case, blanks dropped
        {"Varo-30", "Quoted", "x", "  spaced  "},      // quotes removed, blanks inside kept
        {"Varo-30", "Empty", "x", ""},                 // present but empty is not missing
        {"Varo-30", "Commented", "x", "x"},            // a comment line holds no key
        {"Varo-30", "Missing", "dflt  ", "dflt"},      // default, trailing blanks dropped
        {"Varo-30", "Missing", nullptr, ""},
        {"WhiteCalb", "standard", "", "C:\\cal\\std.wcs"},
        {"UserCalb", "Level", "0", "0"},               // missing section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(value(c.section, c.key, c.fallback), c.expected);
    }
    // A file that does not exist acts like a missing key: the default "d" is copied and its
    // length, 1, returned.
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileString("Varo-30", "Port", "d", buffer, sizeof buffer, (m_folder + "/none.ini").c_str()), 1u);
    EXPECT_STREQ(buffer, "d");
}

TEST_F(PrivateProfileTest, ReadsIntegersLikeAtoi) {
    struct Case {
        const char* key;
        INT fallback;
        INT expected;
    };
    // Digits are read up to the first other character, so "-12abc" gives -12. Unlike atoi, which
    // would give 0, a value without leading digits, such as "abc", "COM3" or an empty one, gives
    // the default.
    const Case cases[] = {
        {"BaudRate", 0, 9600}, {"Negative", 0, -12}, {"Plus", 0, 7},      {"Letters", 5, 5},
        {"Empty", 3, 3},       {"Port", 4, 4},       {"Missing", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The call returns an unsigned number, so the cast is needed to compare -12 and -1.
        EXPECT_EQ(static_cast<INT>(GetPrivateProfileInt("VARO-30", c.key, c.fallback, m_path.c_str())), c.expected);
    }
    EXPECT_EQ(GetPrivateProfileInt("Varo-30", "BaudRate", 11, (m_folder + "/none.ini").c_str()), 11u);
}

TEST_F(PrivateProfileTest, ListsSectionsAndKeysAndCutsWhatDoesNotFit) {
    char buffer[64];
    DWORD length = GetPrivateProfileSectionNames(buffer, sizeof buffer, m_path.c_str());
    // The length leaves out only the last NUL: 8 + 10 = 18 bytes for the two names with their
    // NULs, and one more makes 19. The explicit 19 keeps the expected string from ending at its
    // first NUL.
    EXPECT_EQ(std::string(buffer, length + 1), std::string("Varo-30\0WhiteCalb\0\0", 19));
    // A null key asks for the names of the section's keys, in the same form of NUL-ended names
    // closed by one more NUL.
    length = GetPrivateProfileString("whitecalb", nullptr, "", buffer, sizeof buffer, m_path.c_str());
    EXPECT_EQ(std::string(buffer, length + 1), std::string("Standard\0\0", 10));

    // A list must end in two NULs even when cut, so 6 bytes leave room for "Varo"; the single
    // string below needs one NUL, so 4 bytes hold "COM".
    length = GetPrivateProfileSectionNames(buffer, 6, m_path.c_str());
    EXPECT_EQ(length, 4u);   // size - 2
    EXPECT_EQ(std::string(buffer, 6), std::string("Varo\0\0", 6));
    length = GetPrivateProfileString("Varo-30", "Port", "", buffer, 4, m_path.c_str());
    EXPECT_EQ(length, 3u);   // size - 1
    EXPECT_STREQ(buffer, "COM");
}

TEST_F(PrivateProfileTest, RewritingOneKeyKeepsTheRestOfTheFile) {
    // The four writes replace a key, add one at the end of its section, add a section at the end
    // of the file, and delete a key through a null value. The replaced line keeps the file's
    // spelling "Port" but loses its blanks.
    ASSERT_TRUE(WritePrivateProfileString("VARO-30", "port", "COM4", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("WhiteCalb", "UserOn", "1", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("UserCalb", "Wavelen", "0", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Varo-30", "Letters", nullptr, m_path.c_str()));
    EXPECT_EQ(read(),
              "; Varo-30 settings\r\n"
              "[Varo-30]\r\n"
              "Port=COM4\r\n"
              "BaudRate=9600\r\n"
              "Quoted = \"  spaced  \"\r\n"
              "Negative=-12abc\r\n"
              "Plus=+7\r\n"
              "Empty=\r\n"
              ";Commented=1\r\n"
              "\r\n"
              "[ WhiteCalb ]\r\n"
              "Standard=C:\\cal\\std.wcs\r\n"
              "UserOn=1\r\n"
              "[UserCalb]\r\n"
              "Wavelen=0\r\n");

    // A null key removes the section from its header up to the next header, taking the commented
    // and blank lines inside it along. The comment above the header stays.
    ASSERT_TRUE(WritePrivateProfileString("Varo-30", nullptr, nullptr, m_path.c_str()));
    EXPECT_EQ(read(),
              "; Varo-30 settings\r\n"
              "[ WhiteCalb ]\r\n"
              "Standard=C:\\cal\\std.wcs\r\n"
              "UserOn=1\r\n"
              "[UserCalb]\r\n"
              "Wavelen=0\r\n");
}

// Writing back a value the file holds already leaves the file alone (a replaced file has a new inode);
// a changed value replaces it.
TEST_F(PrivateProfileTest, AValueWrittenAgainUnchangedLeavesTheFileAlone) {
    const auto inode = [this] {
        struct stat info {};
        return ::stat(m_path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const ino_t before = inode();
    // Section and key are spelled in another case, so the comparison with the held value must come
    // after a match that ignores case.
    ASSERT_TRUE(WritePrivateProfileString("varo-30", "BAUDRATE", "9600", m_path.c_str()));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(read(), kIni);
    ASSERT_TRUE(WritePrivateProfileString("Varo-30", "BaudRate", "19200", m_path.c_str()));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(value("Varo-30", "BaudRate", ""), "19200");
}

TEST_F(PrivateProfileTest, NewFilesAndRefusedWrites) {
    const std::string fresh = m_folder + "/fresh.ini";
    ASSERT_TRUE(WritePrivateProfileString("COM-1", "PROGID", "Lumetra.Graph.1", fresh.c_str()));
    std::ifstream in(fresh, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[COM-1]\r\nPROGID=Lumetra.Graph.1\r\n");

    // Deleting from a file that does not exist leaves no file behind.
    const std::string absent = m_folder + "/absent.ini";
    EXPECT_TRUE(WritePrivateProfileString("COM-1", "PROGID", nullptr, absent.c_str()));
    EXPECT_FALSE(std::filesystem::exists(absent));

    // A folder that does not exist is not created.
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "C", (m_folder + "/nofolder/x.ini").c_str()));

    // Texts that would add lines of their own are refused and change nothing.
    EXPECT_FALSE(WritePrivateProfileString("Varo-30", "Port", "COM1\r\n[Injected]\r\nKey=1", m_path.c_str()));
    // An equals sign in a key would move the split between name and value: "Port=COM1=x" reads
    // back as Port with "COM1=x". A closing bracket would end a section name early in the same
    // way.
    EXPECT_FALSE(WritePrivateProfileString("Varo-30", "Port=COM1", "x", m_path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("A]B", "Port", "x", m_path.c_str()));
    EXPECT_EQ(read(), kIni);
}

TEST_F(PrivateProfileTest, TakesWindowsPathsAndNamesWithoutFolder) {
    // Only the last separator is a backslash; reading 9600 and not the default 0 shows that the
    // same file was found.
    const std::string windowsPath = m_folder + "\\Varo30.ini";
    EXPECT_EQ(GetPrivateProfileInt("Varo-30", "BaudRate", 0, windowsPath.c_str()), 9600u);

    ASSERT_TRUE(WritePrivateProfileString("Lumetra", "ConnectFlag", "1", "Lumetra.INI"));
    EXPECT_TRUE(std::filesystem::exists(folder() / "Lumetra.INI"));
    EXPECT_EQ(GetPrivateProfileInt("Lumetra", "ConnectFlag", 0, "Lumetra.INI"), 1u);
}

TEST_F(PrivateProfileTest, KeepsUnixLineEndsOfAnExistingFile) {
    // Replaces the sample's CRLF text, so the added line has to follow the line ends found in the
    // file, although a new file gets CRLF.
    write("[A]\nx=1\n");
    ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", m_path.c_str()));
    EXPECT_EQ(read(), "[A]\nx=1\ny=2\n");
}
