#pragma once
// CMapStringToPtr: a hash map from strings to untyped pointers (not owned).

#include "mfc/CMap.h"

class CMapStringToPtr : public CMap<CString, const char*, void*, void*> {
public:
    using CMap::CMap;
};

extern template class CMap<CString, const char*, void*, void*>;
