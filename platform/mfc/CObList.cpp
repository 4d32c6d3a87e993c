#include "mfc/CObList.h"

#include "mfc/CArchive.h"

template class CList<CObject*, CObject*>;

IMPLEMENT_DYNAMIC(CObList, CObject)

void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
        for (CNode* n = m_pNodeHead; n != nullptr; n = n->pNext) ar << n->data;
        return;
    }
    // The count is not trusted: every element must be in the archive, so a false count ends at its end.
    for (DWORD_PTR remaining = ar.ReadCount(); remaining > 0; --remaining) {
        CObject* newData = nullptr;
        ar >> newData;
        AddTail(newData);
    }
}
