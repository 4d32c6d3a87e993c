#pragma once
// IBTObjectRegistration of a component on the shell: the platform's registration base, traced, with the
// component's hooks. Registering and unregistering need nothing of the component; an enumeration is a
// tear-off of the component (CTObjectEnumeration) over the registration's list.

#include "CTObjectEnumeration.h"
#include "generator/BtError.h"
#include "generator/CBObjectRegistration.h"
#include "generator/CEObjectRegistration.h"

template <class T>
class CComponentShellObjects : public CEObjectRegistration<CBObjectRegistration> {
public:
    HRESULT DoRegisterObject(const ObjectIdentificationData*) override { return S_OK; }
    HRESULT DoUnregisterObject(REFGUID, LONG) override { return S_OK; }

    HRESULT DoEnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) override {
        if (ppEnumeration == nullptr) return E_POINTER;
        *ppEnumeration = nullptr;
        T& component = static_cast<T&>(*this);
        CSmartPtr<CTObjectEnumeration> enumeration;
        enumeration.Attach(CTObjectEnumeration::Create(component.GetShellUnknown()));
        if (enumeration == nullptr)
            ThrowError("pCTObjectEnumeration == NULL", kShellObjectsSource, __DATE__, __LINE__, false, "", E_POINTER);
        enumeration->CBObjectEnumeration::SetMember(guidKindFilter, GetObjectList());
        enumeration->CBObjectEnumeration::SetObjectData(&component.GetShellObjectData());
        const HRESULT hr = enumeration->QueryInterface(IID_IBTObjectEnumeration, reinterpret_cast<void**>(ppEnumeration));
        if (FAILED(hr)) ThrowError("HResult was invalid", kShellObjectsSource, __DATE__, __LINE__, false, "", hr);
        return hr;
    }

private:
    static constexpr const char* kShellObjectsSource = "CComponentShellObjects";
};
