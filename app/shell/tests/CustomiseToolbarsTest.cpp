// The customise sheet run by the operator: the button groups it offers with the instrument set of the
// connection at the time it opens, a button put on the main toolbar, and the connect button brought in
// line with the connection when the sheet closes.

#include <algorithm>

#include "DocumentTestSupport.h"
#include "grid/SECToolBarManager.h"
#include "grid/SECToolBarSheet.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"

namespace {

using document_test::DocumentTest;

constexpr int kInstrumentGroup = 3;  // after file, edit and view
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);

// The command ids the commands page lists for the group.
std::vector<UINT> OfferedButtons(HWND sheet, int group) {
    ui::select(ui::findControl(sheet, SEC_IDC_CMDPAGE_GROUPS), group);
    HWND buttons = ui::findControl(sheet, SEC_IDC_CMDPAGE_BUTTONS);
    std::vector<UINT> ids;
    const auto count = static_cast<int>(SendMessage(buttons, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) ids.push_back(static_cast<UINT>(SendMessage(buttons, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    return ids;
}

class CustomiseToolbarsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&scripted);
    }
    std::vector<UINT> MainButtons() {
        std::vector<UINT> ids;
        SECCustomToolBar* bar = main->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR);
        for (int i = 0; bar != nullptr && i < bar->GetBtnCount(); ++i) ids.push_back(bar->GetItemID(i));
        return ids;
    }
    ui::ScriptedOperator scripted;
};

TEST_F(CustomiseToolbarsTest, TheInstrumentGroupFollowsTheConnectionWhenTheSheetOpens) {
    struct Case {
        bool connected;
        std::vector<UINT> offered;
    };
    const Case cases[] = {
        {false, {10301, 10303, 10304, 10306, 10309, 10315}},
        {true, {10302, 10303, 10304, 10306, 10309, 10315}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connected);
        app->m_bConnected = c.connected;
        std::vector<UINT> offered;
        int groups = 0;
        scripted.onDialog(SEC_IDS_TOOLBARSHEET_CAPTION)
            .select(kTabs, 1)
            .call("read the groups", [&](HWND sheet) {
                groups = static_cast<int>(SendMessage(ui::findControl(sheet, SEC_IDC_CMDPAGE_GROUPS), LB_GETCOUNT, 0, 0));
                offered = OfferedButtons(sheet, kInstrumentGroup);
                return true;
            })
            .click(IDOK);
        main->SendMessage(WM_COMMAND, CMainFrame::kCustomizeCommand);
        EXPECT_TRUE(scripted.problems().empty());
        EXPECT_EQ(groups, 6) << "five button sets and the menus";
        EXPECT_EQ(offered, c.offered);
    }
    app->m_bConnected = false;
}

TEST_F(CustomiseToolbarsTest, AButtonPutOnTheMainToolbarAndTheConnectButtonFollowsTheConnection) {
    // Connected meanwhile, but the toolbar was not brought in line yet.
    app->m_bConnected = true;
    ASSERT_EQ(MainButtons().at(4), CMainFrame::kConnectCommand);
    scripted.onDialog(SEC_IDS_TOOLBARSHEET_CAPTION)
        .select(kTabs, 1)
        .call("choose Save As of the file group", [&](HWND sheet) {
            const std::vector<UINT> file = OfferedButtons(sheet, 0);
            const auto place = std::find(file.begin(), file.end(), 57604u) - file.begin();
            return ui::select(ui::findControl(sheet, SEC_IDC_CMDPAGE_BUTTONS), static_cast<int>(place));
        })
        .click(SEC_IDC_CMDPAGE_ADD)
        .click(IDOK);
    main->SendMessage(WM_COMMAND, CMainFrame::kCustomizeCommand);
    EXPECT_TRUE(scripted.problems().empty());
    const std::vector<UINT> expected = {57600, 57601, 57603, 0, 10302, 10303, 10304, 10306, 0, 10413, 0, 10201, 57604};
    EXPECT_EQ(MainButtons(), expected);
    app->m_bConnected = false;
}

}  // namespace
