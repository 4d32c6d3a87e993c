// The connection menu entry: of Connect and Disconnect only the one that fits the connection is shown,
// with the shortcut text the user chose.

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "ProfileEntries.h"
#include "mfc/CCmdUI.h"
#include "mfc/CMenu.h"

namespace {

constexpr UINT kConnectCaption = 10350;
constexpr UINT kDisconnectCaption = 10351;

struct MenuEntry {
    UINT command;
    UINT caption;
    // The shortcut part of the caption's text, replaced by the user's text.
    const char* marker;
    const char* shortcutValue;
    const char* defaultShortcut;
};

constexpr MenuEntry kConnectEntry{CLumetraApp::kConnectCommand, kConnectCaption, "\tF5", "10301", "F5"};
constexpr MenuEntry kDisconnectEntry{CLumetraApp::kDisconnectCommand, kDisconnectCaption, "\tShift+F5", "10302",
                                     "Shift+F5"};

}  // namespace

CString CLumetraApp::ConnectMenuCaption(bool disconnect) {
    const MenuEntry& entry = disconnect ? kDisconnectEntry : kConnectEntry;
    CString caption = LoadAppString(entry.caption);
    const CString shortcut = GetProfileString(CMainFrame::kShortcutSection, entry.shortcutValue, entry.defaultShortcut);
    caption.Replace(entry.marker, shortcut.IsEmpty() ? "" : (CString("\t") + shortcut).GetString());
    return caption;
}

void CLumetraApp::OnUpdateConnectMenu(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    CMainFrame* frame = GetMainFrame();
    // The window's own menu on a screen; the menu bar's current menu where no screen shows one.
    CMenu* menu = frame != nullptr ? frame->GetMenu() : nullptr;
    if (menu == nullptr && frame != nullptr && frame->GetMenuBar() != nullptr && frame->GetMenuBar()->ShownMenu() != nullptr)
        menu = CMenu::FromHandle(frame->GetMenuBar()->ShownMenu());
    if (menu == nullptr) return;
    CMenu* popup = nullptr;
    for (int i = static_cast<int>(menu->GetMenuItemCount()) - 1; i >= 0 && popup == nullptr; --i) {
        CMenu* candidate = menu->GetSubMenu(i);
        if (candidate == nullptr || candidate->GetMenuItemCount() == 0) continue;
        const UINT first = candidate->GetMenuItemID(0);
        if (first == kConnectCommand || first == kDisconnectCommand) popup = candidate;
    }
    // A menu without the pair is left alone.
    if (popup == nullptr) return;
    const UINT first = popup->GetMenuItemID(0);
    if (first == kConnectCommand && popup->GetMenuItemCount() > 1 && popup->GetMenuItemID(1) == kDisconnectCommand)
        popup->DeleteMenu(1, MF_BYPOSITION);
    const bool swap = m_bConnected ? first == kConnectCommand : first == kDisconnectCommand;
    if (swap) {
        const MenuEntry& entry = m_bConnected ? kDisconnectEntry : kConnectEntry;
        popup->DeleteMenu(0, MF_BYPOSITION);
        popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, entry.command, ConnectMenuCaption(m_bConnected));
    }
    frame->UpdateConnectButton();
}
