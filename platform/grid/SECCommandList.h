#pragma once
// The application's commands as the customisation and the shortcut-key dialog offer them: each command id
// once, with the text that names it.

#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class SECToolBarManager;

struct SECCommandInfo {
    UINT nID = 0;
    CString description;
};

class SECCommandList {
public:
    // The command with its description: the part of its string after the newline (the tip), the whole
    // string when it has none, else the given fallback (a menu item's text), else its number. Strings come
    // from the current resource module. A command already in the list is not added again; one listed by
    // its number takes the fallback.
    void AddCommand(UINT nID, const CString& fallback = CString());
    // Every command item of the menu of the current resource module, pop-ups walked in order.
    void AddMenuCommands(UINT nMenuID);
    // The commands of the manager's button map in map order, then those of the menus it knows.
    static SECCommandList FromManager(const SECToolBarManager& manager);

    const std::vector<SECCommandInfo>& GetCommands() const { return m_commands; }
    // The command's entry; null when the list has none.
    const SECCommandInfo* Find(UINT nID) const;

private:
    std::vector<SECCommandInfo> m_commands;
};
