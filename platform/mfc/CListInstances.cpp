// The list classes' code, compiled once here rather than in every user.

#include "mfc/CPtrList.h"
#include "mfc/CStringList.h"

template class CList<void*, void*>;
template class CList<CString, const CString&>;
