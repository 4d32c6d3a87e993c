#pragma once
// The descriptive properties of a component (ObjectName, ObjectGuid, Comment) through IDispatch and
// IBTDispatch, read from and written to the object data as the extended property map says. A GUID
// travels as its braced text. Writing a property marks the object as needing a save.

#include <atomic>

#include "generator/CTypeLibDescription.h"
#include "generator/ObjectData.h"
#include "generator/ShellInterfaces.h"

class CBDispatchProperties : public IBTDispatch, public CObjectDataReference {
public:
    CBDispatchProperties();
    ~CBDispatchProperties() override;

    // The component object, its extended property map and its type description (all outlive this).
    void SetMember(IUnknown* pObject, const ExtendedPropertyMapEntry* pMap, const CTypeLibDescription* pTypeLib);

    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    // Names compare without regard to ASCII case; DISP_E_UNKNOWNNAME for one the map does not hold.
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
    // Property get and put only; DISP_E_MEMBERNOTFOUND for any other id or call.
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // The property hooks of the component management, forwarded here; both answer S_OK.
    virtual HRESULT CheckAllProperties();
    virtual HRESULT PropertiesLoaded();

    // The requires-save flag of the object.
    void SetDirty(bool bDirty) { m_bRequiresSave = bDirty; }
    bool GetDirty() const { return m_bRequiresSave; }

    const ExtendedPropertyMapEntry* GetPropertyMap() const { return m_pMap; }
    IUnknown* GetObject() const { return m_pObject; }

private:
    HRESULT getProperty(const ExtendedPropertyMapEntry& entry, VARIANT* pResult);
    HRESULT putProperty(const ExtendedPropertyMapEntry& entry, DISPPARAMS* pDispParams, UINT* puArgErr);

    IUnknown* m_pObject = nullptr;
    const ExtendedPropertyMapEntry* m_pMap = nullptr;
    const CTypeLibDescription* m_pTypeLib = nullptr;
    std::atomic<bool> m_bRequiresSave{false};
};
