#pragma once
// A file of the media folder opened for reading. Every read names its offset and length and is cut at
// the end of the file, so a size or offset taken from the file's own content can never reach past it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CMediaFile {
public:
    CMediaFile() = default;
    ~CMediaFile();
    CMediaFile(const CMediaFile&) = delete;
    CMediaFile& operator=(const CMediaFile&) = delete;

    // Opens the file a client's name stands for (BtResolveMediaPath); false when the name is refused, the
    // file is missing, or it is not a regular file.
    bool Open(std::string_view name);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    std::uint64_t Size() const { return m_size; }
    // Time of the last write as a Windows file time: 100-ns steps since 1601-01-01 UTC.
    std::uint64_t LastWriteFileTime() const { return m_lastWrite; }

    // Reads up to `length` bytes at `offset`; the count read, 0 at or past the end or on a read error.
    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t length) const;

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::uint64_t m_lastWrite = 0;
};
