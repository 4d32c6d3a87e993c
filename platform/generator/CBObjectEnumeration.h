#pragma once
// The platform's implementation of IBTObjectEnumeration over a CObjectList, and CObjectEnumeration, the
// traced, reference-counted enumeration object that registrations hand out by default.

#include <memory>

#include "generator/CEObjectEnumeration.h"
#include "generator/CObjectList.h"
#include "generator/ObjectData.h"

class CBObjectEnumeration : public IBTObjectEnumeration, public CObjectDataReference {
public:
    CBObjectEnumeration();
    ~CBObjectEnumeration() override;

    // The kind to enumerate (GUID_NULL: every kind) and the list; the enumeration starts at its first
    // record and registers with the list (CObjectList::AddEnumeration).
    void SetMember(REFGUID guidKindFilter, std::shared_ptr<CObjectList> pObjectList);

    // E_UNEXPECTED before SetMember.
    HRESULT Next(ULONG count, ObjectIdentificationData* pData, ULONG* pFetched) override;
    HRESULT Skip(ULONG count) override;
    HRESULT Reset() override;
    // A new CObjectEnumeration at the same position.
    HRESULT Clone(IBTObjectEnumeration** ppEnumeration) override;

private:
    GUID m_guidKindFilter{};
    std::shared_ptr<CObjectList> m_pObjectList;
};

class CObjectEnumeration final : public CEObjectEnumeration<CBObjectEnumeration>, public com::RefCounted {
public:
    // A new enumeration (one reference for the caller) over the list.
    static CObjectEnumeration* Create(REFGUID guidKindFilter, std::shared_ptr<CObjectList> pObjectList);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

private:
    CObjectEnumeration() = default;
};
