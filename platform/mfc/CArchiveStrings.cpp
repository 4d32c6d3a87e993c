// Archive strings: the MFC length prefix, narrow characters stored as they are, and the wide form
// (UTF-16) accepted on load and converted to the ANSI code page.

#include <limits>
#include <string>

#include "mfc/CArchive.h"
#include "win32/CodePage932.h"

namespace {

// Data arrive in slices of this size, so that a length announced by a damaged file costs no more memory
// than the data actually present.
constexpr std::size_t kReadSlice = std::size_t{1} << 20;

// UTF-16LE bytes to the ANSI code page; what the code page cannot show becomes '?', as Windows does.
std::string wideToAnsi(const std::string& utf16le) {
    std::u16string units(utf16le.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(utf16le[2 * i]) |
                                         (static_cast<unsigned char>(utf16le[2 * i + 1]) << 8));
    return win32::utf16ToCp932(units);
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
