// The document file: the header's golden bytes and preview, the format markers, the older multi-point
// layout, the version texts, a document read back whole, damaged files, and saves that fail.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "PermissionsBind.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxRes.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;
using model_test::hex;
using model_test::operator+;

// Version string, list panel record, marker, bitmap file header, information header, 150 rows of 452
// bytes (150 pixels of 3 bytes, padded to 4).
constexpr std::size_t kVersionBytes = 1 + 9;
constexpr std::size_t kPanelBytes = 28;
constexpr std::size_t kMarkerAt = kVersionBytes + kPanelBytes;
constexpr std::size_t kPreviewAt = kMarkerAt + 4;
constexpr std::size_t kPreviewBytes = 14 + 40 + 150 * 452;
constexpr std::size_t kHeaderBytes = kPreviewAt + kPreviewBytes;

// What a program prints.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

class FileTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
    }
    CLumetraDoc* Open(const CString& path) { return dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path)); }
    // A document of type 2 with two targets, samples in two lists and in none.
    CLumetraDoc* FilledDocument() {
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(2);
        CListManager& lists = doc->GetListManager();
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "T1");
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "T2");
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "free");
        for (const char* list : {"Series A", "Series B"}) {
            lists.CreateList(list);
            lists.SetCurrentList(list, 2);
            list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, (std::string(list) + " 1").c_str());
        }
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "Series B 2");
        doc->SetMultiPoint(1);
        return doc;
    }
    // The offset of the multi-point block: after the header, the conditions and the 13-byte bank block.
    std::size_t MultiPointAt(CLumetraDoc* doc) {
        const Bytes conditions = model_test::stored([doc](CArchive& ar) { doc->WriteConditions(ar); });
        return kHeaderBytes + conditions.size() + 13;
    }
};

TEST_F(FileTest, SavedFileStartsWithVersionPanelMarkerAndPreview) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    const CString path = PathOf("golden.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);

    const Bytes bytes = model_test::fileBytes(path.GetString());
    ASSERT_GT(bytes.size(), kHeaderBytes);
    const Bytes version = hex("09") + Bytes{'1', '.', '5', '0', '.', '0', '0', '0', '4'};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + kVersionBytes), version);
    // The panel is shown (1) and docked at the top (0).
    EXPECT_EQ(Bytes(bytes.begin() + kVersionBytes, bytes.begin() + kVersionBytes + 4), hex("0100 0000"));
    EXPECT_EQ(Bytes(bytes.begin() + kMarkerAt, bytes.begin() + kPreviewAt), hex("55667788"));
    EXPECT_EQ(Bytes(bytes.begin() + kPreviewAt, bytes.begin() + kPreviewAt + 14),
              hex("424D"          // "BM"
                  "0E090100"      // 14 + 40 + 150 x 452 = 67854 bytes
                  "0000 0000"     // reserved
                  "36000000"));   // the pixels follow the two headers: 54

    // The preview is a bitmap file of its own.
    const std::filesystem::path preview = std::filesystem::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / "document-preview.bmp";
    model_test::writeFileBytes(preview, Bytes(bytes.begin() + kPreviewAt, bytes.begin() + kHeaderBytes));
    EXPECT_NE(Output("identify '" + preview.string() + "'").find(" 150x150 "), std::string::npos);
}

TEST_F(FileTest, OlderMarkerLoadsAnyOtherDoesNot) {
    CLumetraDoc* doc = NewDocument();
    const CString path = PathOf("marker.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const Bytes saved = model_test::fileBytes(path.GetString());
    struct Case {
        const char* marker;
        bool opens;
        int format;
    };
    const Case cases[] = {{"55667788", true, 2}, {"11223344", true, 1}, {"55667789", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        Bytes bytes = saved;
        const Bytes marker = hex(c.marker);
        std::copy(marker.begin(), marker.end(), bytes.begin() + kMarkerAt);
        const CString copy = PathOf(std::string("m") + c.marker + ".lmd");
        model_test::writeFileBytes(copy.GetString(), bytes);
        person.shown.clear();
        app->m_nFileFormat = 0;
        CLumetraDoc* opened = Open(copy);
        EXPECT_EQ(opened != nullptr, c.opens);
        EXPECT_EQ(app->m_nFileFormat, c.format);
        EXPECT_TRUE(person.shown.empty()) << "a wrong marker ends the load without a message";
    }
}

// The list panel's record is applied to the new document's window: a rectangle no screen can hold ends
// the open with the framework's message of a damaged file instead of wrapping around in the window's sums.
TEST_F(FileTest, PanelRectangleBeyondAnyScreenFailsTheOpen) {
    CLumetraDoc* doc = NewDocument();
    const CString path = PathOf("panel.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const Bytes saved = model_test::fileBytes(path.GetString());
    struct Case {
        const char* what;
        const char* record;   // side, left, top, width, height after the shown flag (1)
        bool opens;
    };
    const Case cases[] = {
        {"right edge beyond 32 bits", "0400 FFFFFF7F 00000000 01000000 C8000000", false},
        {"bottom edge beyond 32 bits", "0000 00000000 FFFFFF7F C8000000 01000000", false},
        {"negative width", "0200 00000000 00000000 00000080 C8000000", false},
        {"negative height", "0100 00000000 00000000 C8000000 FFFFFFFF", false},
        {"floating far on a second screen", "0400 00F0FFFF 10000000 80020000 C8000000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = saved;
        const Bytes record = hex(c.record);
        std::copy(record.begin(), record.end(), bytes.begin() + kVersionBytes + 2);
        const CString damaged = PathOf("damaged-panel.lmd");
        model_test::writeFileBytes(damaged.GetString(), bytes);
        person.shown.clear();
        CLumetraDoc* opened = Open(damaged);
        EXPECT_EQ(opened != nullptr, c.opens);
        EXPECT_EQ(person.shown.size(), c.opens ? 0u : 1u) << "the framework's message of a file it cannot read";
        if (opened != nullptr) opened->OnCloseDocument();
    }
}

TEST_F(FileTest, OlderLayoutWithoutMultiPointCountLoadsWithOnePoint) {
    CLumetraDoc* doc = FilledDocument();
    doc->SetMultiPoint(4);
    const CString path = PathOf("points.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const std::size_t at = MultiPointAt(doc);
    doc->OnCloseDocument();
    CLumetraDoc* same = Open(path);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetMultiPoint(), 4);

    Bytes bytes = model_test::fileBytes(path.GetString());
    ASSERT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + 12), hex("01000000 04000000 00000000"));
    // Older files have two values there, the first of them not 1.
    const Bytes older = hex("00000000 00000000");
    bytes.erase(bytes.begin() + at, bytes.begin() + at + 12);
    bytes.insert(bytes.begin() + at, older.begin(), older.end());
    const CString olderPath = PathOf("older.lmd");
    model_test::writeFileBytes(olderPath.GetString(), bytes);
    CLumetraDoc* opened = Open(olderPath);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetMultiPoint(), 1);
    EXPECT_EQ(list_test::Names(opened->GetAllTargetList()), (std::vector<std::string>{"T1", "T2"}));
}

TEST_F(FileTest, VersionTextsOfTheHeader) {
    struct Case {
        const char* text;
        int version;
    };
    const Case cases[] = {
        {"1.50.0004", 1500004},
        {"ver.1.10.0000", 1100000},  // what the converter writes
        {"ver 1.20", 120},
        {"", 0},
        {"release", 0},
        {"99999999999", 0},  // beyond the range of a version
    };
    DibBuffer picture;
    picture.CaptureThumbnail(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes header = model_test::stored([&](CArchive& ar) {
            ar << CString(c.text);
            CChildFrame::SerializeNoTreeListLayout(ar);
            ar.Write("\x55\x66\x77\x88", 4);
            ar.Flush();
            picture.Write(ar.GetFile());
        });
        app->m_nFileVersion = -1;
        model_test::load(header, [this](CArchive& ar) { app->Serialize(ar); });
        EXPECT_EQ(app->m_nFileVersion, c.version);
    }
}

TEST_F(FileTest, DocumentReadsBackEqual) {
    CLumetraDoc* doc = FilledDocument();
    doc->GetSerializeData().SetAverageMeasure(true);
    doc->GetSerializeData().SetAverageTimes(5);
    doc->GetListManager().SetCurrentList("Series B", 3);
    const CString path = PathOf("whole.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const std::vector<std::string> names = list_test::ListNames(doc->GetListManager());
    const int observer = doc->GetObserver();
    const std::size_t items = doc->GetItemList().size();
    doc->OnCloseDocument();

    CLumetraDoc* opened = Open(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(list_test::ListNames(opened->GetListManager()), names);
    EXPECT_EQ(list_test::Names(opened->GetAllTargetList()), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(list_test::Names(opened->GetAllSampleList()),
              (std::vector<std::string>{"free", "Series A 1", "Series B 1", "Series B 2"}));
    CString key;
    int index = 0;
    opened->GetCurrentListKey(key, index);
    EXPECT_EQ(key, "Series B");
    EXPECT_EQ(opened->GetMeasurementType(), 2);
    EXPECT_EQ(opened->GetObserver(), observer);
    ASSERT_EQ(opened->GetIlluminantSelection().GetItems().size(), 3u) << "a file always has three slots";
    EXPECT_EQ(opened->GetItemList().size(), items);
    EXPECT_EQ(opened->GetNextSampleNumber(), 5);
    EXPECT_EQ(opened->GetNextTargetNumber(), 3);
    ASSERT_TRUE(main->GetStatusLog().countItem.has_value());
    EXPECT_TRUE(main->GetStatusLog().countItem->on);
    EXPECT_EQ(main->GetStatusLog().countItem->count, 5);

    // Saved again, the document gives the same bytes; only the preview's pixels, a picture of the window as
    // it looks at each save, may differ.
    const CString again = PathOf("again.lmd");
    ASSERT_TRUE(opened->DoSave(again, TRUE));
    const Bytes first = model_test::fileBytes(path.GetString());
    const Bytes second = model_test::fileBytes(again.GetString());
    ASSERT_EQ(second.size(), first.size());
    constexpr std::size_t kPixelsAt = kPreviewAt + 14 + 40;
    EXPECT_EQ(Bytes(second.begin(), second.begin() + kPixelsAt), Bytes(first.begin(), first.begin() + kPixelsAt));
    EXPECT_EQ(Bytes(second.begin() + kHeaderBytes, second.end()), Bytes(first.begin() + kHeaderBytes, first.end()));
}

// The columns a document is opened with are the ones it was saved with, a difference (a negative code,
// such as the colour difference of the reflectance template) among them.
TEST_F(FileTest, ItemListReadsBackAsItWasWritten) {
    const auto ids = [](const std::vector<ItemMap>& items) {
        std::vector<int> out;
        for (const ItemMap& item : items) out.push_back(item.id);
        return out;
    };
    struct Case {
        const char* what;
        int type;
        const char* templateFile;   // null: a blank document
        int shows;                  // a code the list holds before the save
    };
    const Case cases[] = {
        {"reflectance template", 3, "Ref.ctp", -16000},      // colour difference in slot 1
        {"blank light-source document", 2, nullptr, 12162},  // its distance from the Planckian locus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(c.type);
        if (c.templateFile != nullptr) {
            ASSERT_TRUE(doc->LoadTemplateDocument(CString(LUMETRA_TEMPLATE_FOLDER "/") + c.templateFile));
        }
        const std::vector<int> written = ids(doc->GetItemList());
        EXPECT_NE(std::find(written.begin(), written.end(), c.shows), written.end()) << testing::PrintToString(written);
        const CString path = PathOf("items.lmd");
        ASSERT_TRUE(doc->DoSave(path, TRUE));
        doc->OnCloseDocument();
        CLumetraDoc* opened = Open(path);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ids(opened->GetItemList()), written);
        opened->OnCloseDocument();
    }
}

TEST_F(FileTest, DamagedPreviewSizeFailsTheOpen) {
    CLumetraDoc* doc = NewDocument();
    const CString path = PathOf("preview.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const Bytes saved = model_test::fileBytes(path.GetString());
    struct Case {
        const char* what;
        const char* size;
    };
    const Case cases[] = {{"beyond the file", "FFFFFF7F"}, {"smaller than its headers", "20000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = saved;
        const Bytes size = hex(c.size);
        std::copy(size.begin(), size.end(), bytes.begin() + kPreviewAt + 2);
        const CString damaged = PathOf("damaged.lmd");
        model_test::writeFileBytes(damaged.GetString(), bytes);
        person.shown.clear();
        EXPECT_EQ(Open(damaged), nullptr);
        EXPECT_EQ(person.shown.size(), 1u) << "the framework's message of a file it cannot open";
    }
}

TEST_F(FileTest, FailedSaveLeavesPathFlagAndOldFile) {
    CLumetraDoc* doc = FilledDocument();
    const CString path = PathOf("kept.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    const Bytes old = model_test::fileBytes(path.GetString());
    doc->SetModifiedFlag(TRUE);

    std::filesystem::create_directory(Home() / "locked");
    std::filesystem::permissions(Home() / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::vector<std::string> targets = {"missing/run.lmd", "missing/run.lmx"};
    const testing_support::PermissionsBind bind;
    if (bind.binding()) {
        targets.push_back("locked/run.lmd");
        targets.push_back("locked/run.lmx");
    }
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        person.shown.clear();
        EXPECT_FALSE(doc->DoSave(PathOf(target), TRUE));
        EXPECT_EQ(person.shown.size(), 1u);
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_FALSE(std::filesystem::exists(Home() / target));
    }
    EXPECT_TRUE(std::filesystem::is_empty(Home() / "locked")) << "no temporary file is left";
    EXPECT_EQ(model_test::fileBytes(path.GetString()), old);
    std::filesystem::permissions(Home() / "locked", std::filesystem::perms::owner_all);
}

TEST_F(FileTest, FileSaveOfANameWithoutAFileAsksForOne) {
    // File New from a template names the document in the template folder without making a file there.
    std::filesystem::create_directory(Home() / "Template");
    CLumetraDoc* doc = NewDocument();
    doc->SetPathName(PathOf("Template/Lumetra3"));
    doc->SetModifiedFlag(TRUE);
    person.filePath = PathOf("chosen.lmd");
    doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Home() / "chosen.lmd"));
    EXPECT_TRUE(std::filesystem::is_empty(Home() / "Template"));
    EXPECT_EQ(doc->GetPathName(), PathOf("chosen.lmd"));
    EXPECT_FALSE(doc->IsModified());
}

// Closing a changed document saves it as File Save does: a name with no file behind it (File New from a
// template names the document in the template folder) is asked for, and a cancelled name keeps the
// document open with nothing written.
TEST_F(FileTest, ClosingAChangedDocumentWithoutAFileAsksForAName) {
    std::filesystem::create_directory(Home() / "Template");
    struct Case {
        const char* what;
        const char* chosen;   // empty: the name dialog is cancelled
        bool closes;
    };
    const Case cases[] = {{"a name chosen", "chosen.lmd", true}, {"the name dialog cancelled", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* doc = NewDocument();
        doc->SetPathName(PathOf("Template/Lumetra3"));
        doc->SetModifiedFlag(TRUE);
        person.filePath = *c.chosen != '\0' ? PathOf(c.chosen) : CString();
        EXPECT_EQ(doc->SaveModified() != FALSE, c.closes);
        EXPECT_TRUE(std::filesystem::is_empty(Home() / "Template"));
        if (c.closes) {
            EXPECT_TRUE(std::filesystem::exists(Home() / c.chosen));
            EXPECT_EQ(doc->GetPathName(), PathOf(c.chosen));
        }
        EXPECT_EQ(doc->IsModified() != FALSE, !c.closes);
        doc->OnCloseDocument();
    }
}

// A failed save names the file it was meant for and says why.
TEST_F(FileTest, AFailedSaveSaysWhereAndWhy) {
    CLumetraDoc* doc = NewDocument();
    std::filesystem::create_directory(Home() / "locked");
    std::filesystem::permissions(Home() / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Case {
        std::string target;
        const char* reason;
    };
    std::vector<Case> cases = {{"missing/run.lmd", "Its folder does not exist."},
                               {"missing/run.lmx", "Its folder does not exist."}};
    const testing_support::PermissionsBind bind;
    if (bind.binding()) {
        cases.push_back({"locked/run.lmd", "Writing there is not allowed."});
        cases.push_back({"locked/run.lmx", "Writing there is not allowed."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        AfxClearMessageBoxRecords();
        EXPECT_FALSE(doc->DoSave(PathOf(c.target), TRUE));
        const std::vector<AfxMessageBoxRecord> shown = AfxGetMessageBoxRecords();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.str(), "Error: the document could not be saved as " + (Home() / c.target).string() + ". " + c.reason);
    }
    std::filesystem::permissions(Home() / "locked", std::filesystem::perms::owner_all);
}

// A file that is not the document's own (one of the earlier product line) is never written over: File Save
// says to use Save As, and Yes to the close question asks for a name as Save As does. A name with no file
// behind it is asked for by both.
TEST_F(FileTest, FileSaveOfAnotherKindOfFileAsksForSaveAs) {
    // The start of a measurement file of the earlier product line.
    const Bytes earlierFile = hex("4c 4d 42 20 31 2e 30 30 0d 0a 00 01 02 03");
    struct Case {
        const char* what;
        bool fileThere;
        std::vector<UINT> fileSaveShows;
    };
    const Case cases[] = {
        {"an earlier product's file", true, {11014}},
        {"a name with no file behind it", false, {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path earlier = Home() / (std::to_string(++number) + "-earlier.okb");
        if (c.fileThere) model_test::writeFileBytes(earlier, earlierFile);
        CLumetraDoc* doc = NewDocument();
        doc->SetPathName(earlier.c_str());
        doc->SetModifiedFlag(TRUE);
        person.shown.clear();
        person.filePath.Empty();
        doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(person.shown, c.fileSaveShows);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(std::filesystem::exists(earlier), c.fileThere);

        if (c.fileThere) {
            // Save As a package: the package is a copy sent away; the document keeps its own name and its
            // changes, so that no later File Save writes a file the person never named for it.
            person.filePath = PathOf("renamed.lmx");
            doc->OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
            EXPECT_TRUE(std::filesystem::exists(Home() / "renamed.lmx"));
            EXPECT_EQ(doc->GetPathName(), earlier.c_str());
            EXPECT_TRUE(doc->IsModified());
            EXPECT_FALSE(std::filesystem::exists(Home() / "renamed.lmd"));
        }

        // Yes to "Save the changes?": the name is asked for and the document goes there.
        const CString named = PathOf(std::to_string(number) + "-named.lmd");
        person.answers[AFX_IDP_ASK_TO_SAVE] = IDYES;
        person.filePath = named;
        EXPECT_TRUE(doc->SaveModified());
        EXPECT_EQ(doc->GetPathName(), named);
        EXPECT_TRUE(std::filesystem::exists(named.GetString()));
        if (c.fileThere) {
            EXPECT_EQ(model_test::fileBytes(earlier), earlierFile);
        }
        EXPECT_EQ(std::filesystem::exists(earlier), c.fileThere);
        doc->OnCloseDocument();
    }
}

// A document file under a name of no type the program knows is the document's own once written or read as a
// document: File Save writes it in place.
TEST_F(FileTest, FileSaveWritesADocumentFileOfAnyExtensionInPlace) {
    const CString file = PathOf("data.bak");
    CLumetraDoc* doc = NewDocument();
    person.filePath = file;
    doc->OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(doc->GetPathName(), file);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "written by Save As" : "read back");
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample,
                            round == 0 ? "after save as" : "after reading");
        doc->SetModifiedFlag(TRUE);
        person.shown.clear();
        doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(person.shown, std::vector<UINT>{});
        EXPECT_FALSE(doc->IsModified());
        doc->OnCloseDocument();
        doc = Open(file);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetListManager().GetEntryCount(CListManager::kAllSamples), round + 1);
    }
}

}  // namespace
