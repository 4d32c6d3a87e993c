#pragma once
// The toolkit's shortcut-key dialog: the commands in a list, the keys of the chosen command in another;
// a key typed by its name ("Ctrl+K", "Shift+F5") is assigned to the chosen command (taken from any command
// that had it), a chosen key is removed. The table it works on is a copy; OK keeps it.

#include "grid/SECCommandList.h"
#include "grid/SECShortcutTable.h"
#include "mfc/CDialog.h"

// The dialog and its controls.
constexpr UINT SEC_IDD_SHORTCUTS = 20520;
constexpr UINT SEC_IDC_SHORTCUT_COMMANDS = 20521;
constexpr UINT SEC_IDC_SHORTCUT_KEYS = 20522;
constexpr UINT SEC_IDC_SHORTCUT_NEWKEY = 20523;
constexpr UINT SEC_IDC_SHORTCUT_ASSIGN = 20524;
constexpr UINT SEC_IDC_SHORTCUT_REMOVE = 20525;

class SECShortcutDlg : public CDialog {
public:
    SECShortcutDlg(const SECCommandList& commands, const SECShortcutTable& table, CWnd* pParent = nullptr);

    // Runs with the toolkit's own dialog description.
    INT_PTR DoModal() override;

    // Whether the operator changed the table before OK.
    BOOL IsChanged() const { return m_bChanged; }
    const SECShortcutTable& GetTable() const { return m_table; }

protected:
    BOOL OnInitDialog() override;
    void OnCommandChanged();
    void OnAssign();
    void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    // The command chosen in the list; 0 when none is.
    UINT ChosenCommand() const;
    void ShowKeys();

    const SECCommandList& m_commands;
    SECShortcutTable m_table;
    BOOL m_bChanged = FALSE;
};
