#pragma once
// The property maps of a component: the extended map that describes its descriptive properties (name,
// dispatch id, VARIANT type, where the value lives in the object data, description) and the persistence
// map built from it in ATL's ATL_PROPMAP_ENTRY form.

#include <string>
#include <vector>

#include "com/Dispatch.h"

// Where a property's value lives in the object data.
enum class ObjectDataPlace : DWORD { None = 0, Name = 1, ObjectGuid = 2, Comment = 3 };

struct ExtendedPropertyMapEntry {
    const char* pszName;          // the dispatch name; null in the closing all-zero entry
    DISPID dispid;
    VARTYPE vt;
    ObjectDataPlace place;
    const char* pszDescription;
    const CLSID* pclsidPropPage;  // the page that edits it (the null class id: none)
    const IID* piidDispatch;      // the dispatch interface that reaches it
    DWORD dwSizeData;             // filled on first use from vt (FillPropertyDataSizes)
};

struct ATL_PROPMAP_ENTRY {
    LPCOLESTR szDesc;
    DISPID dispid;
    const CLSID* pclsidPropPage;
    const IID* piidDispatch;
    DWORD dwOffsetData;  // the ObjectDataPlace of the value
    DWORD dwSizeData;    // 0: read and written through the dispatch interface
    VARTYPE vt;
};

// The bytes a value of this type takes (the array bit masked off); 0 for types without a fixed size.
DWORD PropertyDataSize(VARTYPE vt);
// Whether the type is one of the nine integer types that persistence may read from memory.
bool IsMemoryPersistedType(VARTYPE vt);
// Fills dwSizeData of every entry up to the closing one.
void FillPropertyDataSizes(ExtendedPropertyMapEntry* pMap);
// The entry of that dispatch id, or null.
const ExtendedPropertyMapEntry* FindPropertyEntry(const ExtendedPropertyMapEntry* pMap, DISPID dispid);
// The entry whose name equals the text without regard to ASCII case; a name written with an argument hint
// ("ObjectGuid(guid)") also answers to the part before the parenthesis. Null when none does.
const ExtendedPropertyMapEntry* FindPropertyEntry(const ExtendedPropertyMapEntry* pMap, std::string_view name);

// The persistence map of an extended map, ended by an entry with a null description; it owns the wide
// descriptions its entries point to.
class CPersistenceMap {
public:
    explicit CPersistenceMap(const ExtendedPropertyMapEntry* pMap);
    CPersistenceMap(const CPersistenceMap&) = delete;
    CPersistenceMap& operator=(const CPersistenceMap&) = delete;

    const ATL_PROPMAP_ENTRY* GetEntries() const { return m_entries.data(); }
    std::size_t GetCount() const { return m_entries.size() - 1; }

private:
    std::vector<std::u16string> m_descriptions;
    std::vector<ATL_PROPMAP_ENTRY> m_entries;
};
