#pragma once
// One registry hive in memory, and its text form: the ANSI ".reg" layout that regedit writes, so that a
// person can read and edit it:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Lumetra\Lumetra\Lumetra]
//   "ConnectFlag"=dword:00000001
//   "LastFolder"="C:\\Data"
//   "Placement"=hex:2c,00,00,00
//   @="the key's default value"
//
// Strings escape '\' and '"' with a backslash and control characters as \xNN; a REG_SZ whose data is not
// one NUL-terminated string, and every type other than REG_SZ, REG_DWORD and REG_BINARY, is written as
// hex(type):bytes. Key and value names compare without regard to ASCII letter case and keep the spelling
// they were created with.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"

namespace win32 {

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string path;   // below the hive, components joined by '\'; empty for the hive's root
    std::vector<RegistryValue> values;

    RegistryValue* findValue(std::string_view name);
    // Replaces the value of that name (keeping its place) or appends it.
    void setValue(std::string_view name, DWORD type, std::vector<BYTE> data);
    bool eraseValue(std::string_view name);
};

class RegistryHive {
public:
    // Reads the text form; lines it does not understand are skipped.
    static RegistryHive parse(std::string_view text);
    std::string serialize(std::string_view hiveName) const;

    // Paths as the API receives them: components separated by '\', empty components ignored.
    static std::string normalizePath(std::string_view path);
    static std::string joinPath(std::string_view parent, std::string_view child);

    // The root key always exists.
    RegistryKey* find(std::string_view path);
    // Creates the key and any missing parents; `created` tells whether the key itself was new.
    RegistryKey& create(std::string_view path, bool& created);
    bool hasSubKeys(std::string_view path) const;
    bool erase(std::string_view path);
    // The key and every key below it; false when there was none.
    bool eraseTree(std::string_view path);

private:
    static std::string fold(std::string_view path);

    std::map<std::string, RegistryKey> m_keys;   // by folded path
};

}  // namespace win32
