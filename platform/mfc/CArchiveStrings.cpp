// Archive strings: the MFC length prefix, narrow characters stored as they are, and the wide form
// (UTF-16) accepted on load and converted to the ANSI code page.

#include <iconv.h>

#include <cerrno>
#include <limits>
#include <string>

#include "mfc/CArchive.h"

namespace {

// The code page of the system's narrow texts (documents, resources and the earlier product's files).
constexpr const char* kAnsiCodePage = "CP932";

// Data arrive in slices of this size, so that a length announced by a damaged file costs no more memory
// than the data actually present.
constexpr std::size_t kReadSlice = std::size_t{1} << 20;

// UTF-16LE to the ANSI code page; what the code page cannot show becomes '?', as Windows does.
std::string wideToAnsi(const std::string& utf16le) {
    std::string out;
    iconv_t cd = ::iconv_open(kAnsiCodePage, "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (std::size_t i = 0; i + 1 < utf16le.size(); i += 2) {
            const unsigned unit = static_cast<unsigned char>(utf16le[i]) | (static_cast<unsigned char>(utf16le[i + 1]) << 8);
            out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        return out;
    }
    char* in = const_cast<char*>(utf16le.data());
    std::size_t inLeft = utf16le.size();
    std::string buffer(utf16le.size() + 16, '\0');
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t r = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // A character without a mapping, or a broken surrogate: one '?' per code point.
        out.push_back('?');
        const unsigned unit = static_cast<unsigned char>(in[0]) | (inLeft > 1 ? static_cast<unsigned char>(in[1]) << 8 : 0u);
        std::size_t skip = inLeft >= 2 ? 2 : inLeft;
        if (unit >= 0xD800 && unit < 0xDC00 && inLeft >= 4) {
            const unsigned next = static_cast<unsigned char>(in[2]) | (static_cast<unsigned char>(in[3]) << 8);
            if (next >= 0xDC00 && next < 0xE000) skip = 4;
        }
        in += skip;
        inLeft -= skip;
    }
    ::iconv_close(cd);
    return out;
}

}  // namespace

void CArchive::WriteStringLength(UINT nLength) {
    if (nLength < 0xFF) {
        *this << static_cast<BYTE>(nLength);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    if (nLength < 0xFFFE) {
        *this << static_cast<WORD>(nLength);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    *this << static_cast<DWORD>(nLength);
}

UINT CArchive::ReadStringLength(bool* pWide) {
    bool wide = false;
    BYTE bLength = 0;
    *this >> bLength;
    if (bLength < 0xFF) {
        if (pWide) *pWide = false;
        return bLength;
    }
    WORD wLength = 0;
    *this >> wLength;
    if (wLength == 0xFFFE) {
        wide = true;
        *this >> bLength;
        if (bLength < 0xFF) {
            if (pWide) *pWide = true;
            return bLength;
        }
        *this >> wLength;
    }
    if (pWide) *pWide = wide;
    if (wLength < 0xFFFF) return wLength;
    DWORD dwLength = 0;
    *this >> dwLength;
    // 0xFFFFFFFF announces a 64-bit length: no string of that size fits in memory.
    if (dwLength == 0xFFFFFFFF) Throw(CArchiveException::genericException);
    return dwLength;
}

CArchive& operator<<(CArchive& ar, const CString& string) {
    ar.WriteStringLength(static_cast<UINT>(string.GetLength()));
    ar.Write(string.GetString(), static_cast<UINT>(string.GetLength()));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string) {
    bool wide = false;
    const std::size_t length = ar.ReadStringLength(&wide);
    const std::size_t bytes = wide ? length * 2 : length;
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    }
    std::string data;
    while (data.size() < bytes) {
        const std::size_t have = data.size();
        const std::size_t slice = std::min(bytes - have, kReadSlice);
        data.resize(have + slice);
        if (ar.Read(data.data() + have, static_cast<UINT>(slice)) != slice) {
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        }
    }
    string = CString(wide ? wideToAnsi(data) : std::move(data));
    return ar;
}
