/*
 * Maps the Windows module calls onto the dynamic linker, using as handle the base address that
 * dladdr reports for a mapped file. LoadLibrary asks the built-in modules first, then turns the
 * name into a file in the program's folder, opens it and records the dlopen handle under the base
 * address. GetProcAddress and FreeLibrary go through that record, which a mutex guards, so a
 * module loaded in another way is unknown to them. The path functions need no record: they ask
 * dladdr about the handle itself.
 */
#include "win32/Module.h"

#include "win32/BuiltinModules.h"

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <strings.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace {

// Libraries opened by LoadLibrary, so that FreeLibrary can give each dlopen back.
struct LoadedLibrary {
    // What dlsym and dlclose need; the map's key is the base address, a different value.
    void* handle = nullptr;
    // LoadLibrary calls not yet balanced by FreeLibrary; the entry is erased when this reaches 0.
    int count = 0;
};

std::mutex& loadedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed, so that a library can still be freed from a destructor that runs at exit.
std::map<HMODULE, LoadedLibrary>& loadedLibraries() {
    static auto* libraries = new std::map<HMODULE, LoadedLibrary>;
    return *libraries;
}

std::string programPath() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) {
        return {};
    }
    // readlink writes no terminating NUL, so the returned length alone marks the end of the path.
    path.resize(static_cast<std::size_t>(length));
    return path;
}

bool endsWithNoCase(std::string_view text, std::string_view tail) {
    // The size test comes first, as the subtraction below would otherwise point before the start
    // of the text.
    return text.size() >= tail.size() &&
           strncasecmp(text.data() + text.size() - tail.size(), tail.data(), tail.size()) == 0;
}

// The file in the program's folder that stands for a Windows library name (see Module.h).
std::string libraryPathFor(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (endsWithNoCase(name, ".dll")) {
        name.remove_suffix(4);
    } else if (!name.empty() && name.back() == '.') {
        name.remove_suffix(1);   // Windows: a trailing dot means "no extension"
    }
    // ".dll" ends up empty here and ".." has become ".": neither names a library.
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    const std::string folder = programFolder();
    const std::string wanted = "lib" + std::string(name) + ".so";
    // The exact spelling wins over a variant in letter case, and the folder is read only when it
    // is absent.
    if (access((folder + wanted).c_str(), F_OK) == 0) {
        return folder + wanted;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) {
        return {};
    }
    while (const dirent* entry = readdir(dir.get())) {
        if (strcasecmp(entry->d_name, wanted.c_str()) == 0) {
            return folder + entry->d_name;
        }
    }
    return {};
}

}  // namespace

HMODULE moduleOfAddress(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fbase == nullptr) {
        return nullptr;
    }
    return static_cast<HMODULE>(info.dli_fbase);
}

HMODULE GetModuleHandle(LPCSTR moduleName) {
    if (moduleName != nullptr) {
        return nullptr;
    }
    // The program headers of the executable lie inside its own mapping.
    static const HMODULE program = moduleOfAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return program;
}

HMODULE LoadLibrary(LPCSTR fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        return nullptr;
    }
    if (HMODULE builtin = loadBuiltinModule(fileName)) {
        return builtin;
    }
    const std::string path = libraryPathFor(fileName);
    if (path.empty()) {
        return nullptr;
    }
    // RTLD_NOW makes an unresolved symbol fail the load here instead of at a later call;
    // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    // The dlopen handle is not the mapping address. The link map's l_ld points at the dynamic
    // section inside the mapping, from which the base address can be found.
    link_map* map = nullptr;
    const HMODULE module =
        dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr ? moduleOfAddress(map->l_ld) : nullptr;
    if (module == nullptr) {
        dlclose(handle);
        return nullptr;
    }
    std::lock_guard lock(loadedMutex());
    // The first load creates the entry with a count of 0; a repeated load finds the same base
    // address and only raises the count.
    LoadedLibrary& library = loadedLibraries()[module];
    library.handle = handle;
    ++library.count;
    return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (procName == nullptr) {
        return nullptr;
    }
    if (isBuiltinModule(module)) {
        return builtinProcAddress(module, procName);
    }
    void* handle = nullptr;
    {
        std::lock_guard lock(loadedMutex());
        auto found = loadedLibraries().find(module);
        if (found == loadedLibraries().end()) {
            return nullptr;
        }
        handle = found->second.handle;
    }
    return reinterpret_cast<FARPROC>(dlsym(handle, procName));
}

BOOL FreeLibrary(HMODULE module) {
    if (isBuiltinModule(module)) {
        return freeBuiltinModule(module) ? TRUE : FALSE;
    }
    void* handle = nullptr;
    {
        std::lock_guard lock(loadedMutex());
        auto found = loadedLibraries().find(module);
        if (found == loadedLibraries().end()) {
            return FALSE;
        }
        handle = found->second.handle;
        if (--found->second.count == 0) {
            loadedLibraries().erase(found);
        }
    }
    // Called with the mutex released, because unloading can run the library's destructors, and one
    // that calls FreeLibrary would lock the mutex again.
    return dlclose(handle) == 0 ? TRUE : FALSE;
}

std::string moduleFilePath(HMODULE module) {
    if (module == nullptr || module == GetModuleHandle(nullptr)) {
        return programPath();
    }
    Dl_info info{};
    // The base must equal the handle: an address somewhere inside a module is not accepted as its
    // handle.
    if (dladdr(module, &info) == 0 || info.dli_fbase != module || info.dli_fname == nullptr ||
        *info.dli_fname == '\0') {
        return {};
    }
    if (info.dli_fname[0] == '/') {
        return info.dli_fname;
    }
    char resolved[PATH_MAX];
    return realpath(info.dli_fname, resolved) != nullptr ? std::string(resolved) : std::string(info.dli_fname);
}

DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size) {
    const std::string path = moduleFilePath(module);
    if (path.empty() || fileName == nullptr || size == 0) {
        return 0;
    }
    // The NUL needs a byte too. A 10-character path with size 10 is cut to 9 characters and
    // returns 10; with size 11 it fits and returns 10 as well.
    if (path.size() >= size) {
        std::memcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = '\0';
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

std::string moduleFolder(HMODULE module) {
    const std::string path = moduleFilePath(module);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string programFolder() {
    return moduleFolder(nullptr);
}

std::string nativePath(const char* windowsPath) {
    std::string path = windowsPath != nullptr ? windowsPath : "";
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}
