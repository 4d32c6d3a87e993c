// The array classes' code, compiled once here rather than in every user.

#include "mfc/CDWordArray.h"
#include "mfc/CPtrArray.h"
#include "mfc/CStringArray.h"

template class CArray<DWORD, DWORD>;
template class CArray<CString, const CString&>;
template class CArray<void*, void*>;
