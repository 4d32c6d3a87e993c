/*
 * Carries out Win32 file calls with POSIX calls and std::filesystem. The calls that touch the disk
 * first turn a Windows-style name into a native one with nativePath, then make the system call. A
 * failed system call goes through errorFromErrno, in most places by way of fail, so that the
 * caller finds a Win32 code in GetLastError. Names handed back to the caller keep the separators
 * the caller wrote. No state is kept between calls except a counter that varies where the search
 * for a free temporary name starts.
 */
#include "win32/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "win32/LastError.h"
#include "win32/Module.h"

#ifndef ERROR_NOT_SAME_DEVICE
#define ERROR_NOT_SAME_DEVICE 17L
#endif
#ifndef ERROR_GEN_FAILURE
#define ERROR_GEN_FAILURE 31L
#endif
#ifndef ERROR_DISK_FULL
#define ERROR_DISK_FULL 112L
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif
#ifndef ERROR_FILE_EXISTS
#define ERROR_FILE_EXISTS 80L
#endif

namespace {

// Serves both as the 16-bit mask and as the count of usable numbers, 1 to 65535; 0 is left out
// because GetTempFileName answers it for failure.
constexpr unsigned kUniqueNumbers = 0xFFFF;

// The result is false in every case, so a caller can record the error and fail in one expression,
// such as "call == 0 || fail(errno)".
bool fail(int error) {
    SetLastError(win32::errorFromErrno(error));
    return false;
}

// Moves without replacing: the kernel's no-replace rename, or on file systems without it a hard link
// (which refuses an existing name) and the removal of the old name.
bool moveNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These three codes can mean that the rename flag is not supported here. Any other code is a
    // real answer, such as EEXIST for a taken name, and must not lead to the fallback.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return fail(errno);
    if (::link(from.c_str(), to.c_str()) != 0) return fail(errno);
    if (::unlink(from.c_str()) != 0) {
        // The new name is taken away again so that a failed move does not leave the file under two
        // names. The error is saved first because the second unlink may overwrite errno.
        const int error = errno;
        ::unlink(to.c_str());
        return fail(error);
    }
    return true;
}

// Joins the way the folder is written: after its own last separator kind, a backslash when it has none.
std::string joinFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    if (last == '\\' || last == '/') return folder + name;
    const std::size_t separator = folder.find_last_of("\\/");
    // "a/b" and "n" give "a/b/n", while "C:" has no separator and gives "C:\n" with a backslash.
    return folder + (separator != std::string::npos ? folder[separator] : '\\') + name;
}

// The number is written in upper-case hex without leading zeros: prefix "abcd" and 26 give
// "abc1A.TMP". The mask keeps it to four digits, which fit the buffer with their NUL.
std::string tempName(const std::string& folder, const std::string& prefix, unsigned unique) {
    char number[8];
    std::snprintf(number, sizeof number, "%X", unique & kUniqueNumbers);
    return joinFolder(folder, prefix.substr(0, 3) + number + ".TMP");
}

// Mixes clock, process id and a call counter so that callers tend to start at different numbers;
// the result lies in 1 to 65535. It need not be unique, since the exclusive open in
// GetTempFileName settles who gets a name.
unsigned startingNumber() {
    static std::atomic<unsigned> calls{0};
    const auto ticks = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (ticks ^ (static_cast<unsigned>(::getpid()) << 8) ^ (calls++ * 7919u)) % kUniqueNumbers + 1;
}

}  // namespace

namespace win32 {

DWORD errorFromErrno(int error) {
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST:
    case ENOTEMPTY: return ERROR_ALREADY_EXISTS;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_GEN_FAILURE;
    }
}

// Read-only reflects the owner's write bit alone, not what the calling process may do. NORMAL
// stands only when no other attribute applies; a folder without owner write gives 0x11.
DWORD attributesOf(const struct stat& st) {
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (S_ISLNK(st.st_mode)) attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace win32

DWORD GetFileAttributes(LPCSTR fileName) {
    struct stat st {};
    if (fileName == nullptr || ::lstat(nativePath(fileName).c_str(), &st) != 0) {
        SetLastError(fileName == nullptr ? ERROR_INVALID_PARAMETER : win32::errorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    return win32::attributesOf(st);
}

BOOL MoveFile(LPCSTR existingName, LPCSTR newName) {
    if (existingName == nullptr || newName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return moveNoReplace(nativePath(existingName), nativePath(newName)) ? TRUE : FALSE;
}

BOOL DeleteFile(LPCSTR fileName) {
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ::unlink(nativePath(fileName).c_str()) == 0 || fail(errno) ? TRUE : FALSE;
}

BOOL CreateDirectory(LPCSTR pathName, LPSECURITY_ATTRIBUTES) {
    if (pathName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The process umask narrows these permissions.
    return ::mkdir(nativePath(pathName).c_str(), 0777) == 0 || fail(errno) ? TRUE : FALSE;
}

BOOL CopyFile(LPCSTR existingName, LPCSTR newName, BOOL failIfExists) {
    if (existingName == nullptr || newName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    if (fs::copy_file(nativePath(existingName), nativePath(newName), options, error)) return TRUE;
    // copy_file can answer false without an error code; that case is reported as an existing
    // target. Since fail yields false, the result here is FALSE.
    return fail(error ? error.value() : EEXIST) ? TRUE : FALSE;
}

short GetFileTitle(LPCSTR fileName, LPSTR buffer, WORD bufferSize) {
    if (fileName == nullptr) return -1;
    const std::string path = fileName;
    // The colon counts as a separator too, so "C:a.txt" gives "a.txt".
    const std::size_t separator = path.find_last_of("\\/:");
    const std::string title = separator == std::string::npos ? path : path.substr(separator + 1);
    if (title.empty()) return -1;
    // The size includes the NUL: "a.txt" needs 6. The buffer is left untouched.
    if (buffer == nullptr || bufferSize < title.size() + 1) return static_cast<short>(title.size() + 1);
    title.copy(buffer, title.size());
    buffer[title.size()] = '\0';
    return 0;
}

UINT GetTempFileName(LPCSTR pathName, LPCSTR prefixString, UINT unique, LPSTR tempFileName) {
    if (pathName == nullptr || tempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string folder = pathName;
    const std::string prefix = prefixString != nullptr ? prefixString : "";
    // Measured with the largest number, four digits long, so that whichever number is chosen later
    // fits, and before any file is created.
    if (tempName(folder, prefix, kUniqueNumbers).size() + 1 > MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    auto deliver = [&](const std::string& name) { std::snprintf(tempFileName, MAX_PATH, "%s", name.c_str()); };
    if (unique != 0) {
        // Only the low 16 bits count: 0x12345 becomes 0x2345.
        unique &= kUniqueNumbers;
        deliver(tempName(folder, prefix, unique));
        return unique;
    }
    const unsigned start = startingNumber();
    for (unsigned i = 0; i < kUniqueNumbers; ++i) {
        // Wraps from 65535 to 1 without passing 0, so the loop tries each number once. With start
        // 65535, i = 0 gives 65535 and i = 1 gives 1.
        const unsigned number = (start + i - 1) % kUniqueNumbers + 1;
        const std::string name = tempName(folder, prefix, number);
        // O_EXCL makes the check for an existing name and the creation one step, so two processes
        // cannot both get the same file.
        const int fd = ::open(nativePath(name.c_str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            deliver(name);
            return number;
        }
        // Only a taken name is worth another number; an error such as a missing folder would come
        // back for each one.
        if (errno != EEXIST) {
            fail(errno);
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}
