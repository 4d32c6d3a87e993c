/*
 * Keeps a process-wide map from module handles to bitmap tables, guarded by one mutex.
 * Registrations add themselves on construction and remove themselves on destruction, and a lookup
 * searches the tables of one module in turn.
 */
#include "gdi/BitmapResources.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "win32/Module.h"

namespace {

std::mutex& registryMutex() {
    // Created on first use, so registrations made during static initialisation find it ready in
    // whatever order they run.
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: libraries unloaded at exit leave after this file's statics would be gone.
std::multimap<HMODULE, const BitmapResourceRegistration*>& registry() {
    static auto* tables = new std::multimap<HMODULE, const BitmapResourceRegistration*>;
    return *tables;
}

}  // namespace

// The module is derived from the table's address, so the table must lie inside the module that
// owns it.
BitmapResourceRegistration::BitmapResourceRegistration(const BitmapResourceEntry* entries, std::size_t count)
    : m_module(moduleOfAddress(entries)), m_entries(entries), m_count(count) {
    std::lock_guard lock(registryMutex());
    registry().emplace(m_module, this);
}

BitmapResourceRegistration::~BitmapResourceRegistration() {
    std::lock_guard lock(registryMutex());
    auto [first, last] = registry().equal_range(m_module);
    for (auto it = first; it != last; ++it) {
        // A module may have several registrations, so only this one goes. The loop must stop here
        // because erase invalidates the iterator.
        if (it->second == this) {
            registry().erase(it);
            break;
        }
    }
}

const BitmapResourceEntry* BitmapResourceRegistration::find(UINT id) const {
    const BitmapResourceEntry* end = m_entries + m_count;
    const BitmapResourceEntry* found =
        std::lower_bound(m_entries, end, id, [](const BitmapResourceEntry& e, UINT wanted) { return e.id < wanted; });
    // lower_bound stops at the first id not below the wanted one: with ids 10 and 20, a search for
    // 15 lands on 20 and is rejected.
    return found != end && found->id == id ? found : nullptr;
}

const BitmapResourceEntry* findModuleBitmap(HMODULE module, UINT id) {
    if (!module) module = GetModuleHandle(nullptr);
    std::lock_guard lock(registryMutex());
    auto [first, last] = registry().equal_range(module);
    for (auto it = first; it != last; ++it)
        if (const BitmapResourceEntry* entry = it->second->find(id)) return entry;
    return nullptr;
}
