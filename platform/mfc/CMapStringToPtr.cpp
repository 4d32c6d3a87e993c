/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "mfc/CMapStringToPtr.h"

template class CMap<CString, const char*, void*, void*>;
