// Finds a control's library through the class it registered when it was loaded, and its exports and
// registry entries, for the tests of each control library as a COM server.

#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_CONTROL_LIBRARY_LOOKUP_H
#define CONTROLS_FRAMEWORK_TESTS_CONTROL_LIBRARY_LOOKUP_H

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/ClassRegistry.h"
#include "com/ComRuntime.h"
#include "com/Dispatch.h"
#include "com/PropertyBrowsing.h"
#include "com/ServerRegistration.h"
#include "mfc/ResourceHandle.h"
#include "TempHome.h"
#include "win32/DialogTemplate.h"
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

// The member id the control answers for the name; DISPID_UNKNOWN when it has no such member.
inline DISPID dispidOf(IDispatch* control, const char16_t* name) {
    DISPID found = DISPID_UNKNOWN;
    auto* text = const_cast<LPOLESTR>(name);
    if (control->GetIDsOfNames(IID_NULL, &text, 1, 0, &found) != S_OK) return DISPID_UNKNOWN;
    return found;
}

inline std::string classesRootValue(const std::string& key, const std::string& name = {}) {
    std::string value;
    return com::readClassesRootValue(key, name, value) ? value : "<missing>";
}

struct RegistryEntry {
    std::string key;
    std::string name;   // empty: the key's default value
    std::string value;  // "<missing>": no such value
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

// Registers the control's library through its export into a data folder of the test's own, expects the
// entries, unregisters it and expects every one of the keys gone.
inline void expectServerRegistration(const CLSID& controlClsid, const std::vector<RegistryEntry>& written,
                                     const std::vector<std::string>& removed) {
    using ServerProc = HRESULT (*)();
    testing_support::TempHome home;
    const auto registerServer = exportOf<ServerProc>(controlClsid, "DllRegisterServer");
    const auto unregisterServer = exportOf<ServerProc>(controlClsid, "DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);

    ASSERT_EQ(registerServer(), S_OK);
    expectClassesRootValues(written);
    ASSERT_EQ(unregisterServer(), S_OK);
    expectClassesRootKeysGone(removed);
}

struct DispatchMember {
    const char16_t* name;
    DISPID dispid;
};

// Each name is found with its dispatch id.
inline void expectDispatchIds(IDispatch* control, const std::vector<DispatchMember>& members) {
    for (const DispatchMember& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        EXPECT_EQ(dispidOf(control, m.name), m.dispid);
    }
}

// The empty "General" page: its class makes an object, its dialog and caption are the library's, and it is
// the one page the control lists when a container asks for the pages of its property frame.
inline void expectGeneralPage(const CLSID& controlClsid, const CLSID& pageClsid, UINT dialogId, UINT captionId) {
    com::ComPtr<IUnknown> page;
    EXPECT_EQ(CoCreateInstance(pageClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, page.putVoid()), S_OK);
    const HMODULE library = controlLibrary(controlClsid);
    EXPECT_NE(findModuleDialog(library, dialogId), nullptr);
    char caption[32] = "";
    LoadString(library, captionId, caption, sizeof caption);
    EXPECT_STREQ(caption, "General");

    com::ComPtr<ISpecifyPropertyPages> control;
    ASSERT_EQ(CoCreateInstance(controlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecifyPropertyPages, control.putVoid()),
              S_OK);
    CAUUID listed;
    ASSERT_EQ(control->GetPages(&listed), S_OK);
    ASSERT_EQ(listed.cElems, 1u);
    EXPECT_EQ(listed.pElems[0], pageClsid);
    CoTaskMemFree(listed.pElems);
}

}  // namespace control_test

#endif  // CONTROLS_FRAMEWORK_TESTS_CONTROL_LIBRARY_LOOKUP_H
