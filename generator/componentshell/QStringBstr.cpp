/*
 * Conversions work on copies in both directions and raise E_OUTOFMEMORY when a BSTR cannot be
 * allocated. The two value-returning functions are built on the two Copy functions.
 */
#include "generator/componentshell/QStringBstr.h"

#include "generator/BtError.h"

void CopyQStringToBstr(CBtString& holder, const QString& string) {
    const auto length = static_cast<UINT>(string.size());
    // With a null source the call only reserves length characters and writes the terminator; the
    // loop below fills them, embedded NULs included.
    BSTR copy = SysAllocStringLen(nullptr, length);
    if (copy == nullptr)
        ThrowError("pBstr == NULL", "QStringBstr", __DATE__, __LINE__, false, "", E_OUTOFMEMORY);
    for (UINT i = 0; i < length; ++i) copy[i] = string[static_cast<qsizetype>(i)].unicode();
    holder.Attach(copy);
}

void CopyBstrToQString(QString& string, BSTR text) {
    if (text == nullptr) {
        string = QStringLiteral("");
        return;
    }
    const std::u16string_view stored = com::bstrView(text);
    // For "ab\0cd" end is 2 and "ab" remains; without a NUL, find gives npos and substr keeps
    // everything.
    const std::size_t end = stored.find(u'\0');
    const std::u16string_view content = stored.substr(0, end);
    string = QString::fromUtf16(content.data(), static_cast<qsizetype>(content.size()));
    if (string.isNull()) string = QStringLiteral("");
}

CBtString BstrFromQString(const QString& string) {
    CBtString holder;
    CopyQStringToBstr(holder, string);
    return holder;
}

QString QStringFromBstr(BSTR text) {
    // A copy first, as the platform's helper does, so the caller's BSTR may be freed meanwhile.
    CBtString copy;
    copy.Attach(CopyBstr(text));
    // A null copy is an error only when there was text to copy; a null input goes on and becomes
    // an empty string.
    if (text != nullptr && copy.IsNull())
        ThrowError("pBstr == NULL", "QStringBstr", __DATE__, __LINE__, false, "", E_OUTOFMEMORY);
    QString string;
    CopyBstrToQString(string, copy);
    return string;
}
