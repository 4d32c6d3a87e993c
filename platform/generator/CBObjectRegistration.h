#pragma once
// The platform's registration base: IBTObjectRegistration over its own CObjectList, with three hooks a
// component may override. DoRegisterObject and DoUnregisterObject run before the list changes (a failure
// refuses the change) and answer S_OK by default; DoEnumObject makes the enumeration, a CObjectEnumeration
// by default.

#include <memory>

#include "generator/CObjectList.h"
#include "generator/ObjectData.h"

class CBObjectRegistration : public IBTObjectRegistration, public CObjectDataReference {
public:
    CBObjectRegistration();
    ~CBObjectRegistration() override;

    // E_POINTER for no record; E_INVALIDARG when its id is registered already.
    HRESULT RegisterObject(const ObjectIdentificationData* pData) override;
    HRESULT UnregisterObject(REFGUID guidId, LONG iFlags) override;
    HRESULT GetObject(REFGUID guidId, IUnknown** ppObject) override;
    HRESULT GetObjectData(REFGUID guidId, ObjectIdentificationData* pData) override;
    HRESULT GetObjectCount(LONG* piCount) override;
    HRESULT EnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) override;

    // What an enumeration needs of the registration (CBObjectEnumeration::SetMember).
    const std::shared_ptr<CObjectList>& GetObjectList() const { return m_pObjectList; }

    virtual HRESULT DoRegisterObject(const ObjectIdentificationData* pData);
    virtual HRESULT DoUnregisterObject(REFGUID guidId, LONG iFlags);
    virtual HRESULT DoEnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration);

private:
    std::shared_ptr<CObjectList> m_pObjectList;
};
