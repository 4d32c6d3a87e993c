// Converted documents read back by the application's own document model, the split of a file's
// records into documents of at most the data maximum, and what a failed write leaves behind.

#include <signal.h>
#include <sys/resource.h>

#include "ConvertedDocument.h"
#include "ConverterTestSupport.h"
#include "LegacyFileConverter.h"
#include "TempHome.h"
#include "mfc/CException.h"
#include "mfc/CFileException.h"

using converter_test::ReadDocument;
using converter_test::folderEntries;
using converter_test::legacyRecord;
using converter_test::readDocument;

namespace {

// The number appears in the name and as the level of the whole spectrum, so a record can be told
// from its neighbours by either after it has been split off into another document.
std::vector<LegacyRecord> numberedRecords(int count) {
    std::vector<LegacyRecord> records;
    for (int i = 1; i <= count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "[No.%04d]R%d", i, i);
        records.push_back(legacyRecord(name, static_cast<float>(i)));
    }
    return records;
}

// The target flag decides the list: with it the records are expected among the document's targets,
// and in the object colour kind below, which leaves it unset, among the samples.
LegacyFileKind targetLightSourceFile() {
    LegacyFileKind kind;
    kind.lightSource = true;
    kind.extended = true;
    kind.target = true;
    return kind;
}

LegacyFileKind sampleObjectColourFile() {
    LegacyFileKind kind;
    kind.objectColour = true;
    return kind;
}

std::vector<std::string> names(const std::vector<converter_test::ReadRecord>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) out.push_back(record.name);
    return out;
}

std::vector<int> numbers(const std::vector<converter_test::ReadRecord>& records) {
    std::vector<int> out;
    for (const auto& record : records) out.push_back(record.number);
    return out;
}

// Runs the write and answers the class name of the MFC exception it threw, empty when none.
std::string writeFailure(LegacyFileConverter& converter) {
    // MFC exceptions are thrown as pointers and the catcher must release them with Delete, so the
    // name is copied out first. The runtime class is that of the object actually thrown, which
    // lets a catch of the base class still tell CFileException from CInvalidArgException. The
    // paths returned by a successful write are dropped here; callers ask GetWrittenPaths instead.
    try {
        converter.WriteDocuments();
    } catch (CException* e) {
        const std::string name = e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        return name;
    }
    return {};
}

// While it lives, no file of the process may grow beyond the limit: a write past it fails (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is in force,
        // so that an oversized write returns an error the converter can report.
        m_previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
        // process could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit goes first, so at no moment is the low limit in force
    // with the signal's former handling.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        ::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    sighandler_t m_previousHandler;
};

}  // namespace

class DocumentWriterTest : public converter_test::ConverterTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one has its own folder object and can
    // compare the complete folder listing with what it wrote.
    testing_support::TempHome home{"converter-documents"};
    std::string path(const char* name) const { return (home / name).string(); }
};

TEST_F(DocumentWriterTest, TargetDocumentReadByTheApplicationModel) {
    std::vector<LegacyRecord> records = numberedRecords(3);
    // Marks the two ends of the second spectrum, whose other points stay at 2.0. The values are
    // exact in binary, so they survive the way from float to double and can be compared for
    // equality.
    records[1].m_spectrum[0] = 0.25f;
    records[1].m_spectrum[400] = 7.5f;
    LegacyFileConverter converter(targetLightSourceFile(), records, path("A.lmd").c_str(), 5000);
    EXPECT_EQ(converter.WriteDocuments(), std::vector<CString>{CString(path("A.lmd"))});
    EXPECT_EQ(converter.GetLastWrittenPath(), path("A.lmd"));
    EXPECT_EQ(folderEntries(home.path()), std::vector<std::string>{"A.lmd"});

    const ReadDocument document = readDocument(path("A.lmd"));
    EXPECT_EQ(document.version, "ver.1.10.0000");
    EXPECT_EQ(document.marker, 0x44332211u);
    // The reader takes this length from the picture's own header and continues right behind it. A
    // wrong length would move the observer block and all later values, so the test stops here.
    ASSERT_EQ(document.picture.size(), 90058u);
    EXPECT_EQ(document.observer, 2);
    EXPECT_EQ(document.illuminants, (std::vector<int>{2, 0, 0}));
    // The names come back as Shift_JIS bytes, hence the escapes. The two unused slots have
    // illuminant 0 and the name for "none".
    EXPECT_EQ(document.illuminantNames, (std::vector<std::string>{"C", "\x82\xC8\x82\xB5", "\x82\xC8\x82\xB5"}));  // なし
    EXPECT_EQ(document.bank, 1);
    EXPECT_EQ(document.measurementType, 2);
    EXPECT_EQ(document.multiPointCount, 1);
    EXPECT_EQ(document.passText, "Pass");
    // The same ten numbers in the same order as the light source rows of the golden bytes in
    // DisplaySettingsRecordTest.
    EXPECT_EQ(document.itemCodes, (std::vector<int>{1000, 11301, 11302, 11303, 12161, 12162, 1005, -11301, -11302, -11303}));

    EXPECT_EQ(names(document.targets), (std::vector<std::string>{"[No.0001]R1", "[No.0002]R2", "[No.0003]R3"}));
    EXPECT_EQ(numbers(document.targets), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(document.samples.empty());
    const auto& second = document.targets[1];
    EXPECT_EQ(second.comment, "comment of [No.0002]R2");
    ASSERT_EQ(second.spectrum.size(), 401u);
    EXPECT_EQ(second.spectrum[0], 0.25);
    EXPECT_EQ(second.spectrum[1], 2.0);
    EXPECT_EQ(second.spectrum[400], 7.5);
    ASSERT_EQ(second.properties.size(), 22u);  // the model completes a record of 20 properties to 22
    EXPECT_EQ(second.properties[0].id, 2000);
    EXPECT_EQ(second.properties[0].text, "Varo-30");

    EXPECT_EQ(document.treeName, "TREE_ALLTARGET");
    EXPECT_EQ(document.treeIndex, -6);
    EXPECT_EQ(document.targetCount, 3);
    EXPECT_EQ(document.sampleCount, 0);
    // The last of the four closing values is 1 for this target document and 0 for the sample
    // document in the next test; the tree name and index differ between them too.
    EXPECT_EQ(document.trailer, (std::vector<int>{0, 0, 0, 1}));
    // True only if one more byte could not be read, which shows that the closing values really end
    // the file.
    EXPECT_TRUE(document.endOfData);
}

TEST_F(DocumentWriterTest, SampleDocumentOfObjectColours) {
    LegacyFileConverter converter(sampleObjectColourFile(), numberedRecords(2), path("B.lmd").c_str(), 5000);
    converter.WriteDocuments();
    const ReadDocument document = readDocument(path("B.lmd"));
    EXPECT_EQ(document.measurementType, 3);
    // The second item tells the two item lists apart: 11101 for object colours, 11301 for light
    // sources. at() throws if the list is too short, where an index would read past its end.
    EXPECT_EQ(document.itemCodes.at(1), 11101);
    EXPECT_TRUE(document.targets.empty());
    EXPECT_EQ(names(document.samples), (std::vector<std::string>{"[No.0001]R1", "[No.0002]R2"}));
    EXPECT_EQ(document.treeName, "TREE_ABS");
    EXPECT_EQ(document.treeIndex, 1);
    EXPECT_EQ(document.targetCount, 0);
    EXPECT_EQ(document.sampleCount, 2);
    EXPECT_EQ(document.trailer, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(document.endOfData);
}

TEST_F(DocumentWriterTest, SplitByTheDataMaximum) {
    // Five records with a maximum of two give documents of 2, 2 and 1. The first keeps the given
    // path, and the later ones get _2 and _3 before the extension.
    LegacyFileConverter converter(targetLightSourceFile(), numberedRecords(5), path("S.lmd").c_str(), 2);
    const std::vector<CString> written = converter.WriteDocuments();
    // Has to be an ASSERT: the loop below uses the index of each written path to look up
    // expectedNames, which has three entries.
    ASSERT_EQ(written, (std::vector<CString>{CString(path("S.lmd")), CString(path("S_2.lmd")), CString(path("S_3.lmd"))}));
    EXPECT_EQ(converter.GetLastWrittenPath(), path("S_3.lmd"));

    const std::vector<std::vector<std::string>> expectedNames = {
        {"[No.0001]R1", "[No.0002]R2"}, {"[No.0003]R3", "[No.0004]R4"}, {"[No.0005]R5"}};
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].str());
        const ReadDocument document = readDocument(written[i].str());
        EXPECT_EQ(names(document.targets), expectedNames[i]);
        // Record numbers start again at 1 in each document, while the names keep the number from
        // the source file: "[No.0003]R3" is number 1 of the second document.
        std::vector<int> expectedNumbers;
        for (std::size_t n = 1; n <= expectedNames[i].size(); ++n) expectedNumbers.push_back(static_cast<int>(n));
        EXPECT_EQ(numbers(document.targets), expectedNumbers);
        EXPECT_EQ(document.targetCount, static_cast<int>(expectedNames[i].size()));
    }
    EXPECT_EQ(folderEntries(home.path()), (std::vector<std::string>{"S.lmd", "S_2.lmd", "S_3.lmd"}));
}

TEST_F(DocumentWriterTest, LaterDocumentsNeverTakeAnExistingName) {
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the converter looks for a free name. The taken S_2.lmd becomes ~S_2.lmd, and the
    // third document still gets its plain name.
    std::ofstream(home / "S_2.lmd") << "kept";
    LegacyFileConverter converter(targetLightSourceFile(), numberedRecords(3), path("S.lmd").c_str(), 1);
    EXPECT_EQ(converter.WriteDocuments(),
              (std::vector<CString>{CString(path("S.lmd")), CString(path("~S_2.lmd")), CString(path("S_3.lmd"))}));
    EXPECT_EQ(converter_test::fileBytes(home / "S_2.lmd"), (std::vector<BYTE>{'k', 'e', 'p', 't'}));
    EXPECT_EQ(names(readDocument(home / "~S_2.lmd").targets), std::vector<std::string>{"[No.0002]R2"});
}

TEST_F(DocumentWriterTest, NothingToWrite) {
    // No records is no error: the list of paths is empty and no exception is thrown. The folder
    // check at the end covers this case too.
    LegacyFileConverter empty(targetLightSourceFile(), {}, path("E.lmd").c_str(), 5);
    EXPECT_TRUE(empty.WriteDocuments().empty());
    // A maximum below 1 is refused before anything is written.
    for (int maximum : {0, -1}) {
        LegacyFileConverter converter(targetLightSourceFile(), numberedRecords(2), path("E.lmd").c_str(), maximum);
        EXPECT_EQ(writeFailure(converter), "CInvalidArgException");
        EXPECT_TRUE(converter.GetWrittenPaths().empty());
    }
    EXPECT_TRUE(folderEntries(home.path()).empty());
}

TEST_F(DocumentWriterTest, FailedDocumentLeavesNoFileAndKeepsTheOnesBefore) {
    // The second document's long comments make it larger than the files may grow; the first fits.
    std::vector<LegacyRecord> records = numberedRecords(5);
    // Indexes 2 and 3 are the two records of the second document. Their comments alone add 80000
    // bytes to a picture of 90058, well over the limit of 120000.
    records[2].m_comment = CString(std::string(40000, 'x'));
    records[3].m_comment = CString(std::string(40000, 'y'));
    LegacyFileConverter converter(targetLightSourceFile(), records, path("F.lmd").c_str(), 2);
    std::string failure;
    {
        // The inner block lifts the limit as soon as the write is over, so that it does not affect
        // other files the process writes.
        FileSizeLimit limit(120000);
        failure = writeFailure(converter);
    }
    EXPECT_EQ(failure, "CFileException");
    // The fifth record would have made a third document. Neither its path nor its file exists, so
    // the failure ended the whole run.
    EXPECT_EQ(converter.GetWrittenPaths(), std::vector<CString>{CString(path("F.lmd"))});
    EXPECT_EQ(folderEntries(home.path()), std::vector<std::string>{"F.lmd"});
    EXPECT_EQ(names(readDocument(home / "F.lmd").targets), (std::vector<std::string>{"[No.0001]R1", "[No.0002]R2"}));
}

TEST_F(DocumentWriterTest, MissingFolderWritesNothing) {
    // The folder "none" does not exist, and the empty listing below shows that it is not created
    // on the way.
    LegacyFileConverter converter(targetLightSourceFile(), numberedRecords(1), path("none/G.lmd").c_str(), 5);
    EXPECT_EQ(writeFailure(converter), "CFileException");
    EXPECT_TRUE(folderEntries(home.path()).empty());
}

TEST_F(DocumentWriterTest, GetRecordOutsideTheDocument) {
    ConvertedDocument document(1, true, true, false);
    // AddTarget gives access to the stored record itself: the number set through it is found again
    // by GetTarget.
    document.AddTarget().SetNumber(4);
    EXPECT_EQ(document.GetTarget(0).GetNumber(), 4);
    EXPECT_EQ(document.GetTargetCount(), 1);
    // With one target only index 0 is valid; these are the nearest values on either side, the
    // upper one being equal to the count.
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        bool refused = false;
        try {
            document.GetTarget(index);
        } catch (CInvalidArgException* e) {
            e->Delete();
            refused = true;
        }
        EXPECT_TRUE(refused);
    }
    bool refused = false;
    try {
        // Targets and samples are counted apart, so index 0 is outside the samples although a
        // target exists.
        document.GetSample(0);
    } catch (CInvalidArgException* e) {
        e->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
}
