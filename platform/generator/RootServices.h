#pragma once
// The services a host puts at its root object before it starts the components: the environment
// (IBTEnvironment, with "DriverServices" offering the adapter "Pci") and, unless left out, the info
// manager (IBTInfoManagement).

#include "com/Unknown.h"

// Registers the services in the root's interface registry; the registry's first failure, else S_OK.
HRESULT BtInstallRootServices(IUnknown* pRoot, bool bWithInfoManager = true);
