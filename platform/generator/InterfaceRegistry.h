#pragma once
// Publishing interfaces under a name at the platform's root object (IBTInterfaceRegistration) and finding
// them again.

#include "generator/ComponentInterfaces.h"

// The root's RegisterInterface for the component's iid under the name (UTF-8): its answer, or the
// failure of querying the root (E_POINTER for no root).
HRESULT BtRegisterInterface(IUnknown* pRoot, IUnknown* pComponent, REFIID iid, const char* pszName);
HRESULT BtUnregisterInterface(IUnknown* pRoot, REFIID iid);

// The interface iid of the object registered under iid at pObject's registry, into *ppInterface.
// E_POINTER for no object; otherwise the failure of querying pObject for IBTInterfaceRegistration, else
// the registry's answer when it is not S_OK (S_FALSE when nothing is registered under the IID), else the
// answer of querying the registered object. *ppInterface is null unless the result is S_OK.
HRESULT BtGetRegisteredInterface(IUnknown* pObject, REFIID iid, void** ppInterface);
