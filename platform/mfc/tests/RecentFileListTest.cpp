#include <gtest/gtest.h>

#include "TempHomeTest.h"
#include "mfc/AfxRes.h"
#include "mfc/CDocument.h"
#include "mfc/CWinApp.h"

namespace {

class RecentFileListTest : public testing_support::TempHomeTest {};

}  // namespace

TEST_F(RecentFileListTest, KeepsEachPathOnceNewestFirstWithinItsSize) {
    CRecentFileList list(0, "Recent File List", "File%d", 3);
    for (const char* path : {"/d/a.lmd", "/d/b.lmd", "/d/c.lmd", "/D/A.LMD", "/d/e.lmd"}) list.Add(path);
    // "/D/A.LMD" is the same file as "/d/a.lmd" and moved it to the front; "/d/e.lmd" pushed "/d/b.lmd" off.
    EXPECT_EQ(list[0], "/d/e.lmd");
    EXPECT_EQ(list[1], "/D/A.LMD");
    EXPECT_EQ(list[2], "/d/c.lmd");
    EXPECT_EQ(list[3], "") << "past the list's size";
    list.Remove(1);
    EXPECT_EQ(list[1], "/d/c.lmd");
    EXPECT_EQ(list[2], "");
}

TEST_F(RecentFileListTest, LivesInTheProfileAcrossStarts) {
    {
        CWinApp app("Lumetra");
        app.SetRegistryKey("Lumetra");
        app.LoadStdProfileSettings(5);
        ASSERT_NE(app.m_pRecentFileList, nullptr);
        EXPECT_EQ(app.m_pRecentFileList->GetSize(), 5);
        app.AddToRecentFileList("/d/first.lmd");
        app.AddToRecentFileList("/d/second.lmd");
        app.ExitInstance();
        EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "/d/second.lmd");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File2"), "/d/first.lmd");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File3", "none"), "none");
    }
    CWinApp next("Lumetra");
    next.SetRegistryKey("Lumetra");
    next.LoadStdProfileSettings(5);
    EXPECT_EQ((*next.m_pRecentFileList)[0], "/d/second.lmd");
    EXPECT_EQ((*next.m_pRecentFileList)[1], "/d/first.lmd");
}

TEST_F(RecentFileListTest, AnEntryThatDoesNotOpenLeavesTheList) {
    CWinApp app("Lumetra");
    app.SetRegistryKey("Lumetra");
    app.LoadStdProfileSettings(5);
    app.AddToRecentFileList("/nowhere/gone.lmd");
    // No document template: nothing can be opened.
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((*app.m_pRecentFileList)[0], "");
    EXPECT_FALSE(app.OnOpenRecentFile(ID_FILE_MRU_FILE1)) << "an empty entry opens nothing";
}

// A document saved or opened under a name is one the person finds again in the File menu; a name given
// without the list in mind (bAddToMRU FALSE) stays out of it.
TEST_F(RecentFileListTest, ADocumentsNewPathJoinsTheListUnlessToldNot) {
    CWinApp app("Lumetra");
    app.SetRegistryKey("Lumetra");
    app.LoadStdProfileSettings(5);
    CDocument doc;
    doc.SetPathName("/d/saved.lmd");
    EXPECT_EQ((*app.m_pRecentFileList)[0], "/d/saved.lmd");
    EXPECT_EQ(doc.GetTitle(), "saved.lmd");
    doc.SetPathName("/d/quiet.lmd", FALSE);
    EXPECT_EQ((*app.m_pRecentFileList)[0], "/d/saved.lmd");
    EXPECT_EQ((*app.m_pRecentFileList)[1], "");
    EXPECT_EQ(doc.GetPathName(), "/d/quiet.lmd");
}
