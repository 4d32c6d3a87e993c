#pragma once
// Copies AV data into the board's AV RAM through the driver's DMA buffer, split into two halves used in
// turn: while one half is filled from the disk by an asynchronous, unbuffered read, the other is handed
// to the board. Runs on the AV generator's worker thread; the owner reads Progress() and raises the
// abort flag, which is checked between two pieces.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class DmaDdrRamLoader {
public:
    struct Chunk {
        std::uint64_t offset = 0;      // in the file
        std::uint64_t size = 0;        // still to load
        std::uint64_t ramAddress = 0;  // in the AV RAM
    };

    static constexpr std::int32_t kErrFileOpen = 303750;
    static constexpr std::int32_t kErrLoad = 303758;

    explicit DmaDdrRamLoader(const std::atomic<bool>& abortFlag) : m_abort(abortFlag) {}
    virtual ~DmaDdrRamLoader() = default;
    DmaDdrRamLoader(const DmaDdrRamLoader&) = delete;
    DmaDdrRamLoader& operator=(const DmaDdrRamLoader&) = delete;

    // Loads the chunks of a media-folder file; 0, kErrFileOpen or kErrLoad. An abort returns 0 with the
    // rest unloaded.
    std::int32_t LoadFile(const std::string& path, const std::vector<Chunk>& chunks);
    // Loads `chunk.size` bytes of `pData` (the chunk's offset is not used) to the chunk's AV-RAM address.
    std::int32_t LoadBuffer(const std::uint8_t* pData, const Chunk& chunk);

    std::int32_t Progress() const { return m_iProgress.load(); }
    // The owner starts a new load's progress at 0 before the load itself does.
    void ResetProgress() { m_iProgress.store(0); }
    std::uint32_t SectorSize() const { return m_uSectorSize; }

protected:
    // Read between two pieces; tests step in here.
    virtual bool AbortRequested() const { return m_abort.load(); }

private:
    struct Half {
        std::uint8_t* address = nullptr;
        std::uint64_t size = 0;
        std::uint64_t data_offset = 0;
        std::uint64_t dataSize = 0;
    };
    class File;

    bool PrepareHalves();
    std::uint64_t WriteHalf(std::size_t index, std::uint64_t ramAddress);
    Half& HalfAt(std::size_t index);
    void SetProgress(std::uint64_t written, std::uint64_t total);
    void LoadChunks(File& file, std::uint64_t total);

    const std::atomic<bool>& m_abort;
    std::string m_path;
    std::vector<Chunk> m_chunks;
    std::uint32_t m_uSectorSize = 0;
    std::atomic<std::int32_t> m_iProgress{0};
    std::uint8_t* m_pRegionBegin = nullptr;
    std::array<Half, 2> m_halves{};
};
