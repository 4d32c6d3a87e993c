/*
 * Keeps a process-wide table from extension to type name, guarded by a mutex. Registering and
 * looking up both go through keyOf, so they agree on the key.
 */
#include "mfc/FileTypes.h"

#include <map>
#include <mutex>
#include <string>

#include "win32/AsciiCase.h"

namespace {

struct Registry {
    std::mutex lock;
    // By the extension without its dot, in lower case.
    std::map<std::string, CString> types;
};

// Built on first use, so a registration made during static initialisation finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

// Turns ".LMT" and "lmt" into the same key, "lmt".
std::string keyOf(std::string extension) {
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    return win32::foldCase(extension);
}

}  // namespace

void AfxRegisterFileType(LPCTSTR extension, LPCTSTR typeName) {
    if (extension == nullptr || typeName == nullptr) return;
    const std::string key = keyOf(extension);
    if (key.empty()) return;
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.lock);
    r.types[key] = typeName;
}

CString AfxRegisteredFileType(const CString& fileName) {
    const int dot = fileName.ReverseFind('.');
    // A separator behind the last dot means the dot belongs to a folder: "a.b/run" has no
    // extension.
    if (dot < 0 || fileName.Find('/', dot) >= 0 || fileName.Find('\\', dot) >= 0) return CString();
    const std::string key = keyOf(fileName.Mid(dot + 1).str());
    if (key.empty()) return CString();
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.lock);
    const auto found = r.types.find(key);
    // The name is copied while the lock is still held.
    return found != r.types.end() ? found->second : CString();
}
