#pragma once
// CStringList: a list of strings held by value.

#include "mfc/CList.h"
#include "mfc/CString.h"

class CStringList : public CList<CString, const CString&> {
public:
    using CList::CList;
};

extern template class CList<CString, const CString&>;
