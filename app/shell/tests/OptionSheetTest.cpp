// The options command on a plainly started program: a changed luminance unit reaches the instrument and
// every open document's colour calculation and recalculates each document once per layout view; an
// unchanged unit recalculates nothing.

#include <filesystem>
#include <map>
#include <string>

#include "CLumetraDoc.h"
#include "COptionListPage.h"
#include "PlainStartTestSupport.h"
#include "SaveFolder.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CPropertySheet.h"
#include "mfc/CView.h"
#include "ui/PersonInput.h"
#include "win32/Module.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace option_sheet_test_file {

namespace {

using namespace plain_test;

constexpr UINT kOptionsCaption = 11781;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr UINT kFileNew = 57600;

// The notice of changed list data, on which the layout views push the data into their objects (whose
// controls then repaint with notices of their own).
constexpr LPARAM kListDataHint = 5;

// Not a layout view: it only counts the documents' notices of changed list data.
class CountingView : public CView {
public:
    void OnUpdate(CView*, LPARAM hint, CObject*) override {
        if (hint == kListDataHint) ++updates;
    }
    void OnDraw(CDC*) override {}
    int updates = 0;
};

class OptionSheetTest : public PlainStartTest {
protected:
    void SetUp() override {
        PlainStartTest::SetUp();
        ASSERT_TRUE(Start({{"ConnectFlag", 1}, {"AutoConnect", 1}, {"WelcomeStartFlag", 1}}));
        ASSERT_TRUE(app->m_bConnected);
    }
    void TearDown() override {
        for (auto& [doc, view] : m_counters) doc->RemoveView(&view);
        PlainStartTest::TearDown();
    }
    // A new document with the given number of layout windows and a counter of its recalculations.
    CLumetraDoc* Document(int windows) {
        Command(kFileNew);
        CLumetraDoc* doc = app->GetActiveDocument();
        if (doc == nullptr) return nullptr;
        for (int i = 1; i < windows; ++i) {
            CFrameWnd* frame = app->GetDocTemplate()->CreateNewFrame(doc, nullptr);
            if (frame != nullptr) app->GetDocTemplate()->InitialUpdateFrame(frame, doc);
        }
        doc->AddView(&m_counters[doc]);
        doc->SetModifiedFlag(FALSE);
        return doc;
    }
    int Recalculations(CLumetraDoc* doc) { return m_counters[doc].updates; }

private:
    std::map<CLumetraDoc*, CountingView> m_counters;
};

}  // namespace

TEST_F(OptionSheetTest, AChangedLuminanceUnitRecalculatesEachDocumentOncePerLayoutView) {
    CLumetraDoc* one = Document(1);
    CLumetraDoc* two = Document(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    const std::size_t luminances = Instrument()->luminances.size();

    person.onDialog(kOptionsCaption).select(kTabs, 3).click(COptionListPage::kFootLambertRadio).click(IDOK);
    Command(CLumetraApp::kOptionsCommand);
    EXPECT_EQ(ProfileInt("OptionBrightnessUnit"), 1);
    // Each window holds the document's two layout sheets.
    EXPECT_EQ(Recalculations(one), 2);
    EXPECT_EQ(Recalculations(two), 4);
    EXPECT_TRUE(one->IsModified());
    ASSERT_EQ(Instrument()->luminances.size(), luminances + 1);
    EXPECT_EQ(Instrument()->luminances.back(), 1);

    person.onDialog(kOptionsCaption).click(IDOK);
    Command(CLumetraApp::kOptionsCommand);
    person.onDialog(kOptionsCaption).select(kTabs, 3).click(COptionListPage::kCandelaRadio).click(IDCANCEL);
    Command(CLumetraApp::kOptionsCommand);
    EXPECT_EQ(ProfileInt("OptionBrightnessUnit"), 1);
    EXPECT_EQ(Recalculations(one), 2) << "an unchanged unit and a cancelled sheet recalculate nothing";
    EXPECT_EQ(Recalculations(two), 4);
    EXPECT_EQ(Instrument()->luminances.size(), luminances + 1);
    EXPECT_TRUE(person.problems().empty());
}

// The file page shows, unless the person chose others, the folder Load Template starts in ("Lumetra" and
// "Template" beside the program's folder, where the build puts the templates of File New too) and the
// documents folder Open and Save As start in: paths of this system, without a backslash.
TEST_F(OptionSheetTest, TheFilePageShowsItsFoldersAsPathsOfThisSystem) {
    constexpr int kSaveFolderEdit = 5302;
    constexpr int kTemplateFolderEdit = 5303;
    std::string saveFolder;
    std::string templateFolder;
    person.onDialog(kOptionsCaption)
        .select(kTabs, 1)
        .call("read the folders",
              [&](HWND sheet) {
                  char text[512] = "";
                  ::GetWindowText(ui::findControl(sheet, kSaveFolderEdit), text, sizeof text);
                  saveFolder = text;
                  ::GetWindowText(ui::findControl(sheet, kTemplateFolderEdit), text, sizeof text);
                  templateFolder = text;
                  return true;
              })
        .click(IDCANCEL);
    Command(CLumetraApp::kOptionsCommand);
    const std::filesystem::path program = std::filesystem::path(programFolder()).parent_path();
    EXPECT_EQ(templateFolder, (program.parent_path() / "Lumetra" / "Template").string() + "/");
    EXPECT_EQ(templateFolder, std::string(CLumetraDoc::DefaultTemplateFolder())) << "not where Load Template starts";
    EXPECT_TRUE(std::filesystem::exists(templateFolder + "Normal.ctp")) << "no template there";
    EXPECT_EQ(saveFolder, std::string(GetSaveFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(saveFolder)) << saveFolder;
    EXPECT_EQ(saveFolder.find('\\'), std::string::npos) << saveFolder;
    EXPECT_TRUE(saveFolder.ends_with('/')) << saveFolder;
    EXPECT_TRUE(person.problems().empty());
}

}  // namespace option_sheet_test_file
