/*
 * Builds length-prefixed strings in single malloc blocks and converts text between UTF-8 and
 * UTF-16. The allocating functions end in allocateBytes, which hands out a pointer just past the
 * prefix; SysFreeString and SysStringByteLen step back by the same kPrefix, so they accept only
 * pointers that came from here. The two UTF converters work on standard strings, and bstrFromUtf8
 * and utf8FromBstr join them to BSTRs.
 */
#include "com/Bstr.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kPrefix = sizeof(std::uint32_t);

// Storage: 4-byte length, the bytes, two NUL bytes (a wide NUL even for an odd byte count).
BSTR allocateBytes(const void* data, UINT bytes) {
    // Keeps the size sum below from overflowing. For 3 bytes the block is 9: prefix at 0 to 3,
    // data at 4 to 6, NULs at 7 and 8.
    if (bytes > kMaxBstrChars * 2) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(kPrefix + bytes + 2));
    if (block == nullptr) return nullptr;
    const std::uint32_t length = bytes;
    std::memcpy(block, &length, kPrefix);
    if (data != nullptr) {
        std::memcpy(block + kPrefix, data, bytes);
    } else {
        // Null data gives zeros of the asked length, which a caller such as bstrFromAnsi then
        // fills in place.
        std::memset(block + kPrefix, 0, bytes);
    }
    block[kPrefix + bytes] = 0;
    block[kPrefix + bytes + 1] = 0;
    return reinterpret_cast<BSTR>(block + kPrefix);
}

std::size_t wideLength(const OLECHAR* text) {
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) return nullptr;
    const std::size_t length = wideLength(text);
    // Tested as size_t, before the cast to UINT could cut off high bits.
    if (length > kMaxBstrChars) return nullptr;
    return allocateBytes(text, static_cast<UINT>(length * 2));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // Must precede the doubling: 0x80000000 * 2 wraps to 0 in 32 bits and would pass the limit in
    // allocateBytes.
    if (length > kMaxBstrChars) return nullptr;
    return allocateBytes(text, length * 2);
}

BSTR SysAllocStringByteLen(const char* bytes, UINT length) { return allocateBytes(bytes, length); }

INT SysReAllocString(BSTR* target, const OLECHAR* text) {
    if (target == nullptr) return FALSE;
    BSTR copy = nullptr;
    // Null text is no failure: the old string is freed and *target becomes null.
    if (text != nullptr) {
        copy = SysAllocString(text);
        if (copy == nullptr) return FALSE;
    }
    // Freed only after the copy exists, so a failure leaves *target intact and `text` may point
    // into the old string.
    SysFreeString(*target);
    *target = copy;
    return TRUE;
}

// Unlike SysReAllocString, null text here yields `length` zero characters, not a null BSTR.
INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length) {
    if (target == nullptr) return FALSE;
    BSTR copy = SysAllocStringLen(text, length);
    if (copy == nullptr) return FALSE;
    SysFreeString(*target);
    *target = copy;
    return TRUE;
}

void SysFreeString(BSTR text) {
    if (text != nullptr) std::free(reinterpret_cast<unsigned char*>(text) - kPrefix);
}

UINT SysStringByteLen(BSTR text) {
    if (text == nullptr) return 0;
    std::uint32_t length = 0;
    std::memcpy(&length, reinterpret_cast<unsigned char*>(text) - kPrefix, kPrefix);
    return length;
}

// An odd last byte is not counted: 5 bytes are 2 characters.
UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / 2; }

namespace com {

// The view borrows the BSTR's storage and is valid only until that is freed.
std::u16string_view bstrView(BSTR text) {
    if (text == nullptr) return {};
    return {text, SysStringLen(text)};
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        std::size_t extra = 0;
        // Smallest code point that needs this sequence length; it rejects overlong forms such as
        // C0 80, which decodes to 0.
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F, extra = 1, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F, extra = 2, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07, extra = 3, minimum = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        std::size_t taken = 1;
        bool bad = false;
        // `taken` counts the lead and the continuation bytes accepted. A byte that does not fit is
        // left to start the next sequence, so E3 41 gives U+FFFD and then 'A'. E3 81 82 builds 3,
        // 0xC1, 0x3042.
        for (std::size_t k = 0; k < extra; ++k, ++taken) {
            if (i + taken >= text.size() || (static_cast<unsigned char>(text[i + taken]) & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
        }
        i += taken;
        if (bad || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
        } else if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // counts as unpaired.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

BSTR bstrFromUtf8(std::string_view text) {
    const std::u16string wide = utf16FromUtf8(text);
    // Only this and a failed allocation give null; empty text gives an allocated empty BSTR.
    if (wide.size() > kMaxBstrChars) return nullptr;
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string utf8FromBstr(BSTR text) { return utf8FromUtf16(bstrView(text)); }

}  // namespace com
