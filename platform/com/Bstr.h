#pragma once
// BSTR: a UTF-16 string whose character data is preceded by its length in bytes (32 bits) and followed by
// a NUL, allocated and freed only through the Sys* functions. A null BSTR is the empty string. The length
// prefix, not the NUL, says where the string ends, so a BSTR may hold NULs.
//
// Narrow text meets BSTRs in two ways: the generator family's text is UTF-8 (here), the application
// family's is code page 932 (BstrCodePage.h).

#include <string>
#include <string_view>

#include "com/Guid.h"
#include "win32/WinTypes.h"

using BSTR = OLECHAR*;

// Nothing is allocated for a string longer than this many characters (a wild length from a file or a
// caller), and the functions return null.
constexpr UINT kMaxBstrChars = 0x3FFFFFFFu / 2;

// A copy up to the NUL; null for a null string.
BSTR SysAllocString(const OLECHAR* text);
// `length` characters from `text` (null: uninitialised characters), plus the NUL.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// `length` bytes from `bytes` (null: uninitialised), plus a NUL; the length prefix counts bytes.
BSTR SysAllocStringByteLen(const char* bytes, UINT length);
// Replaces *target with a copy of `text`; FALSE when it cannot allocate (and *target is unchanged).
INT SysReAllocString(BSTR* target, const OLECHAR* text);
INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
// Characters (bytes / 2) and bytes of the string; 0 for null.
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

namespace com {

// The whole string (NULs included) as a view; empty for null.
std::u16string_view bstrView(BSTR text);

// UTF-8 <-> BSTR. Malformed UTF-8 bytes and unpaired surrogates become U+FFFD.
BSTR bstrFromUtf8(std::string_view text);
std::string utf8FromBstr(BSTR text);
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

// Owns one BSTR; frees it when destroyed.
class BstrHolder {
public:
    BstrHolder() = default;
    explicit BstrHolder(BSTR owned) : m_text(owned) {}
    ~BstrHolder() { SysFreeString(m_text); }
    BstrHolder(const BstrHolder&) = delete;
    BstrHolder& operator=(const BstrHolder&) = delete;
    BstrHolder(BstrHolder&& other) noexcept : m_text(other.detach()) {}
    BstrHolder& operator=(BstrHolder&& other) noexcept {
        if (this != &other) {
            SysFreeString(m_text);
            m_text = other.detach();
        }
        return *this;
    }

    BSTR get() const { return m_text; }
    BSTR* put() {
        SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }
    BSTR detach() {
        BSTR text = m_text;
        m_text = nullptr;
        return text;
    }
    UINT length() const { return SysStringLen(m_text); }

private:
    BSTR m_text = nullptr;
};

}  // namespace com
