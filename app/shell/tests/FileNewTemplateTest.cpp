// File New: the document type's template makes the new document; an ordinary document given as the
// template is opened; without a template file the document is blank.

#include <filesystem>
#include <string>
#include <vector>

#include "AutomatedAppTestSupport.h"
#include "CDrawRect.h"
#include "CTreeListDlg.h"
#include "mfc/AfxRes.h"
#include "mfc/CMultiDocTemplate.h"
#include "mfc/CTreeCtrl.h"
#include "ui/DefaultOperator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace file_new_template_test_file {

namespace {

using namespace shell_test;

class FileNewTemplateTest : public AutomatedAppTest {
protected:
    void PrepareProfile() override {
        AutomatedAppTest::PrepareProfile();
        std::filesystem::create_directories(Home() / "forms");
        app->LoadStdProfileSettings(4);
    }
    CString PathOf(const std::string& name) const { return (Home() / name).c_str(); }
    // File New as the main window receives it; null when no new document became active.
    CLumetraDoc* FileNew() {
        CLumetraDoc* before = ActiveDocument();
        app->OnFileNewDocument();
        CLumetraDoc* made = ActiveDocument();
        return made != before ? made : nullptr;
    }
    // A document of the type with one rectangle on the sheet, saved as a template or a document.
    void SaveWithRectangle(int type, int sheet, const std::string& name, bool asTemplate) {
        app->WriteProfileString(CLumetraApp::kSection, "OptionTemplateNormal", PathOf("forms/none.ctp"));
        app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 2);
        CLumetraDoc* source = FileNew();
        ASSERT_NE(source, nullptr);
        source->SetMeasurementType(type);
        source->AddDrawObject(new CDrawRect(CRect(0, 0, 100, -100)), sheet);
        if (asTemplate) {
            ASSERT_TRUE(source->SaveTemplateFile(PathOf(name)));
        } else {
            ASSERT_TRUE(source->OnSaveDocument(PathOf(name)));
        }
    }
    static CString RootText() {
        CTreeListDlg* tree = CLumetraDoc::GetActiveTreeList();
        if (tree == nullptr) return CString();
        CTreeCtrl& ctrl = tree->GetTreeCtrl();
        return ctrl.GetItemText(ctrl.GetRootItem());
    }
};

TEST_F(FileNewTemplateTest, ContrastTemplateMakesTheDocumentInItsFolder) {
    app->m_strProductVersion = "1.50.0004";
    // "Ctp" in mixed case is a template as well.
    for (const char* name : {"forms/Cont.ctp", "forms/Cont.Ctp"}) {
        SCOPED_TRACE(name);
        SaveWithRectangle(2, 1, name, true);
        app->WriteProfileString(CLumetraApp::kSection, "OptionTemplateContrast", PathOf(name));
        app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 4);
        app->WriteProfileInt(CLumetraApp::kSection, "Multi-Point", 5);
        app->WriteProfileInt(CLumetraApp::kSection, "AverageTimes", 7);
        auto* docTemplate = dynamic_cast<CMultiDocTemplate*>(app->GetDocTemplate());
        ASSERT_NE(docTemplate, nullptr);
        const UINT numbered = docTemplate->m_nUntitledCount;
        CLumetraDoc* doc = FileNew();
        ASSERT_NE(doc, nullptr);

        EXPECT_EQ(doc->GetMeasurementType(), 4);
        int bank = 0;
        doc->GetBank(bank);
        EXPECT_EQ(bank, 2);
        EXPECT_EQ(doc->GetSheetObjects(1).GetCount(), 1) << "the template's layout";
        EXPECT_EQ(docTemplate->m_nUntitledCount, numbered + 1);
        EXPECT_EQ(doc->GetTitle(), CString("Lumetra") + std::to_string(numbered + 1).c_str());
        EXPECT_EQ(doc->GetPathName(), PathOf("forms/") + doc->GetTitle());
        // No file is behind that name yet: the recent files, which offer files to open, do not list it.
        ASSERT_NE(app->m_pRecentFileList, nullptr);
        EXPECT_EQ((*app->m_pRecentFileList)[0], "");
        EXPECT_EQ(RootText(), doc->GetTitle());
        EXPECT_EQ(doc->GetMultiPoint(), 5);
        EXPECT_EQ(doc->GetSerializeData().GetAverageTimes(), 7);
        EXPECT_FALSE(doc->IsModified());
        app->CloseAllDocuments(TRUE);
    }
}

// A changed document of a template, closed: the question names it as its window's caption does, by its
// title, though its path lies in the template's folder.
TEST_F(FileNewTemplateTest, TheClosePromptNamesTheNewDocumentByItsTitle) {
    SaveWithRectangle(2, 1, "forms/Normal.ctp", true);
    app->CloseAllDocuments(TRUE);
    app->WriteProfileString(CLumetraApp::kSection, "OptionTemplateNormal", PathOf("forms/Normal.ctp"));
    app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 2);
    CLumetraDoc* doc = FileNew();
    ASSERT_NE(doc, nullptr);
    const CString title = doc->GetTitle();
    ASSERT_EQ(doc->GetPathName(), PathOf("forms/") + title);
    doc->SetModifiedFlag(TRUE);
    struct Answering : ui::DefaultOperator {
        int messageBox(const AfxMessageBoxRequest& request) override {
            recordMessageBox(request);
            return IDNO;
        }
    } answering;
    ui::ScopedOperator installed(answering);
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    EXPECT_EQ(answering.messageBoxTexts(), std::vector<std::string>{"Save the changes to " + title.str() + "?"});
    EXPECT_EQ(ActiveDocument(), nullptr) << "No closes the document";
}

TEST_F(FileNewTemplateTest, OtherFilesOpenAndMissingOnesGiveABlankDocument) {
    app->m_strProductVersion = "1.50.0004";
    SaveWithRectangle(2, 0, "forms/rgb.lmd", false);
    app->CloseAllDocuments(TRUE);

    struct Case {
        const char* templateName;
        int type;
        const char* path;  // empty: none
        int objects;
    };
    const std::vector<Case> cases = {
        {"forms/rgb.lmd", 2, "forms/rgb.lmd", 1},  // an ordinary document, opened as it is with its own type
        {"forms/missing.ctp", 5, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 5);
        app->WriteProfileString(CLumetraApp::kSection, "OptionTemplateRGB", PathOf(c.templateName));
        CLumetraDoc* doc = FileNew();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetMeasurementType(), c.type);
        EXPECT_EQ(doc->GetPathName(), *c.path != '\0' ? PathOf(c.path) : CString());
        EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), c.objects);
        app->CloseAllDocuments(TRUE);
    }
}

// Without its template a reflectance document starts with the reflectance columns, which its file keeps:
// the columns of a light-source document are no items of a reflectance document and would be gone when
// it is opened again.
TEST_F(FileNewTemplateTest, ABlankReflectanceDocumentHasReflectanceColumnsThatItsFileKeeps) {
    const auto ids = [](const std::vector<ItemMap>& items) {
        std::vector<int> out;
        for (const ItemMap& item : items) out.push_back(item.id);
        return out;
    };
    app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 3);
    app->WriteProfileString(CLumetraApp::kSection, "OptionTemplateRef", PathOf("forms/missing.ctp"));
    CLumetraDoc* doc = FileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetMeasurementType(), 3);
    // The default columns of a new reflectance document: L*a*b* of slot 1, their differences and the
    // colour difference, between the name and date columns and the comment column.
    const std::vector<int> columns = {1000, 1004, 11101, 11102, 11103, -11101, -11102, -11103, -16000, 1005};
    EXPECT_EQ(ids(doc->GetItemList()), columns);
    const CString path = PathOf("blank.lmd");
    ASSERT_TRUE(doc->DoSave(path, TRUE));
    app->CloseAllDocuments(TRUE);
    auto* opened = dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ids(opened->GetItemList()), columns);
    app->CloseAllDocuments(TRUE);
}

}  // namespace

}  // namespace file_new_template_test_file
