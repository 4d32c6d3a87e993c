#include "win32/NamedObjects.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "win32/KernelLock.h"

namespace win32::detail {

namespace {

std::unordered_map<std::string, std::weak_ptr<KernelObject>>& names() {
    static auto* map = new std::unordered_map<std::string, std::weak_ptr<KernelObject>>;
    return *map;
}

// A private folder of the user: created 0700, and refused when it is a link or someone else's, so that no
// other user can plant or hold our lock files.
std::string runtimeFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/')
        base = xdg;
    else
        base = "/tmp";
    const std::string folder = base + "/lumetra-objects-" + std::to_string(geteuid());
    mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 0077) != 0)
        return {};
    return folder;
}

// Object names may hold any character ("Global\\Name"); only letters, digits and ._- reach the file name.
std::string fileNameOf(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
            (c == '.' && !out.empty())) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (out.size() > 200) {
        // FNV-1a keeps long names apart within the file-name limit.
        std::uint64_t h = 14695981039346656037ull;
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ull;
        out = out.substr(0, 180) + "~" + std::to_string(h);
    }
    return out + ".lock";
}

int openLockFile(const std::string& path) {
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

int flockRetrying(int fd, int operation) {
    int rc;
    do {
        rc = flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Another process holds the guard only for the moment of its own claim; one stopped in that moment must not
// hang this process, whose kernel lock is held meanwhile. Real time, as the lock is a real file's.
bool takeGuard(int guard) {
    for (int i = 0; i < 5000; ++i) {
        if (flock(guard, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        usleep(1000);
    }
    return false;
}

}  // namespace

std::shared_ptr<KernelObject> findNamedLocked(const std::string& name) {
    auto& map = names();
    const auto it = map.find(name);
    if (it == map.end())
        return nullptr;
    auto object = it->second.lock();
    if (!object)
        map.erase(it);
    return object;
}

void addNamedLocked(const std::string& name, const std::shared_ptr<KernelObject>& object) {
    names()[name] = object;
}

int claimProcessName(const std::string& name, bool& heldElsewhere) {
    heldElsewhere = false;
    const std::string folder = runtimeFolder();
    if (folder.empty())
        return -1;
    // Every holder keeps a shared lock on the name's file; whoever can take it exclusively is the first.
    // The guard serialises the test-then-share step, because flock converts a lock non-atomically.
    const int guard = openLockFile(folder + "/.guard");
    if (guard < 0)
        return -1;
    const int fd = openLockFile(folder + "/" + fileNameOf(name));
    if (fd < 0 || !takeGuard(guard)) {
        if (fd >= 0)
            close(fd);
        close(guard);
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        heldElsewhere = true;
    const bool shared = flockRetrying(fd, LOCK_SH) == 0;
    close(guard);  // releases the guard's lock
    if (!shared) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace win32::detail
