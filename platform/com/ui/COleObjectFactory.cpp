/*
 * Connects class IDs to code that makes objects, and writes or removes the matching registry
 * entries. A creation request reaches the ClassFactory through the callback given to the class
 * registrar; it calls createInstance, which gets an object from the virtual OnCreateObject and
 * asks it for the wanted interface. COleTemplateServer overrides that one step to open a document
 * instead. All factories share a list guarded by a mutex, which UpdateRegistryAll walks, and the
 * application lock is a single atomic counter.
 */
#include "com/ui/COleObjectFactory.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "com/ComRuntime.h"
#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CException.h"
#include "mfc/CDocument.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

IMPLEMENT_DYNAMIC(COleObjectFactory, CCmdTarget)

namespace {

// Never destroyed, like the list it guards: factory destructors that run at exit still lock it.
std::mutex& factoriesMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// Never destroyed: factories leave it from static destructors.
std::vector<COleObjectFactory*>& factories() {
    static auto* list = new std::vector<COleObjectFactory*>;
    return *list;
}

std::atomic<LONG> g_lockCount{0};

// The IClassFactory that CoCreateInstance receives; it lives as long as its factory.
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(COleObjectFactory* owner) : m_owner(owner) {}
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppv = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is a static object: references do not decide its life.
    ULONG AddRef() override { return 2; }
    // The count is fixed and never reaches 0, so a caller's releases cannot end the object; its
    // Registration does.
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        *ppv = nullptr;
        // An object made here cannot become part of an outer one. The result pointer is already
        // null at this point, as COM expects on failure.
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        return m_owner->createInstance(riid, ppv);
    }
    HRESULT LockServer(BOOL lock) override {
        lock ? AfxOleLockApp() : AfxOleUnlockApp();
        return S_OK;
    }

private:
    COleObjectFactory* m_owner;
};

// An id of 0 skips the lookup and gives an empty name. The buffer limits a name to 255 bytes and
// the terminator.
std::string textOf(HINSTANCE module, UINT id) {
    char text[256] = "";
    if (id != 0) LoadString(module, id, text, sizeof text);
    return text;
}

}  // namespace

// Member order matters: the registrar is declared last and so is destroyed first, while the
// ClassFactory that its callback points to still exists.
struct COleObjectFactory::Registration {
    explicit Registration(COleObjectFactory* owner) : factory(owner) {}
    ClassFactory factory;
    std::unique_ptr<com::ClassRegistrar> registrar;
};

// The module is found from the address of the runtime class, which lies in the library that
// defines it, or from the factory's own address when there is no class. Callers rely on it later
// for the registry path and for starting a control's library.
COleObjectFactory::COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance,
                                     LPCTSTR lpszProgID)
    : m_hModule(moduleOfAddress(pRuntimeClass != nullptr ? static_cast<const void*>(pRuntimeClass) : this)),
      m_clsid(clsid),
      m_pRuntimeClass(pRuntimeClass),
      m_bMultiInstance(bMultiInstance),
      m_strProgID(lpszProgID ? lpszProgID : ""),
      m_registration(std::make_unique<Registration>(this)) {
    // A null class ID means the class is not known yet, as with COleTemplateServer, whose
    // ConnectTemplate registers it later. Such a factory still joins the list below.
    if (!(clsid == CLSID_NULL)) {
        com::ClassRegistration r;
        r.clsid = clsid;
        r.progId = m_strProgID.GetString();
        r.module = m_hModule;
        ClassFactory* factory = &m_registration->factory;
        // The raw pointer stays valid because the Registration is on the heap and holds both the
        // ClassFactory and the registrar that keeps this callback.
        r.getClassObject = [factory](REFIID iid, void** ppv) { return factory->QueryInterface(iid, ppv); };
        m_registration->registrar = std::make_unique<com::ClassRegistrar>(std::move(r));
    }
    std::lock_guard lock(factoriesMutex());
    factories().push_back(this);
}

COleObjectFactory::~COleObjectFactory() {
    std::lock_guard lock(factoriesMutex());
    std::erase(factories(), this);
}

BOOL COleObjectFactory::Register() { return TRUE; }

BOOL COleObjectFactory::RegisterAll() { return TRUE; }

void COleObjectFactory::RevokeAll() {}

// The ProgID doubles as the readable type name, since a plain factory has no other text for it.
BOOL COleObjectFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return SUCCEEDED(com::unregisterServerClass(m_clsid, m_strProgID.GetString()));
    com::ServerClassInfo info;
    info.typeName = m_strProgID.GetString();
    return SUCCEEDED(com::registerServerClass(m_clsid, m_strProgID.GetString(), info, moduleFilePath(m_hModule)));
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL bRegister, HMODULE module) {
    std::vector<COleObjectFactory*> list;
    {
        // The list is copied under the lock and used after it is released, so the registry work
        // runs without holding the mutex.
        std::lock_guard lock(factoriesMutex());
        list = factories();
    }
    BOOL ok = TRUE;
    for (COleObjectFactory* f : list) {
        // The update stands to the left of &&, so it runs even after a failure. If the first of
        // three factories fails, the other two are still updated and the result is FALSE.
        if (module == nullptr || f->m_hModule == module) ok = f->UpdateRegistry(bRegister) && ok;
    }
    return ok;
}

CCmdTarget* COleObjectFactory::OnCreateObject() {
    if (m_pRuntimeClass == nullptr) return nullptr;
    CObject* object = m_pRuntimeClass->CreateObject();
    // The kind is checked before the static_cast, which checks nothing itself. An object of
    // another kind is deleted on the next line, as nobody else holds it.
    CCmdTarget* target = object != nullptr && object->IsKindOf(RUNTIME_CLASS(CCmdTarget)) ? static_cast<CCmdTarget*>(object) : nullptr;
    if (object != nullptr && target == nullptr) delete object;
    return target;
}

// Makes one object and hands the caller a single reference to the interface iid. A null object and
// a CException both end as E_OUTOFMEMORY; exceptions of other types pass through.
HRESULT COleObjectFactory::createInstance(REFIID iid, void** ppv) {
    // A control is made in its library, which is started before its first object.
    std::optional<AfxManageState> controlState;
    if (m_pRuntimeClass != nullptr && m_pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(COleControl))) {
        if (!COleControlModule::StartModule(m_hModule)) return E_FAIL;
        // The optional outlives this block, so the control's module state stays current through
        // creation and the interface query and is restored on return.
        controlState.emplace(AfxModuleState::ofModule(m_hModule));
    }
    CCmdTarget* target = nullptr;
    try {
        target = OnCreateObject();
    } catch (CException* e) {
        // The exception was thrown as a pointer, so it has to be released here.
        e->Delete();
        return E_OUTOFMEMORY;
    }
    if (target == nullptr) return E_OUTOFMEMORY;
    const HRESULT hr = static_cast<HRESULT>(target->ExternalQueryInterface(&iid, ppv));
    // On success the count goes from 1 to 2 with the query and back to 1 here. If the query
    // failed, it goes from 1 to 0 and the unused object is gone.
    target->ExternalRelease();   // the creation's reference: the caller's is the only one left
    return hr;
}

// Starts with no class and no ProgID; until ConnectTemplate is called, creation and registry
// updates both fail.
COleTemplateServer::COleTemplateServer() : COleObjectFactory(CLSID_NULL, nullptr, FALSE, nullptr) {}

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance) {
    m_clsid = clsid;
    m_pDocTemplate = pDocTemplate;
    m_bMultiInstance = bMultiInstance;
    m_hModule = moduleOfAddress(pDocTemplate);
    com::ClassRegistration r;
    r.clsid = clsid;
    r.module = m_hModule;
    // The callback leads to the base's ClassFactory, whose createInstance calls the virtual
    // OnCreateObject and so arrives at the document version. m_connection belongs to the derived
    // part, so it is destroyed before the base's factory.
    r.getClassObject = [this](REFIID iid, void** ppv) { return getClassFactory(iid, ppv); };
    m_connection = std::make_unique<com::ClassRegistrar>(std::move(r));
}

CCmdTarget* COleTemplateServer::OnCreateObject() {
    if (m_pDocTemplate == nullptr) return nullptr;
    CDocument* document = m_pDocTemplate->OpenDocumentFile(nullptr, FALSE);
    if (document != nullptr) document->ExternalAddRef();   // the reference that createInstance gives back
    return document;
}

BOOL COleTemplateServer::UpdateRegistry(BOOL bRegister) {
    if (m_pDocTemplate == nullptr) return FALSE;
    CString progId;
    CString typeName;
    m_pDocTemplate->GetDocString(progId, CDocTemplate::regFileTypeId);
    m_pDocTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
    if (!bRegister) return SUCCEEDED(com::unregisterServerClass(m_clsid, progId.GetString()));
    com::ServerClassInfo info;
    // A template without a type name falls back to its ProgID.
    info.typeName = typeName.IsEmpty() ? progId.GetString() : typeName.GetString();
    return SUCCEEDED(com::registerServerClass(m_clsid, progId.GetString(), info, moduleFilePath(m_hModule)));
}

HRESULT COleObjectFactory::getClassFactory(REFIID iid, void** ppv) {
    return m_registration->factory.QueryInterface(iid, ppv);
}

BOOL AfxOleInit() { return SUCCEEDED(OleInitialize(nullptr)); }

void AfxOleTerm() {
    // Control libraries are shut down first, while OLE is still initialized for whatever their
    // exit code releases.
    COleControlModule::ExitStartedModules();
    OleUninitialize();
}

void AfxOleLockApp() { ++g_lockCount; }

void AfxOleUnlockApp() {
    if (g_lockCount > 0) --g_lockCount;
}

BOOL AfxOleCanExitApp() { return g_lockCount == 0; }

LONG AfxOleGetLockCount() { return g_lockCount; }

BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid, WORD wVerMajor,
                                WORD wVerMinor) {
    com::ServerClassInfo info;
    info.typeName = textOf(hInstance, idTypeName);
    // The flags are independent bits: 3 gives Apartment and insertable, while 1 gives Single and
    // insertable.
    info.threadingModel = (nRegFlags & afxRegApartmentThreading) != 0 ? "Apartment" : "Single";
    info.control = true;
    info.insertable = (nRegFlags & afxRegInsertable) != 0;
    info.miscStatus = dwMiscStatus;
    info.toolboxBitmapId = static_cast<int>(idBitmap);
    info.typeLibId = tlid;
    // The version is plain decimal text, so major 1 and minor 0 become "1.0".
    info.typeLibVersion = std::to_string(wVerMajor) + "." + std::to_string(wVerMinor);
    return SUCCEEDED(com::registerServerClass(clsid, pszProgID ? pszProgID : "", info, moduleFilePath(hInstance)));
}

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName, int nRegFlags) {
    com::ServerClassInfo info;
    info.typeName = textOf(hInstance, idTypeName);
    info.threadingModel = (nRegFlags & afxRegApartmentThreading) != 0 ? "Apartment" : "Single";
    // A property page is registered with an empty ProgID and without the control entries.
    return SUCCEEDED(com::registerServerClass(clsid, "", info, moduleFilePath(hInstance)));
}

BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID) {
    return SUCCEEDED(com::unregisterServerClass(clsid, pszProgID ? pszProgID : ""));
}
