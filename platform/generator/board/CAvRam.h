#pragma once
// The board's AV RAM, sparse: a page is made when it is first written, so a large RAM costs only what
// was loaded into it. Unwritten bytes read 0.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CAvRam {
public:
    static constexpr std::uint64_t kPageSize = 65536;

    explicit CAvRam(std::uint64_t uSize) : m_uSize(uSize) {}

    std::uint64_t Size() const { return m_uSize; }
    // Whether [uAddress, uAddress + uLength) lies inside the RAM (overflow-safe).
    bool Holds(std::uint64_t uAddress, std::uint64_t uLength) const;
    // Both false, and nothing touched, for a range that does not lie inside.
    bool Write(std::uint64_t uAddress, const std::uint8_t* pData, std::uint64_t uLength);
    bool Read(std::uint64_t uAddress, std::uint64_t uLength, std::vector<std::uint8_t>& bytes) const;
    std::size_t PagesInUse() const { return m_pages.size(); }

private:
    using Page = std::unique_ptr<std::uint8_t[]>;

    std::uint64_t m_uSize;
    std::map<std::uint64_t, Page> m_pages;
};
