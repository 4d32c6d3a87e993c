#pragma once
// The board's DMA path into the AV RAM: a page-aligned buffer the host fills, a transfer block that says
// which bytes of it to move, and the AV-RAM address they go to.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "CAvRam.h"

class CDmaEngine {
public:
    static constexpr std::uint64_t kBlockBase = 4096;  // transfer blocks count from the buffer's start + 4096

    explicit CDmaEngine(std::uint32_t uBufferMiB) : m_uBufferMiB(uBufferMiB) {}

    // Made on first use and kept for the board's life.
    void* Buffer();
    std::uint32_t BufferMiB() const { return m_uBufferMiB; }
    // The offset of p in the buffer, when it lies in it.
    std::optional<std::uint64_t> OffsetOf(const void* p) const;

    void SetBlock(const std::array<std::int32_t, 15>& block) { m_block = block; }
    const std::optional<std::array<std::int32_t, 15>>& Block() const { return m_block; }
    void Seek(std::uint64_t uAddress) { m_uSeek = uAddress; }
    std::uint64_t SeekAddress() const { return m_uSeek; }
    void Stop() { m_block.reset(); }

    enum class Outcome { Written, NoTransfer, PastRamEnd };
    // Moves the bytes of the block to the seek address, which advances by them.
    Outcome Write(CAvRam& ram, std::uint64_t& uWritten);

private:
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };

    // The buffer reaches a page past its reported size: blocks start 4096 bytes into it yet may cover
    // the reported size in full.
    std::uint64_t AllocatedBytes() const;

    std::uint32_t m_uBufferMiB;
    std::unique_ptr<std::uint8_t, Free> m_buffer;
    std::optional<std::array<std::int32_t, 15>> m_block;
    std::uint64_t m_uSeek = 0;
};
