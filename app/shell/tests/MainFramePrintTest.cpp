// The main frame prints and previews the active document window in every print mode, shows the preview in
// its own place zoomed in twice, does nothing without a document, and keeps the list panel's look and the
// mode pane in line with where the focus is.

#include <filesystem>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "ShellStrings.h"
#include "CTreeListDlg.h"
#include "gdi/PrintPreview.h"
#include "mfc/AfxRes.h"
#include "ui/ScriptedOperator.h"
#include "win32/Menus.h"

namespace {

using document_test::DocumentTest;

class MainFramePrintTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&scripted);
    }
    // The preview the main frame shows; null when it shows none.
    CPreviewView* Preview() const { return dynamic_cast<CPreviewView*>(main->GetActiveView()); }
    ui::ScriptedOperator scripted;
};

TEST_F(MainFramePrintTest, EveryPrintModePrintsTheDocumentWindow) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(main->GetActiveLumetraDoc(), doc);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        doc->GetSerializeData().SetPrintMode(mode);
        const std::filesystem::path pdf = Home().path() / ("layout-" + std::to_string(mode) + ".pdf");
        scripted.answerPrintDialog(pdf.string());
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    }
    EXPECT_EQ(Preview(), nullptr);
}

// Notes the folder the printer's file is chosen from.
class FolderNotingOperator : public ui::ScriptedOperator {
public:
    bool printDialog(const AfxPrintDialogRequest& request, CString& outputPath) override {
        folders.push_back(request.outputFolder.str());
        return ScriptedOperator::printDialog(request, outputPath);
    }
    std::vector<std::string> folders;
};

// The file a print goes to is chosen starting in the save folder, where Open and Save As start, not
// wherever the program was started.
TEST_F(MainFramePrintTest, ThePrintersFileIsChosenStartingInTheSaveFolder) {
    FolderNotingOperator noting;
    AfxSetOperator(&noting);
    const std::filesystem::path saves = Home().path() / "saves";
    std::filesystem::create_directories(saves);
    app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", (saves.string() + "/").c_str());
    ASSERT_NE(NewDocument(), nullptr);
    const std::filesystem::path pdf = Home().path() / "chosen.pdf";
    noting.answerPrintDialog(pdf.string());
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    AfxSetOperator(&scripted);
    EXPECT_EQ(noting.folders, std::vector<std::string>{saves.string() + "/"});
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(MainFramePrintTest, ThePreviewTakesTheMainWindowZoomedInTwiceUntilItCloses) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CChildFrame* child = CChildFrame::FrameOf(doc);
    doc->GetSerializeData().SetPrintMode(1);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // The second sheet, as print mode 1 names it; two zoom steps from the whole page show it pixel for pixel.
    EXPECT_EQ(preview->GetPrintView(), child->GetSheetView(1));
    EXPECT_EQ(preview->GetZoomState(), CPreviewView::ZOOM_IN);
    // The documents, the bars and the menu make way for it.
    EXPECT_FALSE(::IsWindowVisible(main->m_hWndMDIClient));
    EXPECT_EQ(::GetMenu(main->m_hWnd), nullptr);

    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(main->m_hWndMDIClient));
    EXPECT_EQ(main->GetActiveLumetraDoc(), doc);
}

TEST_F(MainFramePrintTest, PrintOnThePreviewClosesItAndPrintsTheDocument) {
    ASSERT_NE(NewDocument(), nullptr);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    const std::filesystem::path pdf = Home().path() / "from-preview.pdf";
    scripted.answerPrintDialog(pdf.string());
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(MainFramePrintTest, ClosingTheDocumentEndsItsPreview) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    doc->OnCloseDocument();
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(main->m_hWndMDIClient));
}

TEST_F(MainFramePrintTest, WithoutADocumentNothingIsPrintedOrPreviewed) {
    scripted.answerPrintDialog((Home().path() / "none.pdf").string());
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(std::filesystem::exists(Home().path() / "none.pdf"));
    EXPECT_EQ(Preview(), nullptr);
}

TEST_F(MainFramePrintTest, TheListFocusKeepsTheTreesLabelsBlackAndSetsTheModePane) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreeListDlg* panel = main->GetActiveTreeList();
    ASSERT_NE(panel, nullptr);
    // Inactive, the panel shows only by its tree's selection (TreePanelOnScreen looks at it).
    main->SetListFocus(0);
    EXPECT_EQ(main->GetListFocus(), 0);
    EXPECT_EQ(panel->GetTreeCtrl().GetTextColor(), RGB(0, 0, 0));
    main->SetListFocus(1);
    EXPECT_EQ(main->GetListFocus(), 1);
    EXPECT_EQ(panel->GetTreeCtrl().GetTextColor(), RGB(0, 0, 0));
    // A document without a bank shows the default text as its mode.
    ASSERT_FALSE(doc->HasBank());
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), text(11515));
}

}  // namespace
