/*
 * Turns a property map into type information in the constructor; GetTypeInfo then hands out
 * references to that one object.
 */
#include "generator/CTypeLibDescription.h"

#include "com/TypeInfoBuilder.h"

CTypeLibDescription::CTypeLibDescription(REFIID iidDispatch, const char* pszInterfaceName,
                                         const ExtendedPropertyMapEntry* pMap) {
    com::InterfaceDescription description;
    description.iid = iidDispatch;
    description.name = pszInterfaceName != nullptr ? pszInterfaceName : "";
    // A null name ends the map, and a null map gives an interface without members.
    for (const ExtendedPropertyMapEntry* p = pMap; p != nullptr && p->pszName != nullptr; ++p) {
        com::MemberDescription member;
        member.kind = com::MemberDescription::Kind::Property;
        member.name = p->pszName;
        member.dispid = p->dispid;
        // A GUID travels as its braced text through dispatch.
        member.returnType = p->vt == VT_CLSID ? static_cast<VARTYPE>(VT_BSTR) : p->vt;
        description.members.push_back(std::move(member));
    }
    m_pTypeInfo = com::createDispatchTypeInfo(std::move(description));
}

HRESULT CTypeLibDescription::GetTypeInfo(ITypeInfo** ppTypeInfo) const {
    if (ppTypeInfo == nullptr) return E_POINTER;
    *ppTypeInfo = m_pTypeInfo.get();
    if (*ppTypeInfo != nullptr) (*ppTypeInfo)->AddRef();
    // The constructor cannot report a failure, so missing type information shows up here as
    // E_FAIL.
    return *ppTypeInfo != nullptr ? S_OK : E_FAIL;
}
