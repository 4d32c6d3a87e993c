// Sending a document by mail: it is saved under the chosen name and that file goes to the mail program as
// one argument; without a mail program a message says where the file is.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CLumetraDocFileCommands.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "mfc/AfxFrameworkTexts.h"

namespace {

using document_test::DocumentTest;

// PATH holds only a folder of the test, for one test.
class PathScope {
public:
    explicit PathScope(const std::filesystem::path& folder) {
        if (const char* before = std::getenv("PATH")) m_before = before;
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~PathScope() { ::setenv("PATH", m_before.c_str(), 1); }

private:
    std::string m_before;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DocumentTest, SendMailSavesTheDocumentAndAttachesItOrSaysWhereItIs) {
    // A stand-in mail program that writes down its arguments, one a line.
    const std::filesystem::path bin = Home() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path arguments = Home() / "arguments.txt";
    {
        std::ofstream script(bin / "xdg-email");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << arguments.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-email", std::filesystem::perms::owner_all);
    const std::filesystem::path empty = Home() / "nothing";
    std::filesystem::create_directories(empty);

    struct Case {
        const char* name;
        bool installed;
        const char* file;  // empty: the person cancels
        bool refused = false;  // a name the program would open as another type of file: nothing saved or sent
        bool package = false;  // the document keeps its name, as Save As a package leaves it
    };
    const std::vector<Case> cases = {
        {"mail program", true, "mailed.lmd"},
        {"a name a shell would read", true, "a $(touch pwned) b;.lmd"},
        {"no mail program", false, "kept.lmd"},
        {"cancelled", true, ""},
        {"an earlier product's name", true, "run.lmt", true},
        {"a package", true, "mailed.lmx", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(arguments);
        PathScope path(c.installed ? bin : empty);
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        const CString title = doc->GetTitle();
        doc->SetModifiedFlag(TRUE);
        const std::filesystem::path file = Home() / c.file;
        person.filePath = *c.file != '\0' ? CString(file.c_str()) : CString();
        person.shown.clear();

        doc->OnFileSendMail();

        EXPECT_TRUE(doc->IsModified()) << "sending keeps the modified flag";
        if (c.refused) {
            EXPECT_FALSE(std::filesystem::exists(file));
            EXPECT_FALSE(std::filesystem::exists(arguments));
            EXPECT_EQ(doc->GetTitle(), title);
            EXPECT_EQ(person.shown, (std::vector<UINT>{AFX_IDP_FILE_OTHER_TYPE}));
            doc->OnCloseDocument();
            continue;
        }
        if (*c.file == '\0') {
            EXPECT_TRUE(person.shown.empty());
            EXPECT_FALSE(std::filesystem::exists(arguments));
            EXPECT_EQ(doc->GetTitle(), title);
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(doc->GetPathName(), c.package ? CString() : CString(file.c_str()));
        if (c.package) {
            EXPECT_EQ(doc->GetTitle(), title);
        }
        // The tree's root names the document as its caption does.
        CTreeListDlg* list = CLumetraDoc::GetActiveTreeList();
        ASSERT_NE(list, nullptr);
        CTreeCtrl& tree = list->GetTreeCtrl();
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), c.package ? title : CString(file.filename().c_str()));
        if (c.installed) {
            EXPECT_EQ(ReadAll(arguments), "--attach\n" + file.string() + "\n");
            EXPECT_TRUE(person.shown.empty());
        } else {
            EXPECT_FALSE(std::filesystem::exists(arguments));
            EXPECT_EQ(person.shown, (std::vector<UINT>{DocumentFileStrings::kMailNotStarted}));
        }
        EXPECT_FALSE(std::filesystem::exists("pwned"));
        EXPECT_FALSE(std::filesystem::exists(Home() / "pwned"));
        doc->OnCloseDocument();
    }
}

// Notes the folder each file dialog starts in, and the name it proposes.
class DialogNotingPerson : public document_test::AnswerOperator {
public:
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override {
        folders.push_back(request.initialFolder.str());
        names.push_back(request.fileName.str());
        return AnswerOperator::fileDialog(request, path);
    }
    std::vector<std::string> folders;
    std::vector<std::string> names;
};

// The name the document is sent under is chosen where Save As starts: in the folder of the document's own
// file, else in the save folder, not wherever the program was started. The name proposed is the document's
// file name without its extension, or its whole title when it has none.
TEST_F(DocumentTest, SendMailProposesTheDocumentsNameWhereSaveAsStarts) {
    const std::filesystem::path saves = Home() / "saves";
    const std::filesystem::path elsewhere = Home() / "elsewhere";
    std::filesystem::create_directories(saves);
    std::filesystem::create_directories(elsewhere);
    app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", (saves.string() + "/").c_str());
    struct Case {
        const char* what;
        std::filesystem::path savedAs;  // empty: a new document
        std::filesystem::path folder;
        std::string name;  // empty: the new document's title, whole
    };
    const std::vector<Case> cases = {
        {"a new document", {}, saves, {}},
        {"a document saved in another folder", elsewhere / "kept.lmd", elsewhere, "kept"},
        {"a name with dots of its own", elsewhere / "lamp 1.5 W.lmd", elsewhere, "lamp 1.5 W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        const std::string title = doc->GetTitle().GetString();
        if (c.savedAs.empty()) {
            ASSERT_EQ(title.find('.'), std::string::npos) << title;
        } else {
            ASSERT_TRUE(doc->DoSave(c.savedAs.c_str(), TRUE));
        }
        DialogNotingPerson noting;
        AfxSetOperator(&noting);
        doc->OnFileSendMail();
        AfxSetOperator(&person);
        EXPECT_EQ(noting.folders, std::vector<std::string>{c.folder.string()});
        EXPECT_EQ(noting.names, std::vector<std::string>{c.name.empty() ? title : c.name});
        doc->OnCloseDocument();
    }
}

}  // namespace
