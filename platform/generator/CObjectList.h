#pragma once
// The platform's list of registered objects behind IBTObjectRegistration, in the order of registration.
// Enumerations over the list keep their position here, so that a record removed in front of an
// enumeration's position neither repeats nor skips a record for it.

#include <map>
#include <mutex>
#include <vector>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/ComponentInterfaces.h"

class CObjectList {
public:
    CObjectList() = default;
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;

    // Keeps a copy of the record; E_INVALIDARG when its id is in the list already.
    HRESULT Add(const ObjectIdentificationData& data);
    // S_FALSE when the id is not in the list.
    HRESULT Remove(REFGUID guidId);
    bool Contains(REFGUID guidId) const;
    // A copy for the caller (a new reference, a new name); S_FALSE and an empty record when not found.
    HRESULT Find(REFGUID guidId, ObjectIdentificationData* pData) const;
    HRESULT FindObject(REFGUID guidId, IUnknown** ppObject) const;
    LONG GetCount() const;

    // An enumeration (any key that stays unique while it lives) starts at the first record; adding it
    // again leaves its position.
    void AddEnumeration(const void* enumeration);
    void RemoveEnumeration(const void* enumeration);
    // The next records of the kind (GUID_NULL: any) from the enumeration's position, copied for the
    // caller into pData[0..count); returns how many.
    ULONG Fetch(const void* enumeration, REFGUID guidKindFilter, ULONG count, ObjectIdentificationData* pData);
    // Moves past up to count records of the kind; returns how many.
    ULONG Skip(const void* enumeration, REFGUID guidKindFilter, ULONG count);
    void Rewind(const void* enumeration);
    // The clone starts where the original stands.
    void CopyPosition(const void* from, const void* to);

private:
    struct Entry {
        GUID guidKind;
        GUID guidId;
        CSmartPtr<IUnknown> pObject;
        CBtString name;
    };

    std::size_t& positionLocked(const void* enumeration);
    ULONG advanceLocked(const void* enumeration, REFGUID guidKindFilter, ULONG count,
                        ObjectIdentificationData* pData);

    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
    std::map<const void*, std::size_t> m_positions;
};
