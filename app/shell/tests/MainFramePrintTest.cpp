// The main frame prints and previews the active document window in every print mode, opens the preview
// zoomed in twice, does nothing without a document, and keeps the list panel's look and the mode pane in
// line with where the focus is.

#include <filesystem>
#include <string>

#include "DocumentTestSupport.h"
#include "ShellStrings.h"
#include "CTreeListDlg.h"
#include "mfc/AfxRes.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"

namespace {

using document_test::DocumentTest;

class CountingFrame : public CMainFrame {
public:
    int zoomIns = 0;

protected:
    void OnZoomIn() { ++zoomIns; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingFrame, CMainFrame)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
END_MESSAGE_MAP()

class MainFramePrintTest : public DocumentTest {
protected:
    CMainFrame* MakeMainFrame() override { return new CountingFrame; }
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&scripted);
    }
    int ZoomIns() const { return static_cast<CountingFrame*>(main)->zoomIns; }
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
    EXPECT_EQ(ZoomIns(), 0);
}

TEST_F(MainFramePrintTest, ThePreviewOpensZoomedInTwice) {
    ASSERT_NE(NewDocument(), nullptr);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(ZoomIns(), 2);
}

TEST_F(MainFramePrintTest, WithoutADocumentNothingIsPrintedOrPreviewed) {
    scripted.answerPrintDialog((Home().path() / "none.pdf").string());
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(std::filesystem::exists(Home().path() / "none.pdf"));
    EXPECT_EQ(ZoomIns(), 0);
}

TEST_F(MainFramePrintTest, TheListFocusSetsThePanelsLookAndTheModePane) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreeListDlg* panel = main->GetActiveTreeList();
    ASSERT_NE(panel, nullptr);
    main->SetListFocus(0);
    const COLORREF inactive = panel->GetTreeCtrl().GetTextColor();
    main->SetListFocus(1);
    EXPECT_EQ(main->GetListFocus(), 1);
    EXPECT_NE(panel->GetTreeCtrl().GetTextColor(), inactive);
    // A document without a bank shows the default text as its mode.
    ASSERT_FALSE(doc->HasBank());
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), text(11515));
}

}  // namespace
