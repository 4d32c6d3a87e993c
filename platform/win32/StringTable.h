#pragma once
// String tables compiled into modules. The table of a library (generated from its text files by
// lumetra_add_string_table, cmake/LumetraResources.cmake) registers itself under its own module handle
// when the library is loaded and leaves when it is unloaded; look-ups go by module handle, as Windows
// finds a string resource in a module.

#include <cstddef>

#include "win32/WinTypes.h"

struct StringTableEntry {
    UINT id;
    const char* text;
};

class StringTableRegistration {
public:
    // `entries` sorted by id, living as long as the module (the generated table is static data).
    StringTableRegistration(const StringTableEntry* entries, std::size_t count);
    ~StringTableRegistration();
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;

    HMODULE module() const { return m_module; }
    const char* find(UINT id) const;

private:
    HMODULE m_module;
    const StringTableEntry* m_entries;
    std::size_t m_count;
};

// The text of `id` in the module's tables; null when the module has no such string. A null module stands
// for the program, as on Windows. The text lives as long as the module stays loaded.
const char* findModuleString(HMODULE module, UINT id);
