/*
 * Keeps accelerators as a flat list of ACCEL entries and converts them between key names, profile
 * values and key messages. Names are built and parsed from the same key and modifier tables, which
 * lets Save and Load use the names as the stored form. TranslateKey turns a key message and the
 * current modifier state into an ACCEL and looks it up with FindCommand. SameKey decides when two
 * entries mean the same key for lookup, assignment and removal.
 */
#include "grid/SECShortcutTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "mfc/CWinApp.h"
#include "win32/AsciiCase.h"
#include "win32/KeyboardState.h"
#include "win32/VirtualKeys.h"

namespace {

struct NamedKey {
    WORD key;
    const char* name;
};

// Keys whose name is not their own character. Letters and digits name themselves; F1 to F24 are counted.
constexpr std::array<NamedKey, 30> kNamedKeys = {{
    {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},        {VK_RETURN, "Enter"},     {VK_PAUSE, "Pause"},
    {VK_ESCAPE, "Esc"},     {VK_SPACE, "Space"},    {VK_PRIOR, "Page Up"},    {VK_NEXT, "Page Down"},
    {VK_END, "End"},        {VK_HOME, "Home"},      {VK_LEFT, "Left"},        {VK_UP, "Up"},
    {VK_RIGHT, "Right"},    {VK_DOWN, "Down"},      {VK_INSERT, "Ins"},       {VK_DELETE, "Del"},
    {0x60, "Num 0"},        {0x61, "Num 1"},        {0x62, "Num 2"},          {0x63, "Num 3"},
    {0x64, "Num 4"},        {0x65, "Num 5"},        {0x66, "Num 6"},          {0x67, "Num 7"},
    {0x68, "Num 8"},        {0x69, "Num 9"},        {VK_MULTIPLY, "Num *"},   {VK_ADD, "Num +"},
    {VK_SUBTRACT, "Num -"}, {VK_DIVIDE, "Num /"},
}};
constexpr NamedKey kDecimalKey = {VK_DECIMAL, "Num ."};
constexpr int kFunctionKeys = 24;

// KeyName writes the modifiers in the order of this array.
constexpr struct {
    BYTE flag;
    std::string_view name;
} kModifiers[] = {{FCONTROL, "Ctrl"}, {FSHIFT, "Shift"}, {FALT, "Alt"}};

constexpr BYTE kModifierMask = FCONTROL | FSHIFT | FALT;

// Virtual key codes of letters and digits equal their uppercase ASCII codes, so the code itself is
// the name. A key without a name gives an empty string, which KeyName passes on.
std::string VirtualKeyName(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    // VK_F5 is four past VK_F1, so it gives 4 + 1, "F5".
    if (key >= VK_F1 && key < VK_F1 + kFunctionKeys) return "F" + std::to_string(key - VK_F1 + 1);
    if (key == kDecimalKey.key) return kDecimalKey.name;
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return named.name;
    return {};
}

// Strips blanks only, not tabs; the result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<WORD> VirtualKeyOf(std::string_view name) {
    // A single "F" is handled here as the letter; only longer names are tried as function keys.
    if (name.size() == 1) {
        const char c = win32::lowerAscii(name.front());
        if (c >= 'a' && c <= 'z') return static_cast<WORD>(c - 'a' + 'A');
        if (c >= '0' && c <= '9') return static_cast<WORD>(c);
    }
    if (name.size() >= 2 && (name.front() == 'F' || name.front() == 'f')) {
        int number = 0;
        const char* last = name.data() + name.size();
        // The number must fill the rest of the name: "F5x" stops early, "F05" has a leading zero
        // and "F25" is out of range, so all three fall through to the named keys and end as
        // nullopt.
        const auto [end, error] = std::from_chars(name.data() + 1, last, number);
        if (error == std::errc() && end == last && name[1] != '0' && number >= 1 && number <= kFunctionKeys)
            return static_cast<WORD>(VK_F1 + number - 1);
    }
    if (win32::equalNoCase(name, kDecimalKey.name)) return kDecimalKey.key;
    for (const NamedKey& named : kNamedKeys)
        if (win32::equalNoCase(name, named.name)) return named.key;
    return std::nullopt;
}

// GetKeyState sets the high bit of its short result while the key is down, which makes the value
// negative.
bool KeyDown(UINT virtualKey) { return GetKeyState(static_cast<int>(virtualKey)) < 0; }

}  // namespace

CString SECShortcutTable::KeyName(const ACCEL& accel) {
    std::string key;
    // With FVIRTKEY the key is a virtual key code, without it a character code; of the latter,
    // only visible ASCII characters have a name.
    if ((accel.fVirt & FVIRTKEY) != 0) {
        key = VirtualKeyName(accel.key);
    } else if (accel.key > ' ' && accel.key < 0x7F) {
        key = std::string(1, static_cast<char>(accel.key));
    }
    if (key.empty()) return CString();
    std::string name;
    for (const auto& modifier : kModifiers) {
        if ((accel.fVirt & modifier.flag) == 0) continue;
        name += modifier.name;
        name += '+';
    }
    name += key;
    return CString(name.c_str());
}

std::optional<ACCEL> SECShortcutTable::ParseKeyName(LPCTSTR name) {
    if (name == nullptr) return std::nullopt;
    std::string_view rest(name);
    // The length is checked before trimming, so surrounding blanks count towards the limit.
    if (rest.size() > static_cast<std::size_t>(kMaxKeyNameLength)) return std::nullopt;
    rest = Trim(rest);
    ACCEL accel;
    accel.fVirt = FVIRTKEY;
    // Modifiers are taken off the front one at a time, so that a key named with a '+' ("Num +") stays whole.
    for (bool found = true; found;) {
        found = false;
        for (const auto& modifier : kModifiers) {
            const std::size_t plus = rest.find('+');
            if (plus == std::string_view::npos || plus == 0) break;
            if (!win32::equalNoCase(Trim(rest.substr(0, plus)), modifier.name)) continue;
            // A repeated modifier, as in "Ctrl+Ctrl+K", makes the whole name invalid.
            if ((accel.fVirt & modifier.flag) != 0) return std::nullopt;
            accel.fVirt = static_cast<BYTE>(accel.fVirt | modifier.flag);
            rest = Trim(rest.substr(plus + 1));
            found = true;
        }
    }
    // Nothing left after the modifiers, as in "Ctrl+", matches no key and is refused.
    const std::optional<WORD> key = VirtualKeyOf(rest);
    if (!key) return std::nullopt;
    accel.key = *key;
    return accel;
}

bool SECShortcutTable::SameKey(const ACCEL& a, const ACCEL& b) {
    // The command is left out of the comparison, as are flags such as FNOINVERT. FVIRTKEY takes
    // part because the same number means different keys as a character and as a virtual key.
    return a.key == b.key && (a.fVirt & (FVIRTKEY | kModifierMask)) == (b.fVirt & (FVIRTKEY | kModifierMask));
}

void SECShortcutTable::Assign(const ACCEL& key, UINT nCmdID) {
    // Removing first keeps one entry per key; the new entry goes to the end, even when the key
    // already had this command.
    RemoveKey(key);
    ACCEL entry = key;
    entry.cmd = static_cast<WORD>(nCmdID);
    m_entries.push_back(entry);
}

BOOL SECShortcutTable::RemoveKey(const ACCEL& key) {
    // Removes each matching entry, since the constructor and Load take entries without checking
    // for duplicates.
    const auto end = std::remove_if(m_entries.begin(), m_entries.end(), [&](const ACCEL& e) { return SameKey(e, key); });
    const bool removed = end != m_entries.end();
    m_entries.erase(end, m_entries.end());
    return removed ? TRUE : FALSE;
}

UINT SECShortcutTable::FindCommand(const ACCEL& key) const {
    // Should a key occur twice, the earlier entry wins.
    for (const ACCEL& entry : m_entries)
        if (SameKey(entry, key)) return entry.cmd;
    return 0;
}

std::vector<ACCEL> SECShortcutTable::KeysOf(UINT nCmdID) const {
    std::vector<ACCEL> keys;
    for (const ACCEL& entry : m_entries)
        if (entry.cmd == nCmdID) keys.push_back(entry);
    return keys;
}

UINT SECShortcutTable::TranslateKey(UINT message, WPARAM virtualKey) const {
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return 0;
    // Pressing a modifier by itself is no shortcut; it only counts as state for the key that
    // follows.
    if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU) return 0;
    ACCEL pressed;
    pressed.fVirt = FVIRTKEY;
    if (KeyDown(VK_CONTROL)) pressed.fVirt |= FCONTROL;
    if (KeyDown(VK_SHIFT)) pressed.fVirt |= FSHIFT;
    if (message == WM_SYSKEYDOWN || KeyDown(VK_MENU)) pressed.fVirt |= FALT;
    pressed.key = static_cast<WORD>(virtualKey);
    return FindCommand(pressed);
}

void SECShortcutTable::Save(LPCTSTR lpszSection) const {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    int written = 0;
    for (const ACCEL& entry : m_entries) {
        const CString key = KeyName(entry);
        // Entries without a name are skipped without using up a number. If the second of three has
        // none, the others become Key0 and Key1 and Count is 2.
        if (key.IsEmpty()) continue;
        CString name;
        name.Format("Key%d", written);
        app->WriteProfileString(lpszSection, name, key);
        name.Format("Command%d", written);
        app->WriteProfileInt(lpszSection, name, entry.cmd);
        ++written;
    }
    app->WriteProfileInt(lpszSection, "Count", written);
}

BOOL SECShortcutTable::Load(LPCTSTR lpszSection) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return FALSE;
    // The default of -1 tells a section without a table from a stored empty table, whose count is
    // 0 and which loads as empty.
    const int count = static_cast<int>(app->GetProfileInt(lpszSection, "Count", -1));
    if (count < 0 || count > kMaxEntries) return FALSE;
    // Entries are collected apart and replace the table only at the end.
    std::vector<ACCEL> entries;
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format("Key%d", i);
        const std::optional<ACCEL> key = ParseKeyName(app->GetProfileString(lpszSection, name, ""));
        name.Format("Command%d", i);
        const int command = static_cast<int>(app->GetProfileInt(lpszSection, name, 0));
        // A missing command reads as 0 and is dropped; the upper limit is what the 16-bit command
        // field can hold.
        if (!key || command <= 0 || command > 0xFFFF) continue;
        ACCEL entry = *key;
        entry.cmd = static_cast<WORD>(command);
        entries.push_back(entry);
    }
    m_entries = std::move(entries);
    return TRUE;
}
