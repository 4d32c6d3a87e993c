#pragma once
// The in-process class registry: class ids and ProgIDs to the class factories that the program's own
// libraries register when they are loaded. CoCreateInstance, CoGetClassObject and CLSIDFromProgID find
// only those: nothing is ever loaded because of a registry entry or a name read from a file, and a class
// nobody registered fails with REGDB_E_CLASSNOTREG. A program that creates a control links the control's
// library, whose factories are then registered before main runs.

#include <functional>
#include <string>
#include <vector>

#include "com/ServerRegistration.h"
#include "com/Unknown.h"

// Class contexts; every class here is in-process, so they are accepted and not told apart.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_SERVER = 0x15;
constexpr DWORD CLSCTX_ALL = 0x17;

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** ppv);
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** ppv);
// ProgIDs compare without regard to letter case.
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);
// *progId is allocated with CoTaskMemAlloc.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);

namespace com {

struct ClassRegistration {
    CLSID clsid;
    std::string progId;   // may be empty
    // Hands out the class factory (or another class object) for the IID asked for.
    std::function<HRESULT(REFIID, void**)> getClassObject;
    // The library that registered the class: DllRegisterServer of that library writes its entries.
    HMODULE module = nullptr;
    ServerClassInfo registryInfo;
};

// Adds a class while the object lives; a library keeps one static registrar per class. A second
// registration of a class id replaces the first until it goes.
class ClassRegistrar {
public:
    explicit ClassRegistrar(ClassRegistration registration);
    ~ClassRegistrar();
    ClassRegistrar(const ClassRegistrar&) = delete;
    ClassRegistrar& operator=(const ClassRegistrar&) = delete;

private:
    unsigned m_token;
};

// The registrations of one library (null: all), in the order they were made.
std::vector<ClassRegistration> registeredClasses(HMODULE module = nullptr);
bool findRegisteredClass(REFCLSID clsid, ClassRegistration& out);

// What a library's DllRegisterServer and DllUnregisterServer do: write or remove the entries of every
// class it registered. SELFREG_E_CLASS when an entry cannot be written or removed.
HRESULT registerModuleClasses(HMODULE module);
HRESULT unregisterModuleClasses(HMODULE module);
// DllGetClassObject of a library: only its own classes.
HRESULT moduleGetClassObject(HMODULE module, REFCLSID clsid, REFIID iid, void** ppv);

}  // namespace com
