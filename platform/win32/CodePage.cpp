/*
 * Converts text between code page 932 or UTF-8 and UTF-16 through iconv, and steps through
 * double-byte strings. Both conversions check their arguments, build a Converter, collect the
 * whole result in a string and let deliver copy it out or report only its length. Where iconv
 * stops at input it cannot convert, run asks the caller's callback for a replacement or an end.
 * Failed conversions return 0 and set the last error.
 */
#include "win32/CodePage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "win32/LastError.h"

#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif

namespace {

// The byte order is named outright so that iconv neither writes nor expects a byte order mark.
constexpr const char* kWideName = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kUtf8Replacement = 0xFFFD;
// What Windows puts for a byte sequence code page 932 leaves undefined.
constexpr char16_t kShiftJisReplacement = 0x30FB;

const char* iconvName(UINT codePage) {
    switch (codePage) {
    // Both default code pages are Japanese Shift-JIS here, whatever the host's locale.
    case CP_ACP:
    case CP_OEMCP:
    case CP_SHIFT_JIS: return "CP932";
    case CP_UTF8: return "UTF-8";
    default: return nullptr;
    }
}

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(::iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) ::iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts everything; at each sequence iconv refuses, refuse(in, inLeft, out) appends what stands for
    // it and answers how many input bytes it covers, 0 to give up (then false).
    template <class Refuse>
    bool run(const char* input, std::size_t inLeft, std::string& out, Refuse refuse) {
        char* in = const_cast<char*>(input);
        std::string buffer(inLeft * 4 + 16, '\0');
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t r = ::iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            if (r != static_cast<std::size_t>(-1)) break;
            // The output was just saved and iconv has moved in and inLeft on, so the next round
            // goes on with an empty buffer.
            if (errno == E2BIG) continue;
            // Reached for an invalid sequence and for one cut off at the end of the input. The
            // answer must not exceed inLeft, which is unsigned and would wrap.
            const std::size_t skip = refuse(static_cast<const char*>(in), inLeft, out);
            if (skip == 0) return false;
            in += skip;
            inLeft -= skip;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

void appendUnit(std::string& out, char16_t unit) {
    char bytes[2];
    std::memcpy(bytes, &unit, 2);
    out.append(bytes, 2);
}

char16_t unitAt(const char* p) {
    char16_t unit;
    std::memcpy(&unit, p, 2);
    return unit;
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// Copies the result into the caller's buffer the Windows way; the count, or 0 when it does not fit.
template <class Char>
int deliver(const std::string& bytes, Char* out, int outLength) {
    const std::size_t count = bytes.size() / sizeof(Char);
    if (count > static_cast<std::size_t>(INT_MAX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A length of 0 only asks for the size, and out may be null then.
    if (outLength == 0) return static_cast<int>(count);
    // Nothing is copied in part: "abc" with its zero needs 4, so a buffer of 3 gets 0 and stays
    // unchanged.
    if (count > static_cast<std::size_t>(outLength)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, bytes.data(), bytes.size());
    return static_cast<int>(count);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideLength) {
    const char* name = iconvName(codePage);
    if (name == nullptr || multiByte == nullptr || multiByteLength == 0 || multiByteLength < -1 || wideLength < 0 ||
        (wideLength > 0 && wide == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminating zero is converted and counted too: "abc" gives 4. With length 3 it
    // gives 3 and no zero is added.
    const std::size_t length =
        multiByteLength == -1 ? std::strlen(multiByte) + 1 : static_cast<std::size_t>(multiByteLength);
    Converter converter(kWideName, name);
    if (!converter.ok()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
    const char16_t replacement = codePage == CP_UTF8 ? kUtf8Replacement : kShiftJisReplacement;
    std::string units;
    const bool done = converter.run(multiByte, length, units, [&](const char*, std::size_t, std::string& out) -> std::size_t {
        if (strict) return 0;
        appendUnit(out, replacement);
        // Only one byte is given up, so what follows is read afresh: UTF-8 input cut off after E3
        // 81 gives two replacements.
        return 1;
    });
    if (!done) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return deliver(units, wide, wideLength);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteLength, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
    const char* name = iconvName(codePage);
    const bool utf8 = codePage == CP_UTF8;
    if (name == nullptr || wide == nullptr || wideLength == 0 || wideLength < -1 || multiByteLength < 0 ||
        (multiByteLength > 0 && multiByte == nullptr) || (utf8 && (defaultChar != nullptr || usedDefaultChar != nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t units = static_cast<std::size_t>(wideLength);
    if (wideLength == -1) {
        units = 0;
        while (wide[units] != 0) ++units;
        ++units;
    }
    Converter converter(name, kWideName);
    if (!converter.ok()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool strict = utf8 && (flags & WC_ERR_INVALID_CHARS) != 0;
    const char fallback = defaultChar != nullptr ? defaultChar[0] : '?';
    bool usedDefault = false;
    std::string bytes;
    const bool done = converter.run(reinterpret_cast<const char*>(wide), units * 2, bytes,
                                    [&](const char* in, std::size_t inLeft, std::string& out) -> std::size_t {
        // One replacement per code point: a surrogate pair counts once.
        std::size_t skip = inLeft >= 2 ? 2 : inLeft;
        // U+1F600 is D83D DE00, which code page 932 lacks: all 4 bytes are skipped for one
        // fallback character.
        if (inLeft >= 4 && isHighSurrogate(unitAt(in)) && isLowSurrogate(unitAt(in + 2))) skip = 4;
        if (utf8) {
            if (strict) return 0;
            out += "\xEF\xBF\xBD";
        } else {
            out.push_back(fallback);
            usedDefault = true;
        }
        return skip;
    });
    // Set before delivery, so a call that only asks for the size reports it too.
    if (usedDefaultChar != nullptr) *usedDefaultChar = usedDefault ? TRUE : FALSE;
    if (!done) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return deliver(bytes, multiByte, multiByteLength);
}

BOOL IsDBCSLeadByte(BYTE testChar) {
    // Bytes 0xA1 to 0xDF lie between the ranges because they are single-byte characters, mostly
    // half-width katakana.
    return (testChar >= 0x81 && testChar <= 0x9F) || (testChar >= 0xE0 && testChar <= 0xFC) ? TRUE : FALSE;
}

LPSTR CharNext(LPCSTR text) {
    if (text == nullptr || *text == '\0') return const_cast<LPSTR>(text);
    // A lead byte right before the terminator counts as a single byte, so the zero is never
    // stepped over.
    const bool pair = IsDBCSLeadByte(static_cast<BYTE>(*text)) && text[1] != '\0';
    return const_cast<LPSTR>(text + (pair ? 2 : 1));
}

LPSTR CharPrev(LPCSTR start, LPCSTR current) {
    if (start == nullptr || current == nullptr || current <= start) return const_cast<LPSTR>(start);
    LPCSTR at = start;
    // Walks from the start, since a second byte can look like a lead byte or a plain character.
    // For bytes 83 5C 41 and current at offset 3, at goes from 0 to 2 and stops there. The test
    // next != at ends the walk at the terminator.
    for (LPCSTR next = CharNext(at); next < current && next != at; next = CharNext(at)) at = next;
    return const_cast<LPSTR>(at);
}
