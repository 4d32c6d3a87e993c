/*
 * Keeps one process-wide map from module handle to the string tables registered under it, so that
 * an id is looked for only among the tables of one module. Constructing a registration enters it
 * in the map and destroying it takes it out; findModuleString asks each of the module's tables in
 * turn. One mutex guards the map in all three.
 */
#include "win32/StringTable.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "win32/Module.h"

namespace {

std::mutex& tablesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: tables of libraries unloaded at exit leave after this file's statics would be gone.
std::multimap<HMODULE, const StringTableRegistration*>& tables() {
    static auto* registered = new std::multimap<HMODULE, const StringTableRegistration*>;
    return *registered;
}

}  // namespace

StringTableRegistration::StringTableRegistration(const StringTableEntry* entries, std::size_t count)
    : m_module(moduleOfAddress(entries)), m_entries(entries), m_count(count) {
    std::lock_guard lock(tablesMutex());
    tables().emplace(m_module, this);
}

StringTableRegistration::~StringTableRegistration() {
    std::lock_guard lock(tablesMutex());
    // Several tables may share a module, so just the entry that holds this object goes; erasing by
    // key would drop the others too.
    auto [first, last] = tables().equal_range(m_module);
    for (auto it = first; it != last; ++it) {
        if (it->second == this) {
            tables().erase(it);
            break;
        }
    }
}

const char* StringTableRegistration::find(UINT id) const {
    const StringTableEntry* end = m_entries + m_count;
    // The binary search needs entries sorted by id and yields the first id not below the wanted
    // one, hence the equality check: with ids 10 and 20, a search for 15 lands on 20 and returns
    // null.
    const StringTableEntry* found =
        std::lower_bound(m_entries, end, id, [](const StringTableEntry& entry, UINT wanted) { return entry.id < wanted; });
    return found != end && found->id == id ? found->text : nullptr;
}

const char* findModuleString(HMODULE module, UINT id) {
    if (module == nullptr) {
        module = GetModuleHandle(nullptr);
    }
    std::lock_guard lock(tablesMutex());
    auto [first, last] = tables().equal_range(module);
    for (auto it = first; it != last; ++it) {
        if (const char* text = it->second->find(id)) {
            return text;
        }
    }
    return nullptr;
}
