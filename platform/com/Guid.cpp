/*
 * Converts GUIDs to and from their braced text and makes random ones. Output is built as narrow
 * text by guidText and widened, while input is narrowed by parseBraced and handed to the shared
 * parseGuid.
 */
#include "com/Guid.h"

#include <cstdio>
#include <random>

#include "com/HResults.h"

namespace com {

std::string guidText(REFGUID g) {
    // The text takes 38 characters and a NUL, 39 in all.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(g.Data1),
                  g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return text;
}

}  // namespace com

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size) {
    if (buffer == nullptr || size < 39) return 0;
    const std::string text = com::guidText(guid);
    for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<OLECHAR>(text[i]);
    buffer[text.size()] = 0;
    return static_cast<int>(text.size() + 1);
}

namespace {

HRESULT parseBraced(LPCOLESTR text, GUID* out) {
    if (text == nullptr || out == nullptr) return E_INVALIDARG;
    std::string narrow;
    for (std::size_t i = 0; text[i] != 0; ++i) {
        // Rejecting non-ASCII units first keeps the cast to char from turning them into valid
        // digits. The index limit stops the scan of an overlong text early.
        if (text[i] > 0x7F || i > 38) return CO_E_CLASSSTRING;
        narrow.push_back(static_cast<char>(text[i]));
    }
    // The length test is needed because parseGuid also takes the 36-character form without braces.
    if (narrow.size() != 38 || !com::parseGuid(narrow, *out)) return CO_E_CLASSSTRING;
    return S_OK;
}

}  // namespace

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) { return parseBraced(text, clsid); }

HRESULT IIDFromString(LPCOLESTR text, IID* iid) { return parseBraced(text, iid); }

HRESULT CoCreateGuid(GUID* guid) {
    if (guid == nullptr) return E_INVALIDARG;
    // One generator per thread, seeded at that thread's first call, so no lock is needed.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    guid->Data1 = static_cast<std::uint32_t>(high >> 32);
    guid->Data2 = static_cast<std::uint16_t>(high >> 16);
    // The top four bits become version 4: low bits 0xABCD give 0x4BCD.
    guid->Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) guid->Data4[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    // The top two bits become binary 10, so this byte lies between 0x80 and 0xBF.
    guid->Data4[0] = static_cast<std::uint8_t>((guid->Data4[0] & 0x3F) | 0x80);
    return S_OK;
}
