/*
 * Keeps one process-wide list of resource tables, filed by kind and module and guarded by a mutex.
 * Only the pointer to the entries is stored, so they must outlive their registration.
 */
#include "win32/ResourceTables.h"

#include <map>
#include <mutex>
#include <utility>

#include "win32/Module.h"

namespace win32::detail {

namespace {

std::mutex& tablesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: tables of libraries unloaded at exit leave after this file's statics would be gone.
std::multimap<std::pair<ResourceKind, HMODULE>, ResourceTable>& tables() {
    static auto* registered = new std::multimap<std::pair<ResourceKind, HMODULE>, ResourceTable>;
    return *registered;
}

}  // namespace

void registerResourceTable(ResourceKind kind, HMODULE module, const void* entries, std::size_t count) {
    std::lock_guard lock(tablesMutex());
    tables().emplace(std::make_pair(kind, module), ResourceTable{entries, count});
}

// Without a module to look up, this walks the whole list and removes the first table with the same
// kind and address; an unknown one is ignored.
void unregisterResourceTable(ResourceKind kind, const void* entries) {
    std::lock_guard lock(tablesMutex());
    for (auto it = tables().begin(); it != tables().end(); ++it) {
        if (it->first.first == kind && it->second.entries == entries) {
            tables().erase(it);
            return;
        }
    }
}

// Returns copies, so the caller can go through them after the lock is released. A module may have
// several tables of one kind.
std::vector<ResourceTable> resourceTablesOf(ResourceKind kind, HMODULE module) {
    if (module == nullptr) module = GetModuleHandle(nullptr);
    std::lock_guard lock(tablesMutex());
    std::vector<ResourceTable> found;
    auto [first, last] = tables().equal_range(std::make_pair(kind, module));
    for (auto it = first; it != last; ++it) found.push_back(it->second);
    return found;
}

}  // namespace win32::detail
