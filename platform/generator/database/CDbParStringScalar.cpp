/*
 * Gives typed access to text parameters and text arrays whose values lie in a CParEntry variant.
 * Reads take the entry, check through typed that it holds the expected alternative and build
 * CBtString objects from the stored std::string. Writes turn the text into std::string and hand a
 * complete value to WriteValue, for arrays too.
 */
#include "CDbParStringScalar.h"

#include "DbAccessResult.h"

namespace {

template <class T>
const T& typed(const CParEntry& entry, const std::string& path) {
    const T* value = std::get_if<T>(&entry.value);
    // An entry that holds another type ends here with WrongValueState; the dereference below
    // relies on the throw.
    if (value == nullptr) ThrowDbAccessResult(WrongValueState, Fatal, path);
    return *value;
}

}  // namespace

CBtString CDbParStringScalar::Val() {
    return CBtString(typed<std::string>(Entry(), Path()).c_str());
}

void CDbParStringScalar::SetVal(const CBtString& text) {
    WriteValue(text.ToUtf8());
}

void CDbParStringScalar::SetVal(const char* text) {
    WriteValue(std::string(text == nullptr ? "" : text));
}

// The first match wins; without one, text and state keep what the caller put in.
bool CDbParStringScalar::Special(long specialValue, CBtString& text, long& state) {
    for (const CParSpecialValue& special : Description().specials) {
        if (special.id == specialValue) {
            text = CBtString(special.text.c_str());
            state = special.state;
            return true;
        }
    }
    return false;
}

long CDbParStringArray::GetSize() {
    return static_cast<long>(typed<std::vector<std::string>>(Entry(), Path()).size());
}

void CDbParStringArray::Val(long first, long count, std::vector<CBtString>& list) {
    const auto& elements = typed<std::vector<std::string>>(Entry(), Path());
    // The signs are tested before the casts, since a negative long would become a huge size_t.
    // With 5 elements, first 3 and count 2 pass, count 3 does not.
    if (first < 0 || count < 0 || static_cast<size_t>(first) + static_cast<size_t>(count) > elements.size()) {
        ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    }
    list.clear();
    list.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) list.emplace_back(elements[static_cast<size_t>(first + i)].c_str());
}

CBtString CDbParStringArray::ValString(long index) {
    const auto& list = typed<std::vector<std::string>>(Entry(), Path());
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    return CBtString(list[static_cast<size_t>(index)].c_str());
}

void CDbParStringArray::SetVal(long index, const CBtString& text) {
    // A copy, because the entry is read-only: changing one element writes the whole array back.
    std::vector<std::string> list = typed<std::vector<std::string>>(Entry(), Path());
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    list[static_cast<size_t>(index)] = text.ToUtf8();
    WriteValue(std::move(list));
}
