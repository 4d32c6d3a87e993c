#pragma once
// CObList: a list of CObject pointers (not owned) that stores and loads its objects through an archive.

#include "mfc/CList.h"

class CObList : public CList<CObject*, CObject*> {
    DECLARE_DYNAMIC(CObList)
public:
    using CList::CList;
    // The element count (CArchive::WriteCount), then each object in the persistent-object format.
    // Loading appends the objects read; on an archive error those read so far stay in the list.
    void Serialize(CArchive& ar) override;
};

extern template class CList<CObject*, CObject*>;
