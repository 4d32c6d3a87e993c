/*
 * Answers folder searches from a snapshot. FindFirstFile reads the whole folder, keeps the entries
 * that match the pattern, sorts them and hands out the first; FindNextFile walks the rest, so
 * later changes in the folder do not show. The handle is the address of a heap-allocated Search
 * registered in g_searches. It stays valid until FindClose removes and frees it, and a lock guards
 * the set across threads.
 */
#include "win32/FindFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "win32/AsciiCase.h"
#include "win32/LastError.h"
#include "win32/Module.h"

#ifndef ERROR_NO_MORE_FILES
#define ERROR_NO_MORE_FILES 18L
#endif

namespace {

// The sorted results of one search; next is the index of the entry the following FindNextFile
// hands out.
struct Search {
    std::vector<WIN32_FIND_DATA> found;
    std::size_t next = 0;
};

// Open searches; a handle is the address of its search, checked here before use.
std::mutex g_searchesLock;
std::set<Search*> g_searches;

using win32::lowerAscii;

// Windows wildcards without regard to case, by backtracking over the last "*".
bool matches(const std::string& pattern, const std::string& name) {
    // On a mismatch the last "*" takes in one more character and matching resumes behind it. With
    // "*ab" and "aab", the star first takes nothing and "b" fails against the second "a"; the star
    // then takes one "a" and "ab" matches.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Left-over stars match nothing and were skipped; anything else still in the pattern means the
    // name was too short.
    return p == pattern.size();
}

bool isDotEntry(const std::string& name) { return name == "." || name == ".."; }

// Among the dot entries "." sorts before ".." as the shorter one. Names that differ only in case
// compare equal, so their order among themselves is not fixed.
bool lessWithoutCase(const WIN32_FIND_DATA& a, const WIN32_FIND_DATA& b) {
    const std::string x = a.cFileName;
    const std::string y = b.cFileName;
    if (isDotEntry(x) != isDotEntry(y)) return isDotEntry(x);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char l, char r) { return lowerAscii(l) < lowerAscii(r); });
}

FILETIME fileTime(const timespec& t) {
    // 100-ns intervals since 1601-01-01.
    constexpr unsigned long long kEpochDifference = 11644473600ULL;
    // The seconds move from the 1970 epoch to 1601 before scaling: 1970-01-01 becomes
    // 116444736000000000. Nanoseconds are cut to whole ticks, so 250 gives 2.
    const unsigned long long ticks =
        (static_cast<unsigned long long>(t.tv_sec) + kEpochDifference) * 10000000ULL + static_cast<unsigned long long>(t.tv_nsec) / 100;
    return {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATA describe(const std::string& name, const struct stat& st) {
    WIN32_FIND_DATA data{};
    data.dwFileAttributes = win32::attributesOf(st);
    data.ftCreationTime = fileTime(st.st_ctim);
    data.ftLastAccessTime = fileTime(st.st_atim);
    data.ftLastWriteTime = fileTime(st.st_mtim);
    const auto size = static_cast<unsigned long long>(st.st_size);
    // The size is split into two 32-bit halves: 5368709120 bytes give high 1 and low 1073741824.
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
    std::snprintf(data.cFileName, sizeof data.cFileName, "%s", name.c_str());
    return data;
}

}  // namespace

HANDLE FindFirstFile(LPCSTR fileName, LPWIN32_FIND_DATA findFileData) {
    if (fileName == nullptr || findFileData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = nativePath(fileName);
    const std::size_t cut = path.rfind('/');
    const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
    std::string pattern = cut == std::string::npos ? path : path.substr(cut + 1);
    // Taken literally, the pattern would demand a dot and miss names without one.
    if (pattern == "*.*") pattern = "*";
    if (pattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        // A missing folder needs its own code here, because errorFromErrno turns ENOENT into
        // ERROR_FILE_NOT_FOUND, which means that nothing matched.
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : win32::errorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_unique<Search>();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Longer names would not fit cFileName with their NUL; they are skipped rather than cut to
        // a name that does not exist.
        if (name.size() >= MAX_PATH || !matches(pattern, name)) continue;
        struct stat st {};
        // An entry may vanish between the reading and this call, and is then left out. Links are
        // described themselves, not their targets.
        if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        search->found.push_back(describe(name, st));
    }
    ::closedir(dir);
    if (search->found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(search->found.begin(), search->found.end(), lessWithoutCase);
    *findFileData = search->found[0];
    search->next = 1;
    std::lock_guard<std::mutex> lock(g_searchesLock);
    // Registered before release, so that the unique_ptr still frees the search if the insertion
    // throws.
    g_searches.insert(search.get());
    return search.release();
}

BOOL FindNextFile(HANDLE findFile, LPWIN32_FIND_DATA findFileData) {
    // Held for the whole call, so that FindClose on another thread cannot free the search while it
    // is read.
    std::lock_guard<std::mutex> lock(g_searchesLock);
    auto* search = static_cast<Search*>(findFile);
    // Looks up only the pointer's value; the search is not read until the handle is known to be
    // open.
    if (findFileData == nullptr || g_searches.count(search) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (search->next >= search->found.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *findFileData = search->found[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE findFile) {
    auto* search = static_cast<Search*>(findFile);
    {
        std::lock_guard<std::mutex> lock(g_searchesLock);
        if (g_searches.erase(search) == 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
    }
    // Once erased from the set, the search can no longer be reached by FindNextFile, so it is
    // freed outside the lock.
    delete search;
    return TRUE;
}
