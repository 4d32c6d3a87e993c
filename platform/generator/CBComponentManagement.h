#pragma once
// The platform's implementation of IBTComponentManagement. Each life-cycle method calls the virtual hook
// of the same name with the prefix Do; a component overrides the hooks it needs and calls the default
// inside its override. The defaults keep and release the references (DoPutReferences,
// DoReleaseReferences) and otherwise do nothing but answer S_OK.
//
// The getters answer S_OK, with null or 0 when the component holds nothing.

#include "generator/ComponentInterfaces.h"
#include "generator/ObjectData.h"

class CBComponentManagement : public IBTComponentManagement, public CObjectDataReference {
public:
    CBComponentManagement();
    ~CBComponentManagement() override;

    // The component object itself, as other objects shall see it (not counted: it is this object).
    void SetMember(IUnknown* pObject) { m_pObject = pObject; }

    HRESULT PutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor, LONG iNavigationHandle,
                          BSTR bsLogicalLocation) override;
    HRESULT GetRoot(IUnknown** ppRoot) override;
    HRESULT GetSupervisor(IUnknown** ppSupervisor) override;
    HRESULT GetIBTLinkage(IBTLinkage** ppLinkage) override;
    HRESULT GetNavigationHandle(LONG* piNavigationHandle) override;
    HRESULT GetLogicalLocation(BSTR* pbsLogicalLocation) override;
    HRESULT GetObjectInfo(BSTR* pbsName, GUID* pGuidObject, CLSID* pClassId) override;
    HRESULT FinishConstruct() override { return DoFinishConstruct(); }
    HRESULT InitializeOperation() override { return DoInitializeOperation(); }
    HRESULT Connect() override { return DoConnect(); }
    HRESULT Disconnect() override { return DoDisconnect(); }
    HRESULT ReleaseOperation() override { return DoReleaseOperation(); }
    HRESULT StartDestruct() override { return DoStartDestruct(); }
    HRESULT ReleaseReferences() override { return DoReleaseReferences(); }
    // Properties in XML are not kept by this platform: E_NOTIMPL.
    HRESULT LoadPropertiesByXMLString(BSTR bsXml) override;
    HRESULT SavePropertiesByXMLString(BSTR* pbsXml) override;

    // Registers the component with the other object's IBTObjectRegistration (kind: the component's class
    // id; name: its object name; one registration id per component, made on first use). The other
    // object's answer, or the failure of its query (E_NOINTERFACE when it keeps no objects).
    HRESULT RegisterToOtherObject(IUnknown* pOther);
    // Removes that registration again; S_FALSE when the component was never registered.
    HRESULT UnregisterFromOtherObject(IUnknown* pOther);

    // Hooks, in this order.
    virtual HRESULT DoPutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor,
                                    LONG iNavigationHandle, BSTR bsLogicalLocation);
    virtual HRESULT DoReleaseReferences();
    virtual HRESULT DoInitializeOperation();
    virtual HRESULT DoReleaseOperation();
    virtual HRESULT DoConnect();
    virtual HRESULT DoDisconnect();
    virtual HRESULT DoFinishConstruct();
    virtual HRESULT DoStartDestruct();
    virtual HRESULT CheckAllProperties();
    virtual HRESULT PropertiesLoaded();

private:
    IUnknown* m_pObject = nullptr;
    GUID m_registrationId{};
};
