// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID.

#include "CBTPavexScpiParser.h"
#include "com/ClassRegistry.h"
#include "generator/PlatformRegistryKeys.h"
#include "generator/componentshell/CComponentClassFactory.h"
#include "win32/Module.h"

namespace {

inline constexpr GUID kTypeLibId = com::guid("{F150AD79-7767-4876-AF3D-3A85A13E822B}");

// The lambda is called on the spot, so the registration is filled in while the library's static
// objects are initialised.
const com::ClassRegistrar kPavexScpiParserClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BTPavexScpiParser;
    registration.progId = "BrantelSoftwarePlatform.BTPavexScpiParser.1";
    registration.getClassObject = [](REFIID iid, void** ppv) {
        // The shared factory instance answers through QueryInterface, so iid decides which of its
        // interfaces the caller gets.
        return CComponentClassFactory<CBTPavexScpiParser>::Instance().QueryInterface(iid, ppv);
    };
    registration.module = thisModule();
    registration.registryInfo.typeName = "BTPavexScpiParser Class";
    // In COM, "Free" places the object in the multithreaded apartment, where calls may arrive on
    // several threads at once.
    registration.registryInfo.threadingModel = "Free";
    registration.registryInfo.typeLibId = kTypeLibId;
    // This is the ProgID above without its ".1" suffix; the two have to be changed together.
    registration.registryInfo.versionIndependentProgId = "BrantelSoftwarePlatform.BTPavexScpiParser";
    registration.registryInfo.implementedCategories = {com::guid("{9B9C58C6-D4E3-11D5-AAC7-00B0D06442AD}")};
    AddPlatformMarkerKeys(registration.registryInfo);
    return registration;
}());

}  // namespace
