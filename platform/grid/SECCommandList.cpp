/*
 * Collects command ids with readable names from a toolbar manager's button map and from menu
 * resources. FromManager adds the buttons first, without a fallback text, and then walks the
 * menus, whose item texts can replace a name that is still only a number. All paths end in
 * AddCommand, which keeps ids unique and the order of first appearance.
 */
#include "grid/SECCommandList.h"

#include "grid/SECToolBarManager.h"
#include "mfc/CMenu.h"

namespace {

// A menu item's text without its mnemonic marks and its key text after the tab.
CString PlainMenuText(const CString& text) {
    // "&Save\tCtrl+S" becomes "Save", and "Cut && &Paste" becomes "Cut & Paste".
    CString plain;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '\t') break;
        if (c == '&') {
            // "&&" stands for one ampersand.
            if (i + 1 < text.GetLength() && text[i + 1] == '&') {
                plain += '&';
                // Steps over the second ampersand, which would otherwise be taken as a mnemonic
                // mark.
                ++i;
            }
            continue;
        }
        plain += c;
    }
    return plain;
}

void AddItems(SECCommandList& list, CMenu& menu) {
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        // A pop-up has no command of its own, so its items are added in its place, to any depth.
        if (CMenu* popup = menu.GetSubMenu(i)) {
            AddItems(list, *popup);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        // Separators report 0, and -1 is the answer for an item without a command id.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        list.AddCommand(id, PlainMenuText(text));
    }
}

}  // namespace

void SECCommandList::AddCommand(UINT nID, const CString& fallback) {
    if (nID == 0) return;
    for (SECCommandInfo& listed : m_commands) {
        if (listed.nID != nID) continue;
        // A command listed by its number (a button without a text) takes the name a menu gives it.
        CString number;
        number.Format("%u", nID);
        // Only a name equal to the id's own digits gives way; a name from a string resource stays.
        if (listed.description == number && !fallback.IsEmpty()) listed.description = fallback;
        return;
    }
    SECCommandInfo info;
    info.nID = nID;
    CString text;
    if (text.LoadString(nID) && !text.IsEmpty()) {
        const int newline = text.Find('\n');
        // "Save the file\nSave" gives "Save". With nothing after the newline, the part before it
        // is used, so "Save\n" also gives "Save".
        info.description = newline >= 0 && newline + 1 < text.GetLength() ? text.Mid(newline + 1)
                                                                           : (newline >= 0 ? text.Left(newline) : text);
    }
    if (info.description.IsEmpty()) info.description = fallback;
    if (info.description.IsEmpty()) info.description.Format("%u", nID);
    m_commands.push_back(info);
}

void SECCommandList::AddMenuCommands(UINT nMenuID) {
    CMenu menu;
    if (!menu.LoadMenu(nMenuID)) return;
    AddItems(*this, menu);
}

SECCommandList SECCommandList::FromManager(const SECToolBarManager& manager) {
    SECCommandList list;
    for (const SECBtnMapEntry& entry : manager.GetButtonMap()) list.AddCommand(entry.m_nID);
    for (UINT menu : manager.GetMenus()) list.AddMenuCommands(menu);
    return list;
}

// The pointer leads into the vector, so a later AddCommand may invalidate it.
const SECCommandInfo* SECCommandList::Find(UINT nID) const {
    for (const SECCommandInfo& info : m_commands)
        if (info.nID == nID) return &info;
    return nullptr;
}
