#pragma once
// A list of counted references, each kept under a GUID: the objects a component holds on to for as long
// as it lives (its class data keeps one such list).

#include <mutex>
#include <vector>

#include "generator/CSmartPtr.h"

struct CSmartPtrData {
    GUID guidId{};
    CSmartPtr<IUnknown> pObject;
};

class CSmartPtrList {
public:
    CSmartPtrList() = default;
    CSmartPtrList(const CSmartPtrList&) = delete;
    CSmartPtrList& operator=(const CSmartPtrList&) = delete;

    // Keeps a reference to the object under the id, in place of any object kept under it before.
    // E_POINTER for no object.
    HRESULT Add(REFGUID guidId, IUnknown* pObject);
    // S_FALSE when nothing is kept under the id.
    HRESULT Remove(REFGUID guidId);
    // The object kept under the id (a new reference) or S_FALSE and null.
    HRESULT Find(REFGUID guidId, IUnknown** ppObject) const;
    int GetCount() const;
    void RemoveAll();

private:
    mutable std::mutex m_lock;
    std::vector<CSmartPtrData> m_entries;
};
