// The main frame's shortcut keys: the toolkit's dialog on its accelerators and the key texts the
// application's menus show.

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "ProfileEntries.h"
#include "grid/SECCommandList.h"
#include "grid/SECShortcutDlg.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

namespace {

constexpr UINT kMenusShowKeysLater = 11763;

}  // namespace

void CMainFrame::OnShortcutKeys() {
    SECCommandList commands;
    {
        const CResourceScope resources(GetAppResourceHandle());
        commands = SECCommandList::FromManager(*m_pControlBarManager);
    }
    SECShortcutDlg dialog(commands, GetAccelTable(), this);
    if (dialog.DoModal() == IDOK && dialog.IsChanged()) {
        SetAccelTable(dialog.GetTable());
        GetAccelTable().Save(kShortcutTableSection);
        if (m_pControlBarManager->SetAccelTable(GetAccelTable())) {
            const CResourceScope resources(GetAppResourceHandle());
            AfxMessageBox(kMenusShowKeysLater, MB_OK | MB_ICONINFORMATION);
        }
    }
    WriteShortcutTexts();
}

void CMainFrame::WriteShortcutTexts() {
    CWinApp* app = AfxGetApp();
    const std::vector<ACCEL>& accelerators = GetAccelTable().GetEntries();
    if (app == nullptr || accelerators.empty()) return;
    SECCommandList commands;
    {
        const CResourceScope resources(GetAppResourceHandle());
        commands = SECCommandList::FromManager(*m_pControlBarManager);
    }
    auto valueName = [](UINT command) {
        CString name;
        name.Format("%d", static_cast<int>(command));
        return name;
    };
    // Every command starts empty; a command with several keys ends with the text of its last one.
    for (const SECCommandInfo& command : commands.GetCommands()) app->WriteProfileString(kShortcutSection, valueName(command.nID), "");
    for (const ACCEL& accel : accelerators) {
        if (commands.Find(accel.cmd) == nullptr) continue;
        app->WriteProfileString(kShortcutSection, valueName(accel.cmd), SECShortcutTable::KeyName(accel));
    }
}
