#pragma once
// The interfaces of the component tree: how the platform drives a component's life (IBTComponentManagement),
// the table of partners a component is linked with (IBTLinkage), the registry of published interfaces
// (IBTInterfaceRegistration) and the registry of objects with its enumeration (IBTObjectRegistration,
// IBTObjectEnumeration). Methods stand in slot order.

#include "com/Bstr.h"
#include "com/Unknown.h"

// A partner table: object GUID -> partner object. The host fills it before it hands it to the component.
struct IBTLinkage : IUnknown {
    // Keeps the partner under the object GUID (in place of one kept before); E_POINTER for no partner.
    virtual HRESULT SetPartner(REFGUID guidObject, IUnknown* pPartner) = 0;
    // S_FALSE when no partner is kept under the GUID.
    virtual HRESULT RemovePartner(REFGUID guidObject) = 0;
    // The partner (a new reference), or S_FALSE and null.
    virtual HRESULT GetPartner(REFGUID guidObject, IUnknown** ppPartner) = 0;
    virtual HRESULT GetPartnerCount(LONG* piCount) = 0;

protected:
    ~IBTLinkage() = default;
};

struct IBTComponentManagement : IUnknown {
    // The references a component keeps: its linkage, the platform's root object, its parent in the
    // object tree, its navigation handle and its logical location. Any of them may be null or 0.
    virtual HRESULT PutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor,
                                  LONG iNavigationHandle, BSTR bsLogicalLocation) = 0;
    // Each gives a new reference, or null when the component has none.
    virtual HRESULT GetRoot(IUnknown** ppRoot) = 0;
    virtual HRESULT GetSupervisor(IUnknown** ppSupervisor) = 0;
    virtual HRESULT GetIBTLinkage(IBTLinkage** ppLinkage) = 0;
    virtual HRESULT GetNavigationHandle(LONG* piNavigationHandle) = 0;
    virtual HRESULT GetLogicalLocation(BSTR* pbsLogicalLocation) = 0;
    // The component's name, object GUID and class id.
    virtual HRESULT GetObjectInfo(BSTR* pbsName, GUID* pGuidObject, CLSID* pClassId) = 0;
    virtual HRESULT FinishConstruct() = 0;
    virtual HRESULT InitializeOperation() = 0;
    virtual HRESULT Connect() = 0;
    virtual HRESULT Disconnect() = 0;
    virtual HRESULT ReleaseOperation() = 0;
    virtual HRESULT StartDestruct() = 0;
    virtual HRESULT ReleaseReferences() = 0;
    virtual HRESULT LoadPropertiesByXMLString(BSTR bsXml) = 0;
    virtual HRESULT SavePropertiesByXMLString(BSTR* pbsXml) = 0;

protected:
    ~IBTComponentManagement() = default;
};

// Interfaces published under a name, found by their IID.
struct IBTInterfaceRegistration : IUnknown {
    // The component must answer the IID. A second component under the same IID is refused
    // (E_INVALIDARG); the same one again is S_OK.
    virtual HRESULT RegisterInterface(IUnknown* pComponent, REFIID iid, BSTR bsName) = 0;
    // S_FALSE when nothing is registered under the IID.
    virtual HRESULT UnregisterInterface(REFIID iid) = 0;
    // The object registered under the IID (a new reference), or S_FALSE and null.
    virtual HRESULT GetRegisteredInterface(REFIID iid, IUnknown** ppObject) = 0;

protected:
    ~IBTInterfaceRegistration() = default;
};

// One registered object. Whoever receives a record from the platform owns its reference and its name and
// frees them with ClearObjectIdentificationData.
struct ObjectIdentificationData {
    GUID guidKind;        // what sort of object it is
    GUID guidId;          // this registration
    IUnknown* pObject;    // may be null
    BSTR bsName;          // may be null
};
static_assert(sizeof(void*) != 8 || sizeof(ObjectIdentificationData) == 48, "the record has 48 bytes");

void ClearObjectIdentificationData(ObjectIdentificationData* pData);

struct IBTObjectEnumeration;

struct IBTObjectRegistration : IUnknown {
    // Keeps a copy of the record (a reference to the object, a copy of the name). E_INVALIDARG when the id
    // is registered already.
    virtual HRESULT RegisterObject(const ObjectIdentificationData* pData) = 0;
    // iFlags is handed to the registration's hook; S_FALSE when the id is not registered.
    virtual HRESULT UnregisterObject(REFGUID guidId, LONG iFlags) = 0;
    // S_FALSE and null when the id is not registered.
    virtual HRESULT GetObject(REFGUID guidId, IUnknown** ppObject) = 0;
    virtual HRESULT GetObjectData(REFGUID guidId, ObjectIdentificationData* pData) = 0;
    virtual HRESULT GetObjectCount(LONG* piCount) = 0;
    // The records of one kind (GUID_NULL: every kind) in the order of registration.
    virtual HRESULT EnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) = 0;

protected:
    ~IBTObjectRegistration() = default;
};

struct IBTObjectEnumeration : IUnknown {
    // Up to count records; S_FALSE when fewer were left. pFetched may be null when count is 1.
    virtual HRESULT Next(ULONG count, ObjectIdentificationData* pData, ULONG* pFetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IBTObjectEnumeration** ppEnumeration) = 0;

protected:
    ~IBTObjectEnumeration() = default;
};

inline constexpr IID IID_IBTComponentManagement = com::guid("{E4F67E3B-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTObjectRegistration = com::guid("{E4F67E3A-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTObjectEnumeration = com::guid("{E4F67E3D-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTInterfaceRegistration = com::guid("{E4F67E3F-13A0-11D5-99E4-00C04F306F62}");
inline constexpr IID IID_IBTLinkage = com::guid("{3E906C95-4FDB-4FD5-A757-FEEC6BD7E742}");
