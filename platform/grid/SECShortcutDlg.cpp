/*
 * Edits a private copy of a shortcut table through two list boxes and an entry field. The chosen
 * row of the command list decides what the key list shows, so each change of selection or of the
 * table ends in ShowKeys, which refills the key list. Keys travel between the controls and the
 * table as names, written by KeyName and read back by ParseKeyName. The caller's table is
 * untouched; the result is fetched with GetTable.
 */
#include "grid/SECShortcutDlg.h"

#include "mfc/AfxMessageBox.h"
#include "mfc/CComboBox.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/MessageBeep.h"
#include "win32/Module.h"

BEGIN_MESSAGE_MAP(SECShortcutDlg, CDialog)
    ON_LBN_SELCHANGE(SEC_IDC_SHORTCUT_COMMANDS, OnCommandChanged)
    ON_BN_CLICKED(SEC_IDC_SHORTCUT_ASSIGN, OnAssign)
    ON_BN_CLICKED(SEC_IDC_SHORTCUT_REMOVE, OnRemove)
END_MESSAGE_MAP()

SECShortcutDlg::SECShortcutDlg(const SECCommandList& commands, const SECShortcutTable& table, CWnd* pParent)
    : CDialog(SEC_IDD_SHORTCUTS, pParent), m_commands(commands), m_table(table) {}

INT_PTR SECShortcutDlg::DoModal() {
    // The scope object must live until the modal loop returns, so it is a named local and not a
    // temporary.
    const CResourceScope resources(thisModule());
    return CDialog::DoModal();
}

BOOL SECShortcutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(SEC_IDC_SHORTCUT_COMMANDS));
    if (list != nullptr) {
        for (const SECCommandInfo& command : m_commands.GetCommands()) {
            const int item = list->AddString(command.description);
            // The id is stored with the row AddString returned, so ChosenCommand does not depend
            // on the order of the list.
            list->SetItemData(item, command.nID);
        }
        if (list->GetCount() > 0) list->SetCurSel(0);
    }
    // SetCurSel sends no selection message, so the first command's keys are filled in here.
    ShowKeys();
    return TRUE;
}

UINT SECShortcutDlg::ChosenCommand() const {
    auto* list = static_cast<CListBox*>(GetDlgItem(SEC_IDC_SHORTCUT_COMMANDS));
    if (list == nullptr) return 0;
    const int item = list->GetCurSel();
    return item >= 0 ? static_cast<UINT>(list->GetItemData(item)) : 0;
}

void SECShortcutDlg::ShowKeys() {
    auto* keys = static_cast<CListBox*>(GetDlgItem(SEC_IDC_SHORTCUT_KEYS));
    if (keys == nullptr) return;
    keys->ResetContent();
    for (const ACCEL& key : m_table.KeysOf(ChosenCommand())) keys->AddString(SECShortcutTable::KeyName(key));
}

void SECShortcutDlg::OnCommandChanged() { ShowKeys(); }

void SECShortcutDlg::OnAssign() {
    CString name;
    GetDlgItemText(SEC_IDC_SHORTCUT_NEWKEY, name);
    const UINT command = ChosenCommand();
    const std::optional<ACCEL> key = SECShortcutTable::ParseKeyName(name);
    // A refused name stays in the field, so the operator can correct it.
    if (command == 0 || !key) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    m_table.Assign(*key, command);
    m_bChanged = TRUE;
    SetDlgItemText(SEC_IDC_SHORTCUT_NEWKEY, "");
    ShowKeys();
}

void SECShortcutDlg::OnRemove() {
    auto* keys = static_cast<CListBox*>(GetDlgItem(SEC_IDC_SHORTCUT_KEYS));
    const int item = keys != nullptr ? keys->GetCurSel() : -1;
    // A missing list and a list without a selection both give a negative index.
    if (item < 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    CString name;
    keys->GetText(item, name);
    if (const std::optional<ACCEL> key = SECShortcutTable::ParseKeyName(name); key && m_table.RemoveKey(*key))
        m_bChanged = TRUE;
    ShowKeys();
}
