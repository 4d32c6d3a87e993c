// Finds a control's library through the class it registered when it was loaded, and its exports and
// registry entries, for the tests of each control library as a COM server.

#pragma once

#include <dlfcn.h>

#include <string>

#include "com/ClassRegistry.h"
#include "com/ServerRegistration.h"
#include "win32/Module.h"

namespace control_test {

inline HMODULE controlLibrary(const CLSID& controlClsid) {
    com::ClassRegistration registration;
    return com::findRegisteredClass(controlClsid, registration) ? registration.module : nullptr;
}

template <typename Proc>
Proc exportOf(const CLSID& controlClsid, const char* name) {
    void* library = dlopen(moduleFilePath(controlLibrary(controlClsid)).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* symbol = dlsym(library, name);
    dlclose(library);
    return reinterpret_cast<Proc>(symbol);
}

inline std::string classesRootValue(const std::string& key, const std::string& name = {}) {
    std::string value;
    return com::readClassesRootValue(key, name, value) ? value : "<missing>";
}

}  // namespace control_test
