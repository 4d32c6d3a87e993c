#pragma once
// Small text stores that several threads and processes may update at once (registry hives, INI files).
// An update locks the file itself (flock), reads it, and puts the new contents in place through a
// temporary file and rename, so a reader never sees half a file and no writer's change is lost. A writer
// that waited for the lock finds the file replaced and locks the new one.

#include <cstddef>
#include <string>
#include <string_view>

namespace win32 {

// Files larger than this are taken as damaged and neither read nor rewritten.
constexpr std::size_t kMaxStoreFileBytes = 16u * 1024u * 1024u;

struct FileText {
    enum class Status { Missing, Read, Failed };
    Status status = Status::Missing;
    std::string text;
};

// The whole file as it is now; no lock is needed since files are only ever replaced whole.
FileText readWholeFile(const std::string& path);

// One read-modify-write of a file under its lock. The file is created empty when missing (and removed
// again if the update is not committed); its folder must exist.
class LockedFileUpdate {
public:
    explicit LockedFileUpdate(std::string path);
    ~LockedFileUpdate();
    LockedFileUpdate(const LockedFileUpdate&) = delete;
    LockedFileUpdate& operator=(const LockedFileUpdate&) = delete;

    // False when the file could not be opened for writing, locked or read.
    bool ok() const { return m_fd >= 0; }
    const std::string& contents() const { return m_contents; }
    // Puts the new contents in place (a file that holds them already stays as it is); false (file
    // unchanged) on any failure.
    bool commit(std::string_view contents);

private:
    std::string m_path;
    std::string m_contents;
    int m_fd = -1;
    bool m_created = false;
    bool m_committed = false;
};

}  // namespace win32
