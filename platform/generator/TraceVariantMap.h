#pragma once
// How a traced method describes its parameters: one record per parameter (display text, VARIANT type,
// pointer to the value), a structure as an opening record, one record per member and a closing record
// "end struct"; an array of records ends with an empty record.

#include <initializer_list>
#include <string>
#include <vector>

#include "com/Variant.h"

struct CTraceVariantMapEntry {
    const char* pszText;   // "(VT_I4) iClientCookie"; null in the empty record
    VARTYPE vt;            // VT_I4, VT_UI4, VT_R8, VT_BOOL, VT_BSTR, VT_CLSID, VT_I4 / VT_BOOL / VT_BSTR | VT_BYREF,
                           // VT_I4 | VT_ARRAY, BT_TRACE_ANSI_TEXT; see below
    const void* pValue;    // the value (for VT_BYREF: the pointer argument itself); null is shown as NULL
};

// An array argument (VT_I4 | VT_ARRAY: "[1, 0, 2]") and a fixed character buffer (BT_TRACE_ANSI_TEXT:
// quoted up to its first zero, never past count bytes): pValue points to one of these, which describes
// the argument.
struct CTraceArray {
    const void* pItems;   // null is shown as NULL
    ULONG count;
};
constexpr VARTYPE BT_TRACE_ANSI_TEXT = VT_UI1 | VT_ARRAY;

// The opening record of a structure ("(struct)pidServerId") and the closing one.
constexpr VARTYPE BT_TRACE_STRUCT = VT_RECORD;
inline constexpr const char* kTraceStructEnd = "end struct";

constexpr CTraceVariantMapEntry TraceStructBegin(const char* pszText) {
    return {pszText, BT_TRACE_STRUCT, nullptr};
}
constexpr CTraceVariantMapEntry TraceStructEnd() {
    return {kTraceStructEnd, VT_EMPTY, nullptr};
}
constexpr CTraceVariantMapEntry TraceMapEnd() {
    return {nullptr, VT_EMPTY, nullptr};
}

class CTraceParameterMap {
public:
    // No traced parameters.
    CTraceParameterMap() = default;
    // The records up to the empty one (at most kMaxEntries); null: none.
    explicit CTraceParameterMap(const CTraceVariantMapEntry* pEntries);
    CTraceParameterMap(std::initializer_list<CTraceVariantMapEntry> entries);

    const std::vector<CTraceVariantMapEntry>& GetEntries() const { return m_entries; }
    // "(VT_I4) iCount=3, (struct)pidServerId={(GUID) (pidServerId)->guidId={...}, (VT_I4) ...=1}". Values
    // are read now; texts longer than kMaxTextChars are cut and end in "...".
    std::string Format() const;

    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxTextChars = 200;

private:
    std::vector<CTraceVariantMapEntry> m_entries;
};
