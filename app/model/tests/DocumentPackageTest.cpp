// Document packages: the pictures a package stores and their stored names, unpacking beside the package,
// names that would leave the picture folder, and damaged counts and sizes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "mfc/AfxMessageBox.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;
using model_test::hex;
using model_test::operator+;
namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, which the comparisons of picture data need. A file that
// cannot be opened gives an empty string and no error, so a missing file shows up as a mismatch.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the file is complete when the
// function returns. An existing file is replaced.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Little-endian int32, as the package stores counts and sizes.
Bytes Int32(std::uint32_t value) {
    // The lowest byte goes first: 0x7FFFFFF0 becomes F0 FF FF 7F. The parameter is unsigned so
    // that 0xFFFFFFFF can be passed to write what reads back as -1.
    return Bytes{static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                 static_cast<BYTE>(value >> 24)};
}

// Neither a length nor a closing zero is added. Where the format needs a length, the caller puts
// an Int32 in front.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A picture file as the package packs it: it begins as a JPEG.
std::string Jpeg(const std::string& body) { return std::string("\xFF\xD8\xFF\xE0", 4) + body; }

class PackageTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
        fs::create_directory(Home() / "Data");
    }
    CString PathOf(const fs::path& relative) const { return (Home() / relative).c_str(); }
    // A failed open gives null, and the cast passes null through, so the tests can check the
    // result directly.
    CLumetraDoc* Open(const CString& path) { return dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path)); }
    // The texts of the message boxes shown since the last call.
    static std::vector<std::string> ShownTexts() {
        // Reading also empties the record, so boxes from before the step under test have to be
        // cleared first by the caller.
        std::vector<std::string> texts;
        for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords()) texts.push_back(record.text.str());
        AfxClearMessageBoxRecords();
        return texts;
    }

    // A document with one sample per picture path, in order.
    CLumetraDoc* DocumentWithPictures(const std::vector<std::string>& pictures) {
        CLumetraDoc* doc = NewDocument();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample,
                                ("s" + std::to_string(i + 1)).c_str());
            // The entry just added is the last in the list. Its path is set on all its records,
            // and the file is not looked at here, so a path to a missing file can be used as well.
            for (CBaseData* record : CListManager::RecordsOf(*doc->GetAllSampleList()->back())) {
                record->SetPicturePath(pictures[i].c_str());
            }
        }
        return doc;
    }
    static std::vector<std::string> PicturePaths(CLumetraDoc* doc) {
        std::vector<std::string> paths;
        for (ItemComposite* entry : *doc->GetAllSampleList()) paths.push_back(entry->GetFirstPicturePath().GetString());
        return paths;
    }
    // The package as the independent reader lists it (tools/document_package/read_lmx_package.py).
    static std::vector<std::string> Listing(const fs::path& package) {
        const fs::path tool = fs::path(LUMETRA_SOURCE_ROOT) / "tools/document_package/read_lmx_package.py";
        std::vector<std::string> lines;
        // The quotes keep a path with spaces in one piece. If the reader cannot be started, the
        // list stays empty and the comparison in the test fails.
        if (FILE* pipe = ::popen(("/usr/bin/python3 '" + tool.string() + "' '" + package.string() + "'").c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
                std::string line = buffer;
                if (!line.empty() && line.back() == '\n') line.pop_back();
                // The document's size depends on the document; its presence is what counts here.
                if (line.rfind("document ", 0) == 0) line = "document";
                lines.push_back(line);
            }
            ::pclose(pipe);
        }
        return lines;
    }
    // The bytes of a saved empty document, to pack by hand.
    Bytes DocumentBytes() {
        CLumetraDoc* doc = NewDocument();
        const CString path = PathOf("payload.lmd");
        // This function returns a value, so the fatal ASSERT form, which returns without one,
        // cannot be used here. The saved payload.lmd stays in the home folder and turns up again
        // where a test lists all files.
        EXPECT_TRUE(doc->DoSave(path, TRUE));
        doc->OnCloseDocument();
        const std::string text = ReadText(path.GetString());
        return Bytes(text.begin(), text.end());
    }
    static void WritePackage(const fs::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(PackageTest, TwoPicturesOfOneNameArePackedAndUnpackedApart) {
    fs::create_directory(Home() / "a");
    fs::create_directory(Home() / "b");
    // Both files share the name p.jpg but differ in length: 4 bytes of header plus 5 or 7 of text
    // give the 9 and 11 in the listing.
    WriteText(Home() / "a" / "p.jpg", Jpeg("first"));
    WriteText(Home() / "b" / "p.jpg", Jpeg("second!"));
    const std::vector<std::string> pictures = {(Home() / "a/p.jpg").string(), (Home() / "b/p.jpg").string()};
    CLumetraDoc* doc = DocumentWithPictures(pictures);
    person.shown.clear();
    ASSERT_TRUE(doc->DoSave(PathOf("Data/run.lmx"), TRUE));
    EXPECT_TRUE(person.shown.empty()) << "every picture travels, nothing to say";
    EXPECT_EQ(PicturePaths(doc), pictures) << "the records keep their own files";
    // N is the number of names plus 2, here 4. L is the length of the name text with a line end of
    // two bytes after each name: 13 for .\run\p.jpg and 12 for .\p001.jpg make 25.
    EXPECT_EQ(Listing(Home() / "Data/run.lmx"),
              (std::vector<std::string>{"N 4", "L 25", "name .\\run\\p.jpg", "name .\\p001.jpg", "picture 9",
                                        "picture 11", "document", "left 0"}));
    EXPECT_FALSE(fs::exists(Home() / "Data/run.lmd")) << "only the package is written";
    EXPECT_EQ(fs::directory_iterator(Home() / "Data")->path().filename(), "run.lmx") << "no temporary file is left";
    doc->OnCloseDocument();

    CLumetraDoc* opened = Open(PathOf("Data/run.lmx"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ReadText(Home() / "Data/run/p.jpg"), Jpeg("first"));
    // The stored name of this picture has no run folder in it, yet it is unpacked beside the other
    // one. The folder comes from the name of the package and not from the stored name.
    EXPECT_EQ(ReadText(Home() / "Data/run/p001.jpg"), Jpeg("second!"));
    const std::vector<std::string> unpacked = {(Home() / "Data/run/p.jpg").string(), (Home() / "Data/run/p001.jpg").string()};
    EXPECT_EQ(PicturePaths(opened), unpacked);
    EXPECT_EQ(opened->GetPathName(), PathOf("Data/run.lmd")) << "the document goes on as its unpacked file";
    EXPECT_EQ(opened->GetLoadedFilePath(), PathOf("Data/run.lmd"));
    EXPECT_FALSE(opened->IsModified());

    // The unpacked document was saved with the pictures' new places.
    opened->OnCloseDocument();
    // This time the unpacked document is opened by itself, so the paths must come from the file on
    // disk and not from the unpacking.
    CLumetraDoc* document = Open(PathOf("Data/run.lmd"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(PicturePaths(document), unpacked);
}

TEST_F(PackageTest, SharedFilesAreStoredOnceAndClashingNamesGetNumbers) {
    for (const char* folder : {"x", "y", "w", "z"}) fs::create_directory(Home() / folder);
    WriteText(Home() / "x/p.jpg", Jpeg("x"));
    WriteText(Home() / "y/p.jpg", Jpeg("yy"));
    WriteText(Home() / "w/p.jpg", Jpeg("www"));
    WriteText(Home() / "z/q.txt", "not a picture");
    // Two letters and 30 zero bytes make the size of 32 that the listing shows for the bitmap.
    const std::string bitmap = "BM" + std::string(30, '\0');
    WriteText(Home() / "z/b.bmp", bitmap);
    // Seven records name six files, so N is 8. Names are given in order of first use: x keeps
    // p.jpg, y becomes p001.jpg, and w finds both taken and gets p001001.jpg, the number being
    // added to the name already numbered. The places go by last use, so y stands before x, whose
    // second record comes later.
    CLumetraDoc* doc = DocumentWithPictures({(Home() / "x/p.jpg").string(), (Home() / "y/p.jpg").string(),
                                             (Home() / "x/p.jpg").string(), (Home() / "z/q.txt").string(),
                                             (Home() / "z/missing.jpg").string(), (Home() / "w/p.jpg").string(),
                                             (Home() / "z/b.bmp").string()});
    person.shown.clear();
    AfxClearMessageBoxRecords();
    // The save succeeds even though two pictures cannot be stored; the message is a notice and not
    // a failure.
    ASSERT_TRUE(doc->DoSave(PathOf("Data/run.lmx"), TRUE));
    // The package goes without the text file and the missing one, and says so: no picture stays behind unnamed.
    EXPECT_EQ(person.shown, std::vector<UINT>{11086});
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"run.lmx was saved, but these pictures are not in it:\r\n" +
                                                     (Home() / "z/q.txt").string() +
                                                     " (not a JPEG or bitmap picture)\r\n" +
                                                     (Home() / "z/missing.jpg").string() + " (it cannot be read)"});
    // Each file where its last record stands; a text file and a missing one with size 0.
    EXPECT_EQ(Listing(Home() / "Data/run.lmx"),
              (std::vector<std::string>{"N 8", "L 85", "name .\\p001.jpg", "name .\\run\\p.jpg", "name .\\run\\q.txt",
                                        "name .\\run\\missing.jpg", "name .\\p001001.jpg", "name .\\run\\b.bmp",
                                        "picture 6", "picture 5", "picture 0", "picture 0", "picture 7", "picture 32",
                                        "document", "left 0"}));
}

// A picture the package's 32-bit size field cannot hold (a JPEG of 2 GiB, written sparse) stays behind
// with size 0, and the save names it; the pictures beside it travel.
TEST_F(PackageTest, APictureTooLargeForThePackageIsNamed) {
    fs::create_directory(Home() / "big");
    WriteText(Home() / "big/huge.jpg", Jpeg("head"));
    // The file starts as a JPEG, so its kind is no reason to leave it out. The new length is
    // 2147483648, one more than a signed 32-bit number can hold. The wide type keeps the shift
    // itself from overflowing.
    fs::resize_file(Home() / "big/huge.jpg", std::uintmax_t{1} << 31);
    WriteText(Home() / "big/small.jpg", Jpeg("small"));
    CLumetraDoc* doc = DocumentWithPictures({(Home() / "big/huge.jpg").string(), (Home() / "big/small.jpg").string()});
    person.shown.clear();
    AfxClearMessageBoxRecords();
    ASSERT_TRUE(doc->DoSave(PathOf("Data/run.lmx"), TRUE));
    EXPECT_EQ(person.shown, std::vector<UINT>{11086});
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"run.lmx was saved, but these pictures are not in it:\r\n" +
                                                     (Home() / "big/huge.jpg").string() +
                                                     " (larger than 2 GB, more than a package can hold)"});
    // The picture left out keeps its name in the package, so names and sizes still pair up by
    // position: 16 and 17 bytes of name text make 33.
    EXPECT_EQ(Listing(Home() / "Data/run.lmx"),
              (std::vector<std::string>{"N 4", "L 33", "name .\\run\\huge.jpg", "name .\\run\\small.jpg", "picture 0",
                                        "picture 9", "document", "left 0"}));
}

TEST_F(PackageTest, NamesThatWouldLeaveThePictureFolderStayInIt) {
    const Bytes document = DocumentBytes();
    fs::create_directories(Home() / "Data/run");
    WriteText(Home() / "outside.jpg", "keep");
    // A link waits at the very place where the first picture will be unpacked. Writing through it
    // would change outside.jpg.
    fs::create_symlink(Home() / "outside.jpg", Home() / "Data/run/evil.jpg");
    // Both kinds of slash are tried, along with a bare parent folder and an empty name. Only the
    // last part of a name counts: the first becomes evil.jpg and the third c.jpg, while the second
    // and fourth have no usable part and give no file.
    const std::string names = "..\\..\\evil.jpg\r\n..\r\na/b/c.jpg\r\n\r\n";
    // The count is 6 for four names. All four need a size and data, even the two that give no
    // file, because the reader finds the next block only by passing over the one before.
    const Bytes package = Int32(6) + Int32(static_cast<std::uint32_t>(names.size())) + Text(names) +
                          Int32(4) + Text("evil") + Int32(3) + Text("dot") + Int32(5) + Text("inner") +
                          Int32(5) + Text("blank") + Int32(static_cast<std::uint32_t>(document.size())) + document;
    WritePackage(Home() / "Data/run.lmx", package);

    ASSERT_NE(Open(PathOf("Data/run.lmx")), nullptr);
    EXPECT_EQ(ReadText(Home() / "outside.jpg"), "keep") << "the link was replaced, not followed";
    EXPECT_FALSE(fs::is_symlink(Home() / "Data/run/evil.jpg"));
    EXPECT_EQ(ReadText(Home() / "Data/run/evil.jpg"), "evil");
    EXPECT_EQ(ReadText(Home() / "Data/run/c.jpg"), "inner");
    std::vector<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(Home().path())) made.push_back(fs::relative(entry.path(), Home().path()).string());
    // The order in which a folder is walked is not fixed, so the names are sorted before the
    // comparison. The full list also shows what was not made: no folders a or b, and no file for
    // the two unusable names.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"Data", "Data/run", "Data/run.lmd", "Data/run.lmx", "Data/run/c.jpg",
                                              "Data/run/evil.jpg", "Lumetra.INI", "outside.jpg",
                                              "payload.lmd"}));
}

TEST_F(PackageTest, PictureFolderThatIsALinkIsRefused) {
    const Bytes document = DocumentBytes();
    fs::create_directory(Home() / "elsewhere");
    fs::create_directory_symlink(Home() / "elsewhere", Home() / "Data/run");
    const std::string names = "p.jpg\r\n";
    // Everything in this package fits: 3 for one name, 7 bytes of name text and 2 of picture. The
    // linked folder is thus the only reason left for refusing it.
    WritePackage(Home() / "Data/run.lmx", Int32(3) + Int32(7) + Text(names) + Int32(2) + Text("pp") +
                                              Int32(static_cast<std::uint32_t>(document.size())) + document);
    person.shown.clear();
    EXPECT_EQ(Open(PathOf("Data/run.lmx")), nullptr);
    // Unlike the damaged packages in the next test, this refusal gives no message; the null result
    // is the only sign.
    EXPECT_TRUE(person.shown.empty());
    EXPECT_TRUE(fs::is_empty(Home() / "elsewhere"));
    EXPECT_FALSE(fs::exists(Home() / "Data/run.lmd"));
}

TEST_F(PackageTest, DamagedCountsAndSizesFailTheOpen) {
    const Bytes document = DocumentBytes();
    // The correct size is kept apart so that a case can use it or put a wrong one before the same
    // document bytes.
    const Bytes docSize = Int32(static_cast<std::uint32_t>(document.size()));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // A count of 2 stands for a package without pictures, so 1 is below the least. The sizes near
    // the top of the signed range would pass it if added to a position: 0x7FFFFFF0 plus 16 is
    // already 0x80000000. A check has to compare with the bytes left instead. 0xFFFFFFFF reads as
    // -1.
    const Case cases[] = {
        {"no entries", Int32(1) + Int32(0) + docSize + document},
        {"entries beyond the file", Int32(0x7FFFFFFF) + Int32(0) + docSize + document},
        {"name text beyond the file", Int32(2) + Int32(0x7FFFFFF0) + docSize + document},
        {"picture beyond the file", Int32(3) + Int32(7) + Text("p.jpg\r\n") + Int32(0x7FFFFFF0) + docSize + document},
        {"negative picture size", Int32(3) + Int32(7) + Text("p.jpg\r\n") + Int32(0xFFFFFFFF) + docSize + document},
        {"document beyond the file", Int32(2) + Int32(0) + Int32(0x7FFFFFF0) + document},
        {"cut short", Int32(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePackage(Home() / "Data/bad.lmx", c.bytes);
        person.shown.clear();
        EXPECT_EQ(Open(PathOf("Data/bad.lmx")), nullptr);
        EXPECT_EQ(person.shown.size(), 1u) << "the framework's message of a file it cannot open";
        // Some cases fail only after names or a picture have been read. Even then no unpacked
        // document may stay behind.
        EXPECT_FALSE(fs::exists(Home() / "Data/bad.lmd"));
    }
}

TEST_F(PackageTest, ExistingUnpackedDocumentIsReplacedOnlyWhenTheUserAgrees) {
    CLumetraDoc* doc = DocumentWithPictures({});
    ASSERT_TRUE(doc->DoSave(PathOf("Data/run.lmx"), TRUE));
    doc->OnCloseDocument();
    WriteText(Home() / "Data/run.lmd", "older");
    // Answers are looked up by message number. On cancel the open gives null, the old file keeps
    // its text, and 11076 stays the only message, so the user's own refusal is not reported as an
    // error.
    person.answers[11076] = IDCANCEL;
    EXPECT_EQ(Open(PathOf("Data/run.lmx")), nullptr);
    EXPECT_EQ(person.shown, std::vector<UINT>{11076});
    EXPECT_EQ(ReadText(Home() / "Data/run.lmd"), "older");

    person.answers[11076] = IDOK;
    EXPECT_NE(Open(PathOf("Data/run.lmx")), nullptr);
    // The comparison is made inside EXPECT_TRUE, so a failure prints only the condition and not
    // the bytes of the document.
    EXPECT_TRUE(ReadText(Home() / "Data/run.lmd") != "older") << "the unpacked document replaced it";
}

}  // namespace
