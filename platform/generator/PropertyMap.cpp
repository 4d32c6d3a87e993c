#include "generator/PropertyMap.h"

#include "com/TypeInfoBuilder.h"

DWORD PropertyDataSize(VARTYPE vt) {
    switch (vt & ~VT_ARRAY) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_UI8: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_CLSID: return sizeof(CLSID);
    default: return 0;
    }
}

bool IsMemoryPersistedType(VARTYPE vt) {
    switch (vt) {
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: return true;
    default: return false;
    }
}

void FillPropertyDataSizes(ExtendedPropertyMapEntry* pMap) {
    for (; pMap != nullptr && pMap->pszName != nullptr; ++pMap) pMap->dwSizeData = PropertyDataSize(pMap->vt);
}

const ExtendedPropertyMapEntry* FindPropertyEntry(const ExtendedPropertyMapEntry* pMap, DISPID dispid) {
    for (; pMap != nullptr && pMap->pszName != nullptr; ++pMap)
        if (pMap->dispid == dispid) return pMap;
    return nullptr;
}

const ExtendedPropertyMapEntry* FindPropertyEntry(const ExtendedPropertyMapEntry* pMap, std::string_view name) {
    for (; pMap != nullptr && pMap->pszName != nullptr; ++pMap) {
        const std::string_view full(pMap->pszName);
        if (com::sameMemberName(full, name) || com::sameMemberName(full.substr(0, full.find('(')), name)) return pMap;
    }
    return nullptr;
}

CPersistenceMap::CPersistenceMap(const ExtendedPropertyMapEntry* pMap) {
    for (const ExtendedPropertyMapEntry* p = pMap; p != nullptr && p->pszName != nullptr; ++p)
        m_descriptions.push_back(com::utf16FromUtf8(p->pszDescription != nullptr ? p->pszDescription : ""));
    std::size_t i = 0;
    for (const ExtendedPropertyMapEntry* p = pMap; p != nullptr && p->pszName != nullptr; ++p, ++i) {
        // Only the integer types are read and written from memory; every other goes through dispatch.
        const DWORD size = IsMemoryPersistedType(p->vt) ? PropertyDataSize(p->vt) : 0;
        m_entries.push_back({m_descriptions[i].c_str(), p->dispid, p->pclsidPropPage, p->piidDispatch,
                             static_cast<DWORD>(p->place), size, p->vt});
    }
    m_entries.push_back({nullptr, 0, nullptr, nullptr, 0, 0, VT_EMPTY});
}
