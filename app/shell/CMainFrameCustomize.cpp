// The main frame's customise sheet: the toolkit's toolbars and commands pages, the commands page offering
// the button sets with the instrument set of the present connection.

#include <memory>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "grid/SECToolBarManager.h"
#include "grid/SECToolBarSheet.h"
#include "mfc/ResourceHandle.h"

namespace {

constexpr UINT kCommandsPageCaption = 11650;
constexpr UINT kMenuGroupTitle = 11651;
constexpr UINT kInstrumentSet = 10906;
constexpr UINT kConnectedInstrumentSet = 10908;

}  // namespace

void CMainFrame::OnCustomizeToolbars() {
    SECToolBarManager& manager = *m_pControlBarManager;
    CLumetraApp* app = GetLumetraApp();
    const bool connected = app != nullptr && app->m_bConnected;
    const struct {
        UINT title;
        UINT set;
    } groups[] = {
        {11652, 10900}, {11654, 10902}, {11659, 10904}, {11653, connected ? kConnectedInstrumentSet : kInstrumentSet}, {11656, 10916},
    };

    // The pages outlive the sheet, which lets go of them when it ends.
    SECToolBarsPage toolBars;
    std::unique_ptr<SECToolBarCmdPage> commands;
    {
        const CResourceScope resources(GetAppResourceHandle());
        toolBars.SetManager(&manager);
        commands = std::make_unique<SECToolBarCmdPage>(SEC_IDD_TOOLBARCMDPAGE, kCommandsPageCaption);
        commands->SetManager(&manager);
        for (const auto& group : groups) {
            UINT titleId = 0;
            std::vector<UINT> buttons;
            if (!manager.GetButtonSet(group.set, titleId, buttons)) continue;
            CString title;
            title.LoadString(group.title);
            commands->DefineBtnGroup(title, static_cast<int>(buttons.size()), buttons.data());
        }
        CString title;
        title.LoadString(kMenuGroupTitle);
        commands->DefineMenuGroup(title);
    }
    SECToolBarSheet sheet(SEC_IDS_TOOLBARSHEET_CAPTION, this);
    sheet.AddPage(&toolBars);
    sheet.AddPage(commands.get());
    sheet.DoModal();
    SyncConnectButton(manager.GetToolBar(AFX_IDW_TOOLBAR));
}
