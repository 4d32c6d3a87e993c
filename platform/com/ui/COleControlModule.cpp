/*
 * Keeps one process-wide, mutex-guarded list of library module objects, which their constructors
 * join and their destructors leave. FromModule finds an entry by module handle, and StartModule
 * and ofModule both build on it. Calls into a library run inside an AfxManageState scope, which
 * swaps the resource module and application name and puts the earlier pair back at its end.
 */
#include "com/ui/COleControlModule.h"

#include <algorithm>
#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

namespace {

struct Modules {
    std::mutex mutex;
    std::vector<COleControlModule*> list;
};

// Never destroyed: module objects leave it from static destructors.
Modules& modules() {
    static auto* instance = new Modules;
    return *instance;
}

// The ".so" test comes before the cut at the first dot, which would remove it:
// "/usr/lib/libgrid.so.2" becomes "libgrid.so.2", then "libgrid", then "grid". A program file
// "libtool" keeps its prefix.
std::string fileStem(HMODULE module) {
    std::string name = moduleFilePath(module);
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    const bool library = name.find(".so") != std::string::npos;
    if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    if (library && name.starts_with("lib")) name.erase(0, 3);
    return name;
}

}  // namespace

COleControlModule::COleControlModule(LPCTSTR lpszAppName)
    : m_hInstance(moduleOfAddress(this)), m_appName(lpszAppName != nullptr ? lpszAppName : "") {
    std::lock_guard lock(modules().mutex);
    modules().list.push_back(this);
}

COleControlModule::COleControlModule(UINT appNameId) : COleControlModule(static_cast<LPCTSTR>(nullptr)) {
    m_appNameId = appNameId;
}

COleControlModule::~COleControlModule() {
    std::lock_guard lock(modules().mutex);
    std::erase(modules().list, this);
}

const char* COleControlModule::GetAppName() {
    // Resolved on first use: the library's string tables may not be registered while it is being loaded.
    std::call_once(m_nameOnce, [this] {
        // A name given to the constructor wins over the string table.
        if (!m_appName.empty()) return;
        char title[256] = "";
        m_appName = LoadString(m_hInstance, m_appNameId, title, sizeof title) > 0 ? title : fileStem(m_hInstance);
    });
    return m_appName.c_str();
}

COleControlModule* COleControlModule::FromModule(HMODULE module) {
    if (module == nullptr) return nullptr;
    std::lock_guard lock(modules().mutex);
    for (COleControlModule* m : modules().list) {
        if (m->m_hInstance == module) return m;
    }
    return nullptr;
}

BOOL COleControlModule::StartModule(HMODULE module) {
    COleControlModule* m = FromModule(module);
    if (m == nullptr) return TRUE;
    if (!m->m_started) {
        // Set before InitInstance runs, so a nested StartModule for the same library returns the
        // initial TRUE instead of starting it again.
        m->m_started = true;
        AFX_MANAGE_STATE(AfxModuleState::ofModule(module));
        m->m_startResult = m->InitInstance();
    }
    return m->m_startResult;
}

void COleControlModule::ExitStartedModules() {
    // Collected under the lock but stopped outside it: ofModule calls FromModule, which takes the
    // same non-recursive mutex and would deadlock.
    std::vector<COleControlModule*> started;
    {
        std::lock_guard lock(modules().mutex);
        for (COleControlModule* m : modules().list) {
            if (m->m_started && !m->m_exited) started.push_back(m);
        }
    }
    for (COleControlModule* m : started) {
        m->m_exited = true;
        AFX_MANAGE_STATE(AfxModuleState::ofModule(m->m_hInstance));
        // A module whose InitInstance failed is marked as exited but gets no ExitInstance.
        if (m->m_startResult) m->ExitInstance();
    }
}

AfxModuleState AfxModuleState::current() {
    AfxModuleState state;
    state.resource = AfxGetResourceHandle();
    // The name is read by swapping in null, which returns the old one; the next line puts it back.
    state.appName = AfxSetCurrentAppName(nullptr);
    AfxSetCurrentAppName(state.appName);
    return state;
}

AfxModuleState AfxModuleState::ofModule(HMODULE module) {
    AfxModuleState state = current();
    state.resource = module;
    if (COleControlModule* m = COleControlModule::FromModule(module)) state.appName = m->GetAppName();
    return state;
}

// m_previous is captured in the initialiser, before the body changes anything, so nested scopes
// unwind correctly.
AfxManageState::AfxManageState(const AfxModuleState& state) : m_previous(AfxModuleState::current()) {
    AfxSetResourceHandle(state.resource);
    AfxSetCurrentAppName(state.appName);
}

AfxManageState::~AfxManageState() {
    AfxSetResourceHandle(m_previous.resource);
    AfxSetCurrentAppName(m_previous.appName);
}
