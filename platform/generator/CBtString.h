#pragma once
// CBtString: the platform's text type, a holder that owns one BSTR or none (the components' paths, units,
// names and messages). Narrow text of the generator family is UTF-8.

#include <string>
#include <string_view>

#include "com/Bstr.h"

// A new BSTR with the same bytes as text (by its byte length, NULs included); null for null, and null
// when it cannot be allocated.
BSTR CopyBstr(BSTR text);

class CBtString {
public:
    CBtString() = default;
    // Copies up to the NUL; null gives an empty holder.
    explicit CBtString(const OLECHAR* text);
    // From UTF-8; null gives an empty holder.
    explicit CBtString(const char* text);
    explicit CBtString(std::u16string_view text);
    // Copies with CopyBstr; a copy that cannot be allocated raises E_OUTOFMEMORY through ThrowError.
    CBtString(const CBtString& other);
    CBtString(CBtString&& other) noexcept;
    CBtString& operator=(const CBtString& other);
    CBtString& operator=(CBtString&& other) noexcept;
    ~CBtString();

    operator BSTR() const { return m_str; }
    // For out-parameters: what is held is freed first.
    BSTR* operator&();
    BSTR GetBSTR() const { return m_str; }

    // Takes the BSTR without copying; a different BSTR held before is freed.
    void Attach(BSTR text);
    BSTR Detach();
    void Empty();
    // A new BSTR with the held content (null for none), for a caller that takes ownership.
    BSTR Copy() const;

    bool IsNull() const { return m_str == nullptr; }
    unsigned Length() const { return SysStringLen(m_str); }
    std::u16string_view View() const { return com::bstrView(m_str); }
    std::string ToUtf8() const { return com::utf8FromBstr(m_str); }

    // Same characters, by stored length; none and the empty string are equal.
    friend bool operator==(const CBtString& a, const CBtString& b) { return a.View() == b.View(); }

private:
    BSTR m_str = nullptr;
};
