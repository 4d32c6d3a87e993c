#include "gdi/GdiObjectTable.h"

#include <mutex>
#include <unordered_map>

#include "win32/LastError.h"

namespace gdi::detail {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::uint32_t, std::shared_ptr<GdiObject>> objects;
    // Handles step by 4 from here and are never handed out twice; they stay within 32 bits.
    std::uint32_t next = 0x00000104;
};

// Never destroyed: objects may be released by other libraries' static destructors at exit.
Table& table() {
    static auto* instance = new Table;
    return *instance;
}

std::uint32_t valueOf(HGDIOBJ handle) {
    const auto raw = reinterpret_cast<std::uintptr_t>(handle);
    return raw > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(raw);
}

}  // namespace

HGDIOBJ addObject(std::shared_ptr<GdiObject> object) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (t.next > 0xFFFFFFF0u) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const std::uint32_t value = t.next;
    t.next += 4;
    t.objects.emplace(value, std::move(object));
    return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(value));
}

std::shared_ptr<GdiObject> findObject(HGDIOBJ handle) {
    const std::uint32_t value = valueOf(handle);
    if (value == 0) return nullptr;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.objects.find(value);
    return it == t.objects.end() ? nullptr : it->second;
}

bool removeObject(HGDIOBJ handle) {
    const std::uint32_t value = valueOf(handle);
    std::shared_ptr<GdiObject> gone;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.objects.find(value);
    if (it == t.objects.end()) return false;
    if (it->second->stock) return true;
    // The object may own further handles' objects; let it go outside the lock's scope of use.
    gone = std::move(it->second);
    t.objects.erase(it);
    return true;
}

}  // namespace gdi::detail
