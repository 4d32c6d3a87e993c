/*
 * Keeps the RAM's contents as pages in a map keyed by page number. Write and Read have Holds check
 * the whole range first, then handle it in pieces that stop at page boundaries.
 */
#include "CAvRam.h"

#include <algorithm>
#include <cstring>

bool CAvRam::Holds(std::uint64_t uAddress, std::uint64_t uLength) const {
    // Subtracting avoids the wrap that uAddress + uLength could suffer; the first test keeps the
    // difference from going below zero.
    return uAddress <= m_uSize && uLength <= m_uSize - uAddress;
}

bool CAvRam::Write(std::uint64_t uAddress, const std::uint8_t* pData, std::uint64_t uLength) {
    if (!Holds(uAddress, uLength) || (pData == nullptr && uLength != 0)) return false;
    while (uLength > 0) {
        const std::uint64_t index = uAddress / kPageSize;
        const std::uint64_t offset = uAddress % kPageSize;
        // 10 bytes at address 65530 split into 6 on page 0 and 4 on page 1.
        const std::uint64_t piece = std::min(uLength, kPageSize - offset);
        Page& page = m_pages[index];
        if (!page) page = std::make_unique<std::uint8_t[]>(kPageSize);  // value-initialised: zeros
        std::memcpy(page.get() + offset, pData, piece);
        pData += piece;
        uAddress += piece;
        uLength -= piece;
    }
    return true;
}

bool CAvRam::Read(std::uint64_t uAddress, std::uint64_t uLength, std::vector<std::uint8_t>& bytes) const {
    if (!Holds(uAddress, uLength)) return false;
    // The zeros stand for pages not in the map, which Read does not create.
    bytes.assign(uLength, 0);
    std::uint8_t* out = bytes.data();
    while (uLength > 0) {
        const std::uint64_t offset = uAddress % kPageSize;
        const std::uint64_t piece = std::min(uLength, kPageSize - offset);
        const auto found = m_pages.find(uAddress / kPageSize);
        if (found != m_pages.end()) std::memcpy(out, found->second.get() + offset, piece);
        out += piece;
        uAddress += piece;
        uLength -= piece;
    }
    return true;
}
