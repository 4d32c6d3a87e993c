#pragma once
// The type description of a component's dispatch interface, made from its extended property map once and
// kept for every instance.

#include "com/TypeInfo.h"
#include "generator/PropertyMap.h"

class CTypeLibDescription {
public:
    CTypeLibDescription(REFIID iidDispatch, const char* pszInterfaceName, const ExtendedPropertyMapEntry* pMap);
    CTypeLibDescription(const CTypeLibDescription&) = delete;
    CTypeLibDescription& operator=(const CTypeLibDescription&) = delete;

    // A new reference to the type information.
    HRESULT GetTypeInfo(ITypeInfo** ppTypeInfo) const;

private:
    com::ComPtr<ITypeInfo> m_pTypeInfo;
};
