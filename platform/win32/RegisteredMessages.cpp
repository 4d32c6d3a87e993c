// Registered window messages and clipboard formats share one table of names, as on Windows.

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <unordered_map>

#include "win32/LastError.h"
#include "win32/Messages.h"

namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

// Gives the same id for the same name in any letter case, whichever public function asks.
UINT registerName(LPCSTR name) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static std::mutex mutex;
    // Allocated once and never freed, so the ids stay usable during exit.
    static auto* table = new std::unordered_map<std::string, UINT>;
    std::lock_guard lock(mutex);
    if (const auto it = table->find(key); it != table->end())
        return it->second;
    // Entries are never removed, so the size yields the next unused id: the third name gets
    // 0xC002. After 16384 names the result is 0x10000 and new names fail, while known ones are
    // still found.
    const UINT id = kFirstRegistered + static_cast<UINT>(table->size());
    if (id > kLastRegistered) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    table->emplace(std::move(key), id);
    return id;
}

}  // namespace

UINT RegisterWindowMessage(LPCSTR name) { return registerName(name); }

UINT RegisterClipboardFormat(LPCSTR name) { return registerName(name); }
