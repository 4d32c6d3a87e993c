// Finds a control's library through the class it registered when it was loaded, and its exports and
// registry entries, for the tests of each control library as a COM server.

#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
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

// A value a library's registration writes under HKEY_CLASSES_ROOT.
struct RegistryEntry {
    std::string key;
    std::string name;
    std::string value;
};

inline void expectClassesRootValues(const std::vector<RegistryEntry>& entries) {
    for (const RegistryEntry& e : entries) {
        SCOPED_TRACE(e.key + " " + e.name);
        EXPECT_EQ(classesRootValue(e.key, e.name), e.value);
    }
}

inline void expectClassesRootKeysGone(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(classesRootValue(key), "<missing>");
    }
}

struct DispatchMember {
    const char16_t* name;
    DISPID dispid;
};

// Each name is found with its dispatch id.
inline void expectDispatchIds(IDispatch* control, const std::vector<DispatchMember>& members) {
    for (const DispatchMember& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
}

}  // namespace control_test
