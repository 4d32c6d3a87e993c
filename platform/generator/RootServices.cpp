/*
 * Creates the driver services and the environment, places the first in the second under its
 * service name, then publishes the environment and, if wanted, the info manager at the root; the
 * first failure skips the remaining steps.
 */
#include "generator/RootServices.h"

#include "generator/DriverServices.h"
#include "generator/Environment.h"
#include "generator/InfoManager.h"
#include "generator/InterfaceRegistry.h"

HRESULT BtInstallRootServices(IUnknown* pRoot, bool bWithInfoManager) {
    CSmartPtr<CBtDriverServices> driverServices;
    driverServices.Attach(CBtDriverServices::Create());
    CSmartPtr<CBtEnvironment> environment;
    environment.Attach(CBtEnvironment::Create());
    const CBtString serviceName(kDriverServicesName);
    HRESULT result =
        environment->RegisterService(serviceName, static_cast<IBTDriverAdapterManagement*>(driverServices));
    // The environment goes to the root only once it holds the driver services, so whoever finds it
    // there can already ask for them.
    if (SUCCEEDED(result))
        result = BtRegisterInterface(pRoot, static_cast<IBTEnvironment*>(environment), IID_IBTEnvironment,
                                     "IBTEnvironment");
    if (SUCCEEDED(result) && bWithInfoManager) {
        CSmartPtr<CBtInfoManager> infoManager;
        infoManager.Attach(CBtInfoManager::Create());
        result = BtRegisterInterface(pRoot, static_cast<IBTInfoManagement*>(infoManager), IID_IBTInfoManagement,
                                     "IBTInfoManagement");
    }
    return result;
}
