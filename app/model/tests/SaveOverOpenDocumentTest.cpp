// A document saved under the file of another open document, by whichever road: nothing is written, both
// documents keep their names and the saved one its changes; the save dialogs and a save under a given name
// say why, the automation's save answers only that it failed. A document saved onto its own file is saved.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "ListManagerTestSupport.h"
#include "RecordingDocumentTest.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"

namespace save_over_open_document {

using document_test::RecordingDocumentTest;
using document_test::RecordingOperator;

const std::string kRefusal =
    "first.lmd is open in a window of its own. Close it before saving this document under its name.";

using SaveOverOpenDocumentTest = RecordingDocumentTest;

TEST_F(SaveOverOpenDocumentTest, NoRoadWritesANewDocumentOverTheFileOfAnotherWindow) {
    struct Road {
        const char* what;
        std::function<void(CMainFrame&, RecordingOperator&, CLumetraDoc&, const CString&)> save;
        bool told;  // a message names the file
    };
    const Road roads[] = {
        {"File, Save As", [](CMainFrame& m, RecordingOperator& r, CLumetraDoc&, const CString& path) {
             r.filePath = path;
             m.SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
         }, true},
        {"File, Save of a new document, which asks for a name", [](CMainFrame& m, RecordingOperator& r, CLumetraDoc&,
                                                                   const CString& path) {
             r.filePath = path;
             m.SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
         }, true},
        {"File, Send Mail", [](CMainFrame&, RecordingOperator& r, CLumetraDoc& d, const CString& path) {
             r.filePath = path;
             d.OnFileSendMail();
         }, true},
        {"a save under a given name", [](CMainFrame&, RecordingOperator&, CLumetraDoc& d,
                                                         const CString& path) { EXPECT_FALSE(d.DoSave(path, TRUE)); }, true},
        {"the automation's save under a name", [](CMainFrame&, RecordingOperator&, CLumetraDoc& d,
                                                  const CString& path) { EXPECT_FALSE(d.OnSaveDocument(path)); }, false},
    };
    CLumetraDoc* holder = ChangedDocument("mine");
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->DoSave(PathOf("first.lmd"), TRUE));
    const std::string mine = Read("first.lmd");
    CLumetraDoc* saver = ChangedDocument("theirs");
    ASSERT_NE(saver, nullptr);
    const CString title = saver->GetTitle();
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        recorder.texts.clear();
        road.save(*main, recorder, *saver, PathOf("first.lmd"));
        // The refusal comes before any question whether to replace the file.
        EXPECT_EQ(recorder.texts, road.told ? std::vector<std::string>{kRefusal} : std::vector<std::string>{});
        EXPECT_TRUE(Read("first.lmd") == mine) << "first.lmd, the other window's file, was written";
        EXPECT_EQ(holder->GetPathName(), PathOf("first.lmd"));
        EXPECT_EQ(saver->GetPathName(), "");
        EXPECT_EQ(saver->GetTitle(), title);
        EXPECT_TRUE(saver->IsModified()) << "the changes are saved nowhere";
    }
    // The dialog refused once each time: the headless person had nothing else to type.
    EXPECT_EQ(recorder.dialogs.size(), 3u);

    // Under a name no window has, the same document is saved and takes it.
    recorder.texts.clear();
    recorder.filePath = PathOf("second.lmd");
    main->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    EXPECT_EQ(saver->GetPathName(), PathOf("second.lmd"));
    EXPECT_FALSE(saver->IsModified());
    EXPECT_TRUE(recorder.texts.empty());
}

// Save As onto the document's own file asks whether to replace it, as for any file, and writes it.
TEST_F(SaveOverOpenDocumentTest, SaveAsOntoItsOwnFileIsASave) {
    CLumetraDoc* doc = ChangedDocument("mine");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(PathOf("first.lmd"), TRUE));
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "added later");
    doc->SetModifiedFlag(TRUE);
    recorder.texts.clear();
    recorder.filePath = PathOf("first.lmd");
    main->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    EXPECT_EQ(recorder.texts, std::vector<std::string>{(Home() / "first.lmd").string() + " exists already.\nReplace it?"});
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), PathOf("first.lmd"));
    EXPECT_NE(Read("first.lmd").find("added later"), std::string::npos);
}

}  // namespace save_over_open_document
