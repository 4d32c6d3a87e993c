#pragma once
// GUIDs: class ids, interface ids and type-library ids, their registry text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" and the well-known interface ids of COM and OLE.

#include <cstdint>
#include <string>
#include <string_view>

#include "win32/WinTypes.h"

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i) {
            if (a.Data4[i] != b.Data4[i]) return false;
        }
        return true;
    }
    friend constexpr bool operator<(const GUID& a, const GUID& b) {
        if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
        if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
        if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
        for (int i = 0; i < 8; ++i) {
            if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
        }
        return false;
    }
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPCLSID = CLSID*;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

namespace com {

namespace detail {
constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces; false for anything else.
constexpr bool parseGuid(std::string_view text, GUID& guid) {
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return false;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return false;
    std::uint8_t bytes[16] = {};
    int nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
            continue;
        }
        const int v = detail::hexDigit(text[i]);
        if (v < 0) return false;
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] * 16 + v);
        ++nibble;
    }
    guid.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
                 bytes[3];
    guid.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) guid.Data4[i] = bytes[8 + i];
    return true;
}

// A GUID written in source; a malformed text does not compile where the result is constexpr.
consteval GUID guid(std::string_view text) {
    GUID g;
    if (!parseGuid(text, g)) throw "malformed GUID";
    return g;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, as the registry holds it.
std::string guidText(REFGUID guid);

}  // namespace com

// The 39 characters of the braced form and the terminating NUL; returns the characters written with the
// NUL, 0 when the buffer is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size);
// Braced form only, as CLSIDFromString accepts; CO_E_CLASSSTRING otherwise.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// A fresh random GUID (version 4, RFC 4122 variant).
HRESULT CoCreateGuid(GUID* guid);

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};
inline constexpr CLSID CLSID_NULL{};

inline constexpr IID IID_IUnknown = com::guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID IID_IClassFactory = com::guid("{00000001-0000-0000-C000-000000000046}");
inline constexpr IID IID_IStream = com::guid("{0000000C-0000-0000-C000-000000000046}");
inline constexpr IID IID_IDispatch = com::guid("{00020400-0000-0000-C000-000000000046}");
inline constexpr IID IID_ITypeInfo = com::guid("{00020401-0000-0000-C000-000000000046}");
inline constexpr IID IID_IProvideClassInfo = com::guid("{B196B283-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID IID_IConnectionPointContainer = com::guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID IID_IEnumConnectionPoints = com::guid("{B196B285-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID IID_IConnectionPoint = com::guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID IID_IEnumConnections = com::guid("{B196B287-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID IID_IFont = com::guid("{BEF6E002-A874-101A-8BBA-00AA00300CAB}");
inline constexpr IID IID_IFontDisp = com::guid("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");
inline constexpr IID IID_IPropertyBag = com::guid("{55272A00-42CB-11CE-8135-00AA004BB851}");
inline constexpr IID IID_IPersistPropertyBag = com::guid("{37D84F60-42CB-11CE-8135-00AA004BB851}");
inline constexpr IID IID_IPersistStreamInit = com::guid("{7FD52380-4E07-101B-AE2D-08002B2EC713}");
