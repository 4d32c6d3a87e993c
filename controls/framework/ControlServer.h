#pragma once
// What the four exports of a graph control's library do: register its type library, then the classes of
// its factories (the control and its page); remove them again; hand out its class factories; say whether it
// may be unloaded. GRAPH_CONTROL_SERVER_EXPORTS defines the exports in the control's own library.

#include "com/ServerRegistration.h"
#include "com/Unknown.h"
#include "win32/Module.h"

namespace graphfw {

// SELFREG_E_TYPELIB when the type library cannot be registered, SELFREG_E_CLASS when a class cannot;
// otherwise S_OK.
HRESULT registerControlServer(HMODULE module, const com::TypeLibInfo& typeLib);
HRESULT unregisterControlServer(HMODULE module, const com::TypeLibInfo& typeLib);
HRESULT controlClassObject(HMODULE module, REFCLSID clsid, REFIID iid, void** ppv);
// S_OK while no client holds the library's server lock, else S_FALSE.
HRESULT controlCanUnloadNow();

}  // namespace graphfw

// typeLibFunction: a function of the library answering its com::TypeLibInfo.
#define GRAPH_CONTROL_SERVER_EXPORTS(typeLibFunction)                                                         \
    extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {                           \
        return graphfw::registerControlServer(thisModule(), typeLibFunction());                               \
    }                                                                                                         \
    extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {                         \
        return graphfw::unregisterControlServer(thisModule(), typeLibFunction());                             \
    }                                                                                                         \
    extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid,   \
                                                                                 void** ppv) {                \
        return graphfw::controlClassObject(thisModule(), clsid, iid, ppv);                                    \
    }                                                                                                         \
    extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {                             \
        return graphfw::controlCanUnloadNow();                                                                \
    }
