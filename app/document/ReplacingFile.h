#pragma once
// Writes a file through a new temporary file beside it, which then takes the file's name: the old file
// stays whole until the new one is complete, and a link standing at the name is replaced, never followed.
// File errors are the CFile exceptions; the temporary file is gone afterwards in any case.

#include <functional>

#include "mfc/CString.h"

class CFile;

void WriteReplacing(const CString& target, const std::function<void(CFile&)>& write);

// A new, empty file beside the path (so that it can be renamed onto it); throws the file exception of the
// failure.
CString MakeTemporaryFileBeside(const CString& path, const char* prefix);
