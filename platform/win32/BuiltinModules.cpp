/*
 * Keeps a process-wide list of compiled-in modules and gives them handles, procedure addresses and
 * load counts. Each BuiltinModule adds itself to the list in its constructor; loading looks it up
 * by bare name and returns its address as the handle. Calls that take a handle match it against
 * the list before using it, so a foreign handle gets false or null. One mutex guards both the list
 * and the counts.
 */
#include "win32/BuiltinModules.h"

#include <strings.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const BuiltinModule*> modules;
    std::map<const BuiltinModule*, int> loadCounts;
};

// Never destroyed: modules register during start-up and may be freed from destructors at exit.
Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

// "C:\\Windows\\System32\\IPHLPAPI.DLL" -> "IPHLPAPI".
std::string_view bareName(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (name.size() >= 4 && strncasecmp(name.data() + name.size() - 4, ".dll", 4) == 0)
        name.remove_suffix(4);
    return name;
}

// The caller must hold r.mutex. Lengths are compared first because a view has no terminator and
// because "USER" would otherwise match the start of "USER32"; among equal names the first
// registered wins.
const BuiltinModule* findLocked(Registry& r, std::string_view name) {
    for (const BuiltinModule* module : r.modules) {
        if (module->name().size() == name.size() && strncasecmp(module->name().data(), name.data(), name.size()) == 0)
            return module;
    }
    return nullptr;
}

// The caller must hold r.mutex. Only addresses are compared, so a handle of another kind is never
// dereferenced.
const BuiltinModule* asBuiltin(Registry& r, HMODULE module) {
    for (const BuiltinModule* candidate : r.modules) {
        if (static_cast<const void*>(candidate) == module)
            return candidate;
    }
    return nullptr;
}

}  // namespace

BuiltinModule::BuiltinModule(const char* windowsName, std::initializer_list<BuiltinExport> exports)
    : m_name(bareName(windowsName)), m_exports(exports) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Done last, once name and exports are filled in, since other threads can find the module from
    // here on.
    r.modules.push_back(this);
}

FARPROC BuiltinModule::find(const char* procName) const {
    if (procName == nullptr)
        return nullptr;
    for (const BuiltinExport& entry : m_exports) {
        // Unlike module names, export names must match in letter case.
        if (std::strcmp(entry.name, procName) == 0)
            return entry.address;
    }
    return nullptr;
}

HMODULE loadBuiltinModule(const char* fileName) {
    if (fileName == nullptr)
        return nullptr;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const BuiltinModule* module = findLocked(r, bareName(fileName));
    if (module == nullptr)
        return nullptr;
    ++r.loadCounts[module];
    return reinterpret_cast<HMODULE>(const_cast<BuiltinModule*>(module));
}

bool isBuiltinModule(HMODULE module) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return asBuiltin(r, module) != nullptr;
}

FARPROC builtinProcAddress(HMODULE module, const char* procName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const BuiltinModule* builtin = asBuiltin(r, module);
    return builtin != nullptr ? builtin->find(procName) : nullptr;
}

bool freeBuiltinModule(HMODULE module) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const BuiltinModule* builtin = asBuiltin(r, module);
    if (builtin == nullptr)
        return false;
    auto count = r.loadCounts.find(builtin);
    // A free without a matching load fails here, so the count never drops below zero. At zero the
    // module stays registered and its handle remains valid.
    if (count == r.loadCounts.end() || count->second == 0)
        return false;
    --count->second;
    return true;
}

int builtinModuleLoadCount(const char* fileName) {
    if (fileName == nullptr)
        return 0;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const BuiltinModule* module = findLocked(r, bareName(fileName));
    if (module == nullptr)
        return 0;
    auto count = r.loadCounts.find(module);
    return count == r.loadCounts.end() ? 0 : count->second;
}
