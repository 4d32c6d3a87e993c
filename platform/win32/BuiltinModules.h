#pragma once
// Libraries that Windows itself supplies and that this platform compiles in. LoadLibrary finds them by
// their Windows name (folder and ".dll" ignored, letter case too) before it looks beside the program, and
// GetProcAddress and FreeLibrary serve them like loaded libraries. A built-in module's handle is the
// address of its descriptor; it stays valid for the whole process.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "win32/Module.h"

struct BuiltinExport {
    const char* name;
    FARPROC address;
};

// Declared at namespace scope in the file that implements the module; registers it for the process.
class BuiltinModule {
public:
    BuiltinModule(const char* windowsName, std::initializer_list<BuiltinExport> exports);
    BuiltinModule(const BuiltinModule&) = delete;
    BuiltinModule& operator=(const BuiltinModule&) = delete;

    const std::string& name() const { return m_name; }
    // Null when the module exports no such name.
    FARPROC find(const char* procName) const;

private:
    std::string m_name;  // without ".dll"
    std::vector<BuiltinExport> m_exports;
};

// The handle of the built-in module of that name, counted like a loaded library; null when there is none.
HMODULE loadBuiltinModule(const char* fileName);
bool isBuiltinModule(HMODULE module);
FARPROC builtinProcAddress(HMODULE module, const char* procName);
// False when the module is not built in or was not loaded.
bool freeBuiltinModule(HMODULE module);
// How often the built-in module of that name is loaded now (for tests).
int builtinModuleLoadCount(const char* fileName);
