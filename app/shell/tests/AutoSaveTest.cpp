// The main frame's auto-save pass: each document saved into its "~" copy beside it or in the save folder,
// the document keeping its name, title and unsaved changes; no pass while a File Save holds the save
// lock, and none for other timers.

#include <filesystem>
#include <fstream>
#include <string>

#include "DocumentTestSupport.h"
#include "PermissionsBind.h"
#include "mfc/AfxSync.h"

namespace {

using document_test::DocumentTest;

TEST(AutoSaveName, CopiesLieBesideLmdFilesOrInTheSaveFolder) {
    struct Case {
        const char* path;
        const char* title;
        const char* copy;
    };
    const Case cases[] = {
        {"", "Lumetra1", "/save/~Lumetra1.lmd"},                  // untitled
        {"/data/a.lmd", "a.lmd", "/data/~a.lmd"},
        {"C:\\Data\\Run.LMD", "Run.LMD", "C:\\Data\\~Run.LMD"},   // the letter case stays
        {"/data/old.okt", "old", "/save/~old.lmd"},                // converted from another kind
        {"/data/x.lmd/b.okb", "b", "/data/x.lmd/~b.okb"},          // a folder named like a document counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CMainFrame::AutoSaveCopyName(c.path, c.title, "/save/"), c.copy);
    }
}

class AutoSaveTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        folder = std::filesystem::path(home.path()) / "docs";
        std::filesystem::create_directories(folder);
        app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", (folder.string() + "/").c_str());
    }
    // A document saved as `name` in the folder, then changed.
    CLumetraDoc* SavedDocument(const char* name) {
        CLumetraDoc* doc = NewDocument();
        if (doc == nullptr) return nullptr;
        const std::string path = (folder / name).string();
        EXPECT_TRUE(doc->OnSaveDocument(path.c_str()));
        doc->SetPathName(path.c_str(), FALSE);
        doc->SetModifiedFlag(TRUE);
        return doc;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    testing_support::TempHome home{"lumetra-autosave"};
    std::filesystem::path folder;
};

TEST_F(AutoSaveTest, EachDocumentIsCopiedAndKeepsItsNameTitleAndChanges) {
    CLumetraDoc* saved = SavedDocument("run.lmd");
    ASSERT_NE(saved, nullptr);
    CLumetraDoc* untitled = NewDocument();
    ASSERT_NE(untitled, nullptr);
    untitled->SetModifiedFlag(FALSE);
    const CString savedTitle = saved->GetTitle();
    const std::string untitledName = std::string("~") + untitled->GetTitle().GetString() + ".lmd";

    main->OnTimer(19800);
    ASSERT_TRUE(Exists("~run.lmd"));
    EXPECT_EQ(std::filesystem::file_size(folder / "~run.lmd"), std::filesystem::file_size(folder / "run.lmd"))
        << "the same document written again";
    EXPECT_TRUE(Exists(untitledName)) << untitledName;
    EXPECT_EQ(saved->GetPathName(), CString((folder / "run.lmd").string().c_str()));
    EXPECT_EQ(saved->GetTitle(), savedTitle);
    EXPECT_TRUE(saved->IsModified()) << "the changes are not in the document's own file";
    EXPECT_FALSE(untitled->IsModified());
    EXPECT_TRUE(untitled->GetPathName().IsEmpty());
    EXPECT_EQ(main->GetAutoSaveNesting(), 0);
    EXPECT_TRUE(main->GetPaneText(CMainFrame::kPaneGeneral).IsEmpty());
}

TEST_F(AutoSaveTest, NoPassWhileAFileSaveHoldsTheLockNorForOtherTimers) {
    ASSERT_NE(SavedDocument("held.lmd"), nullptr);
    {
        // File Save runs a message loop of its own (its dialog) while it holds the lock.
        CSingleLock saving(&app->GetSaveLock(), TRUE);
        main->OnTimer(19800);
    }
    EXPECT_FALSE(Exists("~held.lmd"));
    EXPECT_EQ(main->GetAutoSaveNesting(), 0);
    main->OnTimer(19801);
    EXPECT_FALSE(Exists("~held.lmd"));
    main->OnTimer(19800);
    EXPECT_TRUE(Exists("~held.lmd")) << "the next pass runs";
}

// A copy that cannot be made afresh (another program keeps it, its rights allow writing only) is first
// given the document's file, so that it holds the document even when the save into it fails as well.
TEST_F(AutoSaveTest, ACopyThatCannotBeMadeIsGivenTheDocumentsFileFirst) {
    CLumetraDoc* doc = SavedDocument("kept.lmd");
    ASSERT_NE(doc, nullptr);
    const std::filesystem::path copy = folder / "~kept.lmd";
    std::ofstream(copy) << "an older copy";
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write);
    // The save into the copy fails too: its temporary file's name is taken by a folder.
    std::filesystem::create_directory(folder / "~kept.lmd.saving");
    {
        const testing_support::PermissionsBind bind;
        if (!bind.binding()) GTEST_SKIP() << "this superuser reads every file";
        main->OnTimer(19800);
    }
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::file_size(copy), std::filesystem::file_size(folder / "kept.lmd"));
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace
