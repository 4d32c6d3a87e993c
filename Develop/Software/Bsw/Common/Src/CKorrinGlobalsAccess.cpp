#include "CKorrinGlobalsAccess.h"

#include <vector>

#include "generator/BtError.h"
#include "generator/ComponentInterfaces.h"
#include "generator/Linkage.h"
#include "generator/componentshell/QStringBstr.h"
#include "generator/database/CDbPar.h"
#include "generator/database/CDbParStringScalar.h"

namespace BtKorrinMMIMain {
namespace {

constexpr const char* kSource = "CKorrinGlobalsAccess";

void check(HRESULT hr, int line) {
    if (FAILED(hr)) ThrowError("HResult was invalid", kSource, __DATE__, line, false, "", hr);
}

}  // namespace

int CKorrinGlobalsAccess::s_iInstanceCount = 0;
CSmartPtr<IBTDatabaseGroupNavigation> CKorrinGlobalsAccess::s_pDatabase;

CKorrinGlobalsAccess::CKorrinGlobalsAccess(IUnknown* pComponent) : m_pComponent(pComponent) {
    if (s_iInstanceCount == 0) findDatabase(pComponent);
    ++s_iInstanceCount;
    try {
        CSmartPtr<IUnknown> parent;
        check(SearchParent(pComponent, kFrontPanelParentIid, m_guidObject, &parent), __LINE__);
    } catch (...) {
        // No destructor runs for an object that failed to construct: its share goes here.
        releaseInstance();
        throw;
    }
}

CKorrinGlobalsAccess::~CKorrinGlobalsAccess() {
    releaseInstance();
}

void CKorrinGlobalsAccess::findDatabase(IUnknown* pComponent) {
    CSmartPtr<IBTComponentManagement> management;
    check(pComponent != nullptr ? pComponent->QueryInterface(IID_IBTComponentManagement, reinterpret_cast<void**>(&management))
                                : E_POINTER,
          __LINE__);
    CSmartPtr<IBTLinkage> linkage;
    check(management->GetIBTLinkage(&linkage), __LINE__);
    CSmartPtr<IUnknown> partner;
    if (SearchLinkagePartner(linkage, kDatabasePartnerGuid, &partner) != S_OK || partner == nullptr) return;
    check(partner->QueryInterface(IID_IBTDatabaseGroupNavigation, reinterpret_cast<void**>(&s_pDatabase)), __LINE__);
}

void CKorrinGlobalsAccess::releaseInstance() {
    if (--s_iInstanceCount == 0) s_pDatabase.Release();
}

QString CKorrinGlobalsAccess::GetCurrentApplication() {
    if (s_pDatabase == nullptr) return {};
    CDbPar current(s_pDatabase, CBtString(kCurrentApplicationPath), 0);
    return current.QVal();
}

QStringList CKorrinGlobalsAccess::GetApplicationNames() {
    if (s_pDatabase == nullptr) return {};
    CDbParStringArray names(s_pDatabase, CBtString(kApplicationNamesPath), 0);
    std::vector<CBtString> values;
    names.Val(0, names.GetSize(), values);
    QStringList result;
    for (const CBtString& value : values) result.append(QStringFromBstr(value));
    return result;
}

int CKorrinGlobalsAccess::GetCurrentApplicationIndex() {
    return static_cast<int>(GetApplicationNames().indexOf(GetCurrentApplication()));
}

void CKorrinGlobalsAccess::SetCurrentApplicationIndex(int index) {
    if (s_pDatabase == nullptr) return;
    const QStringList names = GetApplicationNames();
    if (index < 0 || index >= names.size()) return;
    CDbPar current(s_pDatabase, CBtString(kCurrentApplicationPath), 0);
    current.SetVal(BstrFromQString(names.at(index)));
}

}  // namespace BtKorrinMMIMain
