/*
 * Keeps one BSTR, or none, per holder: constructors allocate a copy, moves and Detach hand the
 * pointer on and leave null behind, and the destructor frees what is left. Copies pass through
 * allocated(), so a failed allocation becomes an error while a null source stays null.
 */
#include "generator/CBtString.h"

#include <memory>
#include <utility>

#include "generator/BtError.h"

BSTR CopyBstr(BSTR text) {
    if (text == nullptr) return nullptr;
    return SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
}

namespace {

// wanted separates a null that means no text from a null that means no memory; the second raises
// the error.
BSTR allocated(BSTR text, bool wanted) {
    if (wanted && text == nullptr)
        ThrowError("m_str == NULL", "CBtString", __DATE__, __LINE__, false, "no memory for a string", E_OUTOFMEMORY);
    return text;
}

}  // namespace

CBtString::CBtString(const OLECHAR* text) : m_str(allocated(SysAllocString(text), text != nullptr)) {}

CBtString::CBtString(const char* text)
    : m_str(text != nullptr ? allocated(com::bstrFromUtf8(text), true) : nullptr) {}

CBtString::CBtString(std::u16string_view text)
    : m_str(allocated(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())), true)) {}

CBtString::CBtString(const CBtString& other) : m_str(allocated(CopyBstr(other.m_str), other.m_str != nullptr)) {}

CBtString::CBtString(CBtString&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}

CBtString& CBtString::operator=(const CBtString& other) {
    // The copy is made before Attach frees the old text, so a failed allocation leaves this holder
    // unchanged.
    if (this != std::addressof(other)) Attach(allocated(CopyBstr(other.m_str), other.m_str != nullptr));
    return *this;
}

CBtString& CBtString::operator=(CBtString&& other) noexcept {
    // addressof is needed because the class's own & empties the holder and yields a BSTR*, not the
    // object's address.
    if (this != std::addressof(other)) {
        SysFreeString(m_str);
        m_str = std::exchange(other.m_str, nullptr);
    }
    return *this;
}

CBtString::~CBtString() {
    SysFreeString(m_str);
}

BSTR* CBtString::operator&() {
    Empty();
    return &m_str;
}

void CBtString::Attach(BSTR text) {
    // Freeing the BSTR already held would leave m_str pointing to freed memory.
    if (text == m_str) return;
    SysFreeString(m_str);
    m_str = text;
}

BSTR CBtString::Detach() {
    return std::exchange(m_str, nullptr);
}

void CBtString::Empty() {
    SysFreeString(std::exchange(m_str, nullptr));
}

BSTR CBtString::Copy() const {
    return allocated(CopyBstr(m_str), m_str != nullptr);
}
