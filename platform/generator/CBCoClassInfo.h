#pragma once
// The platform's implementation of IBTCoClassInfo: what the class data and the object data say about a
// component, and the interfaces its interface map lists.

#include <vector>

#include "generator/ShellInterfaces.h"

class CBCoClassInfo : public IBTCoClassInfo, public CObjectDataReference {
public:
    CBCoClassInfo();
    ~CBCoClassInfo() override;

    // The interfaces the object answers, in the order of its interface map.
    void SetMember(std::vector<IID> interfaces);

    HRESULT GetIdentification(BSTR* pbsName, CLSID* pClassId, BSTR* pbsVersion) override;
    HRESULT QueryAllInterfaces(LONG iMax, IID* pIids, LONG* piCount) override;
    HRESULT QueryLinkageList(LONG iMax, LinkageListEntry* pEntries, LONG* piCount) override;
    HRESULT QueryReferenceList(LONG* piReferences) override;
    HRESULT QueryCallStackList(BSTR* pbsCalls) override;
    HRESULT QueryOutgoingCatIdList(LONG iMax, GUID* pCatIds, LONG* piCount) override;
    HRESULT GetImageName(BSTR* pbsImageName) override;
    HRESULT GetComponentInfo(BSTR* pbsComponentName, GUID* pCatId, BSTR* pbsCategoryName) override;

private:
    std::vector<IID> m_interfaces;
};
