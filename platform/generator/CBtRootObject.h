#pragma once
// The platform's root object, handed to every component with its references: the registry of published
// interfaces (IBTInterfaceRegistration) and the root of object identification (IBTObjectRegistration).

#include <mutex>
#include <vector>

#include "generator/CBObjectRegistration.h"
#include "generator/CBtString.h"
#include "generator/CEObjectRegistration.h"
#include "generator/CSmartPtr.h"

class CBtRootObject final : public IBTInterfaceRegistration,
                            public CEObjectRegistration<CBObjectRegistration>,
                            public com::RefCounted {
public:
    // A new root with one reference for the caller.
    static CBtRootObject* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT RegisterInterface(IUnknown* pComponent, REFIID iid, BSTR bsName) override;
    HRESULT UnregisterInterface(REFIID iid) override;
    HRESULT GetRegisteredInterface(REFIID iid, IUnknown** ppObject) override;

    // The name an interface was published under; empty when none.
    CBtString GetRegisteredName(REFIID iid);
    int GetRegisteredCount();

private:
    CBtRootObject();
    ~CBtRootObject() override;

    struct Registered {
        IID iid;
        CSmartPtr<IUnknown> pObject;
        CBtString name;
    };
    CObjectData m_objectData;
    std::mutex m_lock;
    std::vector<Registered> m_registered;
};
