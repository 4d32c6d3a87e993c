#include "generator/TraceVariantMap.h"

#include <charconv>

#include "com/Guid.h"

CTraceParameterMap::CTraceParameterMap(const CTraceVariantMapEntry* pEntries) {
    for (std::size_t i = 0; pEntries != nullptr && pEntries[i].pszText != nullptr && i < kMaxEntries; ++i)
        m_entries.push_back(pEntries[i]);
}

CTraceParameterMap::CTraceParameterMap(std::initializer_list<CTraceVariantMapEntry> entries) {
    for (const CTraceVariantMapEntry& entry : entries) {
        if (entry.pszText == nullptr || m_entries.size() == kMaxEntries) break;
        m_entries.push_back(entry);
    }
}

namespace {

std::string formatDouble(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string formatText(BSTR text) {
    std::u16string_view view = com::bstrView(text);
    const bool cut = view.size() > CTraceParameterMap::kMaxTextChars;
    if (cut) view = view.substr(0, CTraceParameterMap::kMaxTextChars);
    return "\"" + com::utf8FromUtf16(view) + (cut ? "...\"" : "\"");
}

std::string formatValue(const CTraceVariantMapEntry& entry) {
    if (entry.pValue == nullptr) return "NULL";
    switch (entry.vt) {
    case VT_I4:
        return std::to_string(*static_cast<const LONG*>(entry.pValue));
    case VT_UI4:
        return std::to_string(*static_cast<const ULONG*>(entry.pValue));
    case VT_R8:
        return formatDouble(*static_cast<const double*>(entry.pValue));
    case VT_BOOL:
        return *static_cast<const VARIANT_BOOL*>(entry.pValue) != VARIANT_FALSE ? "true" : "false";
    case VT_BSTR:
        return formatText(*static_cast<const BSTR*>(entry.pValue));
    case VT_CLSID:
        return com::guidText(*static_cast<const GUID*>(entry.pValue));
    case VT_I4 | VT_BYREF: {
        const LONG* pointer = *static_cast<const LONG* const*>(entry.pValue);
        return pointer != nullptr ? std::to_string(*pointer) : "NULL";
    }
    default:
        return "?";
    }
}

}  // namespace

std::string CTraceParameterMap::Format() const {
    std::string text;
    bool first = true;  // no separator after an opening brace
    for (const CTraceVariantMapEntry& entry : m_entries) {
        if (entry.vt == VT_EMPTY && std::string_view(entry.pszText) == kTraceStructEnd) {
            text += "}";
            first = false;
            continue;
        }
        if (!first) text += ", ";
        text += entry.pszText;
        if (entry.vt == BT_TRACE_STRUCT) {
            text += "={";
            first = true;
            continue;
        }
        text += "=" + formatValue(entry);
        first = false;
    }
    return text;
}
