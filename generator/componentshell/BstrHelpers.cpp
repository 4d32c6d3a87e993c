/*
 * Fills and compares BSTR holders; 8-bit text goes through a QString, whose UTF-16 units are
 * copied into a newly allocated BSTR.
 */
#include "generator/componentshell/BstrHelpers.h"

#include <QString>

#include "generator/BtError.h"

CBtString BstrFromText(const OLECHAR* wideText) {
    return CBtString(wideText);
}

void AssignBstrFromText(CBtString& holder, const char* text8) {
    holder.Empty();
    if (text8 == nullptr) return;
    const QString wide = QString::fromLocal8Bit(text8);
    BSTR converted = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.utf16()),
                                       static_cast<UINT>(wide.size()));
    // An empty text still yields a zero-length BSTR, so null means a failed allocation.
    if (converted == nullptr)
        ThrowError("pBstr == NULL", "BstrHelpers", __DATE__, __LINE__, false, "", E_OUTOFMEMORY);
    holder.Attach(converted);
}

void AttachBstr(CBtString& holder, BSTR text) {
    holder.Attach(text);
}

bool BstrEqualsText(const CBtString& holder, const OLECHAR* wideText) {
    const std::u16string_view text = wideText != nullptr ? std::u16string_view(wideText) : std::u16string_view();
    // A held string with an embedded NUL never matches, because the other view stops at its first
    // NUL.
    return holder.View() == text;
}
