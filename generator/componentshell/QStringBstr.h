#pragma once
// Text between the platform's BSTRs and the components' Qt strings. A BSTR becomes a Qt string up to its
// first NUL, whatever its stored length says.

#include <QString>

#include "generator/CBtString.h"

// The string's 16-bit characters into a new BSTR of its length, held in place of the old one; an empty
// string gives an empty (not a null) BSTR. E_OUTOFMEMORY through the platform error path.
void CopyQStringToBstr(CBtString& holder, const QString& string);

// The characters up to the first NUL; a null BSTR gives an empty, not a null, Qt string.
void CopyBstrToQString(QString& string, BSTR text);

CBtString BstrFromQString(const QString& string);
QString QStringFromBstr(BSTR text);
