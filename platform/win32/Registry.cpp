/*
 * Implements registry calls on hive files, one per root, kept in the family's home folder. An open
 * key is a heap record holding root, path and access rights, and a mutex-guarded set knows which
 * records are open; no hive data is kept in memory between calls. A call first turns its handle
 * into a copy through resolve. Reading calls then parse the file with loadHive, while changes run
 * as a callback inside updateHive, which parses, edits and commits under the file lock. A key can
 * therefore vanish while a handle to it is open, so the value functions look its path up again.
 */
#include "win32/Registry.h"

#include <unistd.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <set>

#include "win32/AtomicFile.h"
#include "win32/Module.h"
#include "win32/RegistryHive.h"

namespace {
enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };
}

// An open key: which hive, the key's path below it and the access it was opened with.
struct HKEY__ {
    RegistryRoot root;
    std::string path;
    REGSAM access;
};

namespace {

using win32::RegistryHive;
using win32::RegistryKey;

// Values beyond this size belong in files; the limit keeps a stray size from filling the hive.
constexpr DWORD kMaxValueBytes = 1u << 20;
// Asking for either of these rights makes the open and create calls check that the hive can be
// written.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// Guards the handle set. Being a local static, it is constructed on first use and so is ready even
// for calls made during static initialisation.
std::mutex& handlesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed, so that keys can still be closed from destructors that run at exit.
std::set<HKEY>& openHandles() {
    static auto* handles = new std::set<HKEY>;
    return *handles;
}

const char* rootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::ClassesRoot:
        break;
    }
    return "HKEY_CLASSES_ROOT";
}

// The root name serves as the file name here and is also passed to serialize in updateHive.
std::string hivePath(RegistryRoot root) {
    return familyHome() + rootName(root) + ".reg";
}

// A copy of what a handle stands for, so that no lock is held while the hive file is read.
std::optional<HKEY__> resolve(HKEY key) {
    // The predefined roots are recognised by value and never dereferenced; they stand for the
    // empty path with full access.
    if (key == HKEY_CURRENT_USER) {
        return HKEY__{RegistryRoot::CurrentUser, {}, KEY_ALL_ACCESS};
    }
    if (key == HKEY_LOCAL_MACHINE) {
        return HKEY__{RegistryRoot::LocalMachine, {}, KEY_ALL_ACCESS};
    }
    if (key == HKEY_CLASSES_ROOT) {
        return HKEY__{RegistryRoot::ClassesRoot, {}, KEY_ALL_ACCESS};
    }
    std::lock_guard lock(handlesMutex());
    // Membership is tested before the pointer is followed, so a closed or made-up handle is
    // refused without being read. The copy is made under the lock because RegCloseKey must take
    // the same lock before it deletes the record.
    if (openHandles().count(key) == 0) {
        return std::nullopt;
    }
    return *key;
}

// The caller owns the handle and releases it with RegCloseKey.
HKEY newHandle(RegistryRoot root, std::string path, REGSAM access) {
    HKEY handle = new HKEY__{root, std::move(path), access};
    std::lock_guard lock(handlesMutex());
    openHandles().insert(handle);
    return handle;
}

bool hiveWritable(RegistryRoot root) {
    const std::string path = hivePath(root);
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // The folder must be writable because the file is replaced as a whole; the file itself may be
    // absent. This is an early answer, and a later commit can still fail.
    return access(folder.c_str(), W_OK) == 0 && (access(path.c_str(), F_OK) != 0 || access(path.c_str(), W_OK) == 0);
}

std::optional<RegistryHive> loadHive(RegistryRoot root) {
    const win32::FileText file = win32::readWholeFile(hivePath(root));
    if (file.status == win32::FileText::Status::Failed) {
        return std::nullopt;
    }
    return RegistryHive::parse(file.text);
}

// One change of a hive under its file lock. `change` returns the result code and sets `changed` when the
// hive must be written.
template <typename Change>
LONG updateHive(RegistryRoot root, Change&& change) {
    win32::LockedFileUpdate update(hivePath(root));
    if (!update.ok()) {
        return ERROR_ACCESS_DENIED;
    }
    // Works on the contents under the lock, not on a hive the caller loaded earlier, so changes
    // made in between are not lost.
    RegistryHive hive = RegistryHive::parse(update.contents());
    bool changed = false;
    const LONG result = change(hive, changed);
    // Nothing is written when the callback fails or leaves `changed` false. Its edits are then
    // dropped with the local hive.
    if (result == ERROR_SUCCESS && changed && !update.commit(hive.serialize(rootName(root)))) {
        return ERROR_ACCESS_DENIED;
    }
    return result;
}

}  // namespace

// Gives an empty string for any handle other than the three roots, opened keys included.
std::string registryHivePath(HKEY root) {
    if (root == HKEY_CURRENT_USER) {
        return hivePath(RegistryRoot::CurrentUser);
    }
    if (root == HKEY_LOCAL_MACHINE) {
        return hivePath(RegistryRoot::LocalMachine);
    }
    if (root == HKEY_CLASSES_ROOT) {
        return hivePath(RegistryRoot::ClassesRoot);
    }
    return {};
}

namespace {

// What RegOpenKeyEx and RegCreateKeyEx both look at: the parent key, the full path of the key asked for,
// and whether the hive holds it now.
struct KeyRequest {
    HKEY__ parent;
    std::string path;
    bool exists = false;
};

// Clears the result before anything can fail, so the caller never keeps a stale handle. A null
// subkey means the parent itself. A key that is absent is no error here; `exists` reports it and
// the callers decide.
LONG locate(HKEY key, LPCSTR subKey, PHKEY result, KeyRequest& request) {
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    const auto parent = resolve(key);
    if (!parent) {
        return ERROR_INVALID_HANDLE;
    }
    request.parent = *parent;
    request.path = RegistryHive::joinPath(parent->path, subKey != nullptr ? subKey : "");
    auto hive = loadHive(parent->root);
    if (!hive) {
        return ERROR_BADDB;
    }
    request.exists = hive->find(request.path) != nullptr;
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD /*options*/, REGSAM desired, PHKEY result) {
    KeyRequest request{};
    if (const LONG status = locate(key, subKey, result, request); status != ERROR_SUCCESS) {
        return status;
    }
    if (!request.exists) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Refuses write access when the key is opened, so the caller learns of a read-only hive before
    // trying to set a value.
    if ((desired & kWriteRights) != 0 && !hiveWritable(request.parent.root)) {
        return ERROR_ACCESS_DENIED;
    }
    *result = newHandle(request.parent.root, std::move(request.path), desired);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD /*reserved*/, LPSTR /*keyClass*/, DWORD /*options*/,
                    REGSAM desired, LPSECURITY_ATTRIBUTES /*security*/, PHKEY result, LPDWORD disposition) {
    KeyRequest request{};
    if (const LONG status = locate(key, subKey, result, request); status != ERROR_SUCCESS) {
        return status;
    }
    const RegistryRoot root = request.parent.root;
    bool created = false;
    if (request.exists) {
        if ((desired & kWriteRights) != 0 && !hiveWritable(root)) {
            return ERROR_ACCESS_DENIED;
        }
    } else {
        // The parent's right matters just when something has to be created; opening an existing
        // key does not ask for it.
        if ((request.parent.access & KEY_CREATE_SUB_KEY) == 0) {
            return ERROR_ACCESS_DENIED;
        }
        const LONG status = updateHive(root, [&](RegistryHive& current, bool& changed) {
            // `created` is decided under the lock, not by the earlier look in locate. If create
            // leaves it false, the file is not rewritten and the disposition says the key was
            // opened.
            current.create(request.path, created);
            changed = created;
            return ERROR_SUCCESS;
        });
        if (status != ERROR_SUCCESS) {
            return status;
        }
    }
    if (disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    *result = newHandle(root, std::move(request.path), desired);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        return ERROR_SUCCESS;
    }
    {
        std::lock_guard lock(handlesMutex());
        // The erase settles who frees the record: of two threads closing the same handle, one
        // removes it and the other gets ERROR_INVALID_HANDLE. Once it is out of the set, resolve
        // cannot reach it, so the delete needs no lock.
        if (openHandles().erase(key) == 0) {
            return ERROR_INVALID_HANDLE;
        }
    }
    delete key;
    return ERROR_SUCCESS;
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
    const auto parent = resolve(key);
    if (!parent) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string path = RegistryHive::joinPath(parent->path, subKey != nullptr ? subKey : "");
    if (path.empty()) {
        return ERROR_ACCESS_DENIED;   // a hive's root cannot be deleted
    }
    auto hive = loadHive(parent->root);
    if (!hive) {
        return ERROR_BADDB;
    }
    // Answers for an absent key without taking the file lock. The callback repeats the test
    // because the key may go before the lock is held.
    if (hive->find(path) == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    return updateHive(parent->root, [&](RegistryHive& current, bool& changed) -> LONG {
        if (current.find(path) == nullptr) {
            return ERROR_FILE_NOT_FOUND;
        }
        // A key with subkeys is refused; RegDeleteTree is the call that removes them too.
        if (current.hasSubKeys(path)) {
            return ERROR_ACCESS_DENIED;
        }
        changed = current.erase(path);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteTree(HKEY key, LPCSTR subKey) {
    const auto parent = resolve(key);
    if (!parent) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string path = RegistryHive::joinPath(parent->path, subKey != nullptr ? subKey : "");
    if (path.empty()) {
        return ERROR_ACCESS_DENIED;
    }
    return updateHive(parent->root, [&](RegistryHive& current, bool& changed) -> LONG {
        changed = current.eraseTree(path);
        return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD /*reserved*/, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    const auto handle = resolve(key);
    if (!handle) {
        return ERROR_INVALID_HANDLE;
    }
    if ((handle->access & KEY_QUERY_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    // A buffer without a size gives no limit for the copy.
    if (data != nullptr && dataSize == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    auto hive = loadHive(handle->root);
    if (!hive) {
        return ERROR_BADDB;
    }
    RegistryKey* found = hive->find(handle->path);
    if (found == nullptr) {
        // The handle is still open but its key has been removed from the hive, which is told apart
        // from a missing value.
        return ERROR_KEY_DELETED;
    }
    const win32::RegistryValue* value = found->findValue(valueName != nullptr ? valueName : "");
    if (value == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type != nullptr) {
        *type = value->type;
    }
    // Without a size pointer the call just tests that the value exists and reports its type.
    if (dataSize == nullptr) {
        return ERROR_SUCCESS;
    }
    const auto size = static_cast<DWORD>(value->data.size());
    // The capacity must be read before the same variable receives the real size. A 10-byte value
    // with room for 4 sets the size to 10, leaves the buffer alone and returns ERROR_MORE_DATA.
    const DWORD room = *dataSize;
    *dataSize = size;
    if (data == nullptr) {
        return ERROR_SUCCESS;
    }
    if (room < size) {
        return ERROR_MORE_DATA;
    }
    if (size > 0) {
        std::memcpy(data, value->data.data(), size);
    }
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD dataSize) {
    const auto handle = resolve(key);
    if (!handle) {
        return ERROR_INVALID_HANDLE;
    }
    if ((handle->access & KEY_SET_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    // Null data is accepted with size 0 and stores an empty value. Exactly 1048576 bytes still
    // pass.
    if ((data == nullptr && dataSize != 0) || dataSize > kMaxValueBytes) {
        return ERROR_INVALID_PARAMETER;
    }
    std::vector<BYTE> bytes(data, data + dataSize);
    const std::string name = valueName != nullptr ? valueName : "";
    return updateHive(handle->root, [&](RegistryHive& current, bool& changed) -> LONG {
        RegistryKey* found = current.find(handle->path);
        if (found == nullptr) {
            return ERROR_KEY_DELETED;
        }
        // The bytes can be moved because updateHive runs the callback once. A null name has become
        // the empty one, as it does in the query and delete functions.
        found->setValue(name, type, std::move(bytes));
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
    const auto handle = resolve(key);
    if (!handle) {
        return ERROR_INVALID_HANDLE;
    }
    if ((handle->access & KEY_SET_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    const std::string name = valueName != nullptr ? valueName : "";
    return updateHive(handle->root, [&](RegistryHive& current, bool& changed) -> LONG {
        RegistryKey* found = current.find(handle->path);
        if (found == nullptr) {
            return ERROR_KEY_DELETED;
        }
        // The error result keeps updateHive from writing the file when there was no such value.
        if (!found->eraseValue(name)) {
            return ERROR_FILE_NOT_FOUND;
        }
        changed = true;
        return ERROR_SUCCESS;
    });
}
