/*
 * Reads and writes an int8 array as a whole entry, however small the slice asked for. Elements
 * fetches the stored array, CheckSlice tests the range against it, and the setters change a copy
 * and write it back in full.
 */
#include "CDbParNumArray.h"

#include "DbAccessResult.h"

namespace {

// Elements are bounded so that a size from a client cannot exhaust memory.
constexpr long kMaxArrayElements = 1 << 24;

}  // namespace

// The reference points into what Entry returned, so use it before the entry is read again.
const std::vector<signed char>& CDbParNumArray<char>::Elements() {
    const auto* elements = std::get_if<std::vector<signed char>>(&Entry().value);
    if (elements == nullptr) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    return *elements;
}

void CDbParNumArray<char>::CheckSlice(long first, long count, size_t size) {
    // Negatives are refused before the casts, which would make them huge. With size 4, first 3 and
    // count 2 make 5 and are refused; first 4 and count 0 pass.
    if (first < 0 || count < 0 || static_cast<size_t>(first) + static_cast<size_t>(count) > size) {
        ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    }
}

long CDbParNumArray<char>::GetSize() {
    return static_cast<long>(Elements().size());
}

void CDbParNumArray<char>::Val(long first, long count, char* bytes) {
    const auto& elements = Elements();
    CheckSlice(first, count, elements.size());
    for (long i = 0; i < count; ++i) bytes[i] = static_cast<char>(elements[static_cast<size_t>(first + i)]);
}

void CDbParNumArray<char>::SetVal(long first, long count, const char* bytes, const CBtString& /*unit*/) {
    std::vector<signed char> elements = Elements();
    CheckSlice(first, count, elements.size());
    for (long i = 0; i < count; ++i) elements[static_cast<size_t>(first + i)] = static_cast<signed char>(bytes[i]);
    WriteValue(std::move(elements));
}

void CDbParNumArray<char>::SetSize(long size) {
    if (size < 0 || size > kMaxArrayElements) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    std::vector<signed char> elements = Elements();
    // Growing from 2 to 4 appends two zeros; shrinking drops the tail.
    elements.resize(static_cast<size_t>(size), 0);
    WriteValue(std::move(elements));
}

void CDbParNumArray<char>::SetSize(const CParSize& size) {
    if (size.GetDimensionCount() != 1) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    SetSize(size.GetElementCount());
}
