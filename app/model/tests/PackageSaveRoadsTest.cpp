// A document saved as a package, by whichever road: the package is written and the document keeps its own
// name, file and changed state, so that File Save afterwards writes only the document's own file (or asks
// for a name) and never a document of the package's name; Save As lists the package among the recent
// files. A package opened gives its document the unpacked document's name, and one whose unpacked document
// is open in a window is not opened over it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "RecordingDocumentTest.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"

namespace {

namespace fs = std::filesystem;
using document_test::RecordingDocumentTest;
using document_test::RecordingOperator;

constexpr UINT kReplaceUnpacked = 11076;

class PackageSaveRoadsTest : public RecordingDocumentTest {
protected:
    void SetUp() override {
        RecordingDocumentTest::SetUp();
        app->LoadStdProfileSettings(4);
    }
};

TEST_F(PackageSaveRoadsTest, APackageSavedByAnyRoadLeavesTheDocumentItsOwnFileAndFileSaveWritesNoOther) {
    struct Road {
        const char* what;
        std::function<void(CMainFrame&, RecordingOperator&, CLumetraDoc&, const CString&)> save;
        bool listed;  // the package joins the recent files
    };
    const Road roads[] = {
        {"File, Save As", [](CMainFrame& m, RecordingOperator& r, CLumetraDoc&, const CString& path) {
             r.filePath = path;
             m.SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
         }, true},
        {"a save under a given name, as Send Mail's", [](CMainFrame&, RecordingOperator&, CLumetraDoc& d,
                                                         const CString& path) { d.DoSave(path, TRUE); }, true},
        {"the automation's save under a name", [](CMainFrame&, RecordingOperator&, CLumetraDoc& d,
                                                  const CString& path) { d.OnSaveDocument(path); }, false},
    };
    const std::string other = "another document of the person's";
    for (const Road& road : roads) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(road.what) + (named ? ", a document saved as own.lmd" : ", a new document"));
            for (const auto& entry : fs::directory_iterator(Home().path())) fs::remove_all(entry.path());
            Write("panelB.lmd", other);
            CLumetraDoc* doc = ChangedDocument("T9");
            ASSERT_NE(doc, nullptr);
            if (named) {
                ASSERT_TRUE(doc->DoSave(PathOf("own.lmd"), TRUE));
                doc->SetModifiedFlag(TRUE);
            }
            const CString path = doc->GetPathName();
            const CString title = doc->GetTitle();
            const CString newest = (*app->m_pRecentFileList)[0];

            road.save(*main, recorder, *doc, PathOf("panelB.lmx"));
            EXPECT_TRUE(fs::exists(Home() / "panelB.lmx"));
            EXPECT_TRUE(Read("panelB.lmd") == other) << "panelB.lmd, another document, was written";
            EXPECT_EQ(doc->GetPathName(), path);
            EXPECT_EQ(doc->GetTitle(), title);
            EXPECT_TRUE(doc->IsModified()) << "the document's own file does not hold the changes";
            EXPECT_EQ((*app->m_pRecentFileList)[0], road.listed ? PathOf("panelB.lmx") : newest) << "File > 1";

            // File Save: a new document asks for a name (cancelled here), a named one writes its own file.
            recorder.filePath.Empty();
            recorder.dialogs.clear();
            main->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
            EXPECT_EQ(recorder.dialogs.size(), named ? 0u : 1u);
            EXPECT_TRUE(Read("panelB.lmd") == other) << "File Save wrote over another document";
            EXPECT_EQ(doc->GetPathName(), path);
            EXPECT_EQ(doc->IsModified(), named ? FALSE : TRUE);
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        }
    }
}

TEST_F(PackageSaveRoadsTest, AnOpenedPackageTakesItsUnpackedDocumentsName) {
    CLumetraDoc* doc = ChangedDocument("s1");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(PathOf("run.lmx"), TRUE));
    doc->SetModifiedFlag(FALSE);
    doc->OnCloseDocument();

    CLumetraDoc* opened = dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(PathOf("run.lmx")));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), PathOf("run.lmd"));
    EXPECT_EQ(opened->GetTitle(), "run.lmd");
    EXPECT_EQ((*app->m_pRecentFileList)[0], PathOf("run.lmd")) << "File > 1";
    // File Save writes the unpacked document, the package stays as it was.
    const std::string package = Read("run.lmx");
    list_test::AddEntry(opened->GetListManager(), &opened->GetSerializeData(), CBaseData::kSample, "added after opening");
    opened->SetModifiedFlag(TRUE);
    main->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    EXPECT_FALSE(opened->IsModified());
    EXPECT_TRUE(Read("run.lmx") == package) << "File Save wrote the package";
    EXPECT_NE(Read("run.lmd").find("added after opening"), std::string::npos) << "the new sample is in the document's own file";
}

// Whether that window's document was changed or not: the file is its, the package is not opened over it.
TEST_F(PackageSaveRoadsTest, APackageWhoseUnpackedDocumentIsOpenIsNotOpenedOverIt) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        for (const auto& entry : fs::directory_iterator(Home().path())) fs::remove_all(entry.path());
        CLumetraDoc* holder = ChangedDocument("mine");
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->DoSave(PathOf("panelB.lmd"), TRUE));
        CLumetraDoc* packer = ChangedDocument("theirs");
        ASSERT_NE(packer, nullptr);
        ASSERT_TRUE(packer->DoSave(PathOf("panelB.lmx"), TRUE));
        packer->SetModifiedFlag(FALSE);
        packer->OnCloseDocument();
        holder->SetModifiedFlag(changed);
        const std::string mine = Read("panelB.lmd");

        recorder.texts.clear();
        recorder.answers[kReplaceUnpacked] = IDOK;
        EXPECT_EQ(app->OpenDocumentFile(PathOf("panelB.lmx")), nullptr);
        EXPECT_EQ(recorder.texts, std::vector<std::string>{"panelB.lmd is open in a window of its own. Close it "
                                                           "before opening the package."});
        EXPECT_TRUE(Read("panelB.lmd") == mine) << "the open document's file was replaced";
        EXPECT_EQ(ActiveDocument(), holder);
        holder->SetModifiedFlag(FALSE);
        holder->OnCloseDocument();
    }
}

}  // namespace
