#pragma once
// The component tree seen from a component: its linkage (partners by object GUID, filled by the host)
// and its ancestors (through IBTComponentManagement::GetSupervisor).

#include "generator/CSmartPtr.h"
#include "generator/CSmartPtrList.h"
#include "generator/ComponentInterfaces.h"

// The host's partner table for one component.
class CBtLinkage final : public IBTLinkage, public com::RefCounted {
public:
    // A new, empty table with one reference for the caller.
    static CBtLinkage* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT SetPartner(REFGUID guidObject, IUnknown* pPartner) override;
    HRESULT RemovePartner(REFGUID guidObject) override;
    HRESULT GetPartner(REFGUID guidObject, IUnknown** ppPartner) override;
    HRESULT GetPartnerCount(LONG* piCount) override;

private:
    CBtLinkage() = default;

    CSmartPtrList m_partners;
};

// The partner linked under the object GUID (a new reference): S_OK; S_FALSE and null when the linkage
// has none; E_POINTER for no linkage or no place for the partner.
HRESULT SearchLinkagePartner(IBTLinkage* pLinkage, REFGUID guidObject, IUnknown** ppPartner);

// Walks up from pStart (excluded) through each object's supervisor to the nearest ancestor that answers
// iid and, unless classId is the null id, whose class id (IBTComponentManagement::GetObjectInfo) is
// classId. *ppParent receives that ancestor's iid interface: S_OK; S_FALSE and null when the tree has
// none. The walk ends at an object without IBTComponentManagement or supervisor, and after kMaxTreeDepth
// steps.
HRESULT SearchParent(IUnknown* pStart, REFIID iid, REFCLSID classId, IUnknown** ppParent);

constexpr int kMaxTreeDepth = 64;
