/*
 * Keeps one process-wide, mutex-guarded list of class registrations and answers the COM activation
 * calls from it. A ClassRegistrar adds its entry when constructed and removes it when destroyed.
 * Lookups copy registrations out, so factories and registry writes run without the lock held.
 * CoCreateInstance gets a factory through CoGetClassObject, which searches by class id; the ProgID
 * functions translate names over the same list.
 */
#include "com/ClassRegistry.h"

#include <cstring>
#include <mutex>

#include "com/Bstr.h"
#include "com/ComRuntime.h"
#include "win32/Module.h"

namespace com {

namespace {

struct Entry {
    // Identifies one registrar's entry, so its destructor leaves other entries with the same class
    // id alone.
    unsigned token;
    ClassRegistration registration;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;   // in registration order; the last one of a class id wins
    unsigned nextToken = 1;
};

// Never destroyed: libraries unregister from static destructors that may run after this one would.
Registry& registry() {
    // Created on first use, so registrars in static constructors work whatever order those run in.
    static auto* instance = new Registry;
    return *instance;
}

// Folds only ASCII letters, independent of locale; other UTF-8 bytes must match exactly.
bool sameProgId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

ClassRegistrar::ClassRegistrar(ClassRegistration registration) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    m_token = r.nextToken++;
    r.entries.push_back({m_token, std::move(registration)});
}

ClassRegistrar::~ClassRegistrar() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [this](const Entry& e) { return e.token == m_token; });
}

// Returns copies, so the caller may go through them while registrars come and go.
std::vector<ClassRegistration> registeredClasses(HMODULE module) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<ClassRegistration> result;
    for (const Entry& e : r.entries) {
        if (module == nullptr || e.registration.module == module) result.push_back(e.registration);
    }
    return result;
}

bool findRegisteredClass(REFCLSID clsid, ClassRegistration& out) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Searching from the back finds the newest registration; once its registrar goes, an older one
    // of the same id is found again. `out` is untouched when nothing matches.
    for (auto it = r.entries.rbegin(); it != r.entries.rend(); ++it) {
        if (it->registration.clsid == clsid) {
            out = it->registration;
            return true;
        }
    }
    return false;
}

HRESULT registerModuleClasses(HMODULE module) {
    const std::string path = moduleFilePath(module);
    for (const ClassRegistration& c : registeredClasses(module)) {
        // Stops at the first failure; entries already written stay.
        if (FAILED(registerServerClass(c.clsid, c.progId, c.registryInfo, path))) return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT unregisterModuleClasses(HMODULE module) {
    HRESULT result = S_OK;
    for (const ClassRegistration& c : registeredClasses(module)) {
        // Carries on after a failure, so one bad entry does not keep the others from being
        // removed.
        if (FAILED(unregisterServerClass(c.clsid, c.progId, c.registryInfo.versionIndependentProgId))) result = SELFREG_E_CLASS;
    }
    return result;
}

HRESULT moduleGetClassObject(HMODULE module, REFCLSID clsid, REFIID iid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    ClassRegistration c;
    // The newest registration of the id must belong to this module; one replaced by another
    // library's counts as unavailable.
    if (!findRegisteredClass(clsid, c) || c.module != module || !c.getClassObject) return CLASS_E_CLASSNOTAVAILABLE;
    return c.getClassObject(iid, ppv);
}

}  // namespace com

HRESULT CoGetClassObject(REFCLSID clsid, DWORD /*context*/, void* /*reserved*/, REFIID iid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    com::ClassRegistration c;
    if (!com::findRegisteredClass(clsid, c) || !c.getClassObject) return REGDB_E_CLASSNOTREG;
    return c.getClassObject(iid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(outer, iid, ppv);
    // The factory was needed for this one call only; its reference is given back whether or not
    // creation succeeded.
    factory->Release();
    return hr;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid) {
    if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
    const std::string wanted = com::utf8FromUtf16(progId);
    std::vector<com::ClassRegistration> all = com::registeredClasses();
    // Newest first, as in findRegisteredClass, so a ProgID registered twice also resolves to the
    // later class.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!it->progId.empty() && com::sameProgId(it->progId, wanted)) {
            *clsid = it->clsid;
            return S_OK;
        }
    }
    *clsid = CLSID_NULL;
    return REGDB_E_CLASSNOTREG;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId) {
    if (progId == nullptr) return E_INVALIDARG;
    *progId = nullptr;
    com::ClassRegistration c;
    if (!com::findRegisteredClass(clsid, c) || c.progId.empty()) return REGDB_E_CLASSNOTREG;
    const std::u16string wide = com::utf16FromUtf8(c.progId);
    // One extra unit holds the NUL that c_str() supplies: "A.B" takes 4 units, 8 bytes. The caller
    // frees the block with CoTaskMemFree.
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    if (copy == nullptr) return E_OUTOFMEMORY;
    std::memcpy(copy, wide.c_str(), (wide.size() + 1) * sizeof(OLECHAR));
    *progId = copy;
    return S_OK;
}
