#pragma once
// The EDID of a connected sink as the outputs publish it: its text form and its bytes, each with the
// flag that says it changed since it was last published.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EdidText {
public:
    // 0 when there is none.
    std::size_t Length() const { return m_text.size(); }
    bool IsNone() const { return m_text.empty(); }
    const std::string& Text() const { return m_text; }

    // A null or empty string stores none. The flag is kept.
    void Assign(const char* pszText);
    // Text and flag.
    void Assign(const EdidText& other) { *this = other; }
    // Lengths differ or the texts differ byte by byte.
    bool Differs(const EdidText& other) const { return m_text != other.m_text; }
    // None, flag cleared.
    void Clear();

    bool m_bChanged = false;

private:
    std::string m_text;  // empty: none
};

class EdidBytes {
public:
    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    bool IsNone() const { return m_bytes.empty(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    // Copies the bytes when both data and length are given, else stores none. The flag is kept.
    void Assign(const std::uint8_t* pData, std::uint32_t length);
    // Bytes, length and flag.
    void Assign(const EdidBytes& other) { *this = other; }
    bool Differs(const EdidBytes& other) const { return m_bytes != other.m_bytes; }
    void Clear();

    bool m_bChanged = false;

private:
    std::vector<std::uint8_t> m_bytes;
};

// What a sink without a readable EDID publishes, as text and as bytes.
inline constexpr char kNoEdid[] = "---";
