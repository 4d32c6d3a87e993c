#pragma once
// Inside the platform only: the tables of compiled resources (menus, cursors) that modules register when
// they are loaded, found by module as Windows finds a resource.

#include <cstddef>
#include <vector>

#include "win32/WinTypes.h"

namespace win32::detail {

enum class ResourceKind { menu, cursor };

struct ResourceTable {
    const void* entries;
    std::size_t count;
};

void registerResourceTable(ResourceKind kind, HMODULE module, const void* entries, std::size_t count);
void unregisterResourceTable(ResourceKind kind, const void* entries);
// A null module stands for the program.
std::vector<ResourceTable> resourceTablesOf(ResourceKind kind, HMODULE module);

}  // namespace win32::detail
