#include "DocumentClasses.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "Bank.h"
#include "CBaseData.h"
#include "CBaseList.h"
#include "CBaseManager.h"
#include "CItemManager.h"
#include "CListManager.h"
#include "mfc/RuntimeClassRegistry.h"

namespace {

// The file of the module that holds the address.
std::string moduleFileOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    return std::filesystem::path(info.dli_fname).filename().string();
}

}  // namespace

const std::vector<CRuntimeClass*>& DocumentClasses() {
    static const std::vector<CRuntimeClass*> classes = {
        RUNTIME_CLASS(Bank),         RUNTIME_CLASS(CBaseData),    RUNTIME_CLASS(CBaseList),
        RUNTIME_CLASS(CBaseManager), RUNTIME_CLASS(CItemManager), RUNTIME_CLASS(CListManager),
    };
    return classes;
}

void RegisterDocumentClasses() {
    for (CRuntimeClass* runtimeClass : DocumentClasses()) AfxEnterRuntimeClass(runtimeClass);
}

std::vector<std::string> EnteredLumetraClassNames() {
    std::vector<std::string> names;
    for (const CRuntimeClass* runtimeClass : AfxEnteredRuntimeClasses()) {
        if (moduleFileOf(runtimeClass).rfind("libLumetra", 0) == 0) names.emplace_back(runtimeClass->m_lpszClassName);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
