// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID.

#include "CBTPavexMMIStartup.h"
#include "com/ClassRegistry.h"
#include "generator/PlatformRegistryKeys.h"
#include "generator/componentshell/CComponentClassFactory.h"
#include "win32/Module.h"

namespace {

using BtPavexMMIStartup::CBTPavexMMIStartup;

inline constexpr GUID kTypeLibId = com::guid("{C00E162C-9CD5-4BA0-A9A5-3C0BD7C0C5C9}");

// The lambda is called on the spot and its result handed to the registrar, so all fields are
// filled before the class becomes known.
const com::ClassRegistrar kPavexMMIStartupClass([] {
    com::ClassRegistration registration;
    registration.clsid = BtPavexMMIStartup::CLSID_BTPavexMMIStartup;
    registration.progId = "BrantelSoftwarePlatform.BTPavexMMIStartup.1";
    // The factory is one shared instance; its QueryInterface decides whether the requested
    // interface is available.
    registration.getClassObject = [](REFIID iid, void** ppv) {
        return CComponentClassFactory<CBTPavexMMIStartup>::Instance().QueryInterface(iid, ppv);
    };
    registration.module = thisModule();
    registration.registryInfo.typeName = "BTPavexMMIStartup Class";
    // COM keeps an "Apartment" object's calls on the thread that created it, which suits a
    // component that works on widgets.
    registration.registryInfo.threadingModel = "Apartment";
    registration.registryInfo.typeLibId = kTypeLibId;
    registration.registryInfo.typeLibVersion = "1.0";
    // The ProgID above without its ".1"; the two must stay in step.
    registration.registryInfo.versionIndependentProgId = "BrantelSoftwarePlatform.BTPavexMMIStartup";
    registration.registryInfo.programmable = true;
    registration.registryInfo.image = "PavexMMIStartup.bmp";
    // The same category id that sCoClassData carries in CBTPavexMMIStartup.cpp; change both
    // together.
    registration.registryInfo.implementedCategories = {com::guid("{F207D0F1-AC14-11D5-9AA6-00C04F306F62}")};
    AddPlatformMarkerKeys(registration.registryInfo);
    return registration;
}());

}  // namespace
