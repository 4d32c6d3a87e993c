#pragma once
// CPtrList: a list of untyped pointers (not owned).

#include "mfc/CList.h"

class CPtrList : public CList<void*, void*> {
public:
    using CList::CList;
};

extern template class CList<void*, void*>;
