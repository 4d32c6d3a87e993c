/*
 * Keeps the version blocks that modules register and answers version queries from them. A
 * VersionInfoRegistration holds its entry in a list, guarded by one mutex, for as long as it
 * lives. The size and data calls look a block up by module file name and flatten it into the same
 * byte layout, so a caller asks for the size, provides a buffer and has it filled. VerQueryValue
 * then works on that buffer alone, without the list or the lock, and the pointers it gives point
 * into the buffer and last no longer than it does.
 */
#include "win32/VersionInfo.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "win32/AsciiCase.h"
#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/WinError.h"

namespace {

// The token, not the module, identifies an entry, since one module may register more than once.
struct Registered {
    unsigned token;
    HMODULE module;
    VersionBlock block;
};

// Never destroyed, like the list it guards, because registrations that end during static
// destruction still lock it.
std::mutex& registryMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// Never destroyed: modules leave it from static destructors.
std::vector<Registered>& registry() {
    // Created at first use, so a registration made by a static constructor finds it whatever the
    // order of initialisation.
    static auto* list = new std::vector<Registered>;
    return *list;
}

std::string_view lastComponent(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The module file name a requested file name stands for.
std::string moduleFileNameOf(std::string_view requested) {
    const std::string name(lastComponent(requested));
    const std::string folded = win32::foldCase(name);
    auto endsWith = [&](std::string_view suffix) {
        // The name must be longer than the suffix, so a bare ".exe" is kept as it is instead of
        // becoming empty.
        return folded.size() > suffix.size() && folded.compare(folded.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    // The suffix is matched without regard to case, but the rest keeps its spelling: "Tool.EXE"
    // becomes "Tool" and "Shape.dll" becomes "libShape.so".
    if (endsWith(".exe")) return name.substr(0, name.size() - 4);
    if (endsWith(".dll")) return "lib" + name.substr(0, name.size() - 4) + ".so";
    return name;
}

bool findBlock(LPCSTR fileName, VersionBlock& out) {
    if (fileName == nullptr || *fileName == '\0') return false;
    const std::string wanted = moduleFileNameOf(fileName);
    std::lock_guard lock(registryMutex());
    const std::vector<Registered>& list = registry();
    // Searched from the newest entry, so of several registrations for the same file name the
    // latest wins.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::string path = moduleFilePath(it->module);
        if (!path.empty() && win32::equalNoCase(lastComponent(path), wanted)) {
            // Copied while the lock is held, since the entry may be removed as soon as it is
            // released.
            out = it->block;
            return true;
        }
    }
    return false;
}

// The copy handed to callers: a tag, the total size, then one record per sub-block: the key's length
// and bytes, the value's length and bytes, each value starting on a four-byte boundary.
constexpr char kTag[4] = {'V', 'B', 'L', 'K'};
// The four bytes of the tag and the four of the total size; the first record starts here.
constexpr std::size_t kHeader = 8;

void align(std::vector<unsigned char>& bytes) {
    while (bytes.size() % 4 != 0) bytes.push_back(0);
}

// Little-endian, as the block is stored whatever the host's order.
void appendU32(std::vector<unsigned char>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// Both numbers go before the value: size is the count of bytes stored, by which a reader finds the
// next record, and length is what VerQueryValue reports to its caller.
void appendRecord(std::vector<unsigned char>& bytes, std::string_view key, const void* value, std::size_t size,
                  std::uint32_t length) {
    appendU32(bytes, static_cast<std::uint32_t>(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    align(bytes);
    appendU32(bytes, static_cast<std::uint32_t>(size));
    appendU32(bytes, length);
    const auto* first = static_cast<const unsigned char*>(value);
    bytes.insert(bytes.end(), first, first + size);
    align(bytes);
}

std::vector<unsigned char> serialise(const VersionBlock& block) {
    std::vector<unsigned char> bytes(kTag, kTag + 4);
    // Holds the place of the total size, which is known only after the last record and is written
    // over this at the end.
    appendU32(bytes, 0);
    std::vector<WORD> pairs;
    for (std::size_t i = 0; i < block.translationCount; ++i) {
        // Language first, then code page: two translations make four words, a value of 8 bytes.
        pairs.push_back(block.translations[i].language);
        pairs.push_back(block.translations[i].codePage);
    }
    // A block without translations gets no such record, so a query for it finds nothing.
    if (!pairs.empty()) {
        const std::size_t size = pairs.size() * sizeof(WORD);
        appendRecord(bytes, "\\VarFileInfo\\Translation", pairs.data(), size, static_cast<std::uint32_t>(size));
    }
    for (std::size_t i = 0; i < block.stringCount; ++i) {
        const VersionStringEntry& e = block.strings[i];
        if (e.name == nullptr || e.value == nullptr) continue;
        char key[300];
        std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\%s", e.language, e.codePage, e.name);
        // The closing zero is stored and counted, so a caller can use the value in place as a C
        // string.
        const std::size_t size = std::strlen(e.value) + 1;
        appendRecord(bytes, key, e.value, size, static_cast<std::uint32_t>(size));
    }
    const auto total = static_cast<std::uint32_t>(bytes.size());
    std::memcpy(bytes.data() + 4, &total, 4);
    return bytes;
}

std::uint32_t readU32(const unsigned char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

// Rounds up to a multiple of four, as align pads when writing: 5 becomes 8, and 8 stays 8.
std::size_t aligned(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

}  // namespace

VersionInfoRegistration::VersionInfoRegistration(HMODULE module, const VersionBlock& block) {
    static unsigned next = 0;
    std::lock_guard lock(registryMutex());
    // The counter changes under the registry's lock, so two threads registering at once get
    // different tokens.
    m_token = ++next;
    registry().push_back({m_token, module, block});
}

VersionInfoRegistration::~VersionInfoRegistration() {
    std::lock_guard lock(registryMutex());
    // Removes only this object's entry; another registration of the same module stays.
    std::erase_if(registry(), [this](const Registered& r) { return r.token == m_token; });
}

DWORD GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle) {
    if (handle != nullptr) *handle = 0;
    VersionBlock block{};
    if (!findBlock(fileName, block)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return 0;
    }
    return static_cast<DWORD>(serialise(block).size());
}

BOOL GetFileVersionInfo(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
    VersionBlock block{};
    if (data == nullptr || !findBlock(fileName, block)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return FALSE;
    }
    const std::vector<unsigned char> bytes = serialise(block);
    // A larger buffer is accepted; the total stored in the block, not the buffer's size, later
    // tells VerQueryValue where the records end.
    if (size < bytes.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    return TRUE;
}

BOOL VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr) return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(block);
    if (std::memcmp(bytes, kTag, 4) != 0) return FALSE;
    // The caller passes no buffer size, so the walk is bounded by the total the block carries.
    const std::size_t total = readU32(bytes + 4);
    std::size_t at = kHeader;
    while (at + 4 <= total) {
        const std::size_t keySize = readU32(bytes + at);
        const std::size_t keyAt = at + 4;
        // Compared with the bytes that remain rather than added to the offset, so that a huge size
        // cannot wrap the sum.
        if (keySize > total - keyAt) return FALSE;
        const std::string_view key(reinterpret_cast<const char*>(bytes + keyAt), keySize);
        // The offsets repeat the padding of appendRecord: after the key, then 8 bytes for size and
        // length, then the value.
        const std::size_t valueHeader = aligned(keyAt + keySize);
        if (valueHeader + 8 > total) return FALSE;
        const std::size_t valueSize = readU32(bytes + valueHeader);
        const std::size_t valueAt = valueHeader + 8;
        if (valueSize > total - valueAt) return FALSE;
        // The key is compared as a whole path and without regard to case. The length reported for
        // a string includes its closing zero.
        if (win32::equalNoCase(key, subBlock)) {
            *buffer = const_cast<unsigned char*>(bytes + valueAt);
            *length = readU32(bytes + valueHeader + 4);
            return TRUE;
        }
        // The next record begins after the padding that follows the value.
        at = aligned(valueAt + valueSize);
    }
    return FALSE;
}
