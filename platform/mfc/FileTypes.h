#pragma once
// The types of file the program opens by their extension, as the desktop keeps the file types a program
// registers: its own documents, and files it reads as a kind of their own (another program's, a
// template). A save dialog refuses a name with such an extension unless one of its own types is that
// extension (CFileDialog): the file saved would be opened as what its name says.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

// ".lmt" (the dot may be left out; any letter case) and the type's name as a person reads it. A second
// registration of an extension renames its type.
void AfxRegisterFileType(LPCTSTR extension, LPCTSTR typeName);
// The name of the type registered for the extension of the file name; empty when it has none or none is
// registered for it.
CString AfxRegisteredFileType(const CString& fileName);
