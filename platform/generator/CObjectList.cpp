/*
 * Keeps records of registered objects under one mutex and lets several enumerations walk them
 * independently. Add and Remove change the vector, and Remove also corrects the saved enumeration
 * indexes that the erasure shifts. Fetch and Skip both run through advanceLocked, which moves such
 * an index and, for Fetch, copies records out. The methods ending in Locked take no lock
 * themselves and need m_lock held by their caller, because the mutex is not recursive.
 */
#include "generator/CObjectList.h"

#include <algorithm>

// Gives up the reference and the name a copied record owns, such as one filled by Find, then
// empties it so that a second call has nothing left to free.
void ClearObjectIdentificationData(ObjectIdentificationData* pData) {
    if (pData == nullptr) return;
    if (pData->pObject != nullptr) pData->pObject->Release();
    SysFreeString(pData->bsName);
    *pData = ObjectIdentificationData{};
}

namespace {

bool kindMatches(const GUID& kind, const GUID& filter) {
    return filter == GUID_NULL || kind == filter;
}

}  // namespace

HRESULT CObjectList::Add(const ObjectIdentificationData& data) {
    Entry entry{data.guidKind, data.guidId, CSmartPtr<IUnknown>(data.pObject), CBtString()};
    // Both copies are made before locking, and entry is declared ahead of the lock, so on a
    // duplicate id they are released after the mutex is free again.
    entry.name.Attach(CopyBstr(data.bsName));
    std::lock_guard lock(m_lock);
    for (const Entry& existing : m_entries) {
        if (existing.guidId == data.guidId) return E_INVALIDARG;
    }
    m_entries.push_back(std::move(entry));
    return S_OK;
}

HRESULT CObjectList::Remove(REFGUID guidId) {
    Entry removed;  // its reference is released after the lock
    std::lock_guard lock(m_lock);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.guidId == guidId; });
    if (found == m_entries.end()) return S_FALSE;
    const auto index = static_cast<std::size_t>(found - m_entries.begin());
    removed = std::move(*found);
    m_entries.erase(found);
    // Later records moved down by one, so an index beyond the gap follows them. After erasing
    // index 1, position 3 becomes 2, while position 1 stays and now stands at the record that came
    // next.
    for (auto& [enumeration, position] : m_positions) {
        if (position > index) --position;
    }
    return S_OK;
}

bool CObjectList::Contains(REFGUID guidId) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.guidId == guidId; });
}

namespace {

// A template because Entry is private to CObjectList and a free function could not name it. The
// target's old pointers are overwritten, not released, so it must own nothing on entry.
template <class Entry>
void copyOut(const Entry& entry, ObjectIdentificationData* pData) {
    pData->guidKind = entry.guidKind;
    pData->guidId = entry.guidId;
    pData->pObject = nullptr;
    entry.pObject.CopyTo(&pData->pObject);
    pData->bsName = CopyBstr(entry.name);
}

}  // namespace

HRESULT CObjectList::Find(REFGUID guidId, ObjectIdentificationData* pData) const {
    if (pData == nullptr) return E_POINTER;
    *pData = ObjectIdentificationData{};
    std::lock_guard lock(m_lock);
    for (const Entry& entry : m_entries) {
        if (entry.guidId == guidId) {
            copyOut(entry, pData);
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT CObjectList::FindObject(REFGUID guidId, IUnknown** ppObject) const {
    if (ppObject == nullptr) return E_POINTER;
    *ppObject = nullptr;
    std::lock_guard lock(m_lock);
    for (const Entry& entry : m_entries) {
        // A record filed without an object gives S_OK and a null pointer, which differs from the
        // S_FALSE of an unknown id.
        if (entry.guidId == guidId) return entry.pObject.CopyTo(ppObject);
    }
    return S_FALSE;
}

LONG CObjectList::GetCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<LONG>(m_entries.size());
}

void CObjectList::AddEnumeration(const void* enumeration) {
    std::lock_guard lock(m_lock);
    m_positions.try_emplace(enumeration, 0);
}

void CObjectList::RemoveEnumeration(const void* enumeration) {
    std::lock_guard lock(m_lock);
    m_positions.erase(enumeration);
}

std::size_t& CObjectList::positionLocked(const void* enumeration) {
    // An unknown key is entered at position 0, so using a key after RemoveEnumeration creates it
    // anew.
    return m_positions.try_emplace(enumeration, 0).first->second;
}

ULONG CObjectList::advanceLocked(const void* enumeration, REFGUID guidKindFilter, ULONG count,
                                 ObjectIdentificationData* pData) {
    std::size_t& position = positionLocked(enumeration);
    ULONG taken = 0;
    while (taken < count && position < m_entries.size()) {
        // The index also passes records of other kinds, but stops right behind the last one taken.
        // With kinds A, B, A, filter A and count 1, it ends at 1; a further call with count 2
        // passes B, takes the last A and returns 1.
        const Entry& entry = m_entries[position++];
        if (!kindMatches(entry.guidKind, guidKindFilter)) continue;
        if (pData != nullptr) copyOut(entry, &pData[taken]);
        ++taken;
    }
    return taken;
}

ULONG CObjectList::Fetch(const void* enumeration, REFGUID guidKindFilter, ULONG count,
                         ObjectIdentificationData* pData) {
    std::lock_guard lock(m_lock);
    return advanceLocked(enumeration, guidKindFilter, count, pData);
}

ULONG CObjectList::Skip(const void* enumeration, REFGUID guidKindFilter, ULONG count) {
    std::lock_guard lock(m_lock);
    return advanceLocked(enumeration, guidKindFilter, count, nullptr);
}

void CObjectList::Rewind(const void* enumeration) {
    std::lock_guard lock(m_lock);
    positionLocked(enumeration) = 0;
}

void CObjectList::CopyPosition(const void* from, const void* to) {
    std::lock_guard lock(m_lock);
    const std::size_t position = positionLocked(from);
    positionLocked(to) = position;
}
