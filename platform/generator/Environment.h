/*
 * Declares one reference-counted object that answers for two interfaces and keeps its services in
 * a list of name and pointer pairs.
 */
#pragma once
// The environment of the root services: named services behind its layer ("DriverServices" among them).

#include <mutex>
#include <vector>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/ServiceInterfaces.h"

class CBtEnvironment final : public IBTEnvironment, public IBTEnvironmentLayer, public com::RefCounted {
public:
    static CBtEnvironment* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT GetService(BSTR bsName, LONG iFlags, IUnknown** ppService) override;
    // A name already present has its service replaced, so names stay unique; a null service is
    // refused with E_POINTER.
    HRESULT RegisterService(BSTR bsName, IUnknown* pService) override;

private:
    CBtEnvironment() = default;

    struct Service {
        CBtString name;
        CSmartPtr<IUnknown> pService;
    };
    // Guards m_services, which both GetService and RegisterService go through.
    std::mutex m_lock;
    std::vector<Service> m_services;
};
