#include "DocumentClasses.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "Bank.h"
#include "CBaseData.h"
#include "CBaseList.h"
#include "CBaseManager.h"
#include "CItemManager.h"
#include "CDib.h"
#include "CDrawItem.h"
#include "CDrawObj.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleCrmObj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CDrawOleRefObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawOleTrendObj.h"
#include "CDrawPoly.h"
#include "CDrawRect.h"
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
        // Pictures, the objects of the layout sheets and their embedded controls.
        RUNTIME_CLASS(CDib),
        RUNTIME_CLASS(CDrawObj), RUNTIME_CLASS(CDrawRect), RUNTIME_CLASS(CDrawPoly), RUNTIME_CLASS(CDrawItem),
        RUNTIME_CLASS(CDrawOleObj), RUNTIME_CLASS(CDrawOleCrmObj), RUNTIME_CLASS(CDrawOleCrm2Obj),
        RUNTIME_CLASS(CDrawOleCrmDiffObj), RUNTIME_CLASS(CDrawOleImageObj), RUNTIME_CLASS(CDrawOleLabelObj),
        RUNTIME_CLASS(CDrawOleMultiObj), RUNTIME_CLASS(CDrawOlePseudoColorObj), RUNTIME_CLASS(CDrawOleRefObj),
        RUNTIME_CLASS(CDrawOleStatisticObj), RUNTIME_CLASS(CDrawOleTrendObj),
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
