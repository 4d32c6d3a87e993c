// The converter's interface: output paths beside the input, a conversion with its flag, count and
// list of documents, the message-box text of the names, and the file searches.

#include <unistd.h>

#include "ConvertManager.h"
#include "ConverterTestSupport.h"
#include "LegacyFileBuilder.h"
#include "TempHome.h"
#include "mfc/CException.h"

using converter_test::BinaryFields;
using converter_test::FileBytes;
using converter_test::TextRecord;
using converter_test::binaryRecord;
using converter_test::folderEntries;
using converter_test::textRecord;

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The records are identical, so a test can check how many there are but not which one went where.
std::string textFile(int records, const char* signature = "LIGHTSCOLTXT") {
    TextRecord record;
    record.signature = signature;
    std::string text;
    for (int i = 0; i < records; ++i) text += textRecord(record);
    return text;
}

// Reads the names back through the message-box text instead of walking the list. It suits short
// lists only: with twelve documents the closing "others..." would come back as if it were a name.
std::vector<std::string> listed(ConvertManager& manager) {
    std::vector<std::string> names;
    const std::string text = manager.GetDisplayFileName(manager.GetHeadPosition(), manager.GetConvertedFile_Count()).str();
    std::size_t start = 0;
    // A name counts only when a line end follows it, so "A\r\nB\r\n" gives two names and no empty
    // third.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        names.push_back(text.substr(start, end - start));
    }
    return names;
}

}  // namespace

// The test framework builds a new fixture object for each test, so files written by one test are
// not seen by the next.
class ConvertManagerTest : public converter_test::ConverterTest {
protected:
    std::string path(const std::string& name) const { return (home / name).string(); }

    // One conversion as the application runs it.
    void convert(ConvertManager& manager, const std::string& input, int maximum = 5000) {
        // OnConvstart takes no arguments: the input and the maximum have to be set on the manager
        // before it runs.
        manager.SetsInlocation(input.c_str());
        manager.SetDataMaxSize(maximum);
        manager.OnConvstart();
    }

    testing_support::TempHome home{"converter-manager"};
};

TEST_F(ConvertManagerTest, NothingBeforeTheConversion) {
    ConvertManager manager;
    EXPECT_EQ(manager.GetbErrorFile(), 0);
    EXPECT_EQ(manager.GetConvertedFile_Count(), 0);
    // A null position stands for an empty list; the failure tests below rely on the same sign.
    EXPECT_EQ(manager.GetHeadPosition(), nullptr);
    EXPECT_TRUE(manager.GetOutFilePath().IsEmpty());
}

// The path depends on what is on the disk at the time of the call. Each name already taken adds
// one more "~": with "Sample.lmd" present the answer is "~Sample.lmd", and with both present it is
// "~~Sample.lmd". One-byte files are enough to occupy a name.
TEST_F(ConvertManagerTest, OutputPathBesideTheInput) {
    ConvertManager manager;
    EXPECT_EQ(manager.GetOutForderPath(path("Sample.lmt").c_str()), path("Sample.lmd"));
    writeFile(home / "Sample.lmd", "x");
    EXPECT_EQ(manager.GetOutForderPath(path("Sample.lmt").c_str()), path("~Sample.lmd"));
    writeFile(home / "~Sample.lmd", "x");
    EXPECT_EQ(manager.GetOutForderPath(path("Sample.lmt").c_str()), path("~~Sample.lmd"));
    // A backslash separates folders too: "~" goes after the last one.
    const std::string windowsStyle = home.path().string() + "\\Sample.okt";
    // The two files made above are found through the backslash path as well, hence two "~" again.
    EXPECT_EQ(manager.GetOutForderPath(windowsStyle.c_str()), home.path().string() + "\\~~Sample.lmd");

    // Without a folder the name is taken in the current folder and "~" goes first.
    const std::filesystem::path previous = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after the call and
    // before the result is checked.
    std::filesystem::current_path(home.path());
    const CString bare = manager.GetOutForderPath("Sample.okb");
    std::filesystem::current_path(previous);
    EXPECT_EQ(bare, "~~Sample.lmd");
}

TEST_F(ConvertManagerTest, ConvertsBesideTheInputAndNeverOverAFile) {
    writeFile(home / "Sample.lmt", textFile(2));
    ConvertManager first;
    convert(first, path("Sample.lmt"));
    EXPECT_EQ(first.GetbErrorFile(), 0);
    EXPECT_EQ(first.GetConvertedFile_Count(), 1);
    EXPECT_EQ(first.GetOutFilePath(), path("Sample.lmd"));
    EXPECT_EQ(listed(first), std::vector<std::string>{"Sample.lmd"});
    // Kept before the second conversion, so that the comparison below can show the first document
    // was left untouched. The second document having the same bytes also shows that a document
    // does not contain its own file name.
    const std::vector<BYTE> firstDocument = converter_test::fileBytes(home / "Sample.lmd");

    ConvertManager second;
    convert(second, path("Sample.lmt"));
    EXPECT_EQ(second.GetbErrorFile(), 0);
    EXPECT_EQ(second.GetOutFilePath(), path("~Sample.lmd"));
    EXPECT_EQ(listed(second), std::vector<std::string>{"~Sample.lmd"});
    EXPECT_EQ(converter_test::fileBytes(home / "Sample.lmd"), firstDocument);
    EXPECT_EQ(converter_test::fileBytes(home / "~Sample.lmd"), firstDocument);
}

// The input's extension is recognised in capitals too. The output keeps the capitals of the name,
// but its extension is written in small letters.
TEST_F(ConvertManagerTest, ExtensionInCapitals) {
    writeFile(home / "LAMP.DAT", textFile(1));
    ConvertManager manager;
    convert(manager, path("LAMP.DAT"));
    EXPECT_EQ(manager.GetbErrorFile(), 0);
    EXPECT_EQ(manager.GetOutFilePath(), path("LAMP.lmd"));
    const converter_test::ReadDocument document = converter_test::readDocument(home / "LAMP.lmd");
    EXPECT_EQ(document.samples.size(), 1u);  // a "dat" file holds light-source samples
    EXPECT_EQ(document.measurementType, 2);
}

// A failed conversion must leave three things behind: the flag at 1, an empty list of documents,
// and a folder that holds nothing but the input. The last one matters for failures found late,
// such as a record cut in the middle, where no partial document may remain.
TEST_F(ConvertManagerTest, FailuresSetTheFlagAndWriteNothing) {
    BinaryFields fields;
    const FileBytes record = binaryRecord(fields, true);
    struct Case {
        const char* what;
        std::string bytes;  // empty: no input file at all
        int maximum;
    };
    const Case cases[] = {
        {"unknown signature", "NOTASIGNATURE" + std::string(3000, '0'), 5000},
        {"a text file of one line", "LIGHTSCOLTXT\r\n", 5000},
        {"a binary file cut inside a spectrum", std::string(record.begin(), record.begin() + 600), 5000},
        {"no input file", "", 5000},
        {"a data maximum of 0", textFile(2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so a file left by one case cannot show up in the listing
        // of the next.
        testing_support::TempHome folder("converter-failure");
        const std::string input = (folder / "In.lkb").string();
        if (!c.bytes.empty()) writeFile(input, c.bytes);
        // A new manager for each case keeps the flag of an earlier failure from passing for this
        // one's.
        ConvertManager manager;
        convert(manager, input, c.maximum);
        EXPECT_EQ(manager.GetbErrorFile(), 1);
        EXPECT_EQ(manager.GetConvertedFile_Count(), 0);
        EXPECT_EQ(manager.GetHeadPosition(), nullptr);
        EXPECT_EQ(folderEntries(folder.path()), c.bytes.empty() ? std::vector<std::string>{} : std::vector<std::string>{"In.lkb"});
    }
}

// Five records with at most two to a document split as 2 + 2 + 1, which makes three documents. The
// first keeps the plain name and numbering starts at "_2"; the output path ends up naming the last
// document written.
TEST_F(ConvertManagerTest, SplitDocumentsAreListedInOrder) {
    writeFile(home / "S.lkt", textFile(5));
    ConvertManager manager;
    convert(manager, path("S.lkt"), 2);
    EXPECT_EQ(manager.GetbErrorFile(), 0);
    EXPECT_EQ(manager.GetConvertedFile_Count(), 3);
    EXPECT_EQ(manager.GetOutFilePath(), path("S_3.lmd"));
    EXPECT_EQ(listed(manager), (std::vector<std::string>{"S.lmd", "S_2.lmd", "S_3.lmd"}));
    // Called without arguments, this empties the list, so the head position is null again.
    manager.SetConvertedFileNames();
    EXPECT_EQ(manager.GetHeadPosition(), nullptr);
}

// The list is filled by a file search here, with no conversion involved. The count passed in is
// how many names to show from the given position, each followed by a line end; 0 gives an empty
// text.
TEST_F(ConvertManagerTest, DisplayTextOfNames) {
    ConvertManager manager;
    for (const char* name : {"A.lmd", "B.lmd", "C.lmd", "skip.txt"}) writeFile(home / name, "x");
    manager.GetConvertedFileNames(path("*.lmd").c_str());
    POSITION head = manager.GetHeadPosition();
    EXPECT_EQ(manager.GetDisplayFileName(head, 3), "A.lmd\r\nB.lmd\r\nC.lmd\r\n");
    EXPECT_EQ(manager.GetDisplayFileName(head, 3), "A.lmd\r\nB.lmd\r\nC.lmd\r\n");  // the position stays
    EXPECT_EQ(manager.GetDisplayFileName(head, 0), "");
    bool refused = false;
    try {
        manager.GetDisplayFileName(head, 4);  // one more than the list holds
    } catch (CInvalidArgException* e) {
        // MFC exceptions are thrown as pointers, and the handler that catches one has to release
        // it with Delete.
        e->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);

    testing_support::TempHome twelve("converter-twelve");
    ConvertManager many;
    // Twelve names exceed what the message box shows: ten are listed and one "others..." line
    // stands for the remaining two.
    for (char c = 'a'; c < 'a' + 12; ++c) writeFile(twelve / (std::string(1, c) + ".lmd"), "x");
    many.GetConvertedFileNames((twelve / "*.*").c_str());  // "." and ".." are left out
    EXPECT_EQ(many.GetDisplayFileName(many.GetHeadPosition(), 12),
              "a.lmd\r\nb.lmd\r\nc.lmd\r\nd.lmd\r\ne.lmd\r\nf.lmd\r\ng.lmd\r\nh.lmd\r\ni.lmd\r\nj.lmd\r\nothers...\r\n");
}

TEST_F(ConvertManagerTest, FileSearches) {
    ConvertManager manager;
    EXPECT_TRUE(manager.GetConvertedFileName(home.path().c_str()).IsEmpty());
    writeFile(home / "b.lmd", "x");
    // Created after "b.lmd" on purpose: getting "a.lmd" back shows that the search goes by name
    // and not by order of creation.
    writeFile(home / "a.lmd", "x");
    EXPECT_EQ(manager.GetConvertedFileName(home.path().c_str()), home.path().string() + "\\a.lmd");
    std::string pattern = path("?.lmd");
    // The pattern matches both files and the result is still 1, so it tells whether anything was
    // found, not how many.
    EXPECT_EQ(manager.FileSearch(pattern.data()), 1);
    std::string missing = path("*.okt");
    EXPECT_EQ(manager.FileSearch(missing.data()), 0);
}

// These setters have no effect on where the conversion writes. The path set by hand is returned
// only until a conversion replaces it, and the final folder listing shows that "Elsewhere.lmd" was
// not created.
TEST_F(ConvertManagerTest, StoredTextsOnly) {
    ConvertManager manager;
    manager.SetsSubInlocation("x");
    manager.SetsSubOutlocation("y");
    manager.SetstrfileTitle("z");
    manager.SetsOutlocation(path("Elsewhere.lmd").c_str());
    manager.SetOutFilePath("before");
    EXPECT_EQ(manager.GetOutFilePath(), "before");
    writeFile(home / "In.lmt", textFile(1));
    convert(manager, path("In.lmt"));
    // The output location is always derived from the input.
    EXPECT_EQ(manager.GetOutFilePath(), path("In.lmd"));
    EXPECT_EQ(folderEntries(home.path()), (std::vector<std::string>{"In.lmd", "In.lmt"}));
}
