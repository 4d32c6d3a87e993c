#pragma once
// The toolkit's keyboard-shortcut table: accelerator entries (a key with Ctrl, Shift and Alt, and the
// command it sends) with their key names ("Ctrl+N", "Shift+F5", "Del"), read back from those names, kept
// in the application's profile, and translated from key messages into commands.

#include <optional>
#include <vector>

#include "mfc/CString.h"
#include "win32/Accelerators.h"
#include "win32/Messages.h"
#include "win32/WinTypes.h"

class SECShortcutTable {
public:
    // Longer names are not key names; a profile value past this is refused before it is looked at.
    static constexpr int kMaxKeyNameLength = 64;
    // A stored table holds at most this many entries; a larger count in the profile is refused.
    static constexpr int kMaxEntries = 512;

    SECShortcutTable() = default;
    explicit SECShortcutTable(std::vector<ACCEL> entries) : m_entries(std::move(entries)) {}

    // "Ctrl+Shift+F5": the modifiers in the order Ctrl, Shift, Alt, then the key's name; empty for a key
    // without a name.
    static CString KeyName(const ACCEL& accel);
    // The key of a name as KeyName writes it (any letter case, blanks around the parts allowed); nullopt
    // for anything else. The command of the result is 0.
    static std::optional<ACCEL> ParseKeyName(LPCTSTR name);

    const std::vector<ACCEL>& GetEntries() const { return m_entries; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // Gives the key to the command; a key has one command, so an older entry of the same key goes.
    void Assign(const ACCEL& key, UINT nCmdID);
    // Takes the key away from whatever command has it; FALSE when no entry has it.
    BOOL RemoveKey(const ACCEL& key);
    // The command of the key; 0 when no entry has it.
    UINT FindCommand(const ACCEL& key) const;
    // The keys of the command, in table order.
    std::vector<ACCEL> KeysOf(UINT nCmdID) const;

    // The command a key message (WM_KEYDOWN or WM_SYSKEYDOWN) stands for, with Ctrl, Shift and Alt as the
    // thread's keyboard state has them; 0 when it stands for none.
    UINT TranslateKey(UINT message, WPARAM virtualKey) const;

    // The entries as key names under "Key<n>" and command ids under "Command<n>", with "Count", in a
    // section of the application's profile. Loading keeps the table as it was when the section holds no
    // table or a count past kMaxEntries; entries whose key cannot be read are left out.
    void Save(LPCTSTR lpszSection) const;
    BOOL Load(LPCTSTR lpszSection);

private:
    static bool SameKey(const ACCEL& a, const ACCEL& b);
    std::vector<ACCEL> m_entries;
};
