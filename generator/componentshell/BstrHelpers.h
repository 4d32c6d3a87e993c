#pragma once
// The BSTR holders of the generator components: CBtString (the platform's holder, with CopyBstr) and the
// helpers that fill and compare it. 8-bit text of the generator family is UTF-8, Qt's local 8-bit on
// Linux.

#include "generator/CBtString.h"

// A new holder with a copy of the wide text up to its NUL; empty for none. E_OUTOFMEMORY through the
// platform error path when the copy cannot be allocated.
CBtString BstrFromText(const OLECHAR* wideText);

// Frees what the holder holds and, for a non-null 8-bit text, holds its conversion to a wide BSTR.
void AssignBstrFromText(CBtString& holder, const char* text8);

// When the BSTR differs from the held one, frees the held one and takes this one without copying.
void AttachBstr(CBtString& holder, BSTR text);

// True when the held string (by its stored length) and the wide text (up to its NUL) have the same
// characters, letter case included; none and an empty text count as equal.
bool BstrEqualsText(const CBtString& holder, const OLECHAR* wideText);
