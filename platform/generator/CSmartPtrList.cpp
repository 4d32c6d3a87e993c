/*
 * Holds counted references under unique ids in a small vector that is searched linearly, with one
 * mutex around each access.
 */
#include "generator/CSmartPtrList.h"

#include <algorithm>

HRESULT CSmartPtrList::Add(REFGUID guidId, IUnknown* pObject) {
    if (pObject == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    for (CSmartPtrData& entry : m_entries) {
        if (entry.guidId == guidId) {
            // The assignment adds the new reference before dropping the old one, so adding the
            // same object again cannot destroy it.
            entry.pObject = pObject;
            return S_OK;
        }
    }
    m_entries.push_back({guidId, CSmartPtr<IUnknown>(pObject)});
    return S_OK;
}

HRESULT CSmartPtrList::Remove(REFGUID guidId) {
    CSmartPtr<IUnknown> released;  // released after the lock, in case the object calls back
    std::lock_guard lock(m_lock);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const CSmartPtrData& entry) { return entry.guidId == guidId; });
    if (found == m_entries.end()) return S_FALSE;
    released = std::move(found->pObject);
    m_entries.erase(found);
    return S_OK;
}

HRESULT CSmartPtrList::Find(REFGUID guidId, IUnknown** ppObject) const {
    if (ppObject == nullptr) return E_POINTER;
    *ppObject = nullptr;
    std::lock_guard lock(m_lock);
    for (const CSmartPtrData& entry : m_entries) {
        // The reference is added while the lock is held, so a concurrent Remove cannot drop the
        // last one in between.
        if (entry.guidId == guidId) return entry.pObject.CopyTo(ppObject);
    }
    return S_FALSE;
}

int CSmartPtrList::GetCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_entries.size());
}

void CSmartPtrList::RemoveAll() {
    // Swapped out under the lock and destroyed after the inner scope, so objects are released with
    // the mutex free.
    std::vector<CSmartPtrData> released;
    {
        std::lock_guard lock(m_lock);
        released.swap(m_entries);
    }
}
