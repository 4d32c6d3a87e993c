/*
 * Turns a method's parameter records into the text between the parentheses of a trace line. The
 * constructors copy the records up to the closing entry or kMaxEntries, and Format walks the copy,
 * with formatValue choosing the conversion by VARIANT type. The records hold pointers to the
 * values, not the values, so the text shows what the variables contain when Format runs, and they
 * must still exist then.
 */
#include "generator/TraceVariantMap.h"

#include <charconv>

#include "com/Guid.h"

CTraceParameterMap::CTraceParameterMap(const CTraceVariantMapEntry* pEntries) {
    // A null table gives an empty map. The closing entry is not stored, so every stored entry has
    // a name.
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
    // Writes the shortest text that reads back as the same double, at most 24 characters. It adds
    // no terminating zero, so the end comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string formatText(BSTR text) {
    std::u16string_view view = com::bstrView(text);
    const bool cut = view.size() > CTraceParameterMap::kMaxTextChars;
    if (cut) view = view.substr(0, CTraceParameterMap::kMaxTextChars);
    return "\"" + com::utf8FromUtf16(view) + (cut ? "...\"" : "\"");
}

// The buffer need not be terminated: reading stops at the first zero or after count characters,
// whichever comes first.
std::string formatAnsiText(const CTraceArray& buffer) {
    const char* text = static_cast<const char*>(buffer.pItems);
    std::size_t length = 0;
    while (length < buffer.count && text[length] != '\0') ++length;
    const bool cut = length > CTraceParameterMap::kMaxTextChars;
    if (cut) length = CTraceParameterMap::kMaxTextChars;
    return "\"" + std::string(text, length) + (cut ? "...\"" : "\"");
}

// As many values as the text limit allows; the rest is shown as "...".
std::string formatLongArray(const CTraceArray& array) {
    const LONG* values = static_cast<const LONG*>(array.pItems);
    std::string text = "[";
    for (ULONG i = 0; i < array.count; ++i) {
        if (i > 0) text += ", ";
        // Tested after the separator is added, so a shortened array reads like "[1, 2, ...]".
        if (text.size() > CTraceParameterMap::kMaxTextChars) {
            text += "...";
            break;
        }
        text += std::to_string(values[i]);
    }
    return text + "]";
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
    // For the by-reference types pValue points to the parameter, which is itself a pointer. It
    // takes two steps to reach the value, and a null passed by the caller is shown as NULL.
    case VT_I4 | VT_BYREF: {
        const LONG* pointer = *static_cast<const LONG* const*>(entry.pValue);
        return pointer != nullptr ? std::to_string(*pointer) : "NULL";
    }
    case VT_BOOL | VT_BYREF: {
        const VARIANT_BOOL* pointer = *static_cast<const VARIANT_BOOL* const*>(entry.pValue);
        if (pointer == nullptr) return "NULL";
        return *pointer != VARIANT_FALSE ? "true" : "false";
    }
    case VT_BSTR | VT_BYREF: {
        const BSTR* pointer = *static_cast<const BSTR* const*>(entry.pValue);
        return pointer != nullptr ? formatText(*pointer) : "NULL";
    }
    case VT_I4 | VT_ARRAY:
    case BT_TRACE_ANSI_TEXT: {
        const CTraceArray& array = *static_cast<const CTraceArray*>(entry.pValue);
        if (array.pItems == nullptr) return "NULL";
        return entry.vt == BT_TRACE_ANSI_TEXT ? formatAnsiText(array) : formatLongArray(array);
    }
    default:
        return "?";
    }
}

}  // namespace

// Structures lie flat in the list, between an opening BT_TRACE_STRUCT entry and a closing mark.
// The entries x=1, p (structure), a=2, b=3 and the mark give "x=1, p={a=2, b=3}".
std::string CTraceParameterMap::Format() const {
    std::string text;
    bool first = true;  // no separator after an opening brace
    for (const CTraceVariantMapEntry& entry : m_entries) {
        // Checked before the separator is added, so no comma lands in front of the closing brace.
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
